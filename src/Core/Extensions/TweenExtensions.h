#pragma once

#include "Engine/Tween/Tween.h"

#include <source_location>

namespace Ember::TweenExtensions {

/// These put a callback before the one that the tween already has, instead of replacing it.
Tween OnCompleteAdd(const Tween& tween, std::function<void()> callback);
Tween OnKillAdd(const Tween& tween, std::function<void()> callback);

/// Logs an error if the tween is killed while it plays. Switching it off removes every kill callback.
void DebugKilling(const Tween& tween, bool isEnabled, std::source_location where = std::source_location::current());

} // namespace Ember::TweenExtensions
