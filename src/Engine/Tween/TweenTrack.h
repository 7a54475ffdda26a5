#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Tween/Tween.h"

namespace Ember {

/// The state behind a `Tween`: a value that follows a time line, or a time line of other tracks.
struct TweenTrack {
    /// The value for an eased progress.
    using Shape = std::function<Vec4(Vec4 start, Vec4 end, float progress)>;

    struct Entry {
        float Start = 0.0f;
        std::shared_ptr<TweenTrack> Track;
    };

    bool IsAlive() const { return !IsKilled && Target.IsAlive(); }
    bool IsEndless() const { return Loops < 0; }
    float TotalDuration() const { return CycleDuration * static_cast<float>(std::max(Loops, 1)); }

    void Advance(float deltaTime);
    /// Shows the state at `time`. Going forward with `notify`, it makes the callbacks on the way.
    void MoveTo(double time, bool notify);
    /// Back to before the start, so that a callback at time 0 is due again.
    void Reset();
    void Kill();
    /// Lets the awaiters go.
    void Release();

    Lifetime Target;
    std::string Id;
    Clock TimeBase = Clock::Engine;
    float CycleDuration = 0.0f;
    float Delay = 0.0f;
    float TimeScale = 1.0f;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::Linear;
    std::function<float(float)> Curve;
    bool AutoKill = true;
    bool IsPersistent = false;

    std::function<TweenValue()> Get;
    std::function<void(TweenValue)> Set;
    Shape Blend;
    std::optional<Vec4> StartValue;
    Vec4 EndValue{0.0f};
    bool IsRelative = false;

    std::vector<Entry> Entries; // by start time
    float LastAppendTime = 0.0f;

    std::function<void()> OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;
    std::optional<TaskSource<>> Completion;

    double Position = 0.0; // seconds over all loops
    float DelayElapsed = 0.0f;
    bool IsStarted = false;
    bool IsPlaying = true;
    bool IsComplete = false;
    bool IsKilled = false;
    bool IsNested = false;

private:
    void ShowCycle(std::int64_t cycle, float time, bool notify);
    void Call(const std::function<void()>& callback) const;

    float _shownTime = -1.0f; // within the cycle; negative before the first entry
    int _seekCount = 0;       // tells a seek that a callback has made another
};

} // namespace Ember
