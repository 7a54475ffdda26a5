#include "Game/Gameplay/Flow/RewardServices.h"

#include "Core/User/UserGameData.h"
#include "Engine/Base/Log.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Presenters.h"

#include <algorithm>

namespace Ember {

void RewardService::Init() {
    _subscriptions += _level.EventsManager.UnitKilled.Subscribe([this](Unit& unit) {
        if (unit.Team == UnitTeam::Enemy)
            _level.LevelState.SetMoney(_level.LevelState.Money() + unit.MergeConfig.Reward);
    });
}

void RoundRewardService::Init() {
    _subscriptions.Clear();
    _subscriptions += _level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) {
        if (phase == BattleState::RoundReward)
            ShowBanner();
    });
}

void RoundRewardService::Dispose() {
    BaseService::Dispose();
    _isBannerUp = false;
    _tasks.CancelAll();
}

void RoundRewardService::ShowBanner() {
    _isBannerUp = true;
    _hud.ShowRoundReward(_level.LevelState.Wave.Get(), _gacha.WaveReward, _level.WaveReward(), [this] {
        // A banner that closes twice, or after the battle was left, must not skip a wave.
        if (std::exchange(_isBannerUp, false))
            _tasks.Run(OnCloseRoundReward());
    });
}

Task<> RoundRewardService::OnCloseRoundReward() {
    co_await _hud.HideRoundReward();
    LevelState& state = _level.LevelState;
    state.Wave.Set(state.Wave.Get() + 1);
    // The best wave of the level is the player's to keep, also if the game is ended before the battle is.
    if (state.Wave.Get() > _progress.MaxCompletedWaves) {
        _progress.MaxCompletedWaves = state.Wave.Get();
        _requestSave();
    }
    Log::Info("Change battle state to deploy");
    state.CurrentBattleState.Set(BattleState::Deploy);
}

} // namespace Ember
