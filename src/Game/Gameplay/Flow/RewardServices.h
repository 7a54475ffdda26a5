#pragma once

#include "Engine/Base/Task.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Services/BaseService.h"

#include <functional>

namespace Ember {

class IBattleHud;
struct GachaConfigs;
struct UserGameData;

/// Adds the gold for each enemy killed to what the battle has won.
class RewardService : public BaseService {
public:
    explicit RewardService(LevelData& level) : _level(level) {}

    void Init();

private:
    LevelData& _level;
};

/// Was to follow the waves of a battle; it hears of them and does nothing.
class WaveService : public BaseService {
public:
    explicit WaveService(LevelData& level) : _level(level) {}

    void Init() {}
    void WaveChanged() {}

private:
    [[maybe_unused]] LevelData& _level;
};

/// Shows the banner of a won wave, and begins the next deployment when it is gone.
class RoundRewardService : public BaseService {
public:
    RoundRewardService(LevelData& level, const GachaConfigs& gacha, UserGameData& progress, IBattleHud& hud,
                       std::function<void()> requestSave)
        : _level(level), _gacha(gacha), _progress(progress), _hud(hud), _requestSave(std::move(requestSave)) {}

    void Init();
    void Dispose() override;

private:
    void ShowBanner();
    Task<> OnCloseRoundReward();

    LevelData& _level;
    const GachaConfigs& _gacha;
    UserGameData& _progress;
    IBattleHud& _hud;
    std::function<void()> _requestSave;
    bool _isBannerUp = false;
    TaskScope _tasks;
};

} // namespace Ember
