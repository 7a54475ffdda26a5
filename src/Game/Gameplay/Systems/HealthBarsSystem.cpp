/*
 * Sums each team's health every frame and passes the totals, with their share of the maximum, to
 * the bars. The phases steer it: Deploy hides the bars, Battle adds the hero bars and fixes the
 * maxima, RoundReward removes the hero bars. _heroes holds shared pointers, so a fallen hero stays
 * valid for OnLateUpdate until the round ends.
 */
#include "Game/Gameplay/Systems/HealthBarsSystem.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Presenters.h"

#include <algorithm>

namespace Ember {
namespace {

// A team's bar never runs quite empty.
float Fill(float health, int maximum) {
    // With a maximum of 200, health 0 counts as 1 and gives 0.005; a maximum of 0 gives an empty
    // bar instead of a division by zero.
    return maximum > 0 ? std::max(1.0f, health) / static_cast<float>(maximum) : 0.0f;
}

} // namespace

void HealthBarsSystem::Start() {
    _subscriptions +=
        _level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) { OnStateChanged(phase); });
}

void HealthBarsSystem::OnUpdate() {
    CountHealth();
    const LevelState& state = _level.LevelState;
    _bars.UpdateHpValues(static_cast<int>(state.OurHp), static_cast<int>(state.EnemyHp),
                         Fill(state.OurHp, state.OurHpMax), Fill(state.EnemyHp, state.EnemyHpMax));
}

void HealthBarsSystem::OnLateUpdate() {
    for (Hero& hero : _heroes) {
        if (hero.Shown != hero.Unit->Stats.Health) {
            hero.Shown = hero.Unit->Stats.Health;
            _bars.UpdateHeroBar(*hero.Unit);
        }
        _bars.PlaceHeroBar(*hero.Unit);
    }
}

void HealthBarsSystem::Dispose() {
    _subscriptions.Clear();
    OnRoundFinish();
}

void HealthBarsSystem::OnStateChanged(BattleState phase) {
    if (phase == BattleState::Deploy)
        _bars.SetVisible(false);
    else if (phase == BattleState::Battle)
        OnBattleStarted();
    else if (phase == BattleState::RoundReward)
        OnRoundFinish();
}

void HealthBarsSystem::OnBattleStarted() {
    _bars.SetVisible(true);
    for (const UnitPtr& unit : _level.Units) {
        if (unit->Type != UnitType::Hero)
            continue;
        _bars.AddHeroBar(*unit);
        // Shown starts at the present health, so UpdateHeroBar waits for the first change.
        _heroes.push_back({unit, unit->Stats.Health});
    }

    // The maxima are taken from this count, so it must come first: 300 now and 150 later fill half
    // the bar.
    CountHealth();
    LevelState& state = _level.LevelState;
    state.OurHpMax = static_cast<int>(state.OurHp);
    state.EnemyHpMax = static_cast<int>(state.EnemyHp);
    _bars.UpdateHpValues(state.OurHpMax, state.EnemyHpMax, 1.0f, 1.0f);
}

void HealthBarsSystem::OnRoundFinish() {
    // Dispose after a finished round finds the list empty and doesn't remove the bars twice.
    if (!_heroes.empty())
        _bars.RemoveHeroBars();
    _heroes.clear();
}

void HealthBarsSystem::CountHealth() {
    const auto total = [](const std::vector<Unit*>& team) {
        int health = 0;
        for (const Unit* unit : team)
            health += unit->Stats.Health;
        return static_cast<float>(health);
    };
    _level.LevelState.OurHp = total(_level.PlayerUnits);
    _level.LevelState.EnemyHp = total(_level.EnemiesUnits);
}

} // namespace Ember
