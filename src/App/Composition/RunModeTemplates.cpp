/*
 * Registers the HUD panels and card windows of the run mode as named builders. Each builder lays
 * out nodes under the given root, then adds the component that drives them, handing over
 * references to services of the game. Experience arrives as a function and not as a pointer, so a
 * window asks for the controller of whichever scene is open at that time. Card clicks are resolved
 * just as late, by searching the root for the window's component. The captured references point
 * into GameInstaller, which must outlive the registered builders.
 */
#include "App/Composition/RunModeTemplates.h"

#include "App/Composition/GameInstaller.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Templates/Battle/Unused/RunModeTemplates.h"
#include "Templates/Battle/Unused/SkillTemplates.h"
#include "UI/GUI/Core/Unused/CardView.h"

namespace Ember {
namespace {

/// A card's click goes to the controller of the window that holds it, which is added after the cards.
template <class Controller>
CardClick ClickOn(Node& root) {
    // The cards need their click handler while the layout is built, before the window component
    // exists. The handler therefore keeps the root and searches it on each click. A click that
    // finds no controller is ignored.
    return [&root](CardView& card) {
        if (auto* controller = root.Find<Controller>())
            controller->OnCardViewClick(card);
    };
}

// The two item templates are registered under the names that the skills panel asks for. The panel
// calls Get when it is built, so a renamed item has to be renamed there too.
void AddSkillTemplates(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    ViewServices& view = game.View;
    templates.Add("CoreActiveSkillItem", [&view](Node& root) {
        root.Add<CoreActiveSkillItem>(BuildSkillItem(root, view.Kit, true), view.SceneFlow);
    });
    templates.Add("CorePassiveSkillItem", [&view](Node& root) {
        root.Add<CorePassiveSkillItem>(BuildSkillItem(root, view.Kit, false), view.SceneFlow);
    });
    templates.Add("CoreSkillsPanel", [&view, &game, &templates](Node& root) {
        const SkillsPanelLayout layout = BuildSkillsPanel(root, view.Kit);
        // Each bubble starts with the same placeholder content: common rarity, a zero and the two
        // translated texts.
        for (SkillSpeechBubble* bubble : layout.Bubbles)
            bubble->Init({.Rarity = CardRarity::Common}, 0, view.Locale.GetTranslation("runmode_skill_cooldown"),
                         view.Locale.GetTranslation("runmode_skill_hint"));
        root.Add<CoreSkillsPanel>(CoreSkillsPanel::Parts{templates.Get("CorePassiveSkillItem"),
                                                         templates.Get("CoreActiveSkillItem"), layout.PassiveRoot,
                                                         layout.ActiveRoot, layout.Bubbles},
                                  game.Core.Resources, view.SceneFlow);
    });

    // The template shows one choice of its own, as no flow feeds the window.
    templates.Add("ChoiceWindow", [&view, &game](Node& root) {
        const LocaleControllerBase& locale = view.Locale;
        // Counts the cards as the layout builder asks for them. The callback captures this local
        // by reference, so it may be called only while BuildChoiceWindow runs.
        int index = 0;
        const ChoicePanel::Parts parts =
            BuildChoiceWindow(root, view.Kit, [&](ChoiceEventCardView::Parts card, Node& node) {
                // The comparison uses the value before the increment. The first call sees 0 and
                // takes "runmode_choice_swamp", with its description under
                // "runmode_choice_swamp_desc"; the second sees 1 and takes "runmode_choice_pass",
                // as would any further card.
                const std::string term = index++ == 0 ? "runmode_choice_swamp" : "runmode_choice_pass";
                auto& choice = node.Add<ChoiceEventCardView>(std::move(card), game.Sound.Sound);
                const std::vector<ChoiceEventCardView::IconData> icons{
                    {view.Kit.SpriteOf("icon_gift"), locale.GetTranslation("runmode_choice_reward")},
                    {view.Kit.SpriteOf("icon_gold"), "+25"}};
                choice.Setup({.VariantId = term}, locale.GetTranslation(term), locale.GetTranslation(term + "_desc"),
                             icons, std::nullopt);
            });
        parts.Buff.SetText(locale.GetTranslation("runmode_choice_buff"));
        root.Add<ChoicePanel>(parts);
    });
}

} // namespace

// The scene is looked up on each call, so the result follows scene changes. It is null when the
// open scene is not a BaseCoreSceneBehaviour, and also when that scene returns no controller;
// callers must handle null.
ExpSource SceneExp(GameInstaller& game) {
    return [&sceneFlow = game.View.SceneFlow]() -> ExpController* {
        auto* scene = sceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
        return scene ? scene->GetExpController() : nullptr;
    };
}

void AddRunModeTemplates(GameInstaller& game, ExpSource exp) {
    TemplateRegistry& templates = game.Engine.Templates;
    ViewServices& view = game.View;
    // A reference to the kit inside game.View, so builders that capture it do not depend on this
    // function's locals.
    const Kit& kit = view.Kit;

    templates.Add("SpeedButton", [&view, &game](Node& root) {
        root.Add<SpeedButton>(BuildSpeedButton(root, view.Kit), view.SceneFlow, game.Core.Configs);
    });
    templates.Add("TDSettingsButton", [&view, &game](Node& root) {
        root.Add<TDSettingsButton>(
            BuildTDSettingsButton(root, view.Kit),
            TDSettingsButton::Services{game.Core.Users, view.SceneFlow, game.Sound.Sound, view.Views});
    });
    templates.Add("TDSettingsPanel", [&view](Node& root) {
        root.Add<TDSettingsPanel>(BuildTDSettingsPanel(root, view.Kit), view.Views, view.SceneFlow);
    });
    templates.Add("CoreMoneyCounter", [&view, &game](Node& root) {
        root.Add<CoreMoneyCounter>(BuildMoneyCounter(root, view.Kit), view.SceneFlow, game.Sound.Sound, view.Views);
    });
    templates.Add("ObjectivesPanel",
                  [&kit](Node& root) { root.Add<ObjectivesPanel>(BuildObjectivesPanel(root, kit)); });
    templates.Add("CoreProgressBar", [&view](Node& root) {
        root.Add<CoreProgressBar>(BuildRoundBar(root, view.Kit), view.SceneFlow, view.Locale);
    });
    templates.Add("CoreTutorHelper", [&kit](Node& root) {
        const auto [top, bottom] = BuildTutorHelper(root, kit);
        root.Add<CoreTutorHelper>(*top, *bottom);
    });
    // The panel component sits on the template root, while the popup component goes on the popup's
    // own node. The builder keeps its own copy of exp.
    templates.Add("CoreStatsPanel", [&view, &game, exp](Node& root) {
        root.Add<StatPanel>(BuildStatPanel(root, view.Kit), view.SceneFlow, view.Locale, exp);
        const StatsPopupView::Parts popup = BuildStatsPopup(root, view.Kit);
        popup.Root.Add<StatsPopupView>(popup, game.Sound.Sound, view.Locale);
    });
    AddSkillTemplates(game);

    // What the level-up window announced last outlives each window, and belongs to this game.
    auto progress = std::make_shared<LevelUpWindow::Progress>();
    // The captured shared pointer keeps the progress alive after this function returns, and each
    // window built from this template is given the same object. Calling AddRunModeTemplates again
    // would start a new one.
    templates.Add("LevelUpWindow", [&view, &game, exp, progress](Node& root) {
        LevelUpWindow::Parts parts = BuildLevelUpWindow(root, view.Kit, view.Locale, ClickOn<LevelUpWindow>(root));
        root.Add<LevelUpWindow>(std::move(parts),
                                LevelUpWindow::Services{view.SceneFlow, view.Views, game.Sound.Sound, exp}, *progress);
    });
    templates.Add("StartSkillsWindow", [&view, &game](Node& root) {
        std::vector<CardView*> cards =
            BuildStartSkillsWindow(root, view.Kit, view.Locale, ClickOn<StartSkillWindow>(root));
        root.Add<StartSkillWindow>(std::move(cards), view.SceneFlow, view.Views, game.Sound.Sound);
    });
    templates.Add("CoreLevelUpPanel", [&view](Node& root) {
        // The cards are moved into the component, so they must not be used here afterwards; the
        // body is passed by reference.
        auto [cards, body] = BuildLevelUpPanel(root, view.Kit, view.Locale, ClickOn<CoreLevelUpPanel>(root));
        root.Add<CoreLevelUpPanel>(std::move(cards), *body, view.Views);
    });
}

} // namespace Ember
