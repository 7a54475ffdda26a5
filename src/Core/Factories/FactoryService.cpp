/*
 * Makes instances through the resource manager, either from the template's group at once or after
 * loading the prefab by itself.
 */
#include "Core/Factories/FactoryService.h"

#include "Core/Resource/IResourceManager.h"
#include "Engine/Scene/TemplateRegistry.h"

namespace Ember {

Node& FactoryService::Instantiate(std::string_view name, Node& parent) const {
    return _resourceManager.InstantiateGameObject(name, _resourceManager.GetResourceGroup(name), &parent);
}

// Both arguments are taken by value, since they must survive the wait for the prefab.
Task<Handle<Node>> FactoryService::LoadAndInstantiate(std::string name, Handle<Node> parent) const {
    const auto prefab = co_await _resourceManager.LoadPrefab(std::move(name));
    co_return prefab->Instantiate(*parent);
}

} // namespace Ember
