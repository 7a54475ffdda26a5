#pragma once

#include <vector>

namespace Ember {

class IStatisticDatabase;
class StatisticChannel;
struct PendingStatistic;

/// Posts the ten oldest records in one request and, when the server accepts it, drops them from the list and the queue.
/// Does nothing with fewer than ten.
void SendPack(std::vector<PendingStatistic>& pending, StatisticChannel& channel, IStatisticDatabase& database);

} // namespace Ember
