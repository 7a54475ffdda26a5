/*
 * Registers popups, a hits panel and a test slot machine, then the run mode's templates. The
 * builders keep references into game and reach game.Player only when a window is made.
 */
#include "App/Composition/UnusedTemplates.h"

#include "App/Composition/GameInstaller.h"
#include "App/Composition/PlayerServices.h"
#include "App/Composition/RunModeTemplates.h"
#include "Templates/Unused/FloatingTextTemplates.h"
#include "Templates/Unused/KitWidgetTemplates.h"
#include "Templates/Unused/PopupTemplates.h"
#include "UI/Unused/RunMode/HitsPanel.h"

namespace Ember {

void AddUnusedTemplates(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    const Kit& kit = game.View.Kit;
    templates.Add("CoreHitsPanel", [&kit](Node& root) { root.Add<HitsPanel>(BuildHitsPanel(root, kit)); });
    templates.Add("Popup", [&kit](Node& root) { root.Add<Popup>(BuildPopup(root, kit)); });
    templates.Add("RewardPopup", [&game, &kit](Node& root) {
        root.Add<RewardPopup>(BuildRewardPopup(root, kit), game.Player->Rewards);
    });
    templates.Add("TextPopup", [&game, &kit](Node& root) {
        root.Add<TextPopup>(BuildTextPopup(root, kit), game.View.Views, &game.Sound.Vibration);
    });
    templates.Add("TestSlotMachine", [&game, &kit](Node& root) {
        const SlotMachineLayout layout = BuildSlotMachine(root, kit);
        // The slot machine is added first, as the argument, and the test component is built around
        // it with the spin control from the layout.
        root.Add<TestSlotMachine>(root.Add<SlotMachine>(layout.Parts, game.Engine.Random), layout.Spin);
    });
    // The experience source is made here but asks for the open scene only when called, so no
    // battle has to be running yet.
    AddRunModeTemplates(game, SceneExp(game));
}

} // namespace Ember
