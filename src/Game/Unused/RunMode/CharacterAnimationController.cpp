/*
 * Dresses a figure and drives its clips as a small state machine. Requests go through
 * TransitionToState, which drops the wait for the former clip, records the new state and starts
 * its clip. One-shot clips subscribe to the skeleton's completion event and come back through the
 * same method to Idle. The hit flash runs beside this as a coroutine on the game clock.
 */
#include "Game/Unused/RunMode/CharacterAnimationController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Scene/Node.h"
#include "Game/Gameplay/Level/TimeConfig.h"

namespace Ember {

CharacterSkin::CharacterSkin(Node& node, Animator& skeleton) : Component(node) {
    const Node* body = node.FindChild("basic");
    const Node* sword = node.FindChild("weapon/basic_sword");
    // Hides each direct child but the body and the sword's holder; without a sword only the body
    // can stay.
    for (Node* outfit : node.Children())
        outfit->SetActive(outfit == body || (sword && outfit == sword->Parent()));
    if (sword) {
        for (Node* weapon : sword->Parent()->Children())
            weapon->SetActive(weapon == sword);
    }
    skeleton.ClearTrack();
}

CharacterAnimationController::CharacterAnimationController(Node& node, Animator& skeleton, ModelRenderer& figure,
                                                           CharacterAnimationDictionary animations,
                                                           const TimeConfig& clock)
    : Component(node), _skeleton(skeleton), _figure(figure), _animations(std::move(animations)), _clock(clock) {}

void CharacterAnimationController::TransitionToState(AnimationKey state) {
    const auto found = _animations.find(state);
    if (found == _animations.end() || CurrentStateCheck(state))
        return;
    const std::string& clip = found->second;
    // Must come before the new clip: a wait left over from the former act could otherwise pull the
    // new state back to Idle.
    ExitCurrentState();
    _previousState = std::exchange(_state, state);

    switch (state) {
    case AnimationKey::None:
    // The state is recorded, but no clip starts.
    case AnimationKey::BigJump:
        break;
    case AnimationKey::Idle:
    case AnimationKey::Walk: // a figure without the clip keeps its pose
        // Only Idle and Walk reset the speed, so a multiplier set for an act lasts until one of
        // them begins or it is set again.
        SetTimeMultiplier(1.0f);
        _skeleton->Play(clip, {.Loop = true});
        break;
    case AnimationKey::TakeDamage:
        _flash = ChangeFillPhase();
        // Hit in another state, the figure flashes without starting the hit clip.
        if (_previousState == AnimationKey::Idle)
            PlayOnceThenIdle(clip);
        break;
    case AnimationKey::Die:
        _skeleton->Play(clip); // nothing waits for its end, so the pose holds
        break;
    default:
        PlayOnceThenIdle(clip);
    }
}

void CharacterAnimationController::SetTimeMultiplier(float multiplier) {
    _skeleton->TimeScale = multiplier;
}

void CharacterAnimationController::PlayOnceThenIdle(const std::string& clip) {
    _skeleton->Play(clip);
    _completion = _skeleton->Completed.Subscribe([this, clip](const std::string& finished) {
        // The event carries the finished clip's name, so the end of another clip doesn't end this
        // act.
        if (finished == clip)
            TransitionToState(AnimationKey::Idle);
    });
}

Task<> CharacterAnimationController::ChangeFillPhase() {
    constexpr float Half = 0.15f; // game time
    constexpr int FramesAtPeak = 3;
    // With steps of 0.06 the flash goes 0.4, 0.8, then 1.2 clamped to 1; the way down mirrors it
    // and ends at exactly 0.
    for (float time = 0.0f; time < Half; co_await GetScheduler().NextFrame()) {
        time += _clock.GetTimeDelta();
        _figure->Look.Flash = Clamp01(time / Half);
    }
    // The peak is counted in frames, so it lasts three of them whatever the game clock does.
    for (int frame = 0; frame < FramesAtPeak; ++frame)
        co_await GetScheduler().NextFrame();
    for (float time = 0.0f; time < Half; co_await GetScheduler().NextFrame()) {
        time += _clock.GetTimeDelta();
        _figure->Look.Flash = Clamp01(1.0f - time / Half);
    }
}

} // namespace Ember
