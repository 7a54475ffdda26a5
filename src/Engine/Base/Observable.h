#pragma once

#include "Engine/Base/Event.h"

#include <concepts>

namespace Ember {

/// A value that tells its subscribers of every assignment, equal or not, and says nothing on subscribing.
template <class T>
class Notifier {
public:
    Notifier() = default;
    explicit Notifier(T value) : _value(std::move(value)) {}

    const T& Get() const { return _value; }
    void Set(T value) {
        _value = value;
        _assigned.Raise(value);
    }
    void SetSilently(T value) { _value = std::move(value); }

    Subscription Subscribe(std::function<void(const T&)> handler) const {
        return _assigned.Subscribe(std::move(handler));
    }
    void ClearSubscribers() { _assigned.Clear(); }

private:
    T _value{};
    Event<const T&> _assigned;
};

/// A value that gives itself to a new subscriber at once, and again whenever it changes.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Get() const { return _value.Get(); }
    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == Get())
                return;
        }
        SetAndNotify(std::move(value));
    }
    /// Notifies also when the value is the same.
    void SetAndNotify(T value) { _value.Set(std::move(value)); }

    Subscription Subscribe(std::function<void(const T&)> handler) const {
        Subscription subscription = SubscribeToChanges(handler);
        handler(T(Get()));
        return subscription;
    }
    /// Skips the present value.
    Subscription SubscribeToChanges(std::function<void(const T&)> handler) const {
        return _value.Subscribe(std::move(handler));
    }
    void ClearSubscribers() { _value.ClearSubscribers(); }

private:
    Notifier<T> _value;
};

} // namespace Ember
