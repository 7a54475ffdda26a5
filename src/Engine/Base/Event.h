#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Ember {

class HandlerList;

/// Keeps a handler subscribed for as long as it exists. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<HandlerList> list, std::uint64_t id) : _list(std::move(list)), _id(id) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    explicit operator bool() const { return !_list.expired(); }

private:
    std::weak_ptr<HandlerList> _list;
    std::uint64_t _id = 0;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _items.push_back(std::move(subscription)); }
    void Clear() { std::exchange(_items, {}); }
    bool IsEmpty() const { return _items.empty(); }

private:
    std::vector<Subscription> _items;
};

/// What every `Event` shares, whatever its arguments.
class HandlerList : public std::enable_shared_from_this<HandlerList> {
public:
    using Caller = void (*)(void* handler, void* context);

    Subscription Add(std::shared_ptr<void> handler);
    void Remove(std::uint64_t id);
    void Clear();
    bool IsEmpty() const;
    void CallEach(Caller caller, void* context);

private:
    struct Entry {
        std::uint64_t Id;
        std::shared_ptr<void> Handler; // null once removed
    };

    void Compact();

    std::vector<Entry> _entries; // ascending ids; only grows while the event is being raised
    std::uint64_t _lastId = 0;
    int _raiseDepth = 0;
    bool _hasGaps = false;
};

/// Calls its handlers in subscription order. Raises may nest, and a handler may subscribe, unsubscribe or destroy
/// the event; one added during a raise is not called by it. A handler's exception ends the raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { Clear(); }

    /// Const, so that an owner can hand out the right to listen without the right to raise.
    Subscription Subscribe(Handler handler) const {
        if (!_list)
            _list = std::make_shared<HandlerList>();
        return _list->Add(std::make_shared<Handler>(std::move(handler)));
    }

    void Raise(Args... args) {
        if (!_list)
            return;
        auto call = [&](void* handler) { (*static_cast<Handler*>(handler))(args...); };
        _list->CallEach([](void* handler, void* context) { (*static_cast<decltype(call)*>(context))(handler); }, &call);
    }

    bool HasHandlers() const { return _list && !_list->IsEmpty(); }

    void Clear() {
        if (_list)
            _list->Clear();
    }

private:
    mutable std::shared_ptr<HandlerList> _list;
};

} // namespace Ember
