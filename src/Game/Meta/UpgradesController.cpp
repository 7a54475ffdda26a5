/*
 * Keeps the hero's purchase counters and totals, and turns a purchase into a payment, a statistics
 * record and, once the three counters have passed the rank's limit, a rank-up. A table of member
 * pointers maps a stat to its fields, so the same code serves attack, health and defence. The rows
 * of the current rank are cached as pointers and chosen anew with the rank. Purchased totals live
 * apart from the hero's base stats, which change here only through the rank bonuses.
 */
#include "Game/Meta/UpgradesController.h"

#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/Rewards/RewardController.h"
#include "Core/User/IUserController.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Names.h"

#include <fmt/format.h>

namespace Ember {
namespace {

struct StatColumns {
    int UpgradesData::* Counter;
    std::int64_t UpgradesData::* Value;
    int UpgradeModel::* Purchase;
    int UpgradeRankModel::* Bonus;
    const char* Label;
};

// Null marks a stat that cannot be bought. The rows are static, so the pointer stays valid after
// the return.
const StatColumns* ColumnsOf(StatName stat) {
    static constexpr StatColumns damage{&UpgradesData::AttackLevel, &UpgradesData::AttackValue,
                                        &UpgradeModel::AttackValue, &UpgradeRankModel::AttackValue, "atk"};
    static constexpr StatColumns health{&UpgradesData::HpLevel, &UpgradesData::HpValue, &UpgradeModel::HPValue,
                                        &UpgradeRankModel::HPValue, "hp"};
    static constexpr StatColumns protection{&UpgradesData::DefLevel, &UpgradesData::DefValue, &UpgradeModel::DefValue,
                                            &UpgradeRankModel::DefValue, "def"};
    switch (stat) {
    case StatName::Damage:
        return &damage;
    case StatName::MaxHealth:
        return &health;
    case StatName::Protection:
        return &protection;
    default:
        return nullptr;
    }
}

float BaseValue(const StatTable& stats, StatName stat) {
    return stats.Contains(stat) ? stats.Get(stat) : 0.0f;
}

} // namespace

UpgradesController::UpgradesController(IUserController& users, const SystemModel& model, ActionSink sendAction,
                                       RewardController& rewards)
    : _user(users.User()),
      _data(_user.UpgradesData),
      _model(model.UpgradesModel),
      _sendAction(std::move(sendAction)),
      _rewards(rewards) {
    SelectRows();
}

std::int64_t UpgradesController::IncreaseStatLevel(StatName stat) {
    std::int64_t added = 0;
    if (const StatColumns* columns = ColumnsOf(stat); columns && _currentUpgrade) {
        _data.*columns->Counter += 1;
        added = _currentUpgrade->*columns->Purchase;
        _data.*columns->Value += added;
        // Sent after the total has grown, so that the record carries the new value.
        SendStat(columns->Label, stat);
    }
    if (_currentUpgrade) {
        // Paid before the rank check below: a rank-up replaces the current row, and the cost must
        // be that of the rank in which the stat was bought.
        const CurrencyData cost(_currentUpgrade->Cost);
        _rewards.ChangeBalance([&] { _user.UserCurrencyData.SpendMoney(cost, "", 0.0f, RewardSource::NONE); });
    }
    if (AllStatsUpgraded())
        IncreaseLevel();
    return added;
}

void UpgradesController::IncreaseLevel() {
    _data.CurrentLevel += 1;
    // The counters restart at 1, while the purchased totals stay and go on growing in the next
    // rank.
    _data.AttackLevel = _data.HpLevel = _data.DefLevel = 1;
    // Has to follow the new level and precede the bonus, which is read from the row chosen here:
    // reaching rank 3 adds the bonus of rank 3.
    SelectRows();

    StatTable& base = _user.Unit.BaseStatsData;
    if (_currentRank) {
        for (StatName stat : {StatName::Damage, StatName::MaxHealth, StatName::Protection})
            base.Set(stat, BaseValue(base, stat) + static_cast<float>(_currentRank->*ColumnsOf(stat)->Bonus));
    } else {
        // The rank is reached all the same; only its bonus is missing.
        Log::Error("The upgrades have no rank row {}: its bonus is 0", _data.CurrentLevel);
    }
    for (StatName stat : {StatName::Damage, StatName::MaxHealth, StatName::Protection})
        SendStat(ColumnsOf(stat)->Label, stat);
    // Raised once the counters, rows and base stats are those of the new rank, so that listeners
    // can read them back.
    CurrentLevelChanged.Raise();
    _sendAction({.name1 = "stats", .actionType = "up", .name2 = "rank", .str1 = GetCurrentRank()});
}

bool UpgradesController::EnoughMoney() const {
    return _currentUpgrade && _user.UserCurrencyData.EnoughMoney(CurrencyData(_currentUpgrade->Cost));
}

bool UpgradesController::IsMaxLevelIncreased(StatName stat) const {
    const StatColumns* columns = ColumnsOf(stat);
    // The counter restarts at 1, hence the strict comparison: with an Amount of 5, the fifth
    // purchase brings it to 6 and fills the stat. Without a purchase row the answer is false, so
    // no rank-up follows past the last rank.
    return _currentUpgrade && columns && _data.*columns->Counter > _currentUpgrade->Amount;
}

bool UpgradesController::AllStatsUpgraded() const {
    return std::ranges::all_of(Stats, [this](StatName stat) { return IsMaxLevelIncreased(stat); });
}

float UpgradesController::GetStatValue(StatName stat) const {
    const StatColumns* columns = ColumnsOf(stat);
    return columns ? static_cast<float>(_data.*columns->Value) : 0.0f;
}

int UpgradesController::GetStatLevel(StatName stat) const {
    const StatColumns* columns = ColumnsOf(stat);
    return columns ? _data.*columns->Counter : 0;
}

OrderedMap<StatName, float> UpgradesController::GetStats() const {
    OrderedMap<StatName, float> stats;
    for (StatName stat : Stats)
        stats.Set(stat, GetStatValue(stat));
    return stats;
}

std::string UpgradesController::GetCurrentRank() const {
    return RankText(_data.CurrentLevel);
}

std::string UpgradesController::GetOldRank() const {
    return RankText(_data.CurrentLevel - 1);
}

// The amounts passed in are not used; the balance is read afresh through EnoughMoney.
void UpgradesController::MoneyChanged(CurrencyType type, std::int64_t, std::int64_t) {
    if (type == CurrencyType::Soft)
        NotificationStatusChanged.Raise(Tab(), EnoughMoney());
}

// Needed after any change of CurrentLevel. The cached pointers refer to rows owned by the model,
// which must outlive the controller.
void UpgradesController::SelectRows() {
    const int rank = _data.CurrentLevel;
    _currentUpgrade = _model.HasModelForLevel(rank) ? &_model.GetUpgradeModelByIndex(rank) : nullptr;
    _currentRank = _model.HasRankForLevel(rank) ? &_model.GetRankModelByIndex(rank) : nullptr;
}

void UpgradesController::SendStat(std::string label, StatName stat) {
    const ActionEvent action{
        .name1 = "stats",
        .actionType = "up",
        .name2 = std::move(label),
        .int1 = static_cast<int>(BaseValue(_user.Unit.BaseStatsData, stat)),
        // The record's slot is 32 bits wide; a larger total keeps its low bits.
        .int2 = static_cast<int>(static_cast<std::uint32_t>(_data.*ColumnsOf(stat)->Value)),
    };
    _sendAction(action);
}

std::string UpgradesController::RankText(int rank) {
    const std::string title = LocalizationExtensions::Localize("Adventurer_title");
    // At level 1 the old rank is 0 and gives the title alone; rank 2 gives the title followed by
    // 2.
    return rank <= 0 ? title : fmt::format("{} {}", title, rank);
}

} // namespace Ember
