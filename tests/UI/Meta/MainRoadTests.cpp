#include "App/Composition/BattleServices.h"
#include "Core/Flow/StartLevelController.h"
#include "Core/User/UserData.h"
#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Meta/MetaBottomPanelController.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;

/// The real game, whose first battle is against one archer, so that rolled units win it.
class MainRoad : public testing::Test {
protected:
    MainRoad() {
        LevelFile easy{{.Waves = {{.Units = {{"archer", 12, 1, 1}}}}}};
        easy.LevelConfig.Init();
        game.Options.BeforeStart = [this, easy](GameInstaller& installer) {
            _staging = installer.View.SceneFlow.OnBeforeShow.Subscribe([this, easy](Scene scene) {
                if (scene == Scene::Core && std::exchange(_firstBattle, false))
                    game.User().LevelData = std::make_shared<LevelFile>(easy);
            });
        };
    }

    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    /// Rolls a few units, starts the fight and waits for the result.
    void WinBattle() {
        game.WaitForScene(Scene::Core);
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
    Subscription _staging;
    bool _firstBattle = true;
};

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
    EXPECT_EQ(game->Core.Levels.LoadedLevel(), "1");
    EXPECT_TRUE(game.RunUntil([this] { return game->Battle->Rules.Deployment.InDeploymentStage(); }, 60));
}

} // namespace
} // namespace Ember
