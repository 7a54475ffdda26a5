/*
 * Does the part of the hub's work that needs no payload type, through the base class that the
 * typed containers share. The subscription taken in the constructor captures this object and drops
 * all containers when a scene is unloaded.
 */
#include "Core/Unused/Events/EventAggregator.h"

namespace Ember {

EventAggregator::EventAggregator(Event<Scene>& sceneUnloaded)
    : _sceneUnloaded(sceneUnloaded.Subscribe([this](Scene scene) { ClearGlobalListeners(scene); })) {}

void EventAggregator::ReleaseListener(const void* listener) {
    // A container left without listeners stays in the list and serves later listeners of its type.
    for (const auto& [payload, container] : _globalListeners)
        container->RemoveFromEvent(listener);
}

std::string EventAggregator::DebugInfo() const {
    std::string text;
    for (const auto& [payload, container] : _globalListeners) {
        text += "тип на который подписаны объекты " + boost::core::demangle(payload.name()) + "\n" +
                container->DebugInfo() + "\n";
    }
    return text;
}

ICanRemoveEvent* EventAggregator::Find(std::type_index payload) const {
    // The typed Find casts the result to that payload's container, which holds because AddListener
    // stores each container under its own type.
    for (const auto& [type, container] : _globalListeners) {
        if (type == payload)
            return container.get();
    }
    return nullptr;
}

} // namespace Ember
