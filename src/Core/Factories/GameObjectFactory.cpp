/*
 * Each way of making a node ends under a given parent or the scene's root; the typed overloads in
 * the header build on the two-argument one here.
 */
#include "Core/Factories/GameObjectFactory.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/World.h"

namespace Ember {

Node& GameObjectFactory::Create(const NodeTemplate* sample) const {
    return Create(sample, &_world.Root());
}

Node& GameObjectFactory::Create(const NodeTemplate* sample, Node* parent) const {
    if (!sample) {
        Log::Error("Create gameObject failed. Sample is null.");
        throw std::invalid_argument("There is no template to instantiate");
    }
    // A missing parent is allowed: it is logged, and the root takes its place.
    if (!parent)
        Log::Info("Creating gameObject {} with null parent transform.", sample->Name);
    return sample->Instantiate(parent ? *parent : _world.Root());
}

Node& GameObjectFactory::CreateEmptyGameObject(std::string name) const {
    return _world.Root().AddChild(std::move(name));
}

} // namespace Ember
