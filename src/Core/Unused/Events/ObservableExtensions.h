#pragma once

#include "Engine/Base/Event.h"

namespace Ember::ObservableExtensions {

/// Subscribes to `second` anew for every value of `first`, and calls back with each pair that comes of it. No earlier
/// subscription ends before the returned handle does. `second` must live for as long as `first` delivers.
template <class First, class Second, class Callback>
[[nodiscard]] std::unique_ptr<Subscriptions> SubscribeOnTwoObservables(const First& first, const Second& second,
                                                                       Callback callback) {
    auto handle = std::make_unique<Subscriptions>();
    *handle += first.Subscribe([&all = *handle, &second, callback](const auto& a) {
        all += second.Subscribe([a, callback](const auto& b) { callback(a, b); });
    });
    return handle;
}

} // namespace Ember::ObservableExtensions
