/*
 * Builds the capabilities body with its own cleaning function, which has to be set before
 * AddFields adds the record's fields.
 */
#include "Core/Statistic/StatisticEvents.h"

namespace Ember {

std::string StatisticEventCapabilities::GetPostData() const {
    StatisticForm form;
    form.Clean = [](std::string_view value) {
        std::string text = ConvertStringToValidString(std::string(value));
        std::erase(text, '#');
        return RemovePunctuatedSlashes(text);
    };
    form.AddFields(*this);
    return std::move(form.Body);
}

} // namespace Ember
