/*
 * Puts the developer tools together: one CheatActions object wired to the game's services, and a
 * canvas whose window and controller both act through it. The constructor needs the player and
 * battle services to exist already. The dice panel is registered apart from this, as a template,
 * and does not depend on CheatServices having been made.
 */
#include "App/Composition/CheatServices.h"

#include "App/Composition/BattleServices.h"
#include "App/Composition/GameInstaller.h"
#include "App/Composition/PlayerServices.h"
#include "Engine/Debug/DebugConsole.h"
#include "Templates/Cheat/CheatTemplates.h"
#include "UI/GUI/Cheat/Screenshot.h"

namespace Ember {
namespace {

// Dereferences `game.Battle` and `game.Player`, so it may run only after both are made. Quit does
// not end the game itself; it raises QuitRequested and leaves the ending to whoever listens.
CheatActions::Services ActionServices(GameInstaller& game) {
    return {.Users = game.Core.Users,
            .Configs = game.Core.Configs.SystemModel(),
            .Views = game.View.Views,
            .SceneFlow = game.View.SceneFlow,
            .Scheduler = game.Engine.Scheduler,
            .Clipboard = game.Engine.Platform.Clipboard,
            .Version = game.Engine.Version,
            .SoftUpdate = game.Network.SoftUpdate,
            .Level = game.Battle->Level,
            .Rules = game.Battle->Rules,
            .Collection = game.Player->Collection,
            .Quit = [&game] { game.QuitRequested.Raise(); }};
}

} // namespace

CheatServices::CheatServices(GameInstaller& game) : Actions(ActionServices(game)) {
    Node& root = game.Engine.World.Root().AddChild("CheatCanvas");
    const CheatLayer layer = BuildCheatLayer(root, game.View.Kit);
    const SystemModel& configs = game.Core.Configs.SystemModel();
    // The components get Actions from this struct but live on nodes of the world. The installer's
    // destructor clears the world before its members go, so Actions outlasts them.
    layer.OldCheatWindow.Add<CheatWindowController>(BuildCheatWindow(layer.OldCheatWindow, game.View.Kit), Actions,
                                                    configs);
    root.Add<Screenshot>(game.Engine.Folders.PersistentData());
    const CheatController::Parts parts{layer.CheatButton, layer.OldCheatWindow, &layer.DebugText};
    Controller = &root.Add<CheatController>(parts, CheatController::Services{
                                                       .Actions = Actions,
                                                       .Console = game.Engine.World.System<DebugConsole>(),
                                                       .Views = game.View.Views,
                                                       .SceneFlow = game.View.SceneFlow,
                                                       .Configs = configs,
                                                       .Scheduler = game.Engine.Scheduler,
                                                       .Version = game.Engine.Version,
                                                   });
}

// Registered whether or not cheats are on; the panel is given Version along with its other
// services.
void AddCheatTemplates(GameInstaller& game) {
    game.Engine.Templates.Add(EnumName(UiPanel::DicePanel), [&game](Node& root) {
        root.Add<CheatFieldPanel>(BuildDicePanel(root, game.View.Kit), game.Engine.Version, game.Engine.Preferences,
                                  game.View.Views);
    });
}

} // namespace Ember
