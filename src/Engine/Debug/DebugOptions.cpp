/*
 * Finds an option by exact name with a linear search, giving null without a match.
 */
#include "Engine/Debug/DebugOptions.h"

#include <algorithm>

namespace Ember {

const DebugOption* DebugOptionContainer::Find(std::string_view name) const {
    const auto found = std::ranges::find(_options, name, &DebugOption::Name);
    return found == _options.end() ? nullptr : &*found;
}

} // namespace Ember
