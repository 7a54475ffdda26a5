#pragma once

#include "Engine/Base/Random.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Ember::ListExtensions {

/// The first element whose running sum of weights reaches `target`; the end when none does.
template <class Range, class Weight>
auto FindByRunningWeight(const Range& elements, Weight weightOf, double target) {
    float sum = 0.0f;
    return std::ranges::find_if(elements, [&](const auto& element) {
        sum += std::invoke(weightOf, element);
        return target <= sum;
    });
}

template <class Range, class Weight>
float TotalWeight(const Range& elements, Weight weightOf) {
    float total = 0.0f;
    for (const auto& element : elements)
        total += std::invoke(weightOf, element);
    return total;
}

/// One element, with a chance in proportion to its weight; the first when all weights are 0. Throws for no elements.
template <std::ranges::bidirectional_range Range, class Weight, class Generator>
const auto& RandomWithProbabilities(const Range& elements, Weight weightOf, Generator& random) {
    if (std::ranges::empty(elements))
        throw std::invalid_argument("There is nothing to pick from");
    const auto picked = FindByRunningWeight(elements, weightOf, random.NextDouble() * TotalWeight(elements, weightOf));
    return picked != std::ranges::end(elements) ? *picked : *std::ranges::rbegin(elements);
}

template <std::ranges::random_access_range Range>
void Shuffle(Range& list, Random& random) {
    const auto first = std::ranges::begin(list);
    for (auto left = static_cast<int>(std::ranges::size(list)); left > 1; --left)
        std::ranges::iter_swap(first + (left - 1), first + random.Range(0, left));
}

template <class T>
void AddIfNotContains(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (std::ranges::find(list, element) == list.end())
        list.push_back(element);
}

/// Empties a list of handles or pointers, and destroys each node, or the node of each component.
template <class Reference>
void DestroyList(std::vector<Reference>& list) {
    for (const Reference& item : std::exchange(list, {})) {
        if (!item)
            continue;
        if constexpr (requires { item->GetNode(); })
            item->GetNode().Destroy();
        else
            item->Destroy();
    }
}

/// Pairs of an element and its index, made as they are read.
template <std::ranges::common_range Range>
class Enumerate {
public:
    explicit Enumerate(Range& range) : _range(range) {}

    struct Iterator {
        std::ranges::iterator_t<Range> Position;
        int Index = 0;

        std::pair<std::ranges::range_reference_t<Range>, int> operator*() const { return {*Position, Index}; }
        void operator++() { ++Position, ++Index; }
        bool operator==(const Iterator& other) const { return Position == other.Position; }
    };
    Iterator begin() const { return {std::ranges::begin(_range)}; }
    Iterator end() const { return {std::ranges::end(_range)}; }

private:
    Range& _range;
};

template <class Range, class Action>
Range& ForEach(Range& range, Action action) {
    std::ranges::for_each(range, action);
    return range;
}

} // namespace Ember::ListExtensions

namespace Ember::ArrayExtensions {

template <class Reference>
void DestroyArray(std::vector<Reference>& array) {
    ListExtensions::DestroyList(array);
}

} // namespace Ember::ArrayExtensions
