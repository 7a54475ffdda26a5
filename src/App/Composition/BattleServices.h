#pragma once

#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BattleStage.h"
#include "Game/VFX/VFXSystem.h"
#include "Game/View/EnemyDrop.h"
#include "UI/GUI/Core/BattleHud.h"
#include "UI/GUI/Core/CharactersMarkSystem.h"
#include "UI/GUI/Core/CoreHealthBarPanel.h"

namespace Ember {

struct GameInstaller;

/// The battle's rules and everything that shows them. Made once the player and the configuration are loaded; the same
/// services then fight every battle.
struct BattleServices {
    explicit BattleServices(GameInstaller& game);

    LevelData Level;
    BattleStage Stage;
    BattleHud Hud;
    HealthBarsPresenter HealthBars;
    Battle Rules;

    DieService Deaths;
    DropViewService Drops;
    CameraService Cameras;
    VFXService Effects;
    VFXSystem EffectSystem;
    CharactersMarkSystem Marks;
};

/// The battle scene, its locations and effects, and the two panels that follow things on the field.
void AddBattleSceneTemplates(GameInstaller& game);

} // namespace Ember
