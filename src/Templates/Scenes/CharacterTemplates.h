#pragma once

#include "Game/VFX/PoolManager.h"
#include "Game/View/UnitViewService.h"

namespace Ember {

class AssetSystem;

/// Makes the node a unit or a hero in its team's colour, by the name of its model.
UnitView& BuildCharacter(Node& root, const std::string& name, UnitTeam team, AssetSystem& assets);

UnitTemplates CharacterTemplates(AssetSystem& assets);
ProjectilesDictionary ProjectileTemplates(AssetSystem& assets);

} // namespace Ember
