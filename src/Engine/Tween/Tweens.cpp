/*
 * Keeps the tracks and plays them. Add and NewSequence append to _tracks, OnAnimate advances what
 * is alive and playing, and the Kill calls end what matches. OnAnimate erases tracks after its
 * loop, so callbacks can add or kill tweens without shifting the indexes in use. The shapes at the
 * end compute a value from start, end and progress, and keep no state between calls.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Tween/TweenTrack.h"

namespace Ember {

Sequence Tweens::NewSequence(const Tracked& target) {
    return Sequence(AddTrack(target));
}

// The sequence has no entries; the interval is its whole length, and reaching its end makes the
// call.
Tween Tweens::DelayedCall(const Tracked& target, float seconds, std::function<void()> callback) {
    return NewSequence(target).AppendInterval(seconds).OnComplete(std::move(callback));
}

void Tweens::Kill(const Tracked& target, bool complete) {
    KillWhere([lifetime = target.GetLifetime()](const TweenTrack& track) { return track.Target == lifetime; },
              complete);
}

void Tweens::Kill(std::string_view id, bool complete) {
    KillWhere([id](const TweenTrack& track) { return track.Id == id; }, complete);
}

void Tweens::KillAll(bool complete) {
    KillWhere([](const TweenTrack& track) { return !track.IsPersistent; }, complete);
}

bool Tweens::IsTweening(const Tracked& target) const {
    return std::ranges::any_of(_tracks, [lifetime = target.GetLifetime()](const auto& track) {
        return track->Target == lifetime && track->IsAlive() && track->IsPlaying && !track->IsNested;
    });
}

void Tweens::OnAnimate(float deltaTime) {
    // A tween that a callback makes starts in the next step. Awaiters resume only here, never inside a kill.
    for (std::size_t index = 0, count = _tracks.size(); index < count; ++index) {
        // Refers to the track itself, which stays in place when a callback makes _tracks grow.
        TweenTrack& track = *_tracks[index];
        // A track whose step fails is killed, so that it does not fail again in the steps to come.
        if (track.IsAlive() && track.IsPlaying && !track.IsNested &&
            !Log::Guard([&] { track.Advance(track.TimeBase == Clock::Engine ? deltaTime : StepSeconds); }))
            track.Kill();
        if (!track.IsAlive() || track.IsComplete || track.IsNested)
            track.Release();
    }
    // Nested tracks live on in the Entries of their sequence. A track awaited after its turn in
    // the loop stays until the next pass releases it.
    std::erase_if(_tracks,
                  [](const auto& track) { return (!track->IsAlive() || track->IsNested) && !track->Completion; });
}

Tween Tweens::Add(const Tracked& target, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                  TweenValue end, float duration, Shape shape) {
    const auto& track = AddTrack(target);
    track->Get = std::move(get);
    track->Set = std::move(set);
    track->EndValue = end.Numbers;
    track->CycleDuration = std::max(duration, 0.0f);
    // A shape does its own easing, so it gets the progress unchanged. The test must come before
    // the shape is moved away.
    track->Easing = shape ? Ease::Linear : Ease::OutQuad;
    track->Blend = std::move(shape);
    return Tween(track);
}

const std::shared_ptr<TweenTrack>& Tweens::AddTrack(const Tracked& target) {
    _tracks.push_back(std::make_shared<TweenTrack>());
    _tracks.back()->Target = target.GetLifetime();
    return _tracks.back();
}

// The count is taken first, so tweens made by the callbacks of killed ones are spared. Nested
// tracks are left to their sequence.
void Tweens::KillWhere(const std::function<bool(const TweenTrack&)>& matches, bool complete) {
    for (std::size_t index = 0, count = _tracks.size(); index < count; ++index) {
        if (!_tracks[index]->IsNested && matches(*_tracks[index]))
            Tween(_tracks[index]).Kill(complete);
    }
}

namespace {

// A single swing would run from rest to rest without moving, hence at least 2. Half a second at a
// vibrato of 10 gives 5.
int SwingCount(float duration, int vibrato) {
    return std::max(static_cast<int>(duration * static_cast<float>(vibrato)), 2);
}

// Eases from one turning point to the next; the first and the last are the rest position.
template <class TurningPoint>
Vec4 Swing(float progress, int swings, TurningPoint turningPoint) {
    // With 5 swings, a progress of 0.5 is place 2.5, between points 2 and 3. At progress 1 both
    // points count as rest, so the value ends where it began.
    const float place = Clamp01(progress) * static_cast<float>(swings);
    const int index = static_cast<int>(place);
    const auto at = [&](int point) { return point <= 0 || point >= swings ? Vec4(0.0f) : turningPoint(point); };
    return Lerp(at(index), at(index + 1), Evaluate(Ease::OutQuad, place - static_cast<float>(index)));
}

// With 5 swings, points 1 to 4 get 1, 0.8, 0.6 and 0.4.
float Fade(int point, int swings) {
    return 1.0f - static_cast<float>(point - 1) / static_cast<float>(swings);
}

} // namespace

Tweens::Shape PunchShape(float duration, int vibrato, float elasticity) {
    // Odd points go out along the punch, even ones to the other side by the share in elasticity;
    // at 0 they return just to the start.
    return [swings = SwingCount(duration, vibrato), elasticity](Vec4 start, Vec4 punch, float progress) {
        return start + Swing(progress, swings, [&](int point) {
                   return punch * Fade(point, swings) * (point % 2 == 1 ? 1.0f : -elasticity);
               });
    };
}

Tweens::Shape ShakeShape(float duration, int vibrato) {
    return [swings = SwingCount(duration, vibrato)](Vec4 start, Vec4 strength, float progress) {
        return start + Swing(progress, swings, [&](int point) {
                   // Its own numbers: a shake must not use up those of the game.
                   Random random(static_cast<std::uint64_t>(point));
                   // X and z change sides at each point, while y is free. Seeding by the point
                   // yields the same direction on every call, so a swing keeps its target.
                   const float side = point % 2 == 1 ? 1.0f : -1.0f;
                   const Vec4 direction{side * random.Range(0.5f, 1.0f), random.Range(-1.0f, 1.0f),
                                        side * random.Range(0.5f, 1.0f), 0.0f};
                   return strength * direction * Fade(point, swings);
               });
    };
}

Tweens::Shape JumpShape(float height, int jumps) {
    return [height, jumps](Vec4 start, Vec4 end, float progress) {
        // Each jump is a parabola that is 0 at both ends and reaches the height halfway: with two
        // jumps, progress 0.25 gives an arc of 0.5, the first peak.
        const float arc = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
        return glm::mix(start, end, progress) + Vec4(0.0f, 4.0f * height * arc * (1.0f - arc), 0.0f, 0.0f);
    };
}

} // namespace Ember
