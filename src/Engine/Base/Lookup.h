#pragma once

#include "Engine/Base/Names.h"

#include <stdexcept>

namespace Ember {

/// Throws `std::out_of_range` with the key in its text, as far as the key can be printed.
template <class Key>
[[noreturn]] void ThrowMissingKey(const Key& key, std::string_view container = "the map") {
    if constexpr (NamedEnum<Key> || std::is_arithmetic_v<Key> || std::convertible_to<Key, std::string_view>)
        throw std::out_of_range(fmt::format("There is no '{}' in {}", key, container));
    else
        throw std::out_of_range(fmt::format("A {} is missing in {}", TypeName<Key>(), container));
}

/// The element at an index that came from a file or a save; the failure names the list.
template <class List, std::integral Index>
auto& ElementAt(List& list, Index index, std::string_view listName) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, std::size(list)))
        throw std::out_of_range(fmt::format("There is no index {} in {} of {}", index, listName, std::size(list)));
    return list[static_cast<std::size_t>(index)];
}

/// The value of a key in any standard-style map; the failure names both.
template <class Map, class Key>
auto& ValueAt(Map& map, const Key& key, std::string_view mapName) {
    const auto found = map.find(key);
    if (found == map.end())
        ThrowMissingKey(key, mapName);
    return found->second;
}

} // namespace Ember
