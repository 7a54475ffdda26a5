#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Scene/TemplateRegistry.h"

#include <functional>
#include <stack>
#include <vector>

namespace Ember {

/// Copies of one UI template for lists that are refilled often. At its ceiling it hands out the oldest copy again.
template <class T>
class MonoPool {
public:
    /// Makes each copy with `make` under the parent, where a list builds its rows in code rather than from a template.
    using Factory = std::function<T&(Node& parent)>;

    MonoPool() = default;
    MonoPool(const NodeTemplate& sample, Node& parent, int initialSize = 5, int maxSize = 50)
        : _template(&sample), _parent(parent), _initialSize(initialSize), _maxSize(maxSize) {}

    /// Takes its copies from `make`, then fills the stack as `Init()` does.
    void Init(Node& parent, Factory make) {
        _parent = parent;
        _make = std::move(make);
        Init();
    }

    Node& Parent() const { return *_parent; }
    void SetParent(Node& parent) { _parent = parent; }
    const std::vector<Handle<T>>& ActiveElements() const { return _activeItems; }
    std::size_t PooledCount() const { return _pooledItems.size(); }

    void Init() {
        while (static_cast<int>(_pooledItems.size()) < _initialSize && Count() < _maxSize) {
            T& item = Instantiate();
            item.GetNode().SetActive(false);
            _pooledItems.push(item);
        }
    }

    /// Active, and last among its siblings.
    T& Get() {
        T* item = nullptr;
        if (!_pooledItems.empty()) {
            item = _pooledItems.top().Get();
            _pooledItems.pop();
        } else if (Count() < _maxSize) {
            item = &Instantiate();
        } else {
            item = &RecycleOldestActiveItem();
        }
        item->GetNode().SetActive(true);
        item->GetNode().SetAsLastSibling();
        _activeItems.push_back(*item);
        return *item;
    }

    void Return(T& item) {
        if (static_cast<int>(_pooledItems.size()) >= _maxSize) {
            Destroy(item);
            return;
        }
        Node& node = item.GetNode();
        node.SetActive(false);
        node.SetParentKeepingPose(*_parent);
        std::erase_if(_activeItems, [&item](const Handle<T>& active) { return active.Get() == &item; });
        _pooledItems.push(item);
    }

    void ReturnAll() {
        for (const Handle<T>& item : std::vector<Handle<T>>(_activeItems)) {
            if (item)
                Return(*item);
        }
    }

    void DestroyAll() {
        for (const Handle<T>& item : _activeItems) {
            if (item)
                item->GetNode().Destroy();
        }
        _activeItems.clear();
        for (; !_pooledItems.empty(); _pooledItems.pop()) {
            if (_pooledItems.top())
                _pooledItems.top()->GetNode().Destroy();
        }
    }

    void Destroy(T& item) {
        std::erase_if(_activeItems, [&item](const Handle<T>& active) { return active.Get() == &item; });
        item.GetNode().Destroy();
    }

    T& Instantiate() { return _make ? _make(*_parent) : _template->Instantiate(*_parent).template Get<T>(); }

    /// The copy handed out first, as it is; a new copy when none is out.
    T& RecycleOldestActiveItem() {
        std::erase_if(_activeItems, [](const Handle<T>& active) { return !active; });
        if (_activeItems.empty())
            return Instantiate();
        T& oldest = *_activeItems.front();
        _activeItems.erase(_activeItems.begin());
        return oldest;
    }

private:
    int Count() const { return static_cast<int>(_pooledItems.size() + _activeItems.size()); }

    const NodeTemplate* _template = nullptr;
    Factory _make;
    Handle<Node> _parent;
    int _initialSize = 5, _maxSize = 50;
    std::stack<Handle<T>> _pooledItems;
    std::vector<Handle<T>> _activeItems;
};

} // namespace Ember
