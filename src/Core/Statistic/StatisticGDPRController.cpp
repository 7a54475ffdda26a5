/*
 * Sends statistic records by two routes: the consent record goes straight to the channel, while
 * install and online records go through the shared statistics controller. SendInstallOrEnter
 * reports the start first and then launches the heartbeat loop, which runs as a task in _tasks.
 */
#include "Core/Statistic/StatisticGDPRController.h"

#include "Core/Server/IServerController.h"
#include "Core/Statistic/IStatisticController.h"
#include "Core/Statistic/StatisticChannel.h"
#include "Core/Statistic/StatisticDataAccess.h"
#include "Core/Statistic/StatisticEvents.h"
#include "Engine/Base/Scheduler.h"

namespace Ember {
namespace {

constexpr float HeartbeatSeconds = 60;

} // namespace

StatisticGDPRController::StatisticGDPRController(StatisticContext context, StatisticChannel& channel,
                                                 const IServerController& server, Scheduler& scheduler)
    : FirstStageStatisticController(context), _channel(channel), _server(server), _scheduler(scheduler) {}

void StatisticGDPRController::SendGdprEvent(const std::string& actionName, const std::string& actionType, int version) {
    const StatisticDataAccess& data = _statistics.Data;
    // Filled by hand rather than through NewRecord, with EmptyIdentifier in both identity fields
    // and without a call to IncrementEvent.
    StatisticEventActions record;
    record.name1 = actionName;
    record.action = actionType;
    record.user_id = EmptyIdentifier;
    record.session_key = EmptyIdentifier;
    record.client_time_local = data.GetLocalTime();
    record.install_client_time = data.GetInstallTime();
    record.install_client_date = record.install_client_time;
    record.app_version = version;
    record.app_id = data.GetAppId();
    _channel.SendGdprToServer(record.ServerName(), record.GetPostData());
}

void StatisticGDPRController::SendInstallOrEnter() {
    IncrementalData place = IncrementEvent();
    if (_statistics.Controller.IsInstall()) {
        _statistics.Data.UpdateInstallTime();
        _statistics.Controller.SendEvent(NewRecord<StatisticEventInstall>(place));
        // The install record has used this place, so the enter record takes a new index; the other
        // fields of place stay the same.
        place.Index = _statistics.Data.IncreaseEventIndex();
    }
    SendEnter(place);
    _tasks.Run(SendOnline());
}

Task<> StatisticGDPRController::SendOnline() {
    // The first record goes out before any wait; later ones follow after 60 seconds of the real
    // clock.
    while (true) {
        auto record = NewRecord<StatisticEventOnline>(IncrementEvent());
        record->is_internet = _server.CheckInternet();
        _statistics.Controller.SendEvent(std::move(record));
        co_await _scheduler.Delay(HeartbeatSeconds, Clock::Real);
        _statistics.Data.UpdateLastActivityTime();
    }
}

} // namespace Ember
