#pragma once

#include "Engine/Base/Scheduler.h"
#include "Engine/Scene/Node.h"

#include <typeindex>

namespace Ember {

/// Something of which a world has one, such as its tweens or its list of cameras. It outlives every node.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    virtual void OnInput() {}
    /// Before the components' update.
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// After the due tasks.
    virtual void OnAnimate(float /*deltaTime*/) {}
    /// After the components' late update.
    virtual void OnLateUpdate(float /*deltaTime*/) {}
};

/// The scene of one started game, and its step: input, update, due tasks, animation, late update, destruction.
class World {
public:
    explicit World(Scheduler& scheduler);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    Scheduler& GetScheduler() const { return _scheduler; }
    Node& Root() const { return *_root; }

    /// The world's `T`. One that can be made from nothing or from the world is made at its first use.
    template <std::derived_from<WorldSystem> T>
    T& System() {
        if (T* system = FindSystem<T>())
            return *system;
        if constexpr (std::is_constructible_v<T, World&>)
            return AddSystem<T>(*this);
        else if constexpr (std::is_default_constructible_v<T>)
            return AddSystem<T>();
        else
            ThrowMissingSystem(typeid(T));
    }

    template <std::derived_from<WorldSystem> T>
    T* FindSystem() const {
        return static_cast<T*>(FindSystem(typeid(T)));
    }

    /// Systems run in the order in which they were added.
    template <std::derived_from<WorldSystem> T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(*_systems.emplace_back(typeid(T), std::move(system)).second);
    }

    /// Advances everything by 1/60 s.
    void Step();

    /// Destroys every node now. Call it, outside a step, before the services that the components use are destroyed.
    void Clear();

    /// For services that are not components; raised after the components' turn with the engine's delta time.
    Event<float> Updated;
    Event<float> LateUpdated;

private:
    friend class Component;
    friend class Node;

    WorldSystem* FindSystem(std::type_index type) const;
    [[noreturn]] static void ThrowMissingSystem(const std::type_info& type);
    template <class Hook>
    void RunSystems(Hook hook);
    template <class Hook>
    void RunComponents(Hook hook);
    void StartComponents();
    void DestroyDoomed();

    Scheduler& _scheduler;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> _systems;
    std::vector<Handle<Component>> _stepped; // in the order in which they first were live
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<Handle<Node>> _doomedNodes;
    std::unique_ptr<Node> _root;
};

} // namespace Ember
