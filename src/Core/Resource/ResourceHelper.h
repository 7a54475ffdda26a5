#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ember::ResourceHelper {

/// The file name without its folders and its last extension.
std::string SimplifyName(std::string_view path);

/// The next name to try for a variant that has no file: "units_b" gives "units". The last part is removed wherever it
/// occurs, so "x_a_y_a" gives "x_y". None when the name has no "_".
std::optional<std::string> ShortenName(std::string_view name);

} // namespace Ember::ResourceHelper
