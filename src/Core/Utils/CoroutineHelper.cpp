/*
 * Runs work tied to the application's frames and events: it passes focus and quit on to listeners,
 * and offers tasks that wait. An update first calls the registered objects, then the polled
 * functions, and finally at most one action from the queue.
 */
#include "Core/Utils/CoroutineHelper.h"

#include "Core/Extensions/ListExtensions.h"
#include "Engine/Base/Scheduler.h"

namespace Ember {
namespace {

// Both parameters are held by value, so they live as long as the coroutine. If the wait throws,
// the callback is not called.
Task<> CallAfter(Task<> wait, std::function<void()> callback) {
    co_await wait;
    if (callback)
        callback();
}

} // namespace

void CoroutineHelper::Contruct(std::vector<IOnApplicationFocus*> onApplicationFocus,
                               std::vector<IOnApplicationQuit*> applicationQuits) {
    _onApplicationFocus = std::move(onApplicationFocus);
    _applicationQuits = std::move(applicationQuits);
}

void CoroutineHelper::AddToGlobalUpdate(IGlobalUpdatable& updatable) {
    ListExtensions::AddIfNotContains(_globalUpdatables, &updatable);
}

void CoroutineHelper::RemoveFromGlobalUpdate(IGlobalUpdatable& updatable) {
    std::erase(_globalUpdatables, &updatable);
}

void CoroutineHelper::AddUpdateFunc(std::function<bool()> condition) {
    // The shared pointer gives the function an identity to be removed by, as two std::function
    // objects cannot be compared.
    _updateFuncs.push_back(std::make_shared<std::function<bool()>>(std::move(condition)));
}

void CoroutineHelper::OnApplicationFocus(bool hasFocus) {
    for (IOnApplicationFocus* listener : _onApplicationFocus)
        listener->OnApplicationFocus(hasFocus);
}

void CoroutineHelper::OnApplicationQuit() {
    for (IOnApplicationQuit* listener : _applicationQuits)
        listener->OnApplicationQuit();
}

Task<> CoroutineHelper::Delay(Scheduler& scheduler, float seconds, std::function<void()> callback) {
    return CallAfter(scheduler.Delay(seconds), std::move(callback));
}

Task<> CoroutineHelper::WaitAll(std::vector<Task<>> routines) {
    for (const Task<>& routine : routines) {
        try {
            // Awaited in turn. A cancelled routine counts as finished, while any other exception
            // ends the wait and reaches the caller.
            co_await routine;
        } catch (const OperationCancelled&) {
            continue;
        }
    }
}

void CoroutineHelper::OnUpdate(float) {
    // By index: an object may add others, or remove itself.
    for (std::size_t index = 0; index < _globalUpdatables.size(); ++index)
        _globalUpdatables[index]->GlobalUpdate();

    // A function that returns true is done. Its removal is put off, because erasing it here would
    // break the running loop.
    for (const Condition& condition : _updateFuncs) {
        if ((*condition)())
            AddToDispatch([this, condition] { _updateFuncs.remove(condition); });
    }

    if (!_queueFromAsync.empty()) {
        // Taken off the queue before it runs, so the action may queue another. Three waiting
        // actions take three updates.
        const auto action = std::move(_queueFromAsync.front());
        _queueFromAsync.pop_front();
        action();
    }
}

} // namespace Ember
