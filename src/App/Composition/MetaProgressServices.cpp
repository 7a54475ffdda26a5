/*
 * Wires the controllers for upgrades, quests, unlocked icons and the finished game, and registers
 * the windows that show them. The constructor hands each controller references out of the
 * GameInstaller, so game.Player must already be filled in when it runs. Initialize then connects
 * two of the controllers to the start-up milestones. The template functions only store builders: a
 * builder looks up game.MetaProgress when its window is made, so registration may come before the
 * services exist, but building a window may not.
 */
#include "App/Composition/MetaProgressServices.h"

#include "App/Composition/GameInstaller.h"
#include "App/Composition/PlayerServices.h"
#include "App/Composition/TutorialServices.h"
#include "Templates/Meta/ChestPanelTemplates.h"
#include "Templates/Meta/EndOfContentTemplates.h"
#include "Templates/Meta/QuestsTemplates.h"
#include "Templates/Meta/UpgradesTemplates.h"

namespace Ember {
namespace {

// Wraps the statistics sender as a plain callback, so that its receivers need not know
// GameInstaller. The closure holds game by reference and reaches Statistics on each call, which
// means it must not be called after game is gone.
std::function<void(const ActionEvent&)> ActionsOf(GameInstaller& game) {
    return [&game](const ActionEvent& action) { game.Statistics.Actions.SendActionsEvent(action); };
}

} // namespace

// Members are built in the order the struct declares them, whatever the order here. Stats takes
// Upgrades and CompletedGame takes OpenIcons, so each of those two must stay declared before its
// user. The tutorial is passed as a question and not as a reference, because TutorialServices is
// built from game.MetaProgress and so comes later; until then game.Tutorial is null and the answer
// is false.
MetaProgressServices::MetaProgressServices(GameInstaller& game)
    : Upgrades(game.Core.Users, game.Core.Configs.SystemModel(), ActionsOf(game), game.Player->Rewards),
      Stats(game.Core.Users, Upgrades),
      Quests({game.Core.Users, game.Core.Configs.SystemModel(), game.View.SceneFlow, game.Player->Locations,
              game.View.Views, ActionsOf(game), game.Core.Levels}),
      OpenIcons(game.Core.Users, game.View.SceneFlow, game.Player->Locations),
      CompletedGame({game.View.Views, game.View.SceneFlow, game.Core.Users, ActionsOf(game), OpenIcons,
                     game.Engine.Version,
                     [&game] { return game.Tutorial && game.Tutorial->Controller.IsTutorialActive(); }}) {}

// Upgrades, Stats and CompletedGame get no milestones; they are ready for use once constructed.
void MetaProgressServices::Initialize(RunnerEvents& milestones) {
    OpenIcons.Initialize(milestones);
    Quests.Initialize(milestones);
}

namespace {

void AddEndOfContentTemplates(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    templates.Add("CompleteGameWindow", [&game](Node& root) {
        const CompleteGameWindow::Services services{game.View.Views, game.MetaProgress->CompletedGame, ActionsOf(game),
                                                    game.View.Opener, game.Engine.Settings.CommunityUrl};
        root.Add<CompleteGameWindow>(BuildCompleteGameWindow(root, game.View.Kit), services);
    });
    templates.Add("MetaChestsPanel", [&game](Node& root) {
        // These services go to the layout builder for the single chest items. The panel around
        // them gets a separate set below.
        const ChestPanelItem::Services chests{game.Sound.Vibration, game.Player->Rewards, game.View.Views,
                                              game.Core.Users};
        root.Add<ChestPanel>(BuildChestPanel(root, game.View.Kit, chests),
                             ChestPanel::Services{game.Core.Users, game.Core.Configs.SystemModel(), ActionsOf(game)});
    });
    templates.Add("MetaQuestsWindow", [&game](Node& root) {
        const MetaQuestsWindow::Services services{game.Player->Locations, game.MetaProgress->Quests, game.View.Views};
        root.Add<MetaQuestsWindow>(BuildMetaQuestsWindow(root, game.View.Kit), services);
    });
    templates.Add("OpenIconWindow", [&game](Node& root) {
        root.Add<OpenIconWindow>(BuildOpenIconWindow(root, game.View.Kit),
                                 OpenIconWindow::Services{game.View.Views, game.Sound.Sound, game.Engine.Signals});
    });
}

void AddSurveyTemplates(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    // Makes a fresh Services value for each survey window. The builders capture this helper by
    // value, since the local is gone by the time a window is built; only the reference to game
    // inside it has to stay valid.
    auto needs = [&game] { return SurveyWindow::Services{game.MetaProgress->CompletedGame, game.View.Views}; };
    templates.Add("SurveyForm", [&game, needs](Node& root) {
        root.Add<SurveyStartWindow>(BuildSurveyStartWindow(root, game.View.Kit), needs());
    });
    templates.Add("SurveyRateWindow", [&game, needs](Node& root) {
        root.Add<SurveyRateWindow>(BuildSurveyRateWindow(root, game.View.Kit), needs());
    });
    // The positive and the negative feedback window share one layout builder and differ in the
    // text key and in the component that is added.
    templates.Add("SurveyPositiveFeedback", [&game, needs](Node& root) {
        root.Add<SurveyPositiveFeedbackWindow>(BuildSurveyFeedbackWindow(root, game.View.Kit, "survey_enjoy_text"),
                                               needs());
    });
    templates.Add("SurveyNegativeFeedback", [&game, needs](Node& root) {
        root.Add<SurveyNegativeFeedbackWindow>(BuildSurveyFeedbackWindow(root, game.View.Kit, "survey_hate_text"),
                                               needs());
    });
    templates.Add("SurveyDone", [&game, needs](Node& root) {
        root.Add<SurveyDoneWindow>(BuildSurveyDoneWindow(root, game.View.Kit), needs());
    });
}

} // namespace

void AddMetaProgressTemplates(GameInstaller& game) {
    AddEndOfContentTemplates(game);
    AddSurveyTemplates(game);
    TemplateRegistry& templates = game.Engine.Templates;
    templates.Add("UpgradesWindow", [&game](Node& root) {
        // The pointer is followed here, inside the builder, and not when the template is
        // registered.
        MetaProgressServices& meta = *game.MetaProgress;
        const UpgradesWindow::Services services{meta.Upgrades,       game.Core.Users, game.View.Views,    meta.Stats,
                                                game.Engine.Signals, ActionsOf(game), game.Engine.Version};
        root.Add<UpgradesWindow>(BuildUpgradesWindow(root, game.View.Kit, game.Sound.Sound), services);
    });
    templates.Add("LevelUpPanel", [&game](Node& root) {
        MetaProgressServices& meta = *game.MetaProgress;
        root.Add<LevelUpPanel>(BuildLevelUpPanel(root, game.View.Kit),
                               LevelUpPanel::Services{meta.Upgrades, game.View.Views, meta.Stats, game.Sound.Sound});
    });
}

} // namespace Ember
