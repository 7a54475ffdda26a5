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
    void IdleAnimation() { TransitionToState(AnimationKey::Idle); }
    void WalkAnimation() { TransitionToState(AnimationKey::Walk); }
    void AttackAnimation() { TransitionToState(AnimationKey::Attack); }
    void TakeDamageAnimation() { TransitionToState(AnimationKey::TakeDamage); }
    void DieAnimation() { TransitionToState(AnimationKey::Die); }
    void ActionAnimation() { TransitionToState(AnimationKey::Action); }
    void JumpAnimation() { TransitionToState(AnimationKey::Jump); }
    void UltimateAnimation() { TransitionToState(AnimationKey::Ultimate); }
    void ReviveAnimation() { TransitionToState(AnimationKey::Revive); }
    void CastAnimation() { TransitionToState(AnimationKey::Cast); }
    void CustomAnimation(AnimationKey state) { TransitionToState(state); }
    /// Stops waiting for the end of the clip that plays: the state stays as it is.
    void ExitCurrentState() { _completion.Reset(); }
    AnimationKey PreviousState() const { return _previousState; }
    /// Never true of Attack, which may always be asked for again.
    bool CurrentStateCheck(AnimationKey state) const { return _state != AnimationKey::Attack && _state == state; }
    void SetTimeMultiplier(float multiplier);
    /// Once in a character's life, and it moves nothing: the older mode's shake was never given a motion.
    void ShakeAnimation() { _canShake = false; }
    bool CanShake() const { return _canShake; }

private:
    void PlayOnceThenIdle(const std::string& clip);
    Task<> ChangeFillPhase();

    Handle<Animator> _skeleton;
    Handle<ModelRenderer> _figure;
    CharacterAnimationDictionary _animations;
    const TimeConfig& _clock;
    AnimationKey _state = AnimationKey::None;
    AnimationKey _previousState = AnimationKey::None;
    bool _canShake = true;
    Subscription _completion;
    Task<> _flash;
};

} // namespace Ember
