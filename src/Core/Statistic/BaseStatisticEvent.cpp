#include "Core/Statistic/BaseStatisticEvent.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ember {
namespace {

bool IsPlain(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view(".&=_-").find(c) != std::string_view::npos;
}

} // namespace

void StatisticForm::Add(std::string_view name, std::string_view value) {
    if (!Body.empty())
        Body += '&';
    Body += name;
    Body += '=';
    for (const char c : Clean ? Clean(value) : std::string(value)) {
        if (c == '&' || c == '+' || c == '%')
            Body += fmt::format("%{:02X}", static_cast<int>(c));
        else
            Body += c;
    }
}

void StatisticForm::Add(std::string_view name, std::int64_t value) {
    Add(name, std::to_string(value));
}

void StatisticForm::Add(std::string_view name, float value) {
    Add(name, fmt::format("{}", value));
}

std::string RemovePunctuatedSlashes(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::string_view run(text.begin(), std::ranges::find_if(text, IsPlain));
        const std::size_t slash = run.rfind('/');
        if (slash != std::string_view::npos && slash > 0) {
            text.remove_prefix(slash + 1);
        } else {
            const std::size_t kept = std::max<std::size_t>(run.size(), 1);
            result += text.substr(0, kept);
            text.remove_prefix(kept);
        }
    }
    return result;
}

std::string ConvertStringToValidString(std::string text) {
    std::ranges::replace(text, ',', '.');
    return text;
}

} // namespace Ember
