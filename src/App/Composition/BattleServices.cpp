/*
 * Builds the objects that run and show a battle, and registers the templates that bring them into
 * the scene. The constructor ties its members together by reference, and the recipe of the core
 * scene later hands the same members to CoreSceneBehaviour. Registering is possible while
 * `game.Battle` is still null, because a recipe reads it only when a node is built. Building the
 * core scene does need both `game.Battle` and `game.Player`.
 */
#include "App/Composition/BattleServices.h"

#include "App/Composition/GameInstaller.h"
#include "App/Composition/PlayerServices.h"
#include "Templates/Scenes/BattleOverlayTemplates.h"
#include "Templates/Scenes/CoreSceneTemplate.h"
#include "Templates/Scenes/EffectTemplates.h"

namespace Ember {
namespace {

// The returned function refers to the game's own Actions object, so it must not be called after
// the installer is gone.
std::function<void(const ActionEvent&)> StatisticsOf(GameInstaller& game) {
    return [&actions = game.Statistics.Actions](const ActionEvent& action) { actions.SendActionsEvent(action); };
}

void ComposeCoreScene(GameInstaller& game, Node& root) {
    BattleServices& battle = *game.Battle;
    root.Add<CameraGestureController>(battle.Level, game.Boot.VirtualCameras, BattleCameraLimits());
    root.Add<CoreSceneBehaviour>(
        BuildCoreScene(root, game.View.Kit, game.Engine.Assets),
        CoreSceneBehaviour::Dependencies{battle.Rules, battle.Stage, battle.Deaths, battle.Drops, battle.Cameras,
                                         battle.Effects, game.Core.Configs.SystemModel(), game.Core.Users.User(),
                                         game.Player->Locations, game.Boot.Cameras.MainCamera(), game.Core.Resources,
                                         game.View.SceneFlow, game.View.Views, game.Sound.Sound,
                                         game.Engine.Platform.ScreenSleep, StatisticsOf(game)});
}

} // namespace

// Members are made in the order of the header, not of this list. Rules takes Stage, Hud and
// HealthBars, while Deaths and Marks take parts of Rules, so moving a field there can hand out an
// object that is not made yet.
BattleServices::BattleServices(GameInstaller& game)
    : Level(game.Engine.Scheduler),
      Stage(Level, game.Core.Configs.SystemModel(), game.Boot.VirtualCameras),
      Hud(game.View.Views),
      HealthBars(game.View.Views, game.Boot.VirtualCameras),
      Rules({Level, game.Core.Configs.SystemModel(), game.Core.Users.User(), game.Player->Collection, game.Player->Deck,
             game.Engine.Scheduler, game.Engine.Random, game.Engine.Signals, game.Engine.Logger, StatisticsOf(game),
             Stage, Hud, HealthBars, [&users = game.Core.Users] { users.RequestSave(); }}),
      Deaths(Level, Stage.Animations, Rules.Timers),
      Drops(Level),
      Cameras(Level, game.Boot.VirtualCameras),
      Effects(Level),
      EffectSystem(Level, Stage, game.Engine.Logger),
      Marks({Level, game.Core.Configs.SystemModel(), game.View.Views, game.Boot.VirtualCameras, Stage.GroupViews,
             Rules.Merges}) {
    // Both systems are made after Rules and so cannot be passed to its constructor; they join it
    // here.
    Rules.Systems.AddSystem(EffectSystem);
    Rules.Systems.AddSystem(Marks);
}

void AddBattleSceneTemplates(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    AssetSystem& assets = game.Engine.Assets;
    const Kit& kit = game.View.Kit;

    // `std::ref` is needed because bind_front stores its arguments by value and GameInstaller
    // cannot be copied.
    templates.Add(EnumName(Scene::Core), std::bind_front(ComposeCoreScene, std::ref(game)),
                  EnumName(ResourceGroup::core));
    templates.Add(
        "location_forest", [&assets](Node& root) { BuildLocation(root, root.Name(), assets); },
        EnumName(ResourceGroup::location1));
    for (const VFXType type : EnumValues<VFXType>()) {
        // None stands for no effect and gets no template. The recipe copies `type`, since the loop
        // variable is gone by the time it runs.
        if (type != VFXType::None)
            templates.Add(
                fmt::format("FX_{}", type), [type, &assets](Node& root) { BuildEffect(root, type, assets); },
                EnumName(ResourceGroup::vfx));
    }
    templates.Add(EnumName(UiPanel::CoreCharacterMarksPanel),
                  [&kit](Node& root) { root.Add<CoreCharacterMarksPanel>(BuildCharacterMarksPanel(root, kit)); });
    templates.Add(EnumName(UiPanel::CoreHealthBarPanel),
                  [&kit](Node& root) { root.Add<CoreHealthBarPanel>(BuildHealthBarPanel(root, kit)); });
}

} // namespace Ember
