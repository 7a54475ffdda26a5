#pragma once

#include <string_view>

namespace Ember {

/// How a tutorial compares the names of windows, panels, scenes and signals: the first letters without their case, the
/// rest exactly. An empty name matches nothing.
bool CompareString(std::string_view first, std::string_view second);

} // namespace Ember
