#pragma once

#include "Engine/Scene/World.h"

#include <vector>

namespace Ember {

/// The live components of one kind, in the order in which they became live.
template <class T>
class Roster : public WorldSystem {
public:
    std::vector<T*> Members;
};

/// Base of a component that is in its world's `Roster<T>` while it is live.
template <class T>
class Enrolled : public Component {
protected:
    void OnEnable() override { Members().push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Members(), static_cast<T*>(this)); }

private:
    // Only T can be built on this base, so that no other class is enrolled as a T.
    friend T;
    explicit Enrolled(Node& node) : Component(node) {}

    std::vector<T*>& Members() const { return GetWorld().template System<Roster<T>>().Members; }
};

} // namespace Ember
