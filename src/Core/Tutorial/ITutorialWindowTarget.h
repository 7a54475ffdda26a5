#pragma once

#include <string_view>

namespace Ember {

class Node;

/// A window or panel with parts that a tutorial can point at.
class ITutorialWindowTarget {
public:
    virtual ~ITutorialWindowTarget() = default;

    /// Null for a name that it does not know.
    virtual Node* GetTutorialElement(std::string_view name) = 0;
};

} // namespace Ember
