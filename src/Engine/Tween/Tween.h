#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Tween/Ease.h"

#include <string>

namespace Ember {

struct TweenTrack;

enum class LoopType { Restart, Yoyo };
inline constexpr int LoopForever = -1;

/// Anything that a tween can animate, as four numbers.
struct TweenValue {
    TweenValue(float value) : Numbers(value) {}
    TweenValue(Vec2 value) : Numbers(value, 0.0f, 0.0f) {}
    TweenValue(Vec3 value) : Numbers(value, 0.0f) {}
    TweenValue(Vec4 value) : Numbers(value) {}
    TweenValue(Color value) : Numbers(value.ToVec4()) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>)
            return Numbers.x;
        else if constexpr (std::is_same_v<T, Color>)
            return Color::FromVec4(Numbers);
        else
            return T(Numbers);
    }

    Vec4 Numbers;
};

/// A handle to a running animation; letting go of it stops nothing. The animation plays from the step in which it was
/// made, and dies with its target, when it is killed, or when it completes. Every call on a dead one is harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenTrack> track) : _track(std::move(track)) {}

    /// The default is `OutQuad`; for a sequence, `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    Tween SetClock(Clock clock) const;
    /// Switched off, a completed tween stays, to be rewound or restarted.
    Tween SetAutoKill(bool autoKill) const;
    Tween SetId(std::string id) const;
    /// Makes `Tweens::KillAll` pass it over.
    Tween SetPersistent() const;
    /// The end value is an offset from the start.
    Tween SetRelative() const;
    /// Starts from this value, which is applied at once.
    Tween From(TweenValue start) const;
    /// Runs from the given end value, applied at once, back to the present one.
    Tween From() const;

    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// At the end of each loop.
    Tween OnStepComplete(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Not called when the target is gone.
    Tween OnKill(std::function<void()> callback) const;
    /// The callbacks that are set now; empty for a dead tween.
    std::function<void()> CompleteCallback() const;
    std::function<void()> KillCallback() const;

    Tween Play() const;
    Tween Pause() const;
    void Restart() const;
    /// Back to the start, paused.
    void Rewind() const;
    /// Shows the state at that time without calling back, and plays on or pauses.
    void Goto(float seconds, bool andPlay = false) const;
    /// Jumps to the end, with callbacks. An endless tween cannot.
    void Complete() const;
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// With all its loops and without its delay; one loop of an endless tween.
    float Duration() const;
    float Elapsed() const;

    /// Ends when the tween completes or dies.
    Task<> WaitForCompletion() const;

protected:
    /// Null when the tween is dead.
    std::shared_ptr<TweenTrack> Lock() const;

private:
    friend class Sequence;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenTrack> _track;
};

/// Tweens and callbacks on one time line. It takes over what is put into it, and skips a tween whose target is gone.
/// The setters of `Tween` return a plain `Tween`, so call them last in a chain.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    /// A negative interval makes the next one overlap.
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;
};

} // namespace Ember
