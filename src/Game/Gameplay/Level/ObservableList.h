#pragma once

#include "Engine/Base/Event.h"

#include <algorithm>
#include <vector>

namespace Ember {

/// A list that tells what is added to it and removed from it.
template <class T>
class ObservableList {
public:
    void Add(T item) {
        _items.push_back(item);
        Added.Raise(item);
    }

    /// Removes the first equal item, if there is one.
    void Remove(T item) {
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end())
            return;
        _items.erase(found);
        Removed.Raise(item);
    }

    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }
    const std::vector<T>& Items() const { return _items; }

    Event<const T&> Added;
    Event<const T&> Removed;

private:
    std::vector<T> _items;
};

} // namespace Ember
