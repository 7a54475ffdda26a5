/*
 * Turns calls on a handle into changes of the TweenTrack behind it. A call first locks the weak
 * pointer, and does nothing if the track is gone or dead. The setters pass their change to With,
 * which returns a handle for chaining. Sequence methods hand other tracks to Place, which puts
 * them on the time line; CycleDuration marks where the next append goes, and LastAppendTime where
 * Join goes. Playing over time happens elsewhere, in TweenTrack::Advance.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenTrack.h"

namespace Ember {
namespace {

// Takes the track over: the entry shares its ownership, and Tweens::OnAnimate no longer advances
// it by itself.
void Place(TweenTrack& sequence, float at, std::shared_ptr<TweenTrack> track) {
    track->IsNested = true;
    // An endless track would never let the sequence finish, so it plays once.
    track->Loops = std::max(track->Loops, 1);
    // The sequence drives its entries through MoveTo, which ignores Delay, so the delay becomes
    // part of the start. A 2-second track placed at 1 with a delay of 0.5 and a TimeScale of 2
    // starts at 1.5 and ends at 2.5.
    at += std::exchange(track->Delay, 0.0f);
    sequence.CycleDuration = std::max(sequence.CycleDuration, at + track->TotalDuration() / track->TimeScale);
    // The upper bound lies after entries with the same start, so these keep their order of
    // insertion.
    const auto later = std::ranges::upper_bound(sequence.Entries, at, {}, &TweenTrack::Entry::Start);
    sequence.Entries.insert(later, {at, std::move(track)});
}

} // namespace

// A killed track can still be locked until Tweens::OnAnimate erases it, so its life is checked as
// well.
std::shared_ptr<TweenTrack> Tween::Lock() const {
    auto track = _track.lock();
    return track && track->IsAlive() ? track : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The change may call back into code that overwrites this handle.
    Tween self = *this;
    if (const auto track = Lock())
        change(*track);
    return self;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenTrack& track) { track.Easing = ease; });
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    return With([&](TweenTrack& track) { track.Curve = std::move(curve); });
}

// Set it before the tween goes into a sequence: a nested track is not advanced by itself, so a
// later delay does not shift it.
Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenTrack& track) { track.Delay = seconds; });
}

// A negative count loops forever; 0 plays once, like 1.
Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenTrack& track) {
        track.Loops = count;
        track.Looping = type;
    });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](TweenTrack& track) { track.TimeScale = scale; });
}

Tween Tween::SetClock(Clock clock) const {
    return With([&](TweenTrack& track) { track.TimeBase = clock; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenTrack& track) { track.AutoKill = autoKill; });
}

Tween Tween::SetId(std::string id) const {
    return With([&](TweenTrack& track) { track.Id = std::move(id); });
}

Tween Tween::SetPersistent() const {
    return With([](TweenTrack& track) { track.IsPersistent = true; });
}

Tween Tween::SetRelative() const {
    return With([](TweenTrack& track) { track.IsRelative = true; });
}

Tween Tween::From(TweenValue start) const {
    return With([&](TweenTrack& track) {
        track.StartValue = start.Numbers;
        if (track.Set)
            track.Set(start);
    });
}

// A tween at 5 with an end of 2 gets 5 as its end and 2 as its start. If it is relative, the start
// becomes 7, and the flag is cleared so that 5 is not taken as an offset.
Tween Tween::From() const {
    return With([this](TweenTrack& track) {
        if (!track.Get)
            return;
        const Vec4 present = track.Get().Numbers;
        const Vec4 given = std::exchange(track.EndValue, present);
        From(std::exchange(track.IsRelative, false) ? present + given : given);
    });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenTrack& track) { track.OnStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenTrack& track) { track.OnUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
    return With([&](TweenTrack& track) { track.OnStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenTrack& track) { track.OnComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](TweenTrack& track) { track.OnKill = std::move(callback); });
}

std::function<void()> Tween::CompleteCallback() const {
    const auto track = Lock();
    return track ? track->OnComplete : nullptr;
}

std::function<void()> Tween::KillCallback() const {
    const auto track = Lock();
    return track ? track->OnKill : nullptr;
}

Tween Tween::Play() const {
    // A completed tween stays stopped; Restart or Rewind has to clear IsComplete first.
    return With([](TweenTrack& track) { track.IsPlaying = !track.IsComplete; });
}

Tween Tween::Pause() const {
    return With([](TweenTrack& track) { track.IsPlaying = false; });
}

// Reset keeps StartValue, so the tween replays from the value it first started from, and waits
// through its delay again.
void Tween::Restart() const {
    With([](TweenTrack& track) {
        track.Reset();
        track.IsPlaying = true;
    });
}

void Tween::Rewind() const {
    With([](TweenTrack& track) {
        track.Reset();
        track.IsPlaying = false;
    });
}

// Skips what is left of the delay. Outside a sequence, a finite tween sent to its end or beyond is
// also killed if AutoKill is on, and then OnKill does run.
void Tween::Goto(float seconds, bool andPlay) const {
    With([&](TweenTrack& track) {
        track.DelayElapsed = track.Delay;
        track.MoveTo(seconds, false);
        track.IsPlaying = andPlay && !track.IsComplete;
    });
}

void Tween::Complete() const {
    With([](TweenTrack& track) {
        if (!track.IsEndless() && !track.IsComplete)
            track.MoveTo(track.TotalDuration(), true);
    });
}

void Tween::Kill(bool complete) const {
    With([&](TweenTrack& track) {
        if (complete)
            Complete();
        // With AutoKill, Complete may have killed the track already; this call then returns at
        // once and OnKill is not repeated.
        track.Kill();
    });
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto track = Lock();
    return track && track->IsPlaying;
}

bool Tween::IsComplete() const {
    const auto track = Lock();
    return track && track->IsComplete;
}

float Tween::Duration() const {
    const auto track = Lock();
    return track ? track->TotalDuration() : 0.0f;
}

float Tween::Elapsed() const {
    const auto track = Lock();
    return track ? static_cast<float>(track->Position) : 0.0f;
}

Task<> Tween::WaitForCompletion() const {
    const auto track = Lock();
    if (!track || track->IsComplete)
        return {};
    // Awaiters share one source until Release completes it; a second emplace would destroy the
    // source that earlier ones wait for.
    if (!track->Completion)
        track->Completion.emplace();
    return track->Completion->GetTask();
}

Sequence Sequence::Append(const Tween& tween) const {
    // With a 2-second tween in an otherwise empty sequence, the next append starts at 2, and a
    // Join after it starts at 2 too.
    if (const auto sequence = Lock())
        Insert(sequence->LastAppendTime = sequence->CycleDuration, tween);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto sequence = Lock())
        Insert(sequence->LastAppendTime, tween);
    return *this;
}

// Ignores a dead tween, one that is already in a sequence, and the sequence itself. LastAppendTime
// stays as it is, so Join still follows the last append.
Sequence Sequence::Insert(float at, const Tween& tween) const {
    const auto sequence = Lock();
    if (auto track = tween.Lock(); sequence && track && !track->IsNested && track != sequence)
        Place(*sequence, at, std::move(track));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = Lock()) {
        sequence->LastAppendTime = sequence->CycleDuration;
        // At a length of 2 seconds, an interval of -0.5 makes the next append start at 1.5.
        sequence->CycleDuration = std::max(sequence->CycleDuration + seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (const auto sequence = Lock()) {
        sequence->CycleDuration += seconds;
        for (TweenTrack::Entry& entry : sequence->Entries)
            entry.Start += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (const auto sequence = Lock())
        InsertCallback(sequence->LastAppendTime = sequence->CycleDuration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    if (const auto sequence = Lock()) {
        // The callback is the OnComplete of a track of zero length, which completes when the
        // sequence reaches it. The track dies with the sequence's target, and is kept by Entries
        // alone.
        auto track = std::make_shared<TweenTrack>();
        track->Target = sequence->Target;
        track->OnComplete = std::move(callback);
        Place(*sequence, at, std::move(track));
    }
    return *this;
}

} // namespace Ember
