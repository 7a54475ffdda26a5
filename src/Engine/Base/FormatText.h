#pragma once

#include "Engine/Base/Names.h"

#include <span>

namespace Ember {

/// Fills "{0}", "{1}"... in a pattern that comes from a file; "{{" and "}}" are braces. A malformed pattern, or one
/// that names a missing argument, comes back unchanged.
std::string FormatTextWith(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FormatTextWith(pattern, std::vector<std::string>{fmt::format("{}", args)...});
}

} // namespace Ember
