#pragma once

#include "Game/Gameplay/Headless/HeadlessBattle.h"
#include "Support/ShippedContent.h"

namespace Ember {

struct WaveRecord {
    float Seconds = 0; // from Start until one side is gone
    int Units = 0;     // on the field at Start, both sides together
};

/// One try at a level.
struct Attempt {
    bool IsWin = false;
    std::vector<WaveRecord> Waves; // if the level was lost, the last of them did it
    int HeroesSummoned = 0;
    int Gold = 0;
    int UnitKeys = 0;
    int HeroKeys = 0;
};

/// A new player who fights with AutoPlayer and spends whatever the fights pay.
class SimulatedPlayer {
public:
    SimulatedPlayer(const ShippedContent& content, std::uint64_t seed);

    /// Changes nothing about the player. Throws when a wave does not end.
    Attempt Fight(int level, PlayerSkill skill = {});
    /// Takes the winnings and the level track's gold, opens every chest and upgrades what the deck uses.
    /// Returns the number of upgrades.
    int GoHome(const Attempt& attempt);

    void SetDeck(const std::vector<std::string>& unitIds);
    void SetCardLevels(int level);
    float MeanDeckLevel() const;

private:
    void OpenChests(UnitType type, int count);
    int UpgradeCards();

    const ShippedContent& _content;
    HeadlessBattle _battle;
};

} // namespace Ember
