#include "Game/Gameplay/Flow/CoreTutorService.h"

#include "Core/Tutorial/TutorialSignals.h"
#include "Core/User/UserData.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Base/SignalBus.h"
#include "Game/Gameplay/Deployment/DeploymentService.h"
#include "Game/Gameplay/Level/LevelData.h"

#include <algorithm>

namespace Ember {

void CoreTutorService::Init() {
    _subscriptions +=
        _level.EventsManager.FullGroupCreated.Subscribe([this](const GroupPtr& group) { GachaRolled(*group); });
}

void CoreTutorService::Dispose() {
    BaseService::Dispose();
    _tasks.CancelAll();
}

void CoreTutorService::GachaRolled(const DeploymentGroup& group) {
    const auto isFinished = [this](const char* id) { return std::ranges::count(_user.CompletedTutorials, id) > 0; };
    if (!isFinished("firstCoreTutorial"))
        _signals.Fire(TutorialSignal{"rolled"});
    if (!isFinished("secondCoreTutorial") &&
        std::ranges::count(_deployment.DeployedUnits(), ReceiptUnit{group.UnitId, group.MergeLevel}) > 0)
        _tasks.Run(SecondTutor());
}

Task<> CoreTutorService::SecondTutor() {
    co_await _scheduler.Delay(0.1);
    _signals.Fire(TutorialStartSignal{"first_merge"});
}

} // namespace Ember
