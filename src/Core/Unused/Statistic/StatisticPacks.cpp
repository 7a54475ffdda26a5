/*
 * Bundles the first ten pending records into one request and forgets them only after it succeeds.
 * A failed request leaves list and database as they were, so the same ten can go again.
 */
#include "Core/Unused/Statistic/StatisticPacks.h"

#include "Core/Statistic/SqLiteController.h"
#include "Core/Statistic/StatisticChannel.h"
#include "Engine/Data/JsonValue.h"

#include <span>

namespace Ember {

void SendPack(std::vector<PendingStatistic>& pending, StatisticChannel& channel, IStatisticDatabase& database) {
    constexpr std::size_t PackSize = 10;
    if (pending.size() < PackSize)
        return;

    const auto pack = std::span(pending).first(PackSize);
    JsonValue::Array list;
    for (const PendingStatistic& record : pack)
        list.emplace_back(channel.Counted("qrytp=" + record.Type + "&" + record.Data));
    if (!channel.SendRequest("spack", JsonValue(JsonValue::Object{{"list", std::move(list)}}).Dump()).Success)
        return;

    // The pack is a view into the pending list, so the rows must go by hash before the erase below
    // shifts the records under it.
    for (const PendingStatistic& record : pack)
        database.RemoveRowByHash(record.Hash);
    pending.erase(pending.begin(), pending.begin() + PackSize);
}

} // namespace Ember
