#pragma once

#include "Core/Model/MetaConfigs.h"
#include "Core/Model/StatName.h"
#include "Core/Statistic/ActionEvent.h"
#include "Core/User/UserCurrencyData.h"
#include "Game/Meta/INotifiableController.h"

#include <array>
#include <functional>

namespace Ember {

class IUserController;
class RewardController;
class UserData;
struct SystemModel;
struct UpgradesData;

/// The hero's stat upgrades, bought with gold in ranks. Within a rank each purchase of a stat costs the same and adds
/// the same; once every stat has been bought the rank's number of times, the next rank begins and its bonus joins the
/// hero's base stats.
class UpgradesController final : public INotifiableController {
public:
    using ActionSink = std::function<void(const ActionEvent&)>;

    /// The player state must be loaded: the controller keeps the records that it finds there.
    UpgradesController(IUserController& users, const SystemModel& model, ActionSink sendAction,
                       RewardController& rewards);

    /// The stats that can be bought, in the order of the window.
    static constexpr std::array<StatName, 3> Stats{StatName::MaxHealth, StatName::Damage, StatName::Protection};

    MetaTabs Tab() const override { return MetaTabs::Upgrades; }
    bool NeedShowNotification() const override { return EnoughMoney(); }

    /// One purchase; the caller has checked that it is possible, and saves afterwards. Gives the value added.
    std::int64_t IncreaseStatLevel(StatName stat);
    /// Moves on to the next rank.
    void IncreaseLevel();

    bool HasUpgrades() const { return CurrentUpgradeModel() != nullptr; }
    bool EnoughMoney() const;
    /// The stat has been bought as often as this rank allows.
    bool IsMaxLevelIncreased(StatName stat) const;
    bool AllStatsUpgraded() const;
    float GetStatValue(StatName stat) const;
    /// One more than the purchases of the stat in this rank; 0 for a stat that cannot be bought.
    int GetStatLevel(StatName stat) const;
    OrderedMap<StatName, float> GetStats() const;

    std::string GetCurrentRank() const;
    std::string GetOldRank() const;

    /// The purchase row and the bonus row of the current rank, or null past the last.
    const UpgradeModel* CurrentUpgradeModel() const { return _currentUpgrade; }
    const UpgradeRankModel* CurrentRankModel() const { return _currentRank; }

    void MoneyChanged(CurrencyType type, std::int64_t oldValue, std::int64_t newValue);
    void Dispose() {}

    /// After each rank-up.
    Event<> CurrentLevelChanged;

private:
    void SelectRows();
    void SendStat(std::string label, StatName stat);
    static std::string RankText(int rank);

    UserData& _user;
    UpgradesData& _data;
    const UpgradesModel& _model;
    ActionSink _sendAction;
    RewardController& _rewards;
    const UpgradeModel* _currentUpgrade = nullptr;
    const UpgradeRankModel* _currentRank = nullptr;
};

} // namespace Ember
