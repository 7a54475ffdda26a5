/*
 * Takes the saved quests from creation to completion and reports the steps as action events.
 * OnInit fills in the records, checks level progress and then follows the scenes: showing Core
 * hooks up that battle's boss event, and hiding it checks progress again and drops the hook. The
 * quests window leads the other way, from a chosen location into its battle. Quest pointers handed
 * out here point into the saved list, so writing through them changes the save, and they hold only
 * until UpdateQuestData makes that list grow.
 */
#include "Game/Meta/QuestsController.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Flow/StartLevelController.h"
#include "Core/Model/SystemModel.h"
#include "Core/User/IUserController.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Names.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Meta/IQuestsWindow.h"
#include "Game/Meta/LocationController.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"

#include <algorithm>

namespace Ember {
namespace {

// The name has to be present; UpdateQuestData sees to that for the configured kinds.
float Parameter(const QuestData& quest, const std::string& name) {
    return quest.Parameters.At(name);
}

int CountCompleted(const std::vector<QuestData*>& quests) {
    return static_cast<int>(std::ranges::count_if(quests, [](const QuestData* quest) { return quest->IsCompleted; }));
}

} // namespace

QuestsController::QuestsController(Services services) : _services(std::move(services)) {}

int QuestsController::CompletedQuestsCount() const {
    return static_cast<int>(std::ranges::count_if(GameData().QuestsData, &QuestData::IsCompleted));
}

int QuestsController::TotalQuestsCount() const {
    return static_cast<int>(GameData().QuestsData.size());
}

const QuestSettingsModel& QuestsController::QuestSettingsModel() const {
    return _services.Model.QuestSettingsModel;
}

void QuestsController::ShowQuestsWindow() {
    SendShowEvent();
    _services.Views.Show(Window::MetaQuestsWindow, {.Argument = QuestSettingsModel()});
    // Drops the listeners of an earlier call, so that showing the window twice does not report
    // each click twice.
    _window.Clear();
    if (auto* window = _services.Views.Get<IQuestsWindow>(Window::MetaQuestsWindow)) {
        ListenTo(*window);
        return;
    }
    // It waits in the queue: listen once it is there.
    _window += _services.Views.WindowShown.Subscribe([this](Window shown) {
        // Other windows may come up first; keep waiting for this one.
        if (shown != Window::MetaQuestsWindow)
            return;
        if (auto* window = _services.Views.Get<IQuestsWindow>(Window::MetaQuestsWindow))
            ListenTo(*window);
    });
}

void QuestsController::ListenTo(IQuestsWindow& window) {
    // Ends the wait for the window, too, which lives in the same set of subscriptions.
    _window.Clear();
    _window += window.OnBack.Subscribe([this] { SendBackEvent(); });
    _window += window.LocationSelected.Subscribe([this](int index) { _tasks.Run(OnLocationSelected(index)); });
}

std::vector<QuestData*> QuestsController::GetQuestsByLocationIndex(int locationIndex) const {
    std::vector<QuestData*> quests;
    for (QuestData& quest : GameData().QuestsData)
        if (quest.LocationIndex == locationIndex)
            quests.push_back(&quest);
    return quests;
}

void QuestsController::OnInit() {
    // Records come first, because the progress check walks the saved quests only and would miss a
    // newly configured one.
    UpdateQuestData();
    UpdateLevelProgressQuests();
    _sceneEvents += _services.SceneFlow.OnAfterShow.Subscribe([this](Scene scene) { OnAfterShow(scene); });
    _sceneEvents += _services.SceneFlow.OnHide.Subscribe([this](Scene scene) { OnHide(scene); });
}

// Three locations and two kinds make six records, and a second run adds none. Records that are no
// longer configured stay in the save.
void QuestsController::UpdateQuestData() {
    std::vector<QuestData>& saved = GameData().QuestsData;
    for (int location : QuestSettingsModel().LocationIndexes)
        for (const QuestModel& kind : QuestSettingsModel().QuestModels) {
            // Searched afresh for each pair, as adding a record can move the others in memory.
            const auto found = std::ranges::find_if(saved, [&](const QuestData& quest) {
                return quest.LocationIndex == location && quest.Type == kind.Type;
            });
            if (found == saved.end()) {
                saved.push_back({.LocationIndex = location, .Type = kind.Type, .Parameters = kind.Parameters});
                continue;
            }
            // A saved quest that lost a parameter takes the configured one, so that a damaged save still starts.
            for (const auto& [name, value] : kind.Parameters)
                if (!found->Parameters.Find(name))
                    found->Parameters.Set(name, value);
        }
}

void QuestsController::UpdateLevelProgressQuests() {
    UserGameData& game = GameData();
    const auto& kinds = QuestSettingsModel().QuestModels;
    for (QuestData& quest : game.QuestsData) {
        // Finished quests are skipped, so each completion is reported once; so are quests whose
        // kind has left the configuration.
        if (quest.IsCompleted || quest.Type != QuestType::LevelProgress ||
            std::ranges::none_of(kinds, [&](const QuestModel& kind) { return kind.Type == quest.Type; }))
            continue;
        // The parameter is a fraction and the saved progress a percentage: with 0.5, a progress of
        // 45 is too little and 50 completes the quest. Locations up to the highest completed one
        // need no such check.
        if (game.MaxCompletedLocationIndex < quest.LocationIndex)
            quest.IsCompleted = Parameter(quest, "LevelProgress") <= static_cast<float>(game.MaxPercentPassed) / 100.0f;
        else
            quest.IsCompleted = true;
        if (quest.IsCompleted)
            SendQuestCompletedEvent(quest);
    }
}

// Looks only at the current location, the one OnLocationSelected sets before the battle loads.
void QuestsController::UpdateBossDefeatAndHpCompleteQuests(int rounds) {
    for (QuestData* quest : GetCurrentLocationQuests()) {
        if (quest->IsCompleted || quest->Type != QuestType::BossDefeatRounds)
            continue;
        // The parameter is the most rounds allowed: with 5, a boss killed in round 5 completes the
        // quest and one killed in round 6 does not.
        if (Parameter(*quest, "BossDefeatRounds") >= static_cast<float>(rounds)) {
            // Set before the report, which refuses an unfinished quest and counts this one among
            // the completed.
            quest->IsCompleted = true;
            SendQuestCompletedEvent(*quest);
        }
    }
}

std::vector<QuestData*> QuestsController::GetCurrentLocationQuests() const {
    return GetQuestsByLocationIndex(GameData().CurrentLocationIndex);
}

Task<> QuestsController::OnLocationSelected(int locationIndex) {
    SendStartEvent(locationIndex);
    _services.Locations.SetCurrentLocation(locationIndex);
    // The level is loaded to the end before the scene switches to the battle.
    co_await _services.Levels.LoadLevelByIndex(locationIndex);
    co_await _services.SceneFlow.SwitchSceneAsync(Scene::Core, {.ChangeView = false});
}

void QuestsController::OnAfterShow(Scene scene) {
    if (scene != Scene::Core)
        return;
    // Without a battle controller nothing is hooked up, and boss quests cannot complete in that
    // scene.
    if (auto* battle = _services.SceneFlow.GetSceneController<BaseCoreSceneBehaviour>())
        _bossEvent = battle->GetLevelData().BattleContext.BossKilledInRounds.Subscribe(
            [this](int rounds) { UpdateBossDefeatAndHpCompleteQuests(rounds); });
}

void QuestsController::OnHide(Scene scene) {
    if (scene != Scene::Core)
        return;
    // Picks up the progress that the battle has just left in the save.
    UpdateLevelProgressQuests();
    _bossEvent.Reset();
}

// Counts over all locations, whereas the start and completion events count within one.
void QuestsController::SendShowEvent() {
    _services.SendAction(
        {.name1 = "levelcap_event", .actionType = "show", .int2 = CompletedQuestsCount(), .int3 = TotalQuestsCount()});
}

void QuestsController::SendStartEvent(int locationIndex) {
    const std::vector<QuestData*> quests = GetQuestsByLocationIndex(locationIndex);
    _services.SendAction({.name1 = "levelcap_event",
                          .actionType = "start",
                          .int1 = locationIndex,
                          .int2 = CountCompleted(quests),
                          .int3 = static_cast<int>(quests.size())});
}

void QuestsController::SendQuestCompletedEvent(const QuestData& quest) {
    // An unfinished quest is logged as an error and not reported.
    if (!quest.IsCompleted) {
        Log::Error("quest.IsCompleted == false");
        return;
    }
    // The quest is already marked, so the first of two at a location reports 1 completed of 2.
    const std::vector<QuestData*> quests = GetQuestsByLocationIndex(quest.LocationIndex);
    _services.SendAction({.name1 = "levelcap_event",
                          .actionType = "complete_quest",
                          .int1 = quest.LocationIndex,
                          .int2 = CountCompleted(quests),
                          .int3 = static_cast<int>(quests.size()),
                          .str1 = std::string(EnumName(quest.Type))});
}

void QuestsController::SendBackEvent() {
    _services.SendAction({.name1 = "levelcap_event", .actionType = "back"});
}

UserGameData& QuestsController::GameData() const {
    return _services.Users.User().GameData;
}

} // namespace Ember
