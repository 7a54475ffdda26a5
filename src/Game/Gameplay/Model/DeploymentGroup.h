#pragma once

#include "Core/Model/UnitConfigs.h"
#include "Engine/Base/Math.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace Ember {

/// Identical units, or one hero, that share a zone and are moved, merged and sold together.
struct DeploymentGroup {
    int Id = 0;                // never used twice in one run of the game
    Vec3 CenterPosition{0.0f}; // of the zone it stands on
    int UnitCount = 1;
    Ember::CellPosition CellPosition = Ember::CellPosition::CenterSingle;
    std::string UnitId;
    int Level = 1;
    int MergeLevel = 1;
    UnitTeam Team = UnitTeam::Player;
    std::vector<UnitPtr> Units;
    UnitType Type = UnitType::Unit;
    int SellPrice = 0;
    Ember::UpgradeType UpgradeType = Ember::UpgradeType::Melee;
    IUnitStats Stats; // of one unit, with merge level and upgrades applied

    float Power() const { return Stats.Power * static_cast<float>(UnitCount); }
    bool operator==(const DeploymentGroup& other) const { return Id == other.Id; }
};

/// Asks for a new group on the player's field.
struct DeploymentRequest {
    std::string UnitId;
    std::optional<int> Level;
    std::optional<int> MergeLevel;
    std::optional<int> Zone; // id

    bool IsRandomUnit() const { return !Level || UnitId.empty(); }
    bool IsRandomZone() const { return !Zone; }
};

} // namespace Ember
