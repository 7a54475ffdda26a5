/*
 * Turns a dotted version text into two forms: one comparable number, and three separate parts that
 * decide the kind of build. Both are derived together in SetStringVersion, which the constructor
 * also uses, so they change only with the text. Bad input is logged and replaced by zeros instead
 * of thrown.
 */
#include "Core/Utils/VersionOrigin.h"

#include "Engine/Base/Log.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace Ember {
namespace {

constexpr std::size_t PartCount = 3;
constexpr std::size_t DigitsPerPart = 3;
constexpr std::string_view MalformedVersion = "check application version in project settings";

// Gives at least one part, and keeps empty ones: "1..3" has three. The views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    for (auto dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.')) {
        parts.push_back(text.substr(0, dot));
        text.remove_prefix(dot + 1);
    }
    parts.push_back(text);
    return parts;
}

// The whole text must be a number that fits an int; "12a" and an empty text give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

int ConvertStringVersionToInt(std::string_view version) {
    const auto parts = SplitAtDots(version);
    if (parts.size() != PartCount)
        Log::Info("{}", MalformedVersion);

    std::string digits;
    for (const std::string_view part : parts) {
        // Padding keeps the order numeric: "1.10.0" becomes 1010000, above the 1009000 of "1.9.0".
        // Longer parts are not cut.
        if (!part.empty() && part.size() < DigitsPerPart)
            digits.append(DigitsPerPart - part.size(), '0');
        digits += part;
    }
    const auto number = ParseInt(digits);
    if (!number)
        Log::Error("convert app version failed");
    return number.value_or(0);
}

} // namespace

VersionOrigin::VersionOrigin(std::string_view version, bool isDebugBuild) : _isDebugBuild(isDebugBuild) {
    SetStringVersion(version);
}

void VersionOrigin::SetStringVersion(std::string_view version) {
    _stringVersion = version;
    _intVersion = ConvertStringVersionToInt(_stringVersion);

    auto parts = SplitAtDots(_stringVersion);
    if (parts.size() != PartCount) {
        Log::Error("{}", MalformedVersion);
        parts.assign(PartCount, "0");
    }
    // Unreadable or negative parts count as 0.
    const auto positive = [](std::string_view part) { return std::max(ParseInt(part).value_or(0), 0); };
    _releaseVersion = positive(parts[0]);
    _playTestVersion = positive(parts[1]);
    _devVersion = positive(parts[2]);
}

int VersionOrigin::GetIntAppVersion(std::string_view customVersion) const {
    return customVersion.empty() ? _intVersion : ConvertStringVersionToInt(customVersion);
}

} // namespace Ember
