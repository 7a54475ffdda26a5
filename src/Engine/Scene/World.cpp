/*
 * Runs the scene in steps and owns its systems and nodes. A step gives systems, components and
 * scheduler their turns in a fixed order and leaves removal to the end. Components enter
 * `_stepped` when they first become live, and `RunComponents` passes over those that are gone or
 * not live at the moment.
 */
#include "Engine/Scene/World.h"

#include "Engine/Base/Log.h"

namespace Ember {

World::World(Scheduler& scheduler) : _scheduler(scheduler), _root(new Node(*this, "Root")) {}

World::~World() {
    Clear();
    // Released first, because `DestroyNow` deletes the node itself. The systems must still stand,
    // as `OnDisable` of an enrolled component uses its roster.
    _root.release()->DestroyNow();
    while (!_systems.empty()) {
        // Last added goes first, so a system can still use earlier ones while it is destroyed.
        const std::unique_ptr<WorldSystem> last = std::move(_systems.back().second);
        _systems.pop_back();
    }
}

// Both walk by index, since a hook may add to the list.
template <class Hook>
void World::RunSystems(Hook hook) {
    for (std::size_t index = 0; index < _systems.size(); ++index)
        Log::Guard([&] { hook(*_systems[index].second); });
}

template <class Hook>
void World::RunComponents(Hook hook) {
    for (std::size_t index = 0; index < _stepped.size(); ++index) {
        Component* component = _stepped[index].Get();
        if (component && component->_isLive)
            Log::Guard([&] { hook(*component); });
    }
}

void World::Step() {
    _scheduler.BeginStep();
    const float deltaTime = _scheduler.DeltaTime();
    RunSystems([](WorldSystem& system) { system.OnInput(); });

    StartComponents();
    RunSystems([=](WorldSystem& system) { system.OnUpdate(deltaTime); });
    RunComponents([=](Component& component) {
        // A component that becomes live during this walk is reached by it but not started; it
        // waits for the second `StartComponents`, and its first update comes in the next step.
        if (component._isStarted && component._wantsUpdate)
            component.OnUpdate(deltaTime);
    });
    Log::Guard([&] { Updated.Raise(deltaTime); });

    _scheduler.RunDue();
    RunSystems([=](WorldSystem& system) { system.OnAnimate(deltaTime); });

    StartComponents();
    RunComponents([=](Component& component) {
        if (component._isStarted && component._wantsLateUpdate)
            component.OnLateUpdate(deltaTime);
    });
    Log::Guard([&] { LateUpdated.Raise(deltaTime); });
    RunSystems([=](WorldSystem& system) { system.OnLateUpdate(deltaTime); });

    DestroyDoomed();
    // The base versions of the update hooks clear these flags, so a component that overrides
    // neither leaves the list after its first turns.
    std::erase_if(_stepped, [](const Handle<Component>& handle) {
        const Component* component = handle.Get();
        return !component || !(component->_wantsUpdate || component->_wantsLateUpdate);
    });
}

void World::Clear() {
    // Repeated because a hook may add new children to the root.
    while (!_root->Children().empty()) {
        _root->DestroyChildren();
        DestroyDoomed();
    }
}

WorldSystem* World::FindSystem(std::type_index type) const {
    for (const auto& [systemType, system] : _systems) {
        if (systemType == type)
            return system.get();
    }
    return nullptr;
}

void World::ThrowMissingSystem(const std::type_info& type) {
    throw std::logic_error("The world has no " + TypeName(type));
}

void World::StartComponents() {
    RunComponents([](Component& component) {
        // Set before the call, so an `OnStart` that fails is not tried again.
        if (!std::exchange(component._isStarted, true))
            component.OnStart();
    });
}

void World::DestroyDoomed() {
    while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
        // The list is swapped for an empty one, since hooks may queue more during the walk; the
        // outer loop takes those up.
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component)
                component->_node.RemoveNow(*component);
        }
        for (const Handle<Node>& node : std::exchange(_doomedNodes, {})) {
            if (node)
                node->DestroyNow();
        }
    }
}

} // namespace Ember
