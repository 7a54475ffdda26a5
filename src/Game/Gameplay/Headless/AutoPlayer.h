#pragma once

#include "Game/Gameplay/Model/BattleTypes.h"

namespace Ember {

class Battle;
struct SystemModel;

/// What a simulated player bothers to do beyond rolling.
struct PlayerSkill {
    bool Merges = true;
    bool Summons = true;
    bool Upgrades = true;
    bool Arranges = true; // melee in front, the others behind
};

/// Spends a deployment the way a sensible beginner would, through the same requests as the screen.
class AutoPlayer {
public:
    AutoPlayer(Battle& battle, const SystemModel& model, PlayerSkill skill = {})
        : _battle(battle), _model(model), _skill(skill) {}

    /// Does everything but press Start.
    void Deploy();

private:
    bool TrySummon();
    bool TryMerge();
    bool TryRoll();
    bool TryUpgrade();
    void Arrange();

    Battle& _battle;
    const SystemModel& _model;
    PlayerSkill _skill;
};

} // namespace Ember
