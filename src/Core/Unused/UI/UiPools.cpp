/*
 * Keeps at most one idle controller for each window or panel id, and hands it out again in place
 * of a new one. Going into the pool adds a map entry, deactivates the node and parks it under the
 * canvas; coming out erases the entry, moves the node to the caller's parent and activates it.
 * Windows and panels share the same two templates and differ only in the map passed in. A
 * controller that is out with a caller is not tracked here, so it has to come back through
 * ReturnToPool.
 */
#include "Core/Unused/UI/UiPools.h"

#include "Core/View/BaseUIController.h"

namespace Ember {

std::vector<std::string> UIPool::PoolObjectNames() const {
    std::vector<std::string> names;
    names.reserve(_panelPool.size() + _windowPool.size());
    // A handle can test false while its entry is still in the map. Such an entry adds an empty
    // name, so the list stays as long as PoolCount.
    for (const auto& [panel, controller] : _panelPool)
        names.push_back(controller ? controller->GetNode().Name() : std::string());
    for (const auto& [window, controller] : _windowPool)
        names.push_back(controller ? controller->GetNode().Name() : std::string());
    return names;
}

BaseUIController& UIPool::Instantiate(const NodeTemplate& sample, Node& parent) const {
    return sample.Instantiate(parent).Get<BaseUIController>();
}

void UIPool::PrePool(const NodeTemplate& sample, Window window) {
    ReturnToPoolInternal(_windowPool, window, Instantiate(sample, *_canvas));
}

void UIPool::PrePool(const NodeTemplate& sample, UiPanel panel) {
    ReturnToPoolInternal(_panelPool, panel, Instantiate(sample, *_canvas));
}

BaseUIController& UIPool::GetFromPool(const NodeTemplate& sample, Window window, Node& parent, bool& instantiated) {
    return GetFromPoolInternal(_windowPool, sample, window, parent, instantiated);
}

BaseUIController& UIPool::GetFromPool(const NodeTemplate& sample, UiPanel panel, Node& parent, bool& instantiated) {
    return GetFromPoolInternal(_panelPool, sample, panel, parent, instantiated);
}

void UIPool::ReturnToPool(BaseUIController* controller, Window window) {
    if (!controller)
        return;
    // The id is judged at the time of return, not when the controller was handed out.
    if (IsPoolable(window))
        ReturnToPoolInternal(_windowPool, window, *controller);
    else
        controller->GetNode().Destroy();
}

void UIPool::ReturnToPool(BaseUIController& controller, UiPanel panel) {
    if (IsPoolable(panel))
        ReturnToPoolInternal(_panelPool, panel, controller);
    else
        controller.GetNode().Destroy();
}

template <class Id>
BaseUIController& UIPool::GetFromPoolInternal(std::map<Id, Handle<BaseUIController>>& pool, const NodeTemplate& sample,
                                              Id id, Node& parent, bool& instantiated) {
    const auto found = pool.find(id);
    if (found != pool.end() && found->second && IsPoolable(id)) {
        instantiated = false;
        // Taken before the erase, which destroys the handle that `found` points to.
        BaseUIController& controller = *found->second;
        pool.erase(found);
        controller.GetNode().SetParent(parent);
        controller.GetNode().SetActive(true);
        return controller;
    }
    instantiated = true;
    return Instantiate(sample, parent);
}

template <class Id>
void UIPool::ReturnToPoolInternal(std::map<Id, Handle<BaseUIController>>& pool, Id id, BaseUIController& controller) {
    if (pool.contains(id))
        return;
    pool.emplace(id, controller);
    controller.GetNode().SetActive(false);
    controller.GetNode().SetParent(*_canvas);
}

} // namespace Ember
