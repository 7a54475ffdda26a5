#pragma once

#include "Engine/Scene/Node.h"

namespace Ember {

class IResourceManager;

/// Instantiates templates by name, and gives back a component of the instance's root. It is an error when there is no
/// such template, or when the root has no such component.
class FactoryService {
public:
    explicit FactoryService(IResourceManager& resources) : _resourceManager(resources) {}

    /// From the template's resource group.
    template <class T>
    T& Create(std::string_view name, Node& parent) const {
        return Instantiate(name, parent).Get<T>();
    }

    /// Loads the template by itself, so it works before any group is there.
    template <class T>
    Task<Handle<T>> CreateNotPreloaded(std::string name, Handle<Node> parent) const {
        const Handle<Node> instance = co_await LoadAndInstantiate(std::move(name), std::move(parent));
        co_return instance->template Get<T>();
    }

    Node& Instantiate(std::string_view name, Node& parent) const;

private:
    Task<Handle<Node>> LoadAndInstantiate(std::string name, Handle<Node> parent) const;

    IResourceManager& _resourceManager;
};

} // namespace Ember
