#pragma once

#include "Core/Game/CollectionController.h"
#include "Core/Game/DeckController.h"
#include "Core/Statistic/ActionEvent.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Base/SignalBus.h"
#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Headless/AutoPlayer.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Presenters.h"

#include <cstdint>
#include <vector>

namespace Ember {

/// Who watches a battle without a window; by default, nobody.
struct BattleWatchers {
    IBattleStage* Stage = nullptr;
    IBattleHud* Hud = nullptr;
    IHealthBars* HealthBars = nullptr;
};

struct LevelOutcome {
    bool IsOver = false; // false if a wave ran into the time limit
    bool IsWin = false;
    int WavesWon = 0;
    int Frames = 0;
    int Money = 0;
    int UnitKeys = 0;
    int HeroKeys = 0;
    float HealthLeft = 0.0f; // the player's share at the end of the last wave

    bool operator==(const LevelOutcome&) const = default;
};

/// The battle rules with all that they need and no window, for tests, benchmarks and balancing. Its player starts with
/// the default collection and deck, and is never saved: the saves that the battle asks for are only counted.
class HeadlessBattle : IUserController {
public:
    static constexpr int WaveFrameLimit = 600 * StepsPerSecond;

    /// The model must outlive the battle.
    HeadlessBattle(const SystemModel& model, std::uint64_t seed, BattleWatchers watchers = {});

    /// Plays a level from the first roll to its end. May be called again for another.
    LevelOutcome Play(const LevelConfig& config, PlayerSkill skill = {});

    // The same by hand.
    void Open(const LevelConfig& config);
    void Step();
    /// Presses Start and steps until the wave is over or the limit is reached. Answers the frames that it took.
    int FightWave();
    void Close() { Rules.Dispose(); }

    UserData& User() const override { return *_user; }

private:
    bool HasUser() const override { return true; }
    Task<> SaveUserData() override {
        ++SavesRequested;
        return {};
    }

    const SystemModel& _model;
    std::unique_ptr<UserData> _user = std::make_unique<UserData>();
    EngineLogger _logger;
    IBattleStage _emptyStage;
    IBattleHud _emptyHud;
    IHealthBars _emptyHealthBars;

public:
    Ember::Scheduler Scheduler;
    Ember::Random Random;
    SignalBus Signals;
    std::vector<ActionEvent> Statistics; // as they would have been sent
    int SavesRequested = 0;
    CollectionController Collection;
    DeckController Deck;
    LevelData Level;
    Battle Rules;
};

} // namespace Ember
