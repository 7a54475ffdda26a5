#pragma once

#include "Engine/Scene/TemplateRegistry.h"

namespace Ember {

/// Makes scene nodes. A template brings its components' dependencies with it.
class GameObjectFactory {
public:
    explicit GameObjectFactory(World& world) : _world(world) {}

    /// Under the scene's root. Throws when there is no sample.
    Node& Create(const NodeTemplate* sample) const;
    /// Under the scene's root when there is no parent.
    Node& Create(const NodeTemplate* sample, Node* parent) const;
    /// Throws when the instance has no T.
    template <class T>
    T& Create(const NodeTemplate* sample, Node* parent) const {
        return Create(sample, parent).Get<T>();
    }

    template <class T, class... Dependencies>
    static T& AddComponent(Node& target, Dependencies&&... dependencies) {
        return target.Add<T>(std::forward<Dependencies>(dependencies)...);
    }

    Node& CreateEmptyGameObject(std::string name) const;

private:
    World& _world;
};

} // namespace Ember
