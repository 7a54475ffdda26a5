/*
 * Plays a track. Advance turns elapsed time into a position beyond the delay, MoveTo walks there
 * loop by loop, and ShowCycle shows one moment, either by setting the animated value or by passing
 * the time on to the MoveTo of nested tracks. Callbacks may kill or seek the track in the middle
 * of this; IsAlive and _seekCount let the interrupted call notice and stop.
 */
#include "Engine/Tween/TweenTrack.h"

#include "Engine/Base/Log.h"

#include <ranges>

namespace Ember {
namespace {

// Sums of steps fall a hair short of the durations that they should reach.
constexpr float TimeTolerance = 1e-5f;

} // namespace

void TweenTrack::Advance(float deltaTime) {
    float step = deltaTime * TimeScale;
    if (DelayElapsed < Delay) {
        DelayElapsed += step;
        if (DelayElapsed < Delay)
            return;
        // With a delay of 0.5 and 0.4 elapsed, a step of 0.25 leaves 0.15 to play.
        step = DelayElapsed - Delay;
    }
    MoveTo(Position + step, true);
}

void TweenTrack::Reset() {
    ++_seekCount;
    // A track that has not started has shown nothing that needs undoing.
    if (IsStarted)
        ShowCycle(0, -1.0f, false);
    Position = 0.0;
    DelayElapsed = 0.0f;
    IsStarted = IsComplete = false;
}

void TweenTrack::Kill() {
    if (!IsAlive())
        return;
    // Set before the callback runs, so that a Kill from within OnKill returns at once.
    IsKilled = true;
    if (OnKill)
        Log::Guard(std::exchange(OnKill, {}));
}

void TweenTrack::Release() {
    if (const auto completion = std::exchange(Completion, std::nullopt))
        completion->SetResult();
}

void TweenTrack::MoveTo(double time, bool notify) {
    const int seek = ++_seekCount;
    const auto isInterrupted = [&] { return !IsAlive() || seek != _seekCount; };
    if (!std::exchange(IsStarted, true) && notify)
        Call(OnStart);
    if (isInterrupted())
        return;

    const bool reachesEnd = !IsEndless() && time >= TotalDuration() - TimeTolerance;
    time = reachesEnd ? TotalDuration() : std::max(time, 0.0);
    // Three loops of 1 second would give cycle 3 at time 3; the limit keeps the end in cycle 2.
    const auto cycleAt = [this](double position) -> std::int64_t {
        const auto cycle = CycleDuration > 0.0f ? static_cast<std::int64_t>(position / CycleDuration) : 0;
        return IsEndless() ? cycle : std::min<std::int64_t>(cycle, std::max(Loops, 1) - 1);
    };
    const std::int64_t lastCycle = cycleAt(time);
    // A move from 0.9 to 2.2 in 1-second loops shows the ends of cycles 0 and 1, then 0.2 of cycle
    // 2.
    for (std::int64_t cycle = cycleAt(Position); cycle < lastCycle; ++cycle) {
        ShowCycle(cycle, CycleDuration, notify);
        if (notify)
            Call(OnStepComplete);
        if (isInterrupted())
            return;
        // Resets the entries so that they play again in the next loop. A yoyo instead turns back
        // from the end.
        if (Looping == LoopType::Restart)
            ShowCycle(0, -1.0f, false);
    }

    Position = time;
    const auto cycleTime = static_cast<float>(time - static_cast<double>(lastCycle) * CycleDuration);
    ShowCycle(lastCycle, reachesEnd ? CycleDuration : cycleTime, notify);
    if (notify && !isInterrupted())
        Call(OnUpdate);
    if (isInterrupted())
        return;

    if (std::exchange(IsComplete, reachesEnd) || !reachesEnd)
        return;
    IsPlaying = false;
    if (notify) {
        Call(OnStepComplete);
        Call(OnComplete);
    }
    // OnComplete may have restarted the track, which clears IsComplete and must keep it from being
    // killed.
    if (IsComplete && AutoKill && !IsNested)
        Kill();
}

void TweenTrack::ShowCycle(std::int64_t cycle, float time, bool notify) {
    const bool isBeforeStart = time < 0.0f;
    float progress = CycleDuration > 0.0f ? Clamp01(time / CycleDuration) : (isBeforeStart ? 0.0f : 1.0f);
    if (Looping == LoopType::Yoyo && cycle % 2 == 1)
        progress = 1.0f - progress;
    progress = Curve ? Curve(progress) : Evaluate(Easing, progress);

    if (Set) {
        // Read when first shown, not when made, so a later tween in a sequence starts from where
        // the earlier ones left the value.
        if (!StartValue)
            StartValue = Get().Numbers;
        const Vec4 end = IsRelative ? *StartValue + EndValue : EndValue;
        Set(Blend ? Blend(*StartValue, end, progress) : glm::mix(*StartValue, end, progress));
        return;
    }

    const float now = isBeforeStart ? -1.0f : progress * CycleDuration;
    const int seek = _seekCount;
    // Time runs backwards in a yoyo, a reset or a seek back. Entries are then shown without
    // callbacks, whatever notify says.
    if (now < std::exchange(_shownTime, now)) {
        // Backwards, so that of two tracks on one value the earlier has the last word.
        for (const Entry& entry : Entries | std::views::reverse) {
            TweenTrack& track = *entry.Track;
            if (!track.IsAlive() || !track.IsStarted || now > entry.Start + track.TotalDuration() / track.TimeScale)
                continue;
            if (now >= entry.Start)
                track.MoveTo((now - entry.Start) * track.TimeScale, false);
            else
                track.Reset();
        }
        return;
    }
    // A callback may insert entries and so move the vector's contents, hence the index and the
    // copied entry.
    for (std::size_t index = 0; index < Entries.size() && IsAlive() && seek == _seekCount; ++index) {
        const Entry entry = Entries[index];
        // A negative interval at the end may leave entries beyond the end: they are not reached.
        if (now + TimeTolerance >= entry.Start && entry.Track->IsAlive() && !entry.Track->IsComplete)
            entry.Track->MoveTo((now - entry.Start) * entry.Track->TimeScale, notify);
    }
}

void TweenTrack::Call(const std::function<void()>& callback) const {
    // A copy, since the callback may replace itself.
    if (callback && IsAlive())
        Log::Guard(std::function(callback));
}

} // namespace Ember
