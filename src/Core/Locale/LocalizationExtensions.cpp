#include "Core/Locale/LocalizationExtensions.h"

#include "Core/Locale/LocaleControllerBase.h"

namespace Ember {
namespace {

const LocaleControllerBase* published = nullptr;

} // namespace

std::string LocalizationExtensions::Localize(std::string_view term) {
    return published ? published->GetTranslation(term) : std::string(term);
}

NumberCulture LocalizationExtensions::Culture() {
    return published ? published->Culture() : NumberCulture{};
}

void LocalizationExtensions::SetLocaleController(const LocaleControllerBase& controller) {
    published = &controller;
}

void LocalizationExtensions::Withdraw(const LocaleControllerBase& controller) {
    if (published == &controller)
        published = nullptr;
}

} // namespace Ember
