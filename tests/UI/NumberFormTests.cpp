#include "Core/User/UserData.h"
#include "Support/BattleFromHome.h"
#include "UI/GUI/Meta/MetaBottomPanelController.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

// One purchase is dear enough, and adds enough, to need group marks.
constexpr const char* DearUpgrades = R"({
  "Upgrades": [{"Cost": 1500, "AttackValue": 2, "HPValue": 1250, "DefValue": 1, "Amount": 3}],
  "Ranks": [{}, {"AttackValue": 5, "HPValue": 50, "DefValue": 3}]
})";

/// What one screen shows in each language.
struct Shown {
    std::string Node;
    std::string English, Japanese, Portuguese;

    const std::string& In(std::string_view language) const {
        return language == "Portuguese" ? Portuguese : language == "Japanese" ? Japanese : English;
    }
};

// A player with a large purse walks the village, the upgrades, a hero's card and a battle's unit and hero panels:
// every figure carries the marks of the language, and a speed or a range reads alike on the card and in the battle.
TEST(NumberForm, IsOneOnEveryScreenInEveryLanguage) {
    const std::vector<Shown> village{
        {"Gold/Value", "6,185,302", "6,185,302", "6.185.302"},
    };
    const std::vector<Shown> upgrades{
        {"HealthCard/Price", "1,500", "1,500", "1.500"},
        {"HealthCard/BonusText", "+1,250", "+1,250", "+1.250"},
    };
    const std::vector<Shown> heroCard{
        {"BigPopupHero/Health/Value", "4,500", "4,500", "4.500"},
        {"BigPopupHero/Health/Upgrade", "+540", "+540", "+540"},
        {"BigPopupHero/MoveSpeed/Value", "2.3", "2.3", "2,3"},
        {"BigPopupHero/AttackRange/Value", "1", "1", "1"},
        {"BigPopupHero/AttackSpeed/Value", "0.4", "0.4", "0,4"},
    };
    // A speed and a range in the same form on the card and on the field.
    const std::vector<Shown> unitCard{
        {"BigPopup/MoveSpeed/Value", "2", "2", "2"},
        {"BigPopup/AttackRange/Value", "8", "8", "8"},
    };
    const std::vector<Shown> unitPanel{
        {"CoreUnitPanel/Speed/Value", "2", "2", "2"},
        {"CoreUnitPanel/AttackRange/Value", "8", "8", "8"},
        {"CoreUnitPanel/AttackSpeed/Value", "0.4", "0.4", "0,4"},
    };
    const std::vector<Shown> heroesPanel{
        {"ReceiptPanel/HeroHp/Value", "4,500", "4,500", "4.500"},
        {"ReceiptPanel/HeroDamage/Value", "62", "62", "62"},
    };
    for (const char* language : EveryLanguage) {
        GameDriver game({.CompletedLevels = 1, .EditNewPlayer = [](UserData& user) {
                             user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft).SetValue(6'185'302);
                         }});
        game.Content.Write("configs/upgrades.json", DearUpgrades);
        game.Machine.Device.Language = language;
        game.Start();
        game.WaitForScene(Scene::Meta);
        game.Run(1);
        const auto expect = [&game, language](const std::vector<Shown>& screen) {
            for (const Shown& text : screen)
                EXPECT_EQ(game.Text(text.Node), text.In(language)) << language << ": " << text.Node;
        };
        expect(village);

        game->View.Views.Get<MetaBottomPanelController>(UiPanel::MetaBottomPanel)->OpenIcon(MetaTabs::Upgrades);
        game.TapAndRun("UpgradesTab", 1);
        game.TapAndRun("HealthCard", 1.5f);
        expect(upgrades);

        game.TapAndRun("CollectionTab", 1);
        game.TapAndRun("HeroTab");
        game.TapAndRun("HeroList/Card_warden");
        game.TapAndRun("CollectionMiniPopup/UpgradeButton");
        expect(heroCard);
        game.TapAndRun("BigPopupHero/CloseButton");
        game.TapAndRun("Deck/Card_archer");
        game.TapAndRun("DeckMiniPopup/UpgradeButton");
        expect(unitCard);
        game.TapAndRun("BigPopup/CloseButton");
        game.TapAndRun("HomeTab", 1);

        ASSERT_TRUE(OpenUnitCardInTheNextBattle(game, "archer")) << language;
        expect(unitPanel);
        game.TapAndRun("CoreUnitPanel/CloseButton");

        game.TapAndRun("ReceiptButton", 1);
        game.TapAndRun("Hero_warden");
        expect(heroesPanel);
        EXPECT_THAT(game.Errors(), testing::IsEmpty()) << language;
    }
}

// A language chosen in the settings reaches at once the figures that the home screen shows all along.
TEST(NumberForm, OfTheHomeScreensFiguresFollowsALanguageChosenInTheSettings) {
    GameDriver game({.CompletedLevels = 1, .EditNewPlayer = [](UserData& user) {
                         user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft).SetValue(6'185'302);
                         user.GameData.UserDeploymentData.DeployedUnits = {{.Power = 1200.5f}, {.Power = 34.0f}};
                     }});
    game.Start();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    EXPECT_EQ(game.Text("Gold/Value"), "6,185,302");
    EXPECT_EQ(game.Text("Power/PowerText"), "1,235");
    game.TapAndRun("SettingsButton");
    game.TapAndRun("LanguagesButton");
    game.TapAndRun("Language_pt");
    game.TapAndRun("CloseSettingsButton");
    EXPECT_EQ(game.Text("Gold/Value"), "6.185.302");
    EXPECT_EQ(game.Text("Power/PowerText"), "1.235");
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Ember
