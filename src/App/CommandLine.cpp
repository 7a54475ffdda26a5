/*
 * Turns the program's arguments into a CommandLine. Parse registers one callback per valued
 * option, and each callback writes its field of the result while CLI11 walks the arguments. Sizes
 * and seeds pass through strict parsers that throw std::invalid_argument with the option's name
 * and the rejected text. Asking for help is no failure: the text goes into Help and the result is
 * returned as usual.
 */
#include "App/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

namespace Ember {
namespace {

constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

// The whole text must be the number: "540px" stops at "p", before the end, and gives nullopt, as
// do empty text and values too large for the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

glm::ivec2 ParseSize(std::string_view text) {
    // For "540x1200" the cross is at 3, which gives 540 and 1200. A side that is absent or
    // unreadable becomes 0, below SmallestSide, so the one range check also refuses "540", "x1200"
    // and "540x1200x2".
    const auto cross = text.find('x');
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string_view::npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide)
        throw std::invalid_argument(fmt::format("--size: \"{}\" is not a size like 540x1200, with sides from {} to {}",
                                                text, SmallestSide, LargestSide));
    return {width, height};
}

std::uint64_t ParseSeed(std::string_view text) {
    const auto seed = ParseNumber<std::uint64_t>(text);
    if (!seed)
        throw std::invalid_argument(fmt::format("--seed: \"{}\" is not a whole number of 0 or more", text));
    return *seed;
}

} // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine line;
    CLI::App parser("Emberhollow, a wave-battle game", "emberhollow");
    const auto add = [&parser](const char* name, const char* valueName, const char* help,
                               const std::function<void(const std::string&)>& take) {
        // CLI11 takes a non-empty string from a check as the error message and an empty one as
        // approval.
        const auto refuseEmpty = [](const std::string& value) { return value.empty() ? "the value is empty" : ""; };
        parser.add_option_function<std::string>(name, take, help)->type_name(valueName)->check(refuseEmpty);
    };
    add("--data-dir", "DIR", "The player's folder (default: $XDG_DATA_HOME/emberhollow)",
        [&](const std::string& value) { line.DataFolder = value; });
    add("--content", "DIR", "Another content folder (default: the built one)",
        [&](const std::string& value) { line.ContentFolder = value; });
    add("--settings", "FILE", "JSON laid over the built-in settings.json",
        [&](const std::string& value) { line.SettingsFile = value; });
    add("--size", "WxH", "The window's size, shrunk to fit the screen (default: the largest 9:20 window that fits)",
        [&](const std::string& value) { line.WindowSize = ParseSize(value); });
    add("--seed", "N", "Seeds the game's random numbers",
        [&](const std::string& value) { line.Seed = ParseSeed(value); });
    parser.add_flag("--version", line.ShowVersion, "Print the version and exit");

    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        line.Help = parser.help();
    }
    return line;
}

} // namespace Ember
