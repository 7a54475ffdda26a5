/*
 * Keeps a component's live state in line with its own switch, its node and its tear-down. Changes
 * to these pass through `Refresh`, which calls a hook only when the result differs from before.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/World.h"

namespace Ember {

World& Component::GetWorld() const {
    return _node.GetWorld();
}

Scheduler& Component::GetScheduler() const {
    return GetWorld().GetScheduler();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

void Component::Destroy() {
    GetWorld()._doomedComponents.emplace_back(this);
}

void Component::Refresh() {
    const bool isLive = _isEnabled && !_isTornDown && _node.IsActiveInHierarchy();
    if (std::exchange(_isLive, isLive) == isLive)
        return;
    // Enlisted for the steps only once, however often it is switched later.
    if (isLive && !std::exchange(_wasLive, true))
        GetWorld()._stepped.emplace_back(this);
    Log::Guard([&] { isLive ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    if (std::exchange(_isTornDown, true))
        return;
    // With `_isTornDown` set the result can only be "not live", so a live component gets
    // `OnDisable` before `OnDestroy`.
    Refresh();
    Log::Guard([this] { OnDestroy(); });
    _subscriptions.Clear();
    _tasks.CancelAll();
}

} // namespace Ember
