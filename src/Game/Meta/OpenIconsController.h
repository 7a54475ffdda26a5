#pragma once

#include "Core/Flow/BaseController.h"
#include "Core/Flow/Scene.h"
#include "Core/Tutorial/TutorialHooks.h"

#include <string_view>

namespace Ember {

class IUserController;
class ISceneFlowManager;
class LocationController;
struct SystemModel;

/// Answers which home-screen features the player has unlocked: the tabs of the saved list, and the quests once every
/// location is done.
class OpenIconsController final : public BaseController, public ITutorialCustomConditionChecker {
public:
    OpenIconsController(IUserController& users, ISceneFlowManager& sceneFlow, LocationController& locations);

    /// A tutorial's start condition: the text names a tab that has been unlocked.
    bool IsTutorialStartConditionTrue(std::string_view parameter) override;
    bool IsQuestsShouldBeOpened() const;

    void OnInit() override {}

private:
    /// The icons of the tab bar need nothing yet: their unlocks are announced where they happen.
    void CheckBottomIcons() {}

    IUserController& _users;
    LocationController& _locations;
    Subscription _sceneShown;
};

} // namespace Ember
