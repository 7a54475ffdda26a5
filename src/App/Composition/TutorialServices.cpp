/*
 * Builds the tutorial controller with its helper, and registers the overlay and the arrow
 * container. The constructor follows game.MetaProgress and game.Shop, so both must be made before
 * it. When the overlay is built, ComposeTutorial passes it a table of named pieces, each with its
 * own builder.
 */
#include "App/Composition/TutorialServices.h"

#include "App/Composition/GameInstaller.h"
#include "App/Composition/MetaProgressServices.h"
#include "App/Composition/ShopServices.h"
#include "Templates/Tutorial/TutorialTemplates.h"

namespace Ember {
namespace {

const Camera* WorldCamera(GameInstaller& game) {
    return &game.Boot.Cameras.MainCamera();
}

// Each entry holds a name, a resource group and a builder. The hand and the arrow get the world
// camera, which is looked up when the piece is built and not when the table is made.
TutorialPieces MakePieces(GameInstaller& game) {
    const Kit& kit = game.View.Kit;
    const std::string group = EnumName(ResourceGroup::core);
    return {
        {"TutorialHand", group,
         [&game, &kit](Node& root) { root.Add<HandPresenter>(BuildHand(root, kit), WorldCamera(game)); }},
        {"TutorialArrow", group,
         [&game, &kit](Node& root) { root.Add<ArrowPresenter>(BuildArrow(root, kit), WorldCamera(game)); }},
        {"TutorialBubble", group,
         [&game, &kit](Node& root) {
             root.Add<BubblePresenterWithoutCharacter>(BuildBubble(root, kit), game.View.Locale);
         }},
        {"TutorialGuiHole", group,
         [](Node& root) {
             // The root is placed to fill before the components are added. The soft mask is
             // created first, as the argument, and the hole component receives the result.
             RectOf(root).Place(Placement::Fill());
             root.Add<TutorialGuiHole>(root.Add<TutorialSoftMask>(SoftMaskSprites()), TutorialOrder::Lifted);
         }},
    };
}

void ComposeTutorial(GameInstaller& game, Node& root) {
    root.Add<TutorialViewController>(BuildTutorial(root, game.View.Kit, MakePieces(game)), &game.Boot.Cameras,
                                     game.Boot.MainCanvas.Get<Canvas>(), game.Engine.Logger);
}

// The presenter is added to a node inside the layout and not to the root, and it takes over the
// arrow parts by move.
void ComposeArrowContainer(GameInstaller& game, Node& root) {
    ArrowContainerLook look = BuildArrowContainer(root, game.View.Kit);
    look.Presenter.Add<ArrowPresenter>(std::move(look.Arrow), WorldCamera(game));
}

} // namespace

// Helper and Controller need each other. Helper is built first and gets a lazy lookup of
// Controller, which must not be used before Controller is constructed. The lookup captures this,
// so the object must not be moved.
TutorialServices::TutorialServices(GameInstaller& game)
    : Helper({game.View.Views, game.Core.Resources, Lazy<TutorialController>([this] { return &Controller; }),
              game.View.SceneFlow, game.Engine.Signals, game.Engine.Scheduler, game.Engine.Logger}),
      Controller({game.View.Views,
                  game.View.SceneFlow,
                  game.Core.Resources,
                  game.Core.Configs,
                  game.Server.Server,
                  game.Core.Users,
                  game.Core.InputGate,
                  game.Statistics.Actions,
                  Helper,
                  game.Boot.MainCanvas.Get<Canvas>(),
                  game.Boot.Cameras,
                  game.Statistics.Attribution,
                  game.Statistics.AppEvents,
                  game.Sound.Sound,
                  game.Server.Expansions,
                  {&game.MetaProgress->OpenIcons, &game.Shop->Chests},
                  game.Engine.Signals,
                  game.Engine.Logger,
                  game.Engine.World,
                  game.Engine.Preferences}) {}

// std::bind_front stores its arguments by value, so std::ref is needed to keep the builders on the
// one GameInstaller instead of a copy. Both templates are registered under the core group, the
// same one MakePieces uses.
void AddTutorialTemplates(GameInstaller& game) {
    const std::string group = EnumName(ResourceGroup::core);
    game.Engine.Templates.Add("Tutorial", std::bind_front(ComposeTutorial, std::ref(game)), group);
    game.Engine.Templates.Add("ArrowContainer", std::bind_front(ComposeArrowContainer, std::ref(game)), group);
}

} // namespace Ember
