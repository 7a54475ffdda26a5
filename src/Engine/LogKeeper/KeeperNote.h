#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Ember::KeeperNote {

/// A warning of the keeper's own, stamped as the game stamps its lines, with its end.
std::string Stamped(std::string_view text);

/// Says that `count` lines are missing at this place in the file.
std::string MissingLines(std::size_t count);

} // namespace Ember::KeeperNote
