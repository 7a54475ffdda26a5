/*
 * Converts the statistics records to and from the save's JSON, and finds the most frequent price.
 */
#include "Core/User/StatisticData.h"

#include "Engine/Data/Json.h"

#include <algorithm>

namespace Ember {
namespace {

/// The save has null for a text that was never set.
JsonValue WithUnsetTextsAsNull(const JsonValue& record) {
    JsonValue::Object members = record.AsObject();
    for (auto& [key, value] : members) {
        // An empty UserId is still written as a text.
        if (value == "" && key != "UserId")
            value = nullptr;
    }
    return members;
}

} // namespace

int StatisticData::GetMaxUsualStatisticPrice() const {
    std::pair<int, int> best{0, 0};
    // Pairs compare by count, then by price: {100: 2, 300: 2, 500: 1} ends at {2, 300} and gives
    // 300. No purchases give 0.
    for (const auto& [price, count] : pricesCount)
        best = std::max(best, {count, price});
    return best.second;
}

JsonValue WriteJson(const AppsFlyerAttribution& attribution) {
    return WithUnsetTextsAsNull(WriteMembers(attribution));
}

void ReadJson(const JsonValue& json, StatisticData& data) {
    ReadMembers(json, data);
}

JsonValue WriteJson(const StatisticData& data) {
    return WithUnsetTextsAsNull(WriteMembers(data));
}

} // namespace Ember
