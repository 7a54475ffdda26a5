#pragma once

#include "Core/Model/BattleConfigs.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Services/BaseService.h"

#include <array>
#include <optional>
#include <string>

namespace Ember {

class DeckController;
class IBattleHud;
struct SystemModel;

/// Sells the four lines of upgrades that last for the rest of a battle, and says what the upgrades panel shows.
class UpgradesService : public BaseService {
public:
    enum class UpgradeType { Gacha, Melee, Ranged, Magic };

    /// One line of the panel.
    struct Offer {
        int Price = 0;
        std::string CurrentValue;
        bool CanBuy = false;
    };

    /// The popup that compares a line's level with the next: health, attack and defence, or the odds of merge levels
    /// 1 to 3.
    struct StatsPopup {
        UpgradeType Line = UpgradeType::Gacha;
        std::array<std::string, 3> Current;
        std::optional<std::array<std::string, 3>> Upgraded; // none at the highest level
    };

    UpgradesService(LevelData& level, const SystemModel& model, DeckController& deck, IBattleHud& hud);

    /// The panel calls this each time it has been shown, and then redraws on every Changed.
    void Init();
    void ClosePanel();
    void OnHintClick(UpgradeType line);
    void OnUpgradeClick(UpgradeType line);

    int Currency() const;
    Offer GetOffer(UpgradeType line) const;
    std::optional<StatsPopup> GetStatsPopup() const;
    std::string GetStataString() const;

    Event<> Changed;

private:
    /// What the four lines have in common.
    struct Track {
        int& Level;
        int LevelCount;
        int Price;

        bool HasNextLevel() const { return Level + 1 < LevelCount; }
    };

    Track TrackOf(UpgradeType line) const;
    std::array<std::string, 3> PercentTexts(UpgradeType line, int level) const;

    LevelData& _level;
    const SystemModel& _model;
    DeckController& _deck;
    IBattleHud& _hud;
    std::optional<UpgradeType> _selectedUpgrade;
    Subscription _closeAtStart; // outlives Dispose: the panel closes at every Start of every battle
};

} // namespace Ember
