#pragma once

#include "Game/Gameplay/Deployment/UpgradesService.h"
#include "Session.h"

namespace Ember {

struct BattleServices;

/// Plays a battle on the screen as a sensible beginner: rolls, merges by dragging, summons heroes when a recipe stands
/// on the field, buys upgrades for the lines it has put money into, puts the melee in front and presses Start.
class BattlePlayer {
public:
    explicit BattlePlayer(Session& session) : _session(session), _game(session.Game()) {}

    /// From the first deployment to the result's Continue; tells whether the battle was won.
    bool Play();

    /// Until the field takes the player's moves.
    void WaitForDeployment();

    int Waves() const { return _waves; }
    int Heroes() const { return _heroes; }

private:
    /// Until the tutorial or the player starts the wave.
    void Deploy();
    bool IsDeploying() const;
    bool TrySummon();
    bool TryMerge();
    bool TryUpgrade();
    bool TryRoll();
    void Arrange();

    /// What a move changes: the purse, the groups and their merge levels.
    int Fingerprint() const;
    int Currency() const;
    Vec2 Zone(int zone) const;
    std::optional<int> ZoneOf(int groupId) const;
    BattleServices& Services() const;

    Session& _session;
    GameDriver& _game;
    int _waves = 0;
    int _heroes = 0;
    int _idleMoves = 0;
};

} // namespace Ember
