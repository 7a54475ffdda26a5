#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <string>

namespace Ember {

class Animator;
class ModelRenderer;
class TimeConfig;

enum class AnimationKey {
    None,
    Idle,
    Walk,
    Attack,
    TakeDamage,
    Die,
    Action,
    Jump,
    BigJump,
    Ultimate,
    SpeedLineAttack,
    Revive,
    Cast,
    Action1
};

using CharacterAnimationDictionary = std::map<AnimationKey, std::string>;
using CharacterAnimationSpeedDictionary = std::map<AnimationKey, int>;

/// Dresses a figure whose outfits are nodes below its own: the basic body and the basic sword are shown, all else
/// hidden.
class CharacterSkin : public Component {
public:
    CharacterSkin(Node& node, Animator& skeleton);
};

/// A character's animation states. An act plays once and leads back to Idle; a hit flashes.
class CharacterAnimationController : public Component {
public:
    CharacterAnimationController(Node& node, Animator& skeleton, ModelRenderer& figure,
                                 CharacterAnimationDictionary animations, const TimeConfig& clock);

    /// Ignores a state that has no clip, and the current one unless it is Attack, which starts over.
    void TransitionToState(AnimationKey state);
    /// Never true of Attack, which may always be asked for again.
    bool CurrentStateCheck(AnimationKey state) const { return _state != AnimationKey::Attack && _state == state; }
    void SetTimeMultiplier(float multiplier);

private:
    void PlayOnceThenIdle(const std::string& clip);
    Task<> ChangeFillPhase();

    Handle<Animator> _skeleton;
    Handle<ModelRenderer> _figure;
    CharacterAnimationDictionary _animations;
    const TimeConfig& _clock;
    AnimationKey _state = AnimationKey::None;
    Subscription _completion;
    Task<> _flash;
};

} // namespace Ember
