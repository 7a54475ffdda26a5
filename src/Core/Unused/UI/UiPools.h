/*
 * Declares a pool of UI controllers filed by window or panel id, behind an interface that only
 * reports what is held. Four public sets decide which ids take part: GetFromPool and ReturnToPool
 * ask them on each call, while PrePool does not. A controller is either in a map and idle, or out
 * with a caller and absent from it.
 */
#pragma once

#include "Core/UI/MonoPool.h"
#include "Core/View/ViewIds.h"
#include "Engine/Scene/Node.h"

#include <map>
#include <set>
#include <stack>

namespace Ember {

class BaseUIController;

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

    // An id is poolable if it is in either set of its type. Taking it out of both means that it is
    // no longer served from the pool and that its next return destroys the node.
    std::set<Window> PoolableWindows, StartPoolWindows;
    std::set<UiPanel> PoolablePanels, StartPoolPanels;

    // Counts map entries, including one whose handle has become empty: two panels and three
    // windows give 5.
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

    // Makes a new node under `parent` without looking at the maps or changing them.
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
