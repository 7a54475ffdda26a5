#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Task.h"

namespace Ember {

class Node;
class Scheduler;
class World;

/// Behaviour or data on a node. Made by `node.Add<T>(args...)`, which calls `T(node, args...)`.
///
/// The hooks come in this order: created and enabled inside `Add`; start before the first update; update and late
/// update every step; disabled and destroyed at the end of the step in which it was destroyed. A hook's failure is
/// logged and stops nothing else.
class Component : public Tracked {
public:
    explicit Component(Node& node) : _node(node) {}
    virtual ~Component() = default;

    Node& GetNode() const { return _node; }
    World& GetWorld() const;
    Scheduler& GetScheduler() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsLive() const { return _isLive; }

    /// Removes this component alone, at the end of the step.
    void Destroy();

    /// The subscription ends with this component.
    void Keep(Subscription subscription) { _subscriptions += std::move(subscription); }
    /// Tasks run here are dropped with this component.
    TaskScope& Tasks() { return _tasks; }

protected:
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;

    // A component that does not override one of these drops out of that phase.
    virtual void OnUpdate(float /*deltaTime*/) { _wantsUpdate = false; }
    virtual void OnLateUpdate(float /*deltaTime*/) { _wantsLateUpdate = false; }

    void Refresh();
    void TearDown();

    Node& _node;
    Subscriptions _subscriptions;
    TaskScope _tasks;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _wasLive = false;
    bool _isStarted = false;
    bool _isTornDown = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace Ember
