#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ember {

/// A listener's identity and lifetime. The aggregator never keeps one alive.
using WeakListener = std::weak_ptr<const void>;

class IDebugable {
public:
    virtual ~IDebugable() = default;

    virtual std::string DebugInfo() const = 0;
};

class ICanRemoveEvent : public IDebugable {
public:
    virtual void RemoveFromEvent(const void* listener) = 0;
};

/// A handler, valid for as long as its listener exists.
template <class T>
struct OwnWeakReference {
    WeakListener holder;
    std::string HolderName;
    std::function<void(const T&)> EventHandler;

    bool IsDead() const { return holder.expired(); }
    bool Holds(const void* listener) const { return holder.lock().get() == listener; }
};

/// The handlers of one payload type, in the order added.
template <class T>
class EventContainer final : public ICanRemoveEvent {
public:
    bool HasDuplicates(const void* listener) const {
        return std::ranges::any_of(_listeners, [listener](const auto& entry) { return entry.Holds(listener); });
    }

    void AddToEvent(OwnWeakReference<T> entry) { _listeners.push_back(std::move(entry)); }

    void RemoveFromEvent(const void* listener) override {
        std::erase_if(_listeners, [listener](const auto& entry) { return entry.Holds(listener); });
    }

    void Invoke(const T& data) {
        std::erase_if(_listeners, [](const auto& entry) { return entry.IsDead(); });
        // A copy, since a handler may add or remove listeners, or clear the aggregator.
        for (const auto& entry : std::vector(_listeners)) {
            if (const auto alive = entry.holder.lock())
                entry.EventHandler(data);
        }
    }

    std::string DebugInfo() const override {
        std::string text = std::to_string(_listeners.size()) + "Count \n";
        for (const auto& entry : _listeners) {
            if (!entry.IsDead())
                text += entry.HolderName + "\n";
        }
        return text;
    }

private:
    std::vector<OwnWeakReference<T>> _listeners;
};

} // namespace Ember
