#pragma once

#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Services/BaseService.h"

#include <functional>
#include <string>

namespace Ember {

class CorePowerController;
class TimerService;
class UpgradesService;
class UserData;
struct ActionEvent;

/// Decides a wave when one side is gone, books it, and lets the field settle before the next phase. If both sides are
/// gone, the player has won.
class CompleteBattleService : public BaseService {
public:
    struct Dependencies {
        LevelData& Level;
        const UserData& User;
        TimerService& Timers;
        const CorePowerController& Power;
        const UpgradesService& Upgrades;
        std::function<void(const ActionEvent&)> SendStatistics;
    };

    explicit CompleteBattleService(Dependencies use) : _use(std::move(use)) {}

    void Init();
    void Dispose() override;

private:
    void TestForEnd();
    void BookWave(const std::string& outcome);
    void PayWaveReward();
    void EndBattle(bool isWin);

    Dependencies _use;
    bool _battleStarted = false; // a wave is being fought and is not yet decided
};

} // namespace Ember
