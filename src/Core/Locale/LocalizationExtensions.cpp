/*
 * Gives static access to translation and number marks through one published service, which sets
 * itself here and withdraws when destroyed.
 */
#include "Core/Locale/LocalizationExtensions.h"

#include "Core/Locale/LocaleControllerBase.h"
#include "Engine/Text/Utf8.h"

namespace Ember {
namespace {

// Not owned, so the service must withdraw before it dies.
const LocaleControllerBase* published = nullptr;

} // namespace

std::string LocalizationExtensions::Localize(std::string_view term) {
    return published ? published->GetTranslation(term) : std::string(term);
}

std::string_view LocalizationExtensions::BlankAfter(std::string_view caption) {
    const std::u32string points = DecodeUtf8(caption);
    // An empty caption yields U+0000 and so a blank; one ending in "：", U+FF1A, falls in the
    // second range and gets nothing.
    const char32_t last = points.empty() ? U'\0' : points.back();
    // CJK punctuation and the full-width forms.
    const bool wide = (last >= U'\u3000' && last <= U'\u303F') || (last >= U'\uFF01' && last <= U'\uFF60');
    return wide ? "" : " ";
}

NumberCulture LocalizationExtensions::Culture() {
    return published ? published->Culture() : NumberCulture{};
}

void LocalizationExtensions::SetLocaleController(const LocaleControllerBase& controller) {
    published = &controller;
}

void LocalizationExtensions::Withdraw(const LocaleControllerBase& controller) {
    // An older service that is destroyed late must not remove its successor.
    if (published == &controller)
        published = nullptr;
}

} // namespace Ember
