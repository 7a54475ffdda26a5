/*
 * Books each change in `_value` at once and tells the display through `ViewCoinsAmountChanged`
 * either at once, after a time, or when the source that holds it is released.
 */
#include "Core/Unused/Bank/MetaValueData.h"

#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Json.h"

namespace Ember {

void MetaValueData::AddValue(std::int64_t term) {
    _value += term;
    // Only gains count here: 100 received and 30 spent leave a value of 70 and 100 received.
    _received += std::max<std::int64_t>(term, 0);
    CoinsAmountChanged.Raise(_value - term, _value);
}

void MetaValueData::Add(std::int64_t term, RewardSource delayId) {
    AddValue(term);
    if (delayId == RewardSource::NONE)
        ViewCoinsAmountChanged.Raise(_value - term, _value);
    else
        _addDelaysById[delayId] = term;
}

bool MetaValueData::Spend(std::int64_t price, float delay) {
    if (!Enough(price))
        return false;
    Change(-price, delay);
    return true;
}

void MetaValueData::Change(std::int64_t term, float delay) {
    AddValue(term);
    if (delay == 0.0f)
        ViewCoinsAmountChanged.Raise(_value - term, _value);
    else
        _tasks.Run(AddDelayWithTime(term, delay));
}

Task<> MetaValueData::AddDelayWithTime(std::int64_t amount, float delay) {
    // Spending 30 of 100 with a delay makes `_value` 70 and this -30, so the view stays at 100;
    // after the wait it is raised as 100 to 70.
    _delaysByTime += amount;
    co_await _scheduler.Delay(delay);
    _delaysByTime -= amount;
    ViewCoinsAmountChanged.Raise(GetViewValue() - amount, GetViewValue());
}

Task<> MetaValueData::Release(RewardSource delayId, float delay) {
    if (!_addDelaysById.contains(delayId))
        co_return;
    co_await _scheduler.Delay(delay);
    // Taken out only after the wait, so of two releases waiting for one source just the first
    // raises the event.
    if (const auto held = _addDelaysById.extract(delayId))
        ViewCoinsAmountChanged.Raise(GetViewValue() - held.mapped(), GetViewValue());
}

void ReadJson(const JsonValue& json, MetaValueData& data) {
    ReadMember(json, "value", data._value);
    ReadMember(json, "received", data._received);
}

JsonValue WriteJson(const MetaValueData& data) {
    return JsonValue::Object{{"value", data._value}, {"received", data._received}};
}

} // namespace Ember
