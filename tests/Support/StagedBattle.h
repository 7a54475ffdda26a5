#pragma once

#include "App/Composition/BattleServices.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Support/GameDriver.h"

namespace Ember {

/// The real game in the first deployment of a battle against the given waves, with groups put where a test wants them.
class StagedBattle : public GameDriver {
public:
    explicit StagedBattle(std::vector<WaveConfig> waves, DriverOptions options = {}) : GameDriver(std::move(options)) {
        LevelFile level{{.Waves = std::move(waves)}};
        for (int index = 0; WaveConfig & wave : level.LevelConfig.Waves)
            wave.Index = index++;
        level.LevelConfig.Init();
        Options.BeforeStart = [this, level](GameInstaller& game) {
            _staging = game.View.SceneFlow.OnBeforeShow.Subscribe(
                [this, level](Scene) { User().LevelData = std::make_shared<LevelFile>(level); });
        };
        Start();
        WaitForDeployment();
    }

    BattleServices& Services() const { return *Game().Battle; }
    Battle& Rules() const { return Services().Rules; }
    LevelData& Level() const { return Services().Level; }

    /// Null for a free zone.
    GroupPtr On(int zone) const { return Rules().Deployment.TryGetGroupOnZone(zone); }
    Vec2 Zone(int zone) const { return PointOf(Rules().PlayerField.GetZoneById(zone).SpawnPosition); }

    GroupPtr Put(const UnitWaveConfig& group) {
        Level().EventsManager.DeploymentRequested.Raise({group.Name, group.Level, group.MergeLevel, group.ZoneIndex});
        Step();
        return On(group.ZoneIndex);
    }

    void PutHero(const UnitWaveConfig& hero) {
        const int landing = Rules().PlayerField.TryGetEmptyActiveZone().value();
        Rules().Deployment.TryDeployHero(hero.Name, hero.Level, {});
        Level().EventsManager.DeploymentGroupMoved.Raise(On(landing), hero.ZoneIndex);
        Step();
    }

    void StartWave() { Rules().Deployment.OnClickStart(); }

    /// Wins the first deployment's wave with one strong group; false when the result window never came.
    [[nodiscard]] bool WinFirstWave() {
        Put({"swordsman", 2, 1, 3});
        StartWave();
        return RunUntil([this] { return IsShown("ContinueButton"); }, 120.0f);
    }

    /// Until the camera has come to rest and the panels take input.
    void WaitForDeployment() {
        if (!RunUntil([this] { return Rules().Deployment.InDeploymentStage(); }, 120.0f))
            throw std::runtime_error("No deployment began");
        Run(1.0f);
    }

private:
    Subscription _staging;
};

} // namespace Ember
