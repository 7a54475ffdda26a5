#include "Core/Statistic/StatisticActionsController.h"

#include "Core/Statistic/IStatisticController.h"
#include "Core/Statistic/StatisticEvents.h"

#include <tuple>

namespace Ember {
namespace {

/// The members that an action and its record have under the same names.
auto SlotsOf(auto& a) {
    return std::tie(a.name1, a.name2, a.name3, a.uuid1, a.uuid2, a.uuid3, a.int1, a.int2, a.int3, a.int4, a.int5,
                    a.int6, a.int7, a.int8, a.int9, a.int10, a.int11, a.int12, a.str1, a.str2, a.str3, a.str4, a.str5,
                    a.str6, a.str7, a.str8, a.str9, a.str10, a.str11, a.str12);
}

} // namespace

void StatisticActionsController::SendActionsEvent(const ActionEvent& action) {
    auto record = NewRecord<StatisticEventActions>(IncrementEvent());
    SlotsOf(*record) = SlotsOf(action);
    record->action = action.actionType;
    _statistics.Controller.SendEvent(std::move(record));
}

} // namespace Ember
