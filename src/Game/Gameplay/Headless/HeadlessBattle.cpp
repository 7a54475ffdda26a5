/*
 * Runs whole levels without a window by stepping the rules in a plain loop. Play opens a level,
 * lets an AutoPlayer spend each deployment, fights the wave frame by frame and reads the outcome
 * from the shared level state before it closes the battle. Open, FightWave or Step, and Close take
 * the same path by hand, in that order.
 */
#include "Game/Gameplay/Headless/HeadlessBattle.h"

namespace Ember {

// Members are built in the order in which the header declares them, so Rules has to stay last: it
// is built from the others. A watcher left null is replaced by an empty one that this object owns.
HeadlessBattle::HeadlessBattle(const SystemModel& model, std::uint64_t seed, BattleWatchers watchers)
    : _model(model),
      Random(seed),
      Collection(*this, model),
      Deck(*this, model, Random),
      Level(Scheduler),
      Rules({.Level = Level,
             .Model = model,
             .User = *_user,
             .Collection = Collection,
             .Deck = Deck,
             .Scheduler = Scheduler,
             .Random = Random,
             .Signals = Signals,
             .Logger = _logger,
             .SendStatistics = [this](const ActionEvent& action) { Statistics.push_back(action); },
             .Stage = watchers.Stage ? *watchers.Stage : _emptyStage,
             .Hud = watchers.Hud ? *watchers.Hud : _emptyHud,
             .HealthBars = watchers.HealthBars ? *watchers.HealthBars : _emptyHealthBars,
             .RequestSave = [this] { RequestSave(); }}) {
    Collection.Init();
    Deck.Init();
}

LevelOutcome HeadlessBattle::Play(const LevelConfig& config, PlayerSkill skill) {
    Open(config);
    AutoPlayer player(Rules, _model, skill);
    const LevelState& state = Level.LevelState;
    int frames = 0;
    while (state.IsIn(BattleState::Deploy)) {
        player.Deploy();
        frames += FightWave();
    }

    // Wave counts from 0, so a win at index 9 reports 10 waves. The lower bound of 1 on the
    // maximum health avoids a division by zero.
    const LevelOutcome result{.IsOver = state.IsOver(),
                              .IsWin = state.Win,
                              .WavesWon = state.Wave.Get() + (state.Win ? 1 : 0),
                              .Frames = frames,
                              .Money = state.Money(),
                              .UnitKeys = state.UnitKeys,
                              .HeroKeys = state.HeroKeys,
                              .HealthLeft = state.OurHp / static_cast<float>(std::max(state.OurHpMax, 1))};
    Close();
    return result;
}

void HeadlessBattle::Open(const LevelConfig& config) {
    Rules.Prepare(config);
    Rules.SpawnEnemies();
    Rules.BeginDeployment();
}

void HeadlessBattle::Step() {
    // Due tasks run between the two updates, so LateUpdate already sees what they changed.
    Scheduler.BeginStep();
    Rules.Update();
    Scheduler.RunDue();
    Rules.LateUpdate();
}

int HeadlessBattle::FightWave() {
    Rules.Deployment.OnClickStart();
    int frames = 0;
    for (; frames < WaveFrameLimit && Level.LevelState.IsIn(BattleState::Battle); ++frames)
        Step();
    return frames;
}

} // namespace Ember
