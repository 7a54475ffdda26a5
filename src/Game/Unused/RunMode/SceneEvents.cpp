/*
 * Gives scene events their reactions to being chosen. A reaction starts its clips or swaps its
 * picture, and returns a task that lasts as long as the act, so that the caller can await it. The
 * enemy and the mimic hand back a plain wait, while the skeletal event runs a coroutine that also
 * shows effects for the length of its clips.
 */
#include "Game/Unused/RunMode/SceneEvents.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {
namespace {

void ShowEffects(const CoreSkeletalEvent::Act& act, bool isShown) {
    for (const Handle<Node>& effect : act.Effects) {
        if (effect)
            effect->SetActive(isShown);
    }
}

} // namespace

void CoreBaseEvent::Init(std::string text) {
    _parts.Text->SetText(std::move(text));
}

void CoreBaseEvent::SetSkeletonData(Animator& skeleton) {
    _parts.Skeleton = skeleton;
    skeleton.ClearTrack();
}

Task<> CoreBaseEvent::Wait(float seconds, CancellationToken token) const {
    return GetScheduler().Delay(seconds, Clock::Real, std::move(token));
}

void CoreEnemyEvent::OnStartBattle() {
    _parts.Skeleton->GetNode().SetActive(false);
}

Task<> CoreEnemyEvent::Play(const std::string& clip, CancellationToken token) {
    // Without a clip the answer is the same empty task that the base class gives for an event with
    // no act.
    if (clip.empty())
        return {};
    _parts.Skeleton->Play(clip);
    return Wait(_parts.Skeleton->ClipLength(clip), std::move(token));
}

CoreMimicEvent::CoreMimicEvent(Node& node, Parts parts, Image& picture, std::shared_ptr<const Sprite> selected)
    : CoreBaseEvent(node, std::move(parts)), _picture(picture), _selectedSprite(std::move(selected)) {}

Task<> CoreMimicEvent::OnSelect(CancellationToken token) {
    _picture->Picture = _selectedSprite;
    return Wait(0.1f, std::move(token));
}

CoreSkeletalEvent::CoreSkeletalEvent(Node& node, Parts parts, Act select, Act secondSelect)
    : CoreBaseEvent(node, std::move(parts)), _select(std::move(select)), _secondSelect(std::move(secondSelect)) {
    // The effects of both acts start hidden, whatever the template shows, since they belong to a
    // choice not yet made.
    ShowEffects(_select, false);
    ShowEffects(_secondSelect, false);
}

Task<> CoreSkeletalEvent::OnSelect(CancellationToken token) {
    return Tasks().Share(RunAnimations(_select, std::move(token)));
}

Task<> CoreSkeletalEvent::OnSecondSelect(CancellationToken token) {
    return Tasks().Share(RunAnimations(_secondSelect, std::move(token)));
}

// The act is taken by value: the coroutine still needs its effects after the wait, when a caller's
// reference might no longer hold.
Task<> CoreSkeletalEvent::RunAnimations(Act act, CancellationToken token) {
    if (act.Clips.empty())
        co_return;

    float duration = 0.0f;
    for (std::size_t i = 0; i < act.Clips.size(); ++i) {
        const std::string& clip = act.Clips[i];
        Animator& skeleton = *_parts.Skeleton;
        // Of three clips the first plays, the second is queued once and the third is queued as a
        // loop. A missing clip ends the act before its effects are shown, but those already
        // started are not stopped.
        if (!(i == 0 ? skeleton.Play(clip) : skeleton.Queue(clip, {.Loop = i + 1 == act.Clips.size()}))) {
            Log::Error("Animation {} not found", clip);
            co_return;
        }
        // Clips of 1, 0.5 and 2 seconds keep the effects up for 3.5, which counts one pass of the
        // looping last clip.
        duration += skeleton.ClipLength(clip);
    }
    ShowEffects(act, true);
    co_await Wait(duration, token);
    ShowEffects(act, false);
}

} // namespace Ember
