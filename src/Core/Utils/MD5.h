#pragma once

#include <string>
#include <string_view>

namespace Ember::MD5 {

/// The digest in upper case, as the statistics server expects it. Every character outside ASCII counts as "?".
std::string CreateMD5(std::string_view text);

} // namespace Ember::MD5
