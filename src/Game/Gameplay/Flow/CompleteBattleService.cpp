/*
 * Watches for the end of a wave and leads the battle on from there. Each removed unit, and the
 * start itself, triggers a test; once a side is empty the wave is booked, a win is paid, and a
 * timer later sets the next phase. _battleStarted makes sure that a wave is decided once only.
 */
#include "Game/Gameplay/Flow/CompleteBattleService.h"

#include "Core/Statistic/ActionEvent.h"
#include "Core/User/UserData.h"
#include "Game/Gameplay/Deployment/UpgradesService.h"
#include "Game/Gameplay/Flow/CorePowerController.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Services/TimerService.h"

namespace Ember {
namespace {

constexpr float SettleTime = 2.5f;

} // namespace

void CompleteBattleService::Init() {
    _subscriptions += _use.Level.EventsManager.UnitRemoved.Subscribe([this](Unit&) { TestForEnd(); });
    _subscriptions += _use.Level.EventsManager.BattleStarted.Subscribe([this] {
        _battleStarted = true;
        _use.Level.LevelState.Lose = _use.Level.LevelState.Win = false;
        TestForEnd(); // a side may have nobody to lose
    });
}

void CompleteBattleService::Dispose() {
    BaseService::Dispose();
    // Otherwise a unit removed after the next Init, but before its battle starts, could still
    // decide a wave.
    _battleStarted = false;
}

void CompleteBattleService::TestForEnd() {
    LevelData& level = _use.Level;
    const bool isWon = level.EnemiesUnits.empty();
    if (!_battleStarted || level.LevelState.IsOver() || (!isWon && !level.PlayerUnits.empty()))
        return;

    // Cleared before anything else, because units may still be removed while the field settles,
    // and each removal would book and pay the wave again.
    _battleStarted = false;
    BookWave(isWon ? "win" : "loose");
    if (isWon)
        PayWaveReward();

    // A loss ends the battle at any wave. With three waves, a win at index 2 ends it, as 2 + 1
    // reaches 3, while a win at index 1 leads to the round reward.
    if (!isWon || level.LevelState.Wave.Get() + 1 >= level.LevelConfig.WavesCount) {
        _use.Timers.RegisterDelayed(SettleTime, [this, isWon] { EndBattle(isWon); });
    } else {
        // The capture refers to the LevelData object itself, not to the local name, so it remains
        // valid after this method returns.
        _use.Timers.RegisterDelayed(SettleTime,
                                    [&level] { level.LevelState.CurrentBattleState.Set(BattleState::RoundReward); });
    }
}

void CompleteBattleService::BookWave(const std::string& outcome) {
    LevelState& state = _use.Level.LevelState;
    // Damage is the health a side has lost. The remainder is cut to a whole number first: 100 at
    // most and 40.7 left count as 60.
    const int ourDamage = state.EnemyHpMax - static_cast<int>(state.EnemyHp);
    const int enemyDamage = state.OurHpMax - static_cast<int>(state.OurHp);
    state.TotalOurDamage += ourDamage;
    state.TotalEnemyDamage += enemyDamage;

    _use.SendStatistics({.name1 = "wave",
                         .actionType = outcome,
                         .name2 = "finish",
                         .uuid1 = state.Guid,
                         .int1 = _use.User.MaxCompletedLevel,
                         .int2 = _use.User.LevelTryCount,
                         .int3 = _use.Power.EnemyPowerRoundedUp(),
                         .int4 = state.Wave.Get() + 1,
                         .int5 = static_cast<int>(_use.Level.TimeConfig.Stopwatch.ElapsedSeconds()),
                         .int6 = ourDamage,
                         .int7 = enemyDamage,
                         .int8 = state.UnitSummonCount,
                         .int9 = state.HeroSummonCount,
                         .int10 = state.MergeCount,
                         .str1 = state.UnitsStataString,
                         .str5 = _use.Upgrades.GetStataString()});
}

// Pays at once, without waiting for the field to settle. Rewards of other types than these three
// are passed over.
void CompleteBattleService::PayWaveReward() {
    const RewardModel* bundle = _use.Level.WaveReward();
    if (!bundle)
        return;
    LevelState& state = _use.Level.LevelState;
    for (const auto& reward : bundle->rewards) {
        if (reward->Type() == RewardType::gold)
            state.SetMoney(state.Money() + reward->Value());
        else if (reward->Type() == RewardType::Unit_Keys)
            state.UnitKeys += reward->Value();
        else if (reward->Type() == RewardType::Hero_Keys)
            state.HeroKeys += reward->Value();
    }
}

void CompleteBattleService::EndBattle(bool isWin) {
    LevelState& state = _use.Level.LevelState;
    (isWin ? state.Win : state.Lose) = true;
    // The flags are set first, so that whoever reacts to the phase or to BattleEnd can already
    // read the outcome.
    state.CurrentBattleState.Set(isWin ? BattleState::Win : BattleState::Loose);
    _use.Level.EventsManager.BattleEnd.Raise(isWin);
}

} // namespace Ember
