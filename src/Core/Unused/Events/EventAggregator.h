#pragma once

#include "Core/Flow/Scene.h"
#include "Core/Unused/Events/EventContainer.h"
#include "Engine/Base/Event.h"

#include <boost/core/demangle.hpp>

#include <typeindex>

namespace Ember {

/// Asks every object that registered as a T to hand itself over.
template <class T>
struct InjectEvent {
    std::function<void(T&)> Inject;
};

/// Asks whoever keeps a list of T to add or remove an object.
template <class T>
struct Register {
    T RegisterObject;
    bool Add = true;
};

/// A publish and subscribe hub keyed by the payload's type. It forgets every listener when a scene is unloaded.
class EventAggregator {
public:
    explicit EventAggregator(Event<Scene>& sceneUnloaded);

    /// Does nothing when the listener already hears this payload type.
    template <class T, class Listener>
    void AddListener(const std::shared_ptr<Listener>& listener, std::function<void(const T&)> handler) {
        if (!Find<T>())
            _globalListeners.emplace_back(typeid(T), std::make_unique<EventContainer<T>>());
        if (!Find<T>()->HasDuplicates(listener.get()))
            Find<T>()->AddToEvent({listener, boost::core::demangle(typeid(Listener).name()), std::move(handler)});
    }

    template <class T>
    void Invoke(const T& data) {
        if (auto* container = Find<T>())
            container->Invoke(data);
    }

    template <class T>
    void RemoveListener(const void* listener) {
        if (auto* container = Find<T>())
            container->RemoveFromEvent(listener);
    }

    /// Removes the listener for every payload type.
    void ReleaseListener(const void* listener);
    void ClearGlobalListeners(Scene) { ForceClean(); }
    void ForceClean() { _globalListeners.clear(); }

    template <class T>
    void RegisterInject(const std::shared_ptr<T>& object) {
        AddListener<InjectEvent<T>>(object, [self = object.get()](const auto& event) { event.Inject(*self); });
    }

    /// Calls back with every object that `RegisterInject` was given as a T.
    template <class T>
    void Inject(std::function<void(T&)> callback) {
        Invoke(InjectEvent<T>{std::move(callback)});
    }

    template <class T>
    void RegisterObjectByEvent(T object, bool stateType) {
        Invoke(Register<T>{std::move(object), stateType});
    }

    template <class T>
    static void RegisterEventObjectAtList(std::vector<T>& list, const Register<T>& request) {
        AddOrRemoveElement(list, request.RegisterObject, request.Add);
    }

    template <class T>
    static void AddOrRemoveElement(std::vector<T>& list, const T& element, bool add) {
        const auto found = std::ranges::find(list, element);
        if (add && found == list.end())
            list.push_back(element);
        else if (!add && found != list.end())
            list.erase(found);
    }

    std::string DebugInfo() const;

private:
    template <class T>
    EventContainer<T>* Find() const {
        return static_cast<EventContainer<T>*>(Find(typeid(T)));
    }
    ICanRemoveEvent* Find(std::type_index payload) const;

    std::vector<std::pair<std::type_index, std::unique_ptr<ICanRemoveEvent>>> _globalListeners;
    Subscription _sceneUnloaded;
};

} // namespace Ember
