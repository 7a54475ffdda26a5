/*
 * Checks the names inside the tutorials of the built content against the names that the game's own
 * types can parse. Small predicates decide whether a window, panel, element, signal or duration is
 * acceptable, and TargetFits picks the predicate that belongs to the type of a completion
 * condition. The test first gathers the ids of the tutorials, then walks through their start
 * conditions, steps and highlights. Bad names are mostly reported with EXPECT, so one run can list
 * many of them.
 */
#include "App/GameContent.h"
#include "Core/Model/MetaConfigs.h"
#include "Core/View/ViewIds.h"
#include "Support/ShippedContent.h"

#include <gmock/gmock.h>

#include <charconv>
#include <set>

// The tutorials name windows, panels, scenes, elements and signals by text: each must be one that the game has.
namespace Ember {
namespace {

// The fold over || stops at the first type that converts the name, so a longer list of types
// accepts whatever at least one of them knows.
template <class... Ids>
bool NamesOneOf(const std::string& name) {
    return (TryConvertJsonToUiElementName<Ids>(name).has_value() || ...);
}

/// What the targets answer for the elements that the tutorials ask of them.
bool IsElementOf(const std::string& target, const std::string& element) {
    // A target with a branch of its own never reaches the general rule at the end:
    // "deploymentPanel" refuses "self", which an unlisted target accepts.
    if (target == "deploymentPanel")
        return element == "RollButton" || element == "StartButton";
    if (target == "metaBottomPanel")
        return ParseEnum<MetaTabs>(element).has_value();
    if (target == "metaLevelPanel")
        return element == "LevelTrack" || element == "ClaimableReward";
    if (target == "ShopWindow")
        return element == "UnitChest" || element == "UnitChestOpen";
    if (target == "CollectionWindow")
        return element == "Deck";
    // The element is tested for being present, not for its spelling.
    if (target == "upgradesWindow")
        return !element.empty();
    // Panels that answer with themselves, or whose hub names them "self".
    return element == "self" || target == "metaChestsPanel";
}

bool IsSignal(const std::string& name) {
    static const std::set<std::string> fixed{"rolled", "first_merge_over", "fight", "ActionComplete", "stat_upgraded"};
    // The prefix "change_tab_" is 11 characters long, so substr(11) leaves just the tab, which
    // must parse as one of MetaTabs.
    return fixed.contains(name) ||
           (name.starts_with("change_tab_") && ParseEnum<MetaTabs>(name.substr(11)).has_value());
}

bool IsSeconds(const std::string& text) {
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars stops at the first character that it cannot use, so "2.5s" converts to 2.5 with
    // end at the "s" and is refused by the comparison with the end of the text. An empty text
    // gives an error, and "0" fails the last test.
    return error == std::errc() && end == text.data() + text.size() && seconds > 0;
}

bool TargetFits(const CompleteCondition& condition) {
    using enum CompleteCondition::ConditionType;
    const std::string& target = condition.target;
    switch (condition.type) {
    // These two types pass whatever their target says, even an empty one.
    case soft:
    case startLoad:
        return true;
    case openWindow:
    case closeWindow:
    case showWindow:
    case fullCloseWindow:
        return NamesOneOf<Window>(target);
    case closePanel:
    case openPanel:
        return NamesOneOf<UiPanel>(target);
    case customEvent:
        return IsSignal(target);
    case timeOut:
        return IsSeconds(target);
    case hidingScene:
    case openScene:
        // "any" is accepted here beside the names of scenes, but not for windows or panels.
        return target == "any" || NamesOneOf<Scene>(target);
    }
    // A type without a case ends here, so a newly added one fails the test until it gets a rule
    // above.
    return false;
}

TEST(TutorialNames, EveryNameThatTheTutorialsUseIsOneThatTheGameHas) {
    const ShippedContent content{GameContent::BuiltFolder()};
    const std::vector<TutorialModel>& tutorials = content.Model.TutorialModel.Tutorials;
    // Filled completely before the conditions are read, so a condition may refer to a tutorial
    // further down the list.
    std::set<std::string> ids;
    for (const TutorialModel& tutorial : tutorials)
        ids.insert(tutorial.id);
    // The set drops duplicates: three tutorials of which two share an id give 2 against 3.
    ASSERT_EQ(ids.size(), tutorials.size());
    for (const char* id : {"firstCoreTutorial", "secondCoreTutorial"})
        EXPECT_TRUE(ids.contains(id)) << id;

    for (const TutorialModel& tutorial : tutorials) {
        SCOPED_TRACE(tutorial.id);
        EXPECT_FALSE(tutorial.steps.empty());
        // A tutorial without start conditions ends the whole test, while one without steps is
        // noted and the loop goes on.
        ASSERT_FALSE(tutorial.startConditions.empty());
        for (const auto& condition : tutorial.startConditions) {
            // An empty field means that the condition does not depend on another tutorial.
            for (const std::string& other : {condition->tutorialCompleted, condition->tutorialNotCompleted})
                EXPECT_TRUE(other.empty() || ids.contains(other)) << other;
            EXPECT_TRUE(condition->currentScene.empty() || ParseEnum<Scene>(condition->currentScene))
                << condition->currentScene;
            if (condition->type == StartConditionType::world)
                EXPECT_EQ(condition->currentScene, "Meta"); // they are tried on the home screen only
            // The casts go by the class of the condition object, not by its type field; a
            // condition of neither class has no id to check.
            if (const auto* ui = dynamic_cast<const UiStartCondition*>(condition.get()))
                EXPECT_TRUE(NamesOneOf<Window>(ui->id)) << ui->id;
            if (const auto* panel = dynamic_cast<const UiPanelStartCondition*>(condition.get()))
                EXPECT_TRUE(NamesOneOf<UiPanel>(panel->id)) << panel->id;
        }
        for (const Step& step : tutorial.steps) {
            EXPECT_TRUE(TargetFits(step.completeCondition)) << step.completeCondition.target;
            for (const auto& highlight : step.highlights) {
                const auto* gui = dynamic_cast<const GuiHighlight*>(highlight.get());
                // The cast gives null for other kinds of highlight, and "camera" is let through
                // here because it would have to pass as a panel, window or scene below.
                if (!gui || gui->target == "camera")
                    continue;
                // The extra parentheses keep the macro from taking the commas between the template
                // arguments for its own.
                EXPECT_TRUE((NamesOneOf<UiPanel, Window, Scene>(gui->target))) << gui->target;
                EXPECT_TRUE(IsElementOf(gui->target, gui->element)) << gui->target << " " << gui->element;
            }
        }
    }
}

} // namespace
} // namespace Ember
