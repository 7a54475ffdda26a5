#pragma once

#include "Core/Model/BattleConfigs.h"
#include "Core/Model/UnitKinds.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Observable.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <cstdint>
#include <set>
#include <string>

namespace Ember {

/// The upgrades bought in this battle, each an index into its line's rows.
struct UpgradeState {
    int MeleeLevel = 0;
    int RangedLevel = 0;
    int MagicLevel = 0;
    int GachaLevel = 0;

    int& LevelOf(UpgradeType line);
    int LevelOf(UpgradeType line) const { return UpgradeState(*this).LevelOf(line); }
};

/// The currency that rolls and upgrades are paid with.
struct BattleGachaState {
    bool TrySpend(int amount);
    void Add(int amount) { Currency.Set(Currency.Get() + amount); }

    Observable<int> Currency{0};
};

/// How far the battle has come, and what it has won so far.
class LevelState {
public:
    bool IsIn(BattleState phase) const { return CurrentBattleState.Get() == phase; }
    bool IsOver() const { return Win || Lose; }
    bool MechanicIsOpen(MechanicType type) const { return ActiveMechanics.contains(type); }

    /// Gold won in this battle.
    int Money() const { return _money; }
    void SetMoney(int value);

    /// Back to the first deployment of a battle.
    void Dispose();

    bool Lose = false;
    bool Win = false;
    Notifier<BattleState> CurrentBattleState{BattleState::Deploy};
    Notifier<int> Wave{0};
    Event<std::int64_t, std::int64_t> MoneyAmountChanged; // old and new
    Ember::UpgradeState UpgradeState;
    std::set<MechanicType> ActiveMechanics;
    int UnitKeys = 0;
    int HeroKeys = 0;

    // Each team's health, now and as the wave started.
    float EnemyHp = 0.0f;
    float OurHp = 0.0f;
    int EnemyHpMax = 0;
    int OurHpMax = 0;

    // For the statistics.
    std::string Guid;
    std::string UnitsStataString;
    int TotalOurDamage = 0;
    int TotalEnemyDamage = 0;
    int UnitSummonCount = 0;
    int HeroSummonCount = 0;
    int MergeCount = 0;

    // Experience, which only the older run mode gains.
    std::int64_t Exp = 0;
    int CurrentLevel = 1;
    int LastRewardedLevel = 1;
    int MoneyBattleReward = 0;
    int ExpBattleReward = 0;

private:
    int _money = 0;
};

} // namespace Ember
