#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

class BaseStatisticEvent;

/// Hands statistic records out and takes them back for reuse. Callable from any thread.
class StatisticEventsPool {
public:
    StatisticEventsPool();
    ~StatisticEventsPool();

    /// The prototype of the record class of that name, or null.
    const BaseStatisticEvent* Get(std::string_view eventType) const;

    /// A record that still holds the values of its last use. Throws for a class without a prototype.
    template <class Record>
    std::unique_ptr<Record> GetEventByType() {
        return std::unique_ptr<Record>(static_cast<Record*>(Take(Record::Kind.ClassName).release()));
    }

    void Return(std::unique_ptr<BaseStatisticEvent> record);

private:
    template <class... Records>
    void Register();
    std::unique_ptr<BaseStatisticEvent> Take(std::string_view eventType);

    std::map<std::string_view, std::unique_ptr<const BaseStatisticEvent>> _prototypes;
    std::mutex _mutex;
    std::map<std::string_view, std::vector<std::unique_ptr<BaseStatisticEvent>>> _free;
};

} // namespace Ember
