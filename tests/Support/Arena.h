#pragma once

#include "Game/Gameplay/Headless/HeadlessBattle.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Support/BattleModel.h"

#include <gtest/gtest.h>

namespace Ember {

/// A battle on the small configuration, in which a test places units wherever it likes.
class Arena : public testing::Test {
protected:
    explicit Arena(BattleWatchers watchers = {}) : Game(Model, 1, watchers) {
        _effects = Level.VFXManager.VFX.Subscribe([this](const VfxData& effect) { Effects.push_back(effect); });
    }

    /// Three waves without enemies.
    void SetUp() override { Game.Open(MakeLevel({{}, {}, {}})); }

    void Reopen(std::vector<WaveConfig> waves = {{}, {}, {}}) {
        Game.Close();
        Game.Open(MakeLevel(std::move(waves)));
        Effects.clear();
    }

    Unit& Put(UnitTeam team, const std::string& id, float x, float z) {
        _held.push_back(
            Rules.Groups.CreateGroup(Model.UnitsConfigs.Configs.At(id), team, 1, 1, {x, 0.0f, z})->Units[0]);
        return *_held.back();
    }
    Unit& Ours(const std::string& id, float x, float z) { return Put(UnitTeam::Player, id, x, z); }
    Unit& Theirs(const std::string& id, float x, float z) { return Put(UnitTeam::Enemy, id, x, z); }
    /// The row that the unit's next groups are made from.
    IUnitStats& StatsOf(const std::string& id) { return Model.UnitsConfigs.Configs.At(id).LevelConfigs.At(1); }

    /// Through a request, as a roll does it.
    GroupPtr Deploy(const std::string& id, int zoneId, int mergeLevel = 1) {
        Events.DeploymentRequested.Raise({id, 1, mergeLevel, zoneId});
        return Rules.Deployment.TryGetGroupOnZone(zoneId);
    }

    void Start() { Rules.Deployment.OnClickStart(); }
    void Run(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * StepsPerSecond))); }
    void RunFrames(int frames) {
        while (frames-- > 0)
            Game.Step();
    }
    void Slay(Unit& unit) { Rules.Attacks.PerformDamage(unit, unit, AttackType::Melee, 1'000'000, {}); }

    static int Lost(const Unit& unit) { return unit.Stats.MaxHealth - unit.Stats.Health; }
    int Currency() const { return Level.BattleGachaState.Currency.Get(); }

    SystemModel Model = MakeBattleModel();
    HeadlessBattle Game;
    Battle& Rules = Game.Rules;
    LevelData& Level = Game.Level;
    LevelState& State = Level.LevelState;
    EventsManager& Events = Level.EventsManager;
    std::vector<VfxData> Effects;

private:
    Subscription _effects;
    std::vector<UnitPtr> _held; // so that a test may look at a unit after its wave
};

} // namespace Ember
