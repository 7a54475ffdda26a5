#pragma once

#include "Core/Statistic/StatisticEventsPool.h"

#include <cstdint>
#include <memory>

namespace Ember {

class IStatisticController;
class StatisticDataAccess;
struct FirstCommonFields;

/// A record's place in its session.
struct IncrementalData {
    int Index = 0;
    std::int64_t Time = 0; // ms
};

/// What every producer of statistic records works with.
struct StatisticContext {
    StatisticDataAccess& Data;
    IStatisticController& Controller;
    StatisticEventsPool& Pool;
};

/// Base of the producers of records: numbers them and fills their common fields.
class FirstStageStatisticController {
protected:
    explicit FirstStageStatisticController(StatisticContext context) : _statistics(context) {}
    ~FirstStageStatisticController() = default;

    /// Callable from any thread, unlike the others.
    IncrementalData IncrementEvent();
    void FirstStagePopulate(FirstCommonFields& record, IncrementalData place);
    void SendEnter(IncrementalData place);

    /// A record from the pool, with its common fields filled.
    template <class Record>
    std::unique_ptr<Record> NewRecord(IncrementalData place) {
        auto record = _statistics.Pool.GetEventByType<Record>();
        FirstStagePopulate(*record, place);
        return record;
    }

    StatisticContext _statistics;
};

} // namespace Ember
