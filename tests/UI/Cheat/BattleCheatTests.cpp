/*
 * Drives the battle options of the cheat menu against a staged battle and checks what they do to
 * the money, the field, the wave state and the result window. The fixture stages three waves and
 * opens the menu in its constructor, so a test only presses or sets an option by name and reads
 * the outcome through short accessors. A unit option needs a game step before its group is
 * counted, while money and battle state are read straight after the press. Teardown demands an
 * empty error log, so a cheat that works but logs an error still fails.
 */
#include "Core/Model/Unused/RunModeModels.h"
#include "Core/Rewards/Rewards.h"
#include "Game/Scene/CoreSceneBehaviour.h"
#include "Support/StagedBattle.h"
#include "UI/Cheat/CheatSupport.h"
#include "UI/GUI/Core/CoreCompletedWindow.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

const WaveConfig Archers{.Units = {{"archer", 2, 1, 1}}};

// The copied wave carries no reward, so one has to be emplaced before anything can be added
// through it.
WaveConfig Rewarded(int gold, int unitKeys, int heroKeys) {
    WaveConfig wave = Archers;
    wave.Reward.emplace();
    wave.Reward->Add<GoldReward>(gold);
    wave.Reward->Add<UnitKeysReward>(unitKeys);
    wave.Reward->Add<HeroKeysReward>(heroKeys);
    return wave;
}

struct BattleCheats : testing::Test {
    // The member game is constructed before this body runs although it is declared further down,
    // so the menu can be opened here.
    BattleCheats() { OpenMenu(game); }
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    DebugConsole& Console() const { return ConsoleOf(game); }
    LevelState& State() const { return game.Level().LevelState; }
    std::size_t Groups() const { return game.Rules().Deployment.GroupsToZones().size(); }
    // Null until the window exists, which lets a test poll for it. The pointer leads into the
    // window's own argument, so it must not be kept longer than the window.
    const BattleResult* Result() const {
        auto* window = game->View.Views.Get<CoreCompletedWindow>(Window::CoreCompletedWindow);
        return window ? &window->Argument : nullptr;
    }

    // Wave 0 pays 10 gold and 1 unit key, wave 1 pays nothing, and wave 2 pays 60 gold, 2 unit
    // keys and 1 hero key. The sums expected below follow from these numbers.
    StagedBattle game{{Rewarded(10, 1, 0), Archers, Rewarded(60, 2, 1)},
                      {.EditSettings = MakeDeveloperBuild, .BlankHome = true}};
};

TEST_F(BattleCheats, TheMenuOffersTheBattlesOptionsAndEveryUnitAndHero) {
    EXPECT_THAT(OptionNames(Console()),
                IsSupersetOf({"Fight Speed", "Gacha Coin Amount", "swordsman", "archer", "warden", "ranger"}));
    EXPECT_EQ(Console().Get("warden").Category, "_06_Heroes");
}

TEST_F(BattleCheats, FightSpeedRefusesThePauseAndNegativeSpeeds) {
    // A valid speed goes in first, so that the refused 0 and -1 are seen to leave 2 in place and
    // not merely some default.
    Console().SetValue("Fight Speed", 2.0f);
    Console().SetValue("Fight Speed", 0.0f);
    Console().SetValue("Fight Speed", -1.0f);
    EXPECT_EQ(game.Level().TimeConfig.TimeMultiplier(), 2.0f);
    EXPECT_EQ(ValueOf<float>(Console(), "Fight Speed"), 2.0f);
}

TEST_F(BattleCheats, GoldSetsTheBattlesMoneyAndKeysLeaveTheBalances) {
    const std::int64_t keys = game.User().UserCurrencyData.GetValue(CurrencyType::Unit_Keys);
    Console().SetValue("Gold Amount", 345);
    Console().SetValue("Unit Keys Amount", 9);
    Console().SetValue("Gacha Coin Amount", 700);
    // In a battle the entry replaces the money: 345 entered is 345 held. On the home screen the
    // same option adds to the balance instead.
    EXPECT_EQ(State().Money(), 345);
    EXPECT_EQ(ValueOf<int>(Console(), "Gold Amount"), 345);
    EXPECT_EQ(game.User().UserCurrencyData.GetValue(CurrencyType::Unit_Keys), keys);
    EXPECT_EQ(game.Level().BattleGachaState.Currency.Get(), 700);
}

TEST_F(BattleCheats, TheRunModesGoldAndSkillHelpersActOnTheBattle) {
    CheatController& cheats = *game->Cheats->Controller;
    cheats.AddGold(40);
    EXPECT_EQ(State().Money(), 40);
    EXPECT_FALSE(Console().IsVisible());

    const CardModel card{.Id = "fireball"};
    cheats.RemoveSkill(card);
    // The list is asked for the address of this very card, so an equal copy would not be found.
    EXPECT_TRUE(game.Level().CardsManager.CardsNeedRemove.Contains(&card));
    EXPECT_THAT(OptionNames(Console()), testing::Contains("swordsman"));
}

TEST_F(BattleCheats, AUnitOptionPutsALevelOneUnitOnAFreeZoneUntilTheFieldIsFull) {
    Console().Press("swordsman");
    game.Step();
    // Stops the test on an empty map, where reading the first entry below would be undefined.
    ASSERT_EQ(Groups(), 1u);
    const GroupPtr group = game.Rules().Deployment.GroupsToZones().begin()->second.Group;
    EXPECT_EQ(group->UnitId, "swordsman");
    EXPECT_EQ(group->MergeLevel, 1);

    // Ends when no active zone is empty, so it relies on each press and step filling a zone. The
    // number of zones is not written down here and may change freely.
    while (game.Rules().PlayerField.TryGetEmptyActiveZone()) {
        Console().Press("archer");
        game.Step();
    }
    const std::size_t full = Groups();
    Console().Press("archer");
    game.Step();
    EXPECT_EQ(Groups(), full);
}

TEST_F(BattleCheats, AHeroWithoutRecipeOrCardIsRefusedWithAWarning) {
    // Called directly with an id that has neither recipe nor card. The refusal has to stay a
    // warning, because an error would fail the teardown.
    game->Cheats->Actions.SpawnHero("nobody");
    EXPECT_TRUE(game.Logs.Contains("The hero nobody has no recipe or no card"));
    EXPECT_EQ(Groups(), 0u);
}

TEST_F(BattleCheats, WinWaveGivesTheRoundRewardOnceAndEndsTheBattleInTheLastWave) {
    Console().Press("Win Wave");
    EXPECT_TRUE(State().IsIn(BattleState::RoundReward));
    EXPECT_FALSE(Console().IsVisible());
    // The second press comes while the state is already RoundReward and must not pay again: the
    // money stays at wave 0's 10.
    Console().Press("Win Wave");
    EXPECT_EQ(State().Money(), 10);
    EXPECT_EQ(State().UnitKeys, 1);

    // Jumps to the last of the three waves, index 2, and back into the Battle state. Its 60 gold
    // on top of the 10 already held gives the 70 expected below.
    State().Wave.Set(2);
    State().CurrentBattleState.Set(BattleState::Battle);
    Console().Press("Win Wave");
    EXPECT_TRUE(State().Win);
    EXPECT_TRUE(State().IsIn(BattleState::Win));
    EXPECT_EQ(State().Money(), 70);
    EXPECT_EQ(State().HeroKeys, 1);
    ASSERT_TRUE(game.RunUntil([this] { return Result() != nullptr; }, 5.0f));
    EXPECT_TRUE(Result()->Win);
    EXPECT_FALSE(Result()->Leave);

    // The battle is over: the battle's cheats are spent.
    Console().Press("Win Wave");
    Console().Press("swordsman");
    EXPECT_EQ(State().Money(), 70);
}

// A wave won before its Start brings back the field as it stands, and not the one that the save still holds of the
// battle before.
TEST_F(BattleCheats, AWaveWonDuringTheDeploymentBringsBackTheFieldAsItStands) {
    // The save is given a swordsman from an earlier battle. The empty field after the first win
    // shows that he was not brought back.
    game.User().GameData.UserDeploymentData.DeployedUnits = {{"swordsman", 2, 1, 3, 40.0f}};
    const auto winWave = [this](int next) {
        Console().Press("Win Wave");
        // Both conditions are needed: the battle is already in Deploy before the press, so the
        // state alone would be met at once. A failed ASSERT leaves only this lambda, and the test
        // body goes on.
        ASSERT_TRUE(game.RunUntil([&] { return State().Wave.Get() == next && State().IsIn(BattleState::Deploy); }));
        game.Run(0.5f);
    };
    winWave(1);
    EXPECT_EQ(Groups(), 0u);

    // The field now holds one archer, and the checks after the next win look for him on zone 3
    // with merge level 2.
    game.Put({"archer", 3, 1, 2});
    winWave(2);
    ASSERT_EQ(Groups(), 1u);
    ASSERT_NE(game.On(3), nullptr);
    EXPECT_EQ(game.On(3)->UnitId, "archer");
    EXPECT_EQ(game.On(3)->MergeLevel, 2);
}

TEST_F(BattleCheats, WinAndLosePauseTheBattleAndShowTheResultASecondLater) {
    for (const bool win : {true, false}) {
        // Each outcome ends its battle for good, so each gets a battle of its own beside the
        // fixture's.
        StagedBattle battle{{Archers}, {.EditSettings = MakeDeveloperBuild, .BlankHome = true}};
        OpenMenu(battle).Press(win ? "Win" : "Lose");
        auto* scene = battle->View.SceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
        EXPECT_TRUE(scene->IsPause());
        // The two runs bracket the delay: nothing at 0.8 seconds, the window at 1.1. The wait has
        // to go on although the scene is paused.
        battle.Run(0.8f);
        EXPECT_FALSE(battle->View.Views.IsShowing(Window::CoreCompletedWindow));
        battle.Run(0.3f);
        ASSERT_TRUE(battle->View.Views.IsShowing(Window::CoreCompletedWindow));
        const auto& result = battle->View.Views.Get<CoreCompletedWindow>(Window::CoreCompletedWindow)->Argument;
        EXPECT_EQ(result.Win, win);
        // Leave is set for a battle ended by Win or Lose, unlike one won through its last wave,
        // where it stays false.
        EXPECT_TRUE(result.Leave);
        ConsoleOf(battle).Press("swordsman");
        battle.Step();
        EXPECT_TRUE(battle.Rules().Deployment.GroupsToZones().empty());
        EXPECT_THAT(battle.Errors(), IsEmpty());
    }
}

} // namespace
} // namespace Ember
