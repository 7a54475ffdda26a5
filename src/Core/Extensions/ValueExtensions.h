/*
 * Small lookups that spare callers the handling of a missing key or an empty optional.
 */
#pragma once

#include <optional>

namespace Ember::DictionaryExtensions {

template <class Map>
Map::mapped_type TryGetValue(const Map& map, const typename Map::key_type& key, typename Map::mapped_type fallback) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

} // namespace Ember::DictionaryExtensions

namespace Ember::NullableExtensions {

// An empty optional equals no value, so the answer is then false.
template <class T>
bool Exists(const std::optional<T>& optional, const T& value) {
    return optional == value;
}

} // namespace Ember::NullableExtensions
