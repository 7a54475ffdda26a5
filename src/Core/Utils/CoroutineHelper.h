#pragma once

#include "Core/Flow/ApplicationHooks.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"
#include "Engine/Scene/Component.h"

#include <deque>
#include <list>

namespace Ember {

class IGlobalUpdatable {
public:
    virtual ~IGlobalUpdatable() = default;

    virtual void GlobalUpdate() = 0;
};

/// The frame loop and the application's focus and quit, for services that are not components. Main thread only.
class CoroutineHelper : public Component {
public:
    using Component::Component;

    /// Raised every step, after all updates.
    Event<> LateUpdated;

    /// Says who hears of focus and quit.
    void Contruct(std::vector<IOnApplicationFocus*> onApplicationFocus,
                  std::vector<IOnApplicationQuit*> applicationQuits);

    /// Keeps a routine running for as long as this helper exists. Cancel the returned task to stop it.
    Task<> StartCoroutine(Task<> routine) { return Tasks().Share(std::move(routine)); }

    /// An object must be removed before it is destroyed.
    void AddToGlobalUpdate(IGlobalUpdatable& updatable);
    void RemoveFromGlobalUpdate(IGlobalUpdatable& updatable);
    /// Calls the condition every step until it answers true.
    void AddUpdateFunc(std::function<bool()> condition);
    /// Queues an action. At most one runs in a step.
    void AddToDispatch(std::function<void()> action) { _queueFromAsync.push_back(std::move(action)); }

    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

    /// Calls back after that much engine time.
    static Task<> Delay(Scheduler& scheduler, float seconds, std::function<void()> callback);
    /// Waits for the routines one after the other. A stopped one counts as ended.
    static Task<> WaitAll(std::vector<Task<>> routines);

private:
    using Condition = std::shared_ptr<std::function<bool()>>;

    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float) override { LateUpdated.Raise(); }

    std::deque<std::function<void()>> _queueFromAsync;
    std::list<Condition> _updateFuncs;
    std::vector<IGlobalUpdatable*> _globalUpdatables;
    std::vector<IOnApplicationFocus*> _onApplicationFocus;
    std::vector<IOnApplicationQuit*> _applicationQuits;
};

} // namespace Ember
