#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <stdexcept>

namespace Ember {

/// A priority queue: the lowest priority leaves first, equal ones in the order in which they came.
template <class T, class Priority = int>
class StableQueue {
public:
    void Enqueue(T item, Priority priority) { _items.emplace(priority, std::move(item)); }

    const T& Peek() const { return First()->second; }
    T Dequeue() { return std::move(_items.extract(First()).mapped()); }

    /// Removes the first such item, and tells whether there was one.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(_items, item, &Map::value_type::second);
        if (found == _items.end())
            return false;
        _items.erase(found);
        return true;
    }

    template <class Predicate>
    std::size_t RemoveIf(Predicate matches) {
        return std::erase_if(_items, [&](const auto& entry) { return matches(entry.second); });
    }

    void Clear() { _items.clear(); }
    bool empty() const { return _items.empty(); }
    std::size_t size() const { return _items.size(); }

    /// The items in the order in which they would leave.
    auto Items() const { return _items | std::views::values; }

private:
    using Map = std::multimap<Priority, T>;

    typename Map::const_iterator First() const {
        if (_items.empty())
            throw std::out_of_range("The queue is empty");
        return _items.begin();
    }

    Map _items;
};

} // namespace Ember
