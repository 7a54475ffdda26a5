#pragma once

#include "Core/Extensions/ListExtensions.h"

namespace Ember {

/// Elements that are drawn with a chance in proportion to their weight.
template <class T>
struct WeightedList {
    struct WeightedElement {
        T Data;
        float Weight = 0.0f;
    };

    std::vector<WeightedElement> Elements;

    /// Null for an empty list.
    const WeightedElement* GetRandomElement(Random& random) const {
        const float target = random.Range(0.0f, ListExtensions::TotalWeight(Elements, &WeightedElement::Weight));
        const auto picked = ListExtensions::FindByRunningWeight(Elements, &WeightedElement::Weight, target);
        return picked != Elements.end() ? &*picked : nullptr;
    }
};

} // namespace Ember
