/*
 * Turns battle events into tutorial signals. A roll fires "rolled" until the first tutorial is
 * done and, if the new group matches a deployed unit, starts the merge hint through a short task.
 * A merge, a sale that leaves no pair, a wave start or Dispose then ends the hint. Completion is
 * looked up afresh at each event, so a tutorial finished in mid-battle gets no more signals.
 */
#include "Game/Gameplay/Flow/CoreTutorService.h"

#include "Core/Tutorial/TutorialSignals.h"
#include "Core/User/UserData.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Base/SignalBus.h"
#include "Game/Gameplay/Deployment/DeploymentService.h"
#include "Game/Gameplay/Level/LevelData.h"

#include <algorithm>
#include <tuple>

namespace Ember {

void CoreTutorService::Init() {
    EventsManager& events = _level.EventsManager;
    _subscriptions += events.FullGroupCreated.Subscribe([this](const GroupPtr& group) { GachaRolled(*group); });
    _subscriptions += events.GroupMerged.Subscribe([this](const GroupPtr&) { MergeChanceOver(); });
    _subscriptions += events.GroupSold.Subscribe([this](const GroupPtr&) {
        if (!HasMergePartners())
            MergeChanceOver();
    });
    _subscriptions += events.BattleStarted.Subscribe([this] { MergeChanceOver(); });
}

void CoreTutorService::Dispose() {
    MergeChanceOver();
    BaseService::Dispose();
    _tasks.CancelAll();
}

bool CoreTutorService::IsFinished(const char* tutorial) const {
    return std::ranges::count(_user.CompletedTutorials, tutorial) > 0;
}

void CoreTutorService::GachaRolled(const DeploymentGroup& group) {
    if (!IsFinished("firstCoreTutorial"))
        _signals.Fire(TutorialSignal{"rolled"});
    if (!IsFinished("secondCoreTutorial") &&
        std::ranges::count(_deployment.DeployedUnits(), ReceiptUnit{group.UnitId, group.MergeLevel}) > 0)
        _tasks.Run(SecondTutor());
}

bool CoreTutorService::HasMergePartners() const {
    // Sorting makes alike units neighbours: A1, B1, A1 becomes A1, A1, B1, and the pair is found.
    std::vector<ReceiptUnit> units = _deployment.DeployedUnits();
    std::ranges::sort(units, {}, [](const ReceiptUnit& unit) { return std::tie(unit.UnitId, unit.MergeLevel); });
    return std::ranges::adjacent_find(units) != units.end();
}

void CoreTutorService::MergeChanceOver() {
    if (!IsFinished("secondCoreTutorial"))
        _signals.Fire(TutorialSignal{"first_merge_over"});
}

Task<> CoreTutorService::SecondTutor() {
    // The wait runs in _tasks, so Dispose cancels a hint that has not started yet.
    co_await _scheduler.Delay(0.1);
    _signals.Fire(TutorialStartSignal{"first_merge"});
}

} // namespace Ember
