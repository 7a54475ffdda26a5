/*
 * Plays skeletal clips as effects: showing one starts its opening clip, and Reset clears the
 * tracks for the next use. The sequence goes on to a looping second clip, and Hide plays the third
 * and calls back when it completes.
 */
#include "Game/Unused/Views/SkeletalEffects.h"

#include "Engine/Animation/Animator.h"
#include "Game/Unused/Views/CharacterData.h"

namespace Ember {

AudioClipType SkeletalVfx::GetSound() const {
    return SoundData ? SoundData->GetRandomHitSound() : AudioClipType{};
}

void SkeletalVfx::Reset() {
    BaseVfx::Reset();
    for (Animator* skeleton : _skeletons)
        skeleton->ClearTrack();
}

void SkeletalVfx::PlayOpening(bool loop) {
    if (_animations.empty())
        return;
    for (Animator* skeleton : _skeletons)
        skeleton->Play(_animations.front(), {.Loop = loop});
}

void SequenceSkeletalVfx::Hide(std::function<void()> onHidden) {
    Animator& skeleton = *_skeletons.front();
    // With fewer than three clips this throws before anything is subscribed, so no callback is
    // left pending.
    skeleton.Play(ElementAt(_animations, 2, "the effect's animations"), {.Loop = true});
    _closing = skeleton.Completed.Subscribe([this, onHidden = std::move(onHidden)](const std::string&) {
        _closing.Reset();
        onHidden();
    });
}

void SequenceSkeletalVfx::Reset() {
    SkeletalVfx::Reset();
    _closing.Reset();
}

void SequenceSkeletalVfx::OnEnable() {
    PlayOpening(false);
    // With a single clip there is nothing to loop, and the opening is all that plays.
    if (_animations.size() > 1)
        _skeletons.front()->Queue(_animations[1], {.Loop = true});
}

} // namespace Ember
