#pragma once

#include "Engine/Base/Task.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Services/BaseService.h"

namespace Ember {

class DeploymentService;
class Scheduler;
class SignalBus;
class UserData;

/// Tells the two battle tutorials, until they are finished, of a roll and of the first chance to merge.
class CoreTutorService : public BaseService {
public:
    CoreTutorService(LevelData& level, const UserData& user, const DeploymentService& deployment, SignalBus& signals,
                     Scheduler& scheduler)
        : _level(level), _user(user), _deployment(deployment), _signals(signals), _scheduler(scheduler) {}

    void Init();
    void Dispose() override;

private:
    void GachaRolled(const DeploymentGroup& group);
    Task<> SecondTutor();

    LevelData& _level;
    const UserData& _user;
    const DeploymentService& _deployment;
    SignalBus& _signals;
    Scheduler& _scheduler;
    TaskScope _tasks;
};

} // namespace Ember
