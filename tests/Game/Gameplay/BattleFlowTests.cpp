#include "Core/Rewards/Rewards.h"
#include "Support/Arena.h"
#include "Support/LogCapture.h"

namespace Ember {
namespace {

// A HUD whose banner stays up until the test closes it.
struct Screen : IBattleHud, IHealthBars {
    // The callback is stored, not called, and stays set after use. That lets a test press it
    // twice, or press it after its battle has been replaced, and an empty one means that no banner
    // was shown.
    void ShowRoundReward(int, int, const RewardModel*, std::function<void()> onClose) override { Close = onClose; }
    void HideUpgradesPanel() override { ++UpgradesClosed; }
    void UpdateHpValues(int ours, int, float ourFill, float theirFill) override {
        OurHealth = ours;
        Fills = {ourFill, theirFill};
    }
    void AddHeroBar(const Unit&) override { ++HeroBars; }
    void RemoveHeroBars() override { HeroBars = 0; }

    std::function<void()> Close;
    int UpgradesClosed = 0;
    int OurHealth = 0;
    Vec2 Fills{0.0f};
    int HeroBars = 0;
};

// Screen must stay the first base. Bases are built in the order listed and destroyed in reverse,
// so the pointers given to Arena refer to an object that is already built and that outlives it.
class BattleFlow : protected Screen, public Arena {
protected:
    BattleFlow() : Arena({.Hud = this, .HealthBars = this}) {}
};

// Groups fill the zones from 0 upwards, one in each. A count of 0 gives a wave without enemies.
WaveConfig Wave(const std::string& unitId, int groups, int mergeLevel = 1) {
    WaveConfig wave;
    for (int zone = 0; zone < groups; ++zone)
        wave.Units.push_back({unitId, zone, 1, mergeLevel});
    return wave;
}

TEST_F(BattleFlow, AWonWaveIsBookedThenTheBannerLeadsToTheNextDeployment) {
    WaveConfig first = Wave("sword", 2);
    // No such unit exists, so the wave must still be won by slaying the two swords.
    first.Units.push_back({"nobody", 5, 1, 1});
    first.Reward.emplace().Add<GoldReward>(50);
    first.Reward->Add<HeroKeysReward>(2);
    Reopen({first, Wave("bow", 1)});
    Rules.Heroes.SpawnHero("champion");
    Deploy("sword", 7);
    Start();
    EXPECT_EQ(HeroBars, 1);
    // The champion was placed first, so index 1 is the sword. It falls here and must stand in zone
    // 7 again at the next deployment.
    Slay(*Level.PlayerUnits[1]);
    Slay(*Level.EnemiesUnits[0]);
    RunFrames(1);
    // Index 0 is now the other enemy, and with it the wave is won.
    Slay(*Level.EnemiesUnits[0]);

    EXPECT_EQ(State.Money(), 56);
    EXPECT_EQ(State.HeroKeys, 2);
    ASSERT_EQ(Game.Statistics.size(), 1u);
    const ActionEvent& sent = Game.Statistics[0];
    EXPECT_EQ(fmt::format("{} {} {} {} {} {} {}", sent.actionType, sent.int3, sent.int4, sent.int7, sent.int9,
                          sent.str1, sent.str5),
              "win 21 1 100 1 champion_1_1_0/sword_1_1_7 gacha_0/melee_0/range_0/magic_0");
    // The banner is due between 2.4 and 2.6 seconds after the last enemy falls; until then the
    // state is still Battle.
    Run(2.4f);
    EXPECT_TRUE(State.IsIn(BattleState::Battle));
    Run(0.2f);
    EXPECT_TRUE(State.IsIn(BattleState::RoundReward));
    EXPECT_EQ(HeroBars, 0);

    // Closed twice as by a double click. Only one wave may be counted and only one save requested.
    Close();
    Close();
    EXPECT_EQ(State.Wave.Get(), 1);
    EXPECT_EQ(Game.User().GameData.MaxCompletedWaves, 1);
    EXPECT_EQ(Game.SavesRequested, 1) << "the best wave is saved at once";
    EXPECT_EQ(Currency(), 130);
    EXPECT_EQ(Rules.Deployment.GetStataString(), "sword_1_1_7/champion_1_1_0");
    EXPECT_EQ(Level.Units.size(), 3u);
    Start();
    // The champion's 900 health and the restored sword's 100.
    EXPECT_EQ(OurHealth, 1000);
    EXPECT_EQ(Rules.Navigation.AgentCount(), 3u);
    // One for each Start.
    EXPECT_EQ(UpgradesClosed, 2);
}

TEST_F(BattleFlow, AnEnemyThatCannotBeMadeIsLeftOutAndTheNextDeploymentStillBegins) {
    const LogCapture logs;
    WaveConfig second = Wave("bow", 1);
    second.Units.push_back({"sword", 25, 1, 1}); // beyond the field
    second.Units.push_back({"sword", 3, 0, 1});  // no such level
    second.Units.push_back({"sword", 4, 1, 9});  // no such merge level
    second.Heroes.push_back({"champion", 5, 99, 1});
    // The empty first wave is won without a fight, which leads straight to the flawed one.
    Reopen({{}, second});
    Deploy("sword", 0);
    Start();
    Run(2.6f);
    // Calling an empty std::function throws, so the banner must be known to be up before Close is
    // used.
    ASSERT_TRUE(State.IsIn(BattleState::RoundReward));
    Close();

    EXPECT_TRUE(Rules.Deployment.InDeploymentStage());
    EXPECT_EQ(Rules.Enemies.SpawnedEnemies().size(), 1u);
    EXPECT_EQ(Level.EnemiesUnits.size(), 1u);
    // One error for each of the four entries that cannot be made; the bow alone is spawned.
    EXPECT_EQ(logs.Errors().size(), 4u);
}

TEST_F(BattleFlow, TheLastWaveEndsTheBattleWhoeverIsLeft) {
    const struct {
        const char* Ours;
        WaveConfig Enemies;
        bool IsWin;
    } cases[] = {
        {"sword", Wave("sword", 3), false},
        {"sword", Wave("sword", 0), true},               // nobody came
        {"bomber", {.Units = {{"bow", 2, 1, 1}}}, true}, // both sides are gone
    };
    // Equal to the 50 a bomber of the first merge level deals, so one explosion empties both sides
    // at once.
    StatsOf("bow").Health = 50;
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        Reopen({test.Enemies});
        std::vector<bool> ends;
        // The listener is declared after the vector it fills, so it is removed first. Comparing
        // with a vector of one value also catches an end that is raised twice.
        const Subscription listening = Events.BattleEnd.Subscribe([&](bool isWin) { ends.push_back(isWin); });
        Deploy(test.Ours, 2);
        Game.FightWave();
        EXPECT_EQ(ends, std::vector{test.IsWin});
        EXPECT_TRUE(State.IsIn(test.IsWin ? BattleState::Win : BattleState::Loose));
        EXPECT_EQ(Game.Statistics.back().actionType, test.IsWin ? "win" : "loose");
        EXPECT_GT(Fills.x, 0.0f);
        // With no enemies the total behind this fill is zero, and a plain division would give a
        // value that is not finite.
        EXPECT_TRUE(std::isfinite(Fills.y));
    }
    // The last wave goes directly to Win or Loose and shows no banner.
    EXPECT_FALSE(Close);
    EXPECT_EQ(UpgradesClosed, 3);
}

TEST_F(BattleFlow, ABattleLeftInAnyPhaseLeavesNothingForTheNext) {
    // The battle is abandoned before its start, after 200 frames and after 2000, so that it is
    // left at different stages.
    for (const int frames : {0, 200, 2000}) {
        Reopen({Wave("bow", 2), Wave("bow", 1)});
        AutoPlayer(Rules, Model).Deploy();
        if (frames > 0)
            Start();
        RunFrames(frames);

        Reopen({Wave("sword", 1)});
        // This callback belongs to the battle just replaced. Pressing it now must leave the new
        // one at wave 0 with its opening 100 of currency.
        if (Close)
            Close();
        EXPECT_EQ(State.Wave.Get(), 0);
        EXPECT_EQ(State.Money(), 0);
        EXPECT_EQ(Currency(), 100);
        EXPECT_EQ(Level.Units.size(), 1u);
        EXPECT_EQ(Rules.PlayerField.TryGetEmptyActiveZone(), 0);
        EXPECT_TRUE(Level.ProjectilesManager.CharacterProjectiles.empty());
        EXPECT_TRUE(Level.ProjectilesManager.EnemiesProjectiles.empty());
    }
    // Shows that a banner did come up in the course of the loop, without which the late press
    // above would have tested nothing.
    EXPECT_TRUE(Close);
}

LevelConfig RandomLevel(Random& random) {
    std::vector<WaveConfig> waves(2);
    for (WaveConfig& wave : waves) {
        // Zones only rise, so no two groups share one, and the limit leaves zone 19 free for the
        // champion added below.
        for (int zone = random.Range(0, 4); zone < 19; zone += random.Range(1, 9))
            wave.Units.push_back({FixtureFighters()[random.Range(0, 10)], zone, 1, random.Range(1, 3)});
    }
    waves[1].Heroes.push_back({"champion", 19, 1});
    return MakeLevel(waves);
}

SystemModel ModelWithEveryFighter() {
    SystemModel model = MakeBattleModel();
    model.CollectionConfig.DefaultCollection.Units = FixtureFighters();
    return model;
}

TEST(WholeBattle, TheSameSeedGivesTheSameBattle) {
    const SystemModel model = ModelWithEveryFighter();
    const auto record = [&](std::uint64_t seed) {
        HeadlessBattle game(model, seed);
        std::vector<std::pair<std::int64_t, Vec3>> deaths;
        const Subscription recording = game.Level.EventsManager.UnitKilled.Subscribe(
            [&](Unit& unit) { deaths.emplace_back(game.Scheduler.Frame(), unit.Position); });
        // Made anew with a fixed seed in each recording, so every run gets the same level and only
        // the battle's own seed differs.
        Random levels(3);
        game.Play(RandomLevel(levels));
        return deaths;
    };
    const auto deaths = record(5);
    // Two empty records would be equal as well, so a fair number of deaths is required first.
    EXPECT_GT(deaths.size(), 8u);
    EXPECT_EQ(deaths, record(5));
    EXPECT_NE(deaths, record(6));
}

TEST(WholeBattle, RandomOrdersOnRandomLevelsAlwaysComeToAnEnd) {
    const SystemModel model = ModelWithEveryFighter();
    HeadlessBattle game(model, 11);
    EventsManager& events = game.Level.EventsManager;
    const auto giveRandomOrder = [&] {
        const GroupPtr group = game.Rules.Deployment.TryGetGroupOnZone(game.Random.Range(0, 8));
        const int order = game.Random.Range(0, 60);
        // Of the numbers drawn, 0 summons a hero, 1 and 2 buy an upgrade, 3 to 29 roll, 30 to 33
        // sell and the rest move. A roll also takes the place of a sale or move when the zone
        // drawn is empty.
        if (order == 0)
            game.Rules.Heroes.SpawnHero("champion");
        else if (order < 3)
            game.Rules.Upgrades.OnUpgradeClick(static_cast<UpgradesService::UpgradeType>(game.Random.Range(0, 4)));
        else if (order < 30 || !group)
            game.Rules.Gacha.RollGacha();
        else if (order < 34)
            events.OnDeploymentGroupSellClicked.Raise(group);
        else
            events.DeploymentGroupMoved.Raise(group, game.Random.Range(0, 20));
    };

    int wins = 0;
    constexpr int Battles = 30;
    for (int battle = 0; battle < Battles; ++battle) {
        game.Open(RandomLevel(game.Random));
        // Each pass gives 30 orders and fights one wave. The loop goes on only if that wave leads
        // to another deployment.
        while (game.Level.LevelState.IsIn(BattleState::Deploy)) {
            for (int i = 0; i < 30; ++i)
                giveRandomOrder();
            game.FightWave();
        }
        ASSERT_TRUE(game.Level.LevelState.IsOver()) << "battle " << battle;
        wins += game.Level.LevelState.Win;
        game.Close();
    }
    // Both outcomes must occur, or the random orders would be exercising only one way for a battle
    // to end.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, Battles);
}

} // namespace
} // namespace Ember
