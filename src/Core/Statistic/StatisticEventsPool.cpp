/*
 * Keeps one prototype for each registered record class and lists of returned records for reuse.
 * Take hands out a returned record or, when none is free, a clone of the prototype. The caller
 * owns the record until Return takes it back.
 */
#include "Core/Statistic/StatisticEventsPool.h"

#include "Core/Statistic/StatisticEvents.h"
#include "Core/Unused/Statistic/UnsentStatisticEvents.h"

#include <stdexcept>

namespace Ember {

// The fold makes one prototype for each type given, so a new record class becomes available once
// it joins the constructor's list.
template <class... Records>
void StatisticEventsPool::Register() {
    (_prototypes.emplace(Records::Kind.ClassName, std::make_unique<Records>()), ...);
}

StatisticEventsPool::StatisticEventsPool() {
    Register<StatisticEventActions, StatisticEventCapabilities, StatisticEventEnter, StatisticEventError,
             StatisticEventInstall, StatisticEventLoading, StatisticEventOnline, StatisticEventRealPurchase,
             StatisticEventValidatePurchase, StatisticEventAdjustAttribution, StatisticEventDeleteUser,
             StatisticEventReward, StatisticEventLog>();
}

StatisticEventsPool::~StatisticEventsPool() = default;

const BaseStatisticEvent* StatisticEventsPool::Get(std::string_view eventType) const {
    const auto found = _prototypes.find(eventType);
    return found == _prototypes.end() ? nullptr : found->second.get();
}

std::unique_ptr<BaseStatisticEvent> StatisticEventsPool::Take(std::string_view eventType) {
    const BaseStatisticEvent* prototype = Get(eventType);
    if (!prototype)
        throw std::out_of_range("no statistic record is registered as " + std::string(eventType));

    // Guards the free lists alone. The prototypes are filled in the constructor and then stay as
    // they are, so Get reads them without it.
    const std::scoped_lock lock(_mutex);
    auto& free = _free[prototype->GetEventType()];
    if (free.empty())
        return prototype->Clone();
    auto record = std::move(free.front());
    free.erase(free.begin());
    return record;
}

void StatisticEventsPool::Return(std::unique_ptr<BaseStatisticEvent> record) {
    const std::scoped_lock lock(_mutex);
    auto& free = _free[record->GetEventType()];
    free.push_back(std::move(record));
}

} // namespace Ember
