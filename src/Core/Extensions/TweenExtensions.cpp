/*
 * Adds callbacks to a tween by reading the one it has, joining it with the new one and setting the
 * pair in its place. The kill check is built from both adders.
 */
#include "Core/Extensions/TweenExtensions.h"

#include "Engine/Base/Log.h"

namespace Ember::TweenExtensions {
namespace {

std::function<void()> Chain(std::function<void()> first, std::function<void()> second) {
    return [first = std::move(first), second = std::move(second)] {
        if (first)
            first();
        if (second)
            second();
    };
}

} // namespace

Tween OnCompleteAdd(const Tween& tween, std::function<void()> callback) {
    return tween.OnComplete(Chain(std::move(callback), tween.CompleteCallback()));
}

Tween OnKillAdd(const Tween& tween, std::function<void()> callback) {
    return tween.OnKill(Chain(std::move(callback), tween.KillCallback()));
}

void DebugKilling(const Tween& tween, bool isEnabled, std::source_location where) {
    if (!isEnabled) {
        tween.OnKill(nullptr);
        return;
    }
    // Shared by the two callbacks, which outlive this call. The kill callback reports an error
    // only if completion has not set it first.
    const auto isCompleted = std::make_shared<bool>(false);
    OnCompleteAdd(tween, [isCompleted] { *isCompleted = true; });
    OnKillAdd(tween, [isCompleted, where] {
        if (!*isCompleted)
            Log::Error("Tween был убит преждевременно! Причина: {}:{}", where.file_name(), where.line());
    });
}

} // namespace Ember::TweenExtensions
