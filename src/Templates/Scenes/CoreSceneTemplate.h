#pragma once

#include "Game/Scene/CameraGestureController.h"
#include "Game/Scene/CoreSceneBehaviour.h"
#include "Game/View/DeploymentGroupView.h"

namespace Ember {

class AssetSystem;
class Kit;

/// The battle scene, without its location, which is loaded with the battle.
CoreSceneBehaviour::Parts BuildCoreScene(Node& root, const Kit& kit, AssetSystem& assets);
/// The scenery of that model, in world coordinates.
void BuildLocation(Node& root, std::string_view model, AssetSystem& assets);
/// How far the player may move the battle camera before the scenery ends.
BattleGestureController::Config BattleCameraLimits();

LevelSprites MarkSprites(const Kit& kit);

} // namespace Ember
