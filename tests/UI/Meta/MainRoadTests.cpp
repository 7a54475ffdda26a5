/*
 * Plays the game by taps from a first battle to the home screen and on into the next battle, and
 * checks the result in the live player, on the screen and in the save after a restart. The
 * MainRoad fixture swaps the first battle's level for an easy one; its tests call Start and
 * WinBattle, then wait for the meta scene before they tap there. The free helpers take any
 * UserData, so one reading serves both the running game and the save read back. The last test wins
 * no battle: it starts with the levels already completed.
 */
#include "App/Composition/BattleServices.h"
#include "Core/Flow/StartLevelController.h"
#include "Core/User/UserData.h"
#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Support/GameDriver.h"
#include "Support/ShippedContent.h"
#include "UI/GUI/Meta/MetaBottomPanelController.h"
#include "UI/Meta/MetaWindowsFixture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;

/// The real game, whose first battle is against one archer, so that rolled units win it.
class MainRoad : public testing::Test {
protected:
    MainRoad() {
        LevelFile easy{{.Waves = {{.Units = {{"archer", 12, 1, 1}}}}}};
        // Must come before the lambdas below, which capture copies of the level and would
        // otherwise hold one without Init. They copy because this local is gone once the
        // constructor returns.
        easy.LevelConfig.Init();
        game.Options.BeforeStart = [this, easy](GameInstaller& installer) {
            _staging = installer.View.SceneFlow.OnBeforeShow.Subscribe([this, easy](Scene scene) {
                // The scene is tested first, so a meta scene shown earlier does not use up the
                // flag. The first core scene gets true and clears it; later ones get false and
                // keep the player's own level. The flag belongs to the fixture, so a restart of
                // the game does not bring the easy level back.
                if (scene == Scene::Core && std::exchange(_firstBattle, false))
                    game.User().LevelData = std::make_shared<LevelFile>(easy);
            });
        };
    }

    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    /// Rolls a few units, starts the fight and waits for the result.
    void WinBattle() {
        game.WaitForScene(Scene::Core);
        // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void.
        ASSERT_TRUE(game.RunUntil([this] { return game->Battle->Rules.Deployment.InDeploymentStage(); }, 60));
        game.Run(1);
        for (int roll = 0; roll < 3; ++roll) {
            game.Tap("RollButton");
            game.Run(0.3f);
        }
        game.Tap("StartButton");
        game.WaitFor("ContinueButton", 120);
        game.Run(1.5f);
        game.Tap("ContinueButton");
    }

    GameDriver game;

private:
    // Declared after the game and so destroyed before it, while the scene flow it subscribed to
    // still exists.
    Subscription _staging;
    bool _firstBattle = true;
};

std::int64_t Gold(const UserData& user) {
    return user.UserCurrencyData.GetValue(CurrencyType::Soft);
}

TEST_F(MainRoad, AWonBattleLeadsHomeAndPlayOpensTheNextLevel) {
    game.Start();
    WinBattle();
    game.WaitForScene(Scene::Meta);
    EXPECT_EQ(game.User().MaxCompletedLevel, 1);
    EXPECT_TRUE(game.IsShown("MetaBottomPanel"));
    EXPECT_EQ(game->View.Views.Get<MetaBottomPanelController>(UiPanel::MetaBottomPanel)->ActiveTab().Get(),
              MetaTabs::Home);

    game.Run(1);
    game.Tap("PlayPlace/StartButton");
    game.WaitForScene(Scene::Core);
    // Levels are counted from zero here: with one level completed, "1" is the second.
    EXPECT_EQ(game->Core.Levels.LoadedLevel(), "1");
    EXPECT_TRUE(game.RunUntil([this] { return game->Battle->Rules.Deployment.InDeploymentStage(); }, 60));
}

TEST_F(MainRoad, TheClaimedRewardTheLanguageAndTheSoundOutlastARestart) {
    game.Start();
    WinBattle();
    game.WaitForScene(Scene::Meta);
    game.Run(1);

    // Read after the battle, so the checks below measure the reward alone, whatever the battle
    // paid.
    const std::int64_t gold = Gold(game.User());
    game.Tap("LevelMark/RewardPopup");
    game.Run(0.5f);
    EXPECT_EQ(Gold(game.User()), gold + 50);
    game.Tap("CollectButton");
    game.Run(1.5f);
    game.Tap("LevelMark/RewardPopup"); // collected: a second tap pays nothing
    game.Run(0.5f);
    EXPECT_EQ(Gold(game.User()), gold + 50);
    EXPECT_TRUE(game.IsShown("LevelMark/ChestOpen"));

    game.Tap("SettingsButton");
    game.Run(0.5f);
    game.Tap("SoundButton");
    game.Tap("LanguagesButton");
    game.Tap("Language_ja");
    game.Run(0.5f);
    EXPECT_FALSE(game.IsShown("Language_en"));
    // Read behind the settings panel and before any restart: the home screen's labels must follow
    // the choice at once.
    EXPECT_EQ(game.Text("StartText"), "プレイ");
    EXPECT_EQ(game.Text("ShopTab/EnabledState/Label"), "ショップ");
    game.Tap("CloseSettingsButton");

    game.Restart();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    const std::unique_ptr<UserData> saved = game.ReadSave();
    EXPECT_FALSE(saved->IsActiveSFX);
    EXPECT_EQ(saved->CurrentLanguage(), "ja");
    // Exactly one entry, for level 0: the second tap on the mark must not have recorded a second
    // claim.
    EXPECT_THAT(saved->GameData.RewardsData.ClaimedLevelRewards, testing::ElementsAre(0));
    EXPECT_EQ(Gold(*saved), gold + 50);
    EXPECT_EQ(game.Text("StartText"), "プレイ");
    EXPECT_TRUE(game.IsShown("LevelMark/ChestOpen"));
    game.Tap("SettingsButton");
    game.Run(0.5f);
    // Only the sound was tapped; the music still being on shows that the two switches are stored
    // apart.
    EXPECT_TRUE(game.IsShown("SoundButton/Off"));
    EXPECT_TRUE(game.IsShown("MusicButton/On"));
    game.Tap("CloseSettingsButton");

    game.Tap("PlayPlace/StartButton");
    game.WaitForScene(Scene::Core);
    EXPECT_EQ(game->Core.Levels.LoadedLevel(), "1");
}

int Shards(const UserData& user) {
    return MetaWindowsFixture::Shards(user);
}

// Keeps the deck's order, which the visit test relies on when it takes the last id as the card to
// remove.
std::vector<std::string> DeckIds(const UserData& user) {
    std::vector<std::string> ids;
    ids.reserve(user.GameData.Deck.Units.size());
    for (const UserDeckCardData& card : user.GameData.Deck.Units)
        ids.push_back(card.UnitId);
    return ids;
}

// Searches the unit cards, not the heroes, and gives null for an id the player does not hold. The
// pointer leads into the user's own collection, so look the card up again after a change instead
// of keeping it.
const UserCardData* CardIn(const UserData& user, std::string_view id) {
    const auto found = std::ranges::find(user.GameData.Collection.Units, id, &UserCardData::UnitId);
    return found == user.GameData.Collection.Units.end() ? nullptr : &*found;
}

TEST_F(MainRoad, AWholeVisitHomeThroughTapsIsSavedAcrossARestart) {
    game.Options.EditNewPlayer = [](UserData& user) {
        // Eleven keys pay for one chest and then ten, which is why none may be left after both
        // purchases.
        user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Unit_Keys).SetValue(11);
        user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft).SetValue(2000);
    };
    game.Start();
    WinBattle();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    game.Tap("LevelMark/RewardPopup");
    game.Run(0.5f);
    game.Tap("CollectButton");
    game.Run(1.5f);
    // Taken once the reward is in, so that a lower figure later can only come from spending.
    const std::int64_t goldAfterReward = Gold(game.User());

    // One chest, then ten, from the shop tab.
    const int shardsBefore = Shards(game.User());
    game.Tap("ShopTab");
    game.Run(1);
    game.Tap("UnitX1");
    game.Run(1);
    game.Tap("OpenButton");
    game.Run(3);
    const int one = Shards(game.User()) - shardsBefore;
    EXPECT_GT(one, 0);
    game.Tap("CloseButton");
    game.Run(1);
    game.Tap("UnitX10");
    game.Run(1);
    game.Tap("OpenButton");
    game.Run(4);
    // The gain of the ten chests alone, which must beat the single one. With 5 shards before, 8
    // after the first chest and 40 at the end, one is 3 and this is 40 - 5 - 3 = 32.
    EXPECT_GT(Shards(game.User()) - shardsBefore - one, one);
    game.Tap("CloseButton");
    game.Run(1);
    EXPECT_EQ(game.User().UserCurrencyData.GetValue(CurrencyType::Unit_Keys), 0);

    // Upgrade a deck card with the shards the chests gave, then take a card out of the deck.
    game.Tap("CollectionTab");
    game.Run(1);
    std::string upgraded;
    // Takes the first card in deck order with at least two shards, since the test does not assume
    // which cards the chests feed. Once an id is found, the empty check keeps later cards from
    // replacing it.
    for (const std::string& id : DeckIds(game.User()))
        if (const UserCardData* card = CardIn(game.User(), id); card && card->ShardsCount >= 2 && upgraded.empty())
            upgraded = id;
    ASSERT_FALSE(upgraded.empty()) << "the chests gave the deck nothing to upgrade";
    game.Tap("Deck/Card_" + upgraded);
    game.Run(0.3f);
    game.Tap("DeckMiniPopup/UpgradeButton");
    game.Run(0.3f);
    game.Tap("BigPopup/UpgradeButton");
    game.Run(1);
    EXPECT_EQ(CardIn(game.User(), upgraded)->Level, 2);
    EXPECT_LT(Gold(game.User()), goldAfterReward);
    game.Tap("BigPopup/CloseButton");
    game.Run(0.5f);

    const std::vector<std::string> deck = DeckIds(game.User());
    // Refers into the local copy of the deck, so it stays valid when the game's deck shrinks and
    // after the restart. It may be the card just upgraded; that does no harm, as the level is
    // later read from the collection.
    const std::string& removed = deck.back();
    game.Tap("Deck/Card_" + removed);
    game.Run(0.3f);
    game.Tap("DeckMiniPopup/ChooseButton");
    game.Run(0.5f);
    EXPECT_EQ(DeckIds(game.User()).size(), deck.size() - 1);

    // Language and sound, from the settings over the collection.
    game.Tap("SettingsButton");
    game.Run(0.5f);
    game.Tap("MusicButton");
    game.Tap("LanguagesButton");
    game.Tap("Language_pt");
    game.Run(0.5f);
    game.Tap("CloseSettingsButton");
    game.Run(0.5f);
    game.Tap("HomeTab");
    game.Run(1);

    // Taken after the last change and before the restart, so the save has to match the purse and
    // the shards exactly, with the upgrade's cost included.
    const std::int64_t gold = Gold(game.User());
    const int shards = Shards(game.User());
    game.Restart();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    const std::unique_ptr<UserData> saved = game.ReadSave();
    EXPECT_EQ(saved->CurrentLanguage(), "pt");
    EXPECT_FALSE(saved->IsActiveMusic);
    EXPECT_TRUE(saved->IsActiveSFX);
    EXPECT_THAT(saved->GameData.RewardsData.ClaimedLevelRewards, testing::ElementsAre(0));
    EXPECT_EQ(Gold(*saved), gold);
    EXPECT_EQ(Shards(*saved), shards);
    EXPECT_EQ(saved->UserCurrencyData.GetValue(CurrencyType::Unit_Keys), 0);
    EXPECT_EQ(CardIn(*saved, upgraded)->Level, 2);
    EXPECT_EQ(DeckIds(*saved).size(), deck.size() - 1);
    EXPECT_THAT(DeckIds(*saved), testing::Not(testing::Contains(removed)));
    EXPECT_EQ(game.Text("StartText"), "Jogar");
    EXPECT_TRUE(game.IsShown("LevelMark/ChestOpen"));
}

// Stands outside the fixture, as no first battle is to be replaced, and therefore checks the
// errors itself.
TEST(MainRoadEnd, PlayWithEveryLevelWonBringsBackTheLastLevel) {
    GameDriver game({.CompletedLevels = ShippedContent::LevelCount});
    game.Start();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    game.Tap("PlayPlace/StartButton");
    game.WaitForScene(Scene::Core);
    ASSERT_TRUE(game.RunUntil([&game] { return game->Battle->Rules.Deployment.InDeploymentStage(); }, 60));
    EXPECT_EQ(game->Core.Levels.LoadedLevel(), "9");
    const ShippedContent content(game.Content.Folder());
    // The name alone would not prove which level is being fought, so the battle's wave count is
    // compared with that of the last shipped level.
    EXPECT_EQ(game->Battle->Level.LevelConfig.Waves.size(), content.Levels.back().Waves.size());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

} // namespace
} // namespace Ember
