#pragma once

#include "Core/Statistic/FirstStageStatisticController.h"
#include "Engine/Base/Task.h"

#include <string>

namespace Ember {

class IServerController;
class Scheduler;
class StatisticChannel;

/// Reports consent, the install, each start and a heartbeat every minute.
class StatisticGDPRController : FirstStageStatisticController {
public:
    StatisticGDPRController(StatisticContext context, StatisticChannel& channel, const IServerController& server,
                            Scheduler& scheduler);

    /// Says nothing about the player, and is posted once, outside the queue.
    void SendGdprEvent(const std::string& actionName, const std::string& actionType, int version);
    /// Also starts the heartbeat.
    void SendInstallOrEnter();

private:
    Task<> SendOnline();

    StatisticChannel& _channel;
    const IServerController& _server;
    Scheduler& _scheduler;
    TaskScope _tasks;
};

} // namespace Ember
