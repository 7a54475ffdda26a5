#pragma once

#include "Core/View/ViewIds.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/TemplateRegistry.h"

#include <map>
#include <set>
#include <stack>

namespace Ember {

class BaseUIController;

/// Copies of one UI template for lists that are refilled often. At its ceiling it hands out the oldest copy again.
template <class T>
class MonoPool {
public:
    MonoPool(const NodeTemplate& sample, Node& parent, int initialSize = 5, int maxSize = 50)
        : _template(&sample), _parent(parent), _initialSize(initialSize), _maxSize(maxSize) {}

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

    T& Instantiate() { return _template->Instantiate(*_parent).template Get<T>(); }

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

    const NodeTemplate* _template;
    Handle<Node> _parent;
    int _initialSize, _maxSize;
    std::stack<Handle<T>> _pooledItems;
    std::vector<Handle<T>> _activeItems;
};

class IUIPool {
public:
    virtual ~IUIPool() = default;
    virtual int PoolCount() const = 0;
    virtual std::vector<std::string> PoolObjectNames() const = 0;
};

/// Keeps whole windows and panels for reuse, by their ids. Only ids named poolable are kept; others are destroyed.
class UIPool : public IUIPool {
public:
    explicit UIPool(Node& canvas) : _canvas(canvas) {}

    std::set<Window> PoolableWindows, StartPoolWindows;
    std::set<UiPanel> PoolablePanels, StartPoolPanels;

    int PoolCount() const override { return static_cast<int>(_panelPool.size() + _windowPool.size()); }
    std::vector<std::string> PoolObjectNames() const override;

    void PrePool(const NodeTemplate& sample, Window window);
    void PrePool(const NodeTemplate& sample, UiPanel panel);
    /// `instantiated` tells whether it had to be made.
    BaseUIController& GetFromPool(const NodeTemplate& sample, Window window, Node& parent, bool& instantiated);
    BaseUIController& GetFromPool(const NodeTemplate& sample, UiPanel panel, Node& parent, bool& instantiated);
    void ReturnToPool(BaseUIController* controller, Window window);
    void ReturnToPool(BaseUIController& controller, UiPanel panel);

    bool IsPoolable(Window window) const {
        return PoolableWindows.contains(window) || StartPoolWindows.contains(window);
    }
    bool IsPoolable(UiPanel panel) const { return PoolablePanels.contains(panel) || StartPoolPanels.contains(panel); }

    BaseUIController& Instantiate(const NodeTemplate& sample, Node& parent) const;

private:
    template <class Id>
    BaseUIController& GetFromPoolInternal(std::map<Id, Handle<BaseUIController>>& pool, const NodeTemplate& sample,
                                          Id id, Node& parent, bool& instantiated);
    template <class Id>
    void ReturnToPoolInternal(std::map<Id, Handle<BaseUIController>>& pool, Id id, BaseUIController& controller);

    Handle<Node> _canvas;
    std::map<UiPanel, Handle<BaseUIController>> _panelPool;
    std::map<Window, Handle<BaseUIController>> _windowPool;
};

} // namespace Ember
