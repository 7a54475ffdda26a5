/*
 * Answers from the player's save whether a tab or the quests are unlocked, and changes nothing in
 * it.
 */
#include "Game/Meta/OpenIconsController.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/User/IUserController.h"
#include "Engine/Base/Names.h"
#include "Game/Meta/LocationController.h"

#include <algorithm>

namespace Ember {

OpenIconsController::OpenIconsController(IUserController& users, ISceneFlowManager& sceneFlow,
                                         LocationController& locations)
    : _users(users), _locations(locations) {
    _sceneShown = sceneFlow.OnAfterShow.Subscribe([this](Scene scene) {
        if (scene == Scene::Meta)
            CheckBottomIcons();
    });
}

bool OpenIconsController::IsTutorialStartConditionTrue(std::string_view parameter) {
    const std::optional<MetaTabs> tab = ParseEnum<MetaTabs>(parameter);
    const std::optional<OpenTabsData>& open = _users.User().OpenTabsData;
    // A text that names no tab, or a save without a tab list, counts as not unlocked.
    return tab && open && std::ranges::find(open->Tabs, *tab) != open->Tabs.end();
}

// True only until Quests is among the opened functions, so it asks for an unlocking still to be
// done.
bool OpenIconsController::IsQuestsShouldBeOpened() const {
    return _locations.IsAllLocationsCompleted() &&
           std::ranges::count(_users.User().OpenFunctionsData.Functions, OpenMetaFunction::Quests) == 0;
}

} // namespace Ember
