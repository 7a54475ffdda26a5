/*
 * Keeps a list of handlers that may change while it is being called. Removal empties an entry at
 * once, but the entry is erased only when no raise is running, so indices stay valid throughout. A
 * subscription reaches its list through a weak pointer and an id.
 */
#include "Engine/Base/Event.h"

#include "Engine/Base/ScopeExit.h"

#include <algorithm>

namespace Ember {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        _list = std::move(other._list);
        _id = other._id;
    }
    return *this;
}

void Subscription::Reset() {
    if (const auto list = std::exchange(_list, {}).lock())
        list->Remove(_id);
}

Subscription HandlerList::Add(std::shared_ptr<void> handler) {
    _entries.push_back({++_lastId, std::move(handler)});
    return {weak_from_this(), _lastId};
}

void HandlerList::Remove(std::uint64_t id) {
    // Ids only count up and erasing keeps their order, so a binary search works.
    const auto entry = std::ranges::lower_bound(_entries, id, {}, &Entry::Id);
    if (entry == _entries.end() || entry->Id != id)
        return;
    // Released last: the handler's captures may hold further subscriptions to this list.
    const std::shared_ptr<void> handler = std::move(entry->Handler);
    _hasGaps = true;
    Compact();
}

void HandlerList::Clear() {
    // Outlives Compact, since destroying a handler may call Remove on this list.
    std::vector<std::shared_ptr<void>> handlers;
    handlers.reserve(_entries.size());
    for (Entry& entry : _entries)
        handlers.push_back(std::move(entry.Handler));
    _hasGaps = true;
    Compact();
}

bool HandlerList::IsEmpty() const {
    return std::ranges::none_of(_entries, [](const Entry& entry) { return entry.Handler != nullptr; });
}

void HandlerList::CallEach(Caller caller, void* context) {
    const auto self = shared_from_this();
    ++_raiseDepth;
    const ScopeExit leave([this] {
        --_raiseDepth;
        Compact();
    });
    // By index, because a handler that subscribes may reallocate the entries.
    for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
        // The copy keeps a handler alive that unsubscribes itself while running.
        if (const std::shared_ptr<void> handler = _entries[index].Handler)
            caller(handler.get(), context);
    }
}

void HandlerList::Compact() {
    // In nested raises, only the outermost erases.
    if (_raiseDepth == 0 && std::exchange(_hasGaps, false))
        std::erase_if(_entries, [](const Entry& entry) { return !entry.Handler; });
}

} // namespace Ember
