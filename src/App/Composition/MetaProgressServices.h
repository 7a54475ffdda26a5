#pragma once

#include "Game/Meta/OpenIconsController.h"
#include "Game/Meta/QuestsController.h"
#include "Game/Meta/StatsController.h"
#include "Game/Meta/UpgradesController.h"
#include "UI/GUI/Meta/CompletedGameController.h"

namespace Ember {

struct GameInstaller;
struct RunnerEvents;

/// The player's progress beyond the battles: stat upgrades and ranks, quests, unlocked features and the end of the
/// content. They read the player state when they are made.
struct MetaProgressServices {
    explicit MetaProgressServices(GameInstaller& game);

    /// Lets those that follow the start-up hear its milestones.
    void Initialize(RunnerEvents& milestones);

    UpgradesController Upgrades;
    StatsController Stats;
    QuestsController Quests;
    OpenIconsController OpenIcons;
    CompletedGameController CompletedGame;
};

/// The upgrades window and its rank-up panel, the unlock window, the end-of-content window and the survey.
void AddMetaProgressTemplates(GameInstaller& game);

} // namespace Ember
