#pragma once

#include "Engine/Base/Event.h"

#include <typeindex>
#include <unordered_map>

namespace Ember {

/// Events addressed by the type of the signal, for senders and listeners that do not know each other.
class SignalBus {
public:
    template <class Signal>
    Subscription Subscribe(std::function<void(const Signal&)> handler) {
        return _events[typeid(Signal)].Subscribe(
            [handler = std::move(handler)](const void* signal) { handler(*static_cast<const Signal*>(signal)); });
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        if (const auto found = _events.find(typeid(Signal)); found != _events.end())
            found->second.Raise(&signal);
    }

private:
    std::unordered_map<std::type_index, Event<const void*>> _events;
};

} // namespace Ember
