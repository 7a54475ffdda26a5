#pragma once

#include "Core/Flow/BaseController.h"
#include "Core/Flow/Scene.h"
#include "Core/Statistic/ActionEvent.h"
#include "Engine/Base/Task.h"
#include "Game/Meta/IQuestsController.h"

#include <functional>

namespace Ember {

class IUserController;
class ISceneFlowManager;
class IQuestsWindow;
class IViewManager;
class LocationController;
class StartLevelController;
struct QuestData;
struct SystemModel;
struct UserGameData;

/// Keeps one saved quest for each location and quest kind of the "quests" configuration, completes them and reports
/// them. The home screen does not offer them.
class QuestsController final : public BaseController, public IQuestsController {
public:
    struct Services {
        IUserController& Users;
        const SystemModel& Model;
        ISceneFlowManager& SceneFlow;
        LocationController& Locations;
        IViewManager& Views;
        std::function<void(const ActionEvent&)> SendAction;
        StartLevelController& Levels;
    };

    explicit QuestsController(Services services);

    bool IsShowQuests() const override { return false; }
    int CompletedQuestsCount() const override;
    int TotalQuestsCount() const override;
    const Ember::QuestSettingsModel& QuestSettingsModel() const override;
    void ShowQuestsWindow() override;
    std::vector<QuestData*> GetQuestsByLocationIndex(int locationIndex) const override;

    void OnInit() override;

    /// Gives every location and kind its record.
    void UpdateQuestData();
    void UpdateLevelProgressQuests();
    void UpdateBossDefeatAndHpCompleteQuests(int rounds);
    std::vector<QuestData*> GetCurrentLocationQuests() const;
    /// Starts the battle of that location.
    Task<> OnLocationSelected(int locationIndex);

private:
    void ListenTo(IQuestsWindow& window);
    void OnAfterShow(Scene scene);
    void OnHide(Scene scene);
    void SendShowEvent();
    void SendStartEvent(int locationIndex);
    void SendQuestCompletedEvent(const QuestData& quest);
    void SendBackEvent();

    UserGameData& GameData() const;

    Services _services;
    Subscriptions _sceneEvents;
    Subscription _bossEvent;
    Subscriptions _window;
    TaskScope _tasks; // the battle that a location starts
};

} // namespace Ember
