#pragma once

#include "Core/Model/UnitKinds.h"
#include "Core/Sound/AudioClipType.h"
#include "Core/Utils/RandomList.h"
#include "Engine/Base/Observable.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Node.h"

namespace Ember {

enum class AnimationKey;
class ModelRenderer;

enum class CharacterTransform { None, Legs, Body, AttackVFX };
enum class CharacterBones { None, Attack = 2, DamageParticle, Weapon, Buff };
enum class CharacterTimings { None, AttackVFX, AttackMeleeDelay, UltimateVFX, UltimateAttackDelay, UltimateEnd };

/// Where a character is in a fight in turns.
enum class CharacterState {
    None,
    Wait,
    Move,
    Attack,
    WaitTurn,
    TurnEnd,
    WaitNextWave,
    StartBattle,
    TurnStart,
    UseAbilities,
    RageStart,
    Rage,
    RageEnd,
    CustomAttack
};

/// A character's voice. Every clip of a list is heard once before any is heard again; an empty list gives no clip.
class CharacterSoundData {
public:
    using Clips = std::vector<AudioClipType>;

    CharacterSoundData(Clips attack, Clips hit, Clips death, Random& seed)
        : _attack(std::move(attack), seed), _hit(std::move(hit), seed), _death(std::move(death), seed) {}

    AudioClipType GetRandomAttackSound() { return _attack.Draw(); }
    AudioClipType GetRandomHitSound() { return _hit.Draw(); }
    AudioClipType GetRandomDeathSound() { return _death.Draw(); }

private:
    class Bag {
    public:
        Bag(Clips clips, Random& seed) : _clips(std::move(clips)), _left(_clips, seed) {}
        Bag(const Bag&) = delete;

        AudioClipType Draw() { return _clips.empty() ? AudioClipType{} : _left.GetRandomElement(); }

    private:
        Clips _clips;
        RandomList<AudioClipType> _left;
    };

    Bag _attack;
    Bag _hit;
    Bag _death;
};

/// What a fight in turns needs to know of a character's view, beside its `UnitView`: anchors, timings and clip names.
struct UnitViewData : Component {
    using Component::Component;

    OrderedMap<CharacterTimings, float> TimingsDictionary; // seconds
    OrderedMap<CharacterTransform, Handle<Node>> TransformDictionary;
    OrderedMap<CharacterBones, std::string> BonesDictionary;
    OrderedMap<AnimationKey, std::string> AnimationDictionary;
    OrderedMap<AnimationKey, int> AnimationSpeedDictionary;

    Handle<Node> HealthBarTransform, DamageTransform, MeleeDamagePoint, RangeAttackTransform, ShootTransform,
        TargetObject, VfxTransform;
    Handle<ModelRenderer> MeshRenderer;
    Ember::ProjectileType ProjectileType = Ember::ProjectileType::Default;
    Ember::ProjectileType RageProjectileType = Ember::ProjectileType::Default;
    VFXType DamageVfx = VFXType::None;
    float RangeAttackDelay = 0.0f;
    float AttackRange = 0.0f;
    float Direction = 0.0f;
    Notifier<int> SortingOrder;
    std::shared_ptr<CharacterSoundData> SoundData;
};

} // namespace Ember
