#pragma once

#include <string>
#include <string_view>

namespace Ember::MD5 {

/// The digest in upper case, as the statistics server expects it. Each 16-bit unit of the text outside ASCII counts as
/// "?", so a character beyond the basic plane gives two.
std::string CreateMD5(std::string_view text);

} // namespace Ember::MD5
