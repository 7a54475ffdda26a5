#pragma once

#include "Core/Rewards/RewardSource.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"
#include "Engine/Data/JsonValue.h"

#include <map>

namespace Ember {

class Scheduler;

/// One amount, with the total ever received and a displayed amount that may lag behind it. Delays are in seconds.
class MetaValueData {
public:
    explicit MetaValueData(Scheduler& scheduler) : _scheduler(scheduler) {}

    // Both with the old and the new amount.
    Event<std::int64_t, std::int64_t> CoinsAmountChanged;
    Event<std::int64_t, std::int64_t> ViewCoinsAmountChanged;

    std::int64_t GetValue() const { return _value; }
    std::int64_t GetReceived() const { return _received; }
    std::int64_t GetDelayedValues() const { return _delaysByTime; }
    std::int64_t GetViewValue() const { return _value - _delaysByTime; }
    bool Enough(std::int64_t price) const { return _value >= price; }

    /// Says nothing to the display.
    void AddValue(std::int64_t term);
    /// The display hears of it when `delayId` is released. A source holds back only its latest amount.
    void Add(std::int64_t term, RewardSource delayId);
    void Add(int term, float delay) { Change(term, delay); }
    /// Refuses when the amount is too low.
    bool Spend(std::int64_t price, float delay);
    Task<> ReleaseDelayedStars(RewardSource delayId, float delay) { return _tasks.Share(Release(delayId, delay)); }

    friend void ReadJson(const JsonValue& json, MetaValueData& data);
    friend JsonValue WriteJson(const MetaValueData& data);

private:
    void Change(std::int64_t term, float delay);
    Task<> AddDelayWithTime(std::int64_t amount, float delay);
    Task<> Release(RewardSource delayId, float delay);

    Scheduler& _scheduler;
    std::int64_t _value = 0;
    std::int64_t _received = 0;
    std::int64_t _delaysByTime = 0;
    std::map<RewardSource, std::int64_t> _addDelaysById;
    TaskScope _tasks;
};

} // namespace Ember
