#pragma once

#include "Engine/Base/Task.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Services/BaseService.h"

namespace Ember {

class DeploymentService;
class Scheduler;
class SignalBus;
class UserData;

/// Tells the two battle tutorials, until they are finished, of a roll, of the first chance to merge and of its end.
///
/// The chance is over once a merge is made, once a sale leaves no two alike groups, once the wave begins, or when the
/// battle closes: the merge hint asks for nothing that the player can no longer do.
class CoreTutorService : public BaseService {
public:
    CoreTutorService(LevelData& level, const UserData& user, const DeploymentService& deployment, SignalBus& signals,
                     Scheduler& scheduler)
        : _level(level), _user(user), _deployment(deployment), _signals(signals), _scheduler(scheduler) {}

    void Init();
    void Dispose() override;

private:
    bool IsFinished(const char* tutorial) const;
    void GachaRolled(const DeploymentGroup& group);
    Task<> SecondTutor();
    bool HasMergePartners() const;
    void MergeChanceOver();

    LevelData& _level;
    const UserData& _user;
    const DeploymentService& _deployment;
    SignalBus& _signals;
    Scheduler& _scheduler;
    TaskScope _tasks;
};

} // namespace Ember
