#pragma once

#include "Engine/Scene/Node.h"

#include <functional>
#include <vector>

namespace Ember {

/// Items made on demand under one parent and kept for reuse: `ReturnAll` only hides them.
template <class T>
class MonoPool {
public:
    using Factory = std::function<T&(Node& parent)>;

    void Init(Node& parent, Factory make) {
        _parent = parent;
        _make = std::move(make);
    }

    /// An active item: an idle one, else a new one.
    T& Get() {
        for (const Handle<T>& item : _items)
            if (item && !item->GetNode().IsActive()) {
                item->GetNode().SetActive(true);
                item->GetNode().SetAsLastSibling();
                return *item;
            }
        T& made = _make(*_parent);
        _items.emplace_back(made);
        return made;
    }

    void ReturnAll() {
        for (const Handle<T>& item : _items)
            if (item)
                item->GetNode().SetActive(false);
    }

private:
    Handle<Node> _parent;
    Factory _make;
    std::vector<Handle<T>> _items;
};

} // namespace Ember
