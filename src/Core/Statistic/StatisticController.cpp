/*
 * Formats each record, gives it back to the pool and hands the text to the current sender under a
 * lock; without a sender the text is dropped. Init must run before anything can be sent, because
 * it makes the first sender.
 */
#include "Core/Statistic/StatisticController.h"

#include "Core/Statistic/BaseStatisticEvent.h"
#include "Core/Statistic/StatisticDataAccess.h"
#include "Core/Statistic/StatisticEventsPool.h"
#include "Core/Statistic/StatisticSender.h"
#include "Core/User/StatisticData.h"
#include "Engine/Base/Log.h"

namespace Ember {

StatisticController::StatisticController(StatisticDataAccess& data, StatisticEventsPool& pool, SenderFactory makeSender)
    : _data(data), _pool(pool), _makeSender(std::move(makeSender)) {
    _data.IncrementEnterCount();
    _data.IncrementSessionCount();
}

StatisticController::~StatisticController() {
    ReplaceSender(nullptr);
}

void StatisticController::Init() {
    // Zero means no install time yet. The test precedes the update that fills it, and the snapshot
    // follows so that records carry the new time.
    if (const StatisticData* profile = _data.GetUserStatisticData(); profile && profile->installTime == 0) {
        _isInstall = true;
        _data.UpdateInstallTime();
    }
    _data.TakeSnapshot();
    ReplaceSender(_makeSender());
}

// The old sender is stopped outside the lock, which its thread may need to report an error.
void StatisticController::ReplaceSender(std::unique_ptr<StatisticSender> sender) {
    {
        const std::scoped_lock lock(_mutex);
        _sender.swap(sender);
    }
    sender.reset();
}

void StatisticController::SendEvent(std::unique_ptr<BaseStatisticEvent> record) {
    try {
        std::string type(record->ServerName());
        std::string body = record->GetPostData();
        _pool.Return(std::move(record));

        const std::scoped_lock lock(_mutex);
        if (_sender)
            _sender->Execute(std::move(type), std::move(body));
    } catch (const std::exception& error) {
        // Unwinding has released the lock by now, so an error record caused by this line can take
        // it again.
        Log::Error("{}", error.what());
    }
}

} // namespace Ember
