/*
 * Changes the battle's currency, gold and upgrade levels, and takes the state back to a first
 * deployment.
 */
#include "Game/Gameplay/Level/LevelState.h"

#include <stdexcept>
#include <utility>

namespace Ember {

int& UpgradeState::LevelOf(UpgradeType line) {
    switch (line) {
    case UpgradeType::Melee:
        return MeleeLevel;
    case UpgradeType::Ranged:
        return RangedLevel;
    case UpgradeType::Magic:
        return MagicLevel;
    }
    throw std::out_of_range("UpgradeType");
}

bool BattleGachaState::TrySpend(int amount) {
    // A balance equal to the amount is enough: 10 pays for 10 and leaves 0.
    if (Currency.Get() < amount)
        return false;
    Add(-amount);
    return true;
}

void LevelState::SetMoney(int value) {
    // Stored before the event is raised, so a handler that reads Money() gets the new value.
    const int old = std::exchange(_money, value);
    MoneyAmountChanged.Raise(old, value);
}

void LevelState::Dispose() {
    Lose = Win = false;
    Wave.Set(0);
    CurrentBattleState.Set(BattleState::Deploy);
    // Written directly, so this reset does not raise MoneyAmountChanged.
    _money = UnitKeys = HeroKeys = 0;
    UpgradeState = {};
    TotalOurDamage = TotalEnemyDamage = 0;
    UnitSummonCount = HeroSummonCount = MergeCount = 0;
}

} // namespace Ember
