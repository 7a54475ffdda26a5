/*
 * Builds the debug interface: a layer with its opening button, a scrolling window of actions and
 * fields, and a smaller panel for dice and elixirs. Local helpers make captioned rows and put a
 * text input or a dropdown beside each caption, so the window and the panel share one row layout.
 * The builders attach no click handlers and read no values; they return references to the controls
 * for a controller to use. Dropdown lists are parented apart from their fields, so each helper
 * that makes one takes a second node for them.
 */
#include "Templates/Cheat/CheatTemplates.h"

#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextInput.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

constexpr int CheatCanvasOrder = 900; // under the loader's
constexpr float RowHeight = 100.0f;
constexpr float LabelWidth = 330.0f;
// A row splits into 330 for the caption and 530 for the control beside it.
constexpr float ContentWidth = 860.0f;
// Three of these and two gaps of 16 fill a row exactly: 3 x 276 + 32 = 860, which is ContentWidth.
constexpr Vec2 ActionSize{276.0f, 110.0f};

TextLook FieldLook() {
    return Theme::Body().Sized(34).Left();
}

// Only the left part of the row is filled. Callers place their control in the rest, normally with
// BesideCaption.
Node& AddRow(Node& column, std::string name, const std::string& caption, const Kit& kit) {
    Node& row = AddRect(column, std::move(name), Sized(ContentWidth, RowHeight));
    kit.AddText(row, "Caption", FieldLook(), Placement::Docked(Anchor::Left, {}, {LabelWidth, RowHeight}), caption);
    return row;
}

// Leaves 6 free above and below, so a control is 88 high in a row of 100.
Placement BesideCaption() {
    return Placement::Fill({LabelWidth, 6, 0, 6});
}

// The row takes the name with "Row" added and the input takes the name itself, so the two nodes
// stay distinct. Turning off wrapping relies on the kit naming the input's label node "Text".
TextInput& AddField(Node& column, const std::string& name, const std::string& caption, const Kit& kit) {
    Node& row = AddRow(column, name + "Row", caption, kit);
    TextInput& input = kit.AddTextInput(row, name, "", BesideCaption());
    // One line, so that Return ends the edit.
    input.GetNode().FindChild("Text")->Get<TextLabel>().EditStyle().Wrap = false;
    return input;
}

/// The choices open in the middle of `popups`, which no scroll view clips.
Dropdown& AddDropdown(Node& parent, Node& popups, const std::string& name, const Placement& place, const Kit& kit) {
    Node& field = kit.AddPanel(parent, name, "inset", place);
    TextLabel& caption = kit.AddText(field, "Caption", FieldLook(), Placement::Fill(Insets::Sides(28, 8)));
    // The width is that of an option, 530, plus the padding of 20 on either side. The height
    // starts at zero because Fit lets the list grow with its options.
    Node& list =
        AddColumn(popups, name + "List", Sized(ContentWidth - LabelWidth + 40, 0),
                  {.Spacing = 8, .Padding = Insets::All(20), .Align = Anchor::Top, .Stretch = true, .Fit = true});
    // The background is a child of the column, so it must be ignored by the layout; otherwise it
    // would be placed as if it were an option.
    kit.AddImage(list, "Back", "inset", {}, Theme::NightDark)
        .GetNode()
        .Add<LayoutItem>(LayoutItem::Options{.Ignored = true});
    // This function makes one option's button for the dropdown. It holds the kit by reference, so
    // the kit must live as long as the dropdown can still add options.
    return field.Add<Dropdown>(caption, list, [&kit](Node& rows, const std::string& option) -> Button& {
        ButtonWidget row =
            kit.AddButton(rows, "Option", {.Tone = ButtonColor::Blue}, Sized(ContentWidth - LabelWidth, RowHeight));
        row.Label->SetText(option);
        return row.Click;
    });
}

Dropdown& AddChoice(Node& column, Node& popups, const std::string& name, const std::string& caption, const Kit& kit) {
    Node& row = AddRow(column, name + "Row", caption, kit);
    return AddDropdown(row, popups, name, BesideCaption(), kit);
}

// The size repeats the grid's cell size, so both come from ActionSize.
Button& AddAction(Node& grid, const std::string& name, const std::string& caption, const Kit& kit,
                  ButtonColor tone = ButtonColor::Blue) {
    ButtonWidget button = kit.AddButton(grid, name, {.Tone = tone}, Sized(ActionSize.x, ActionSize.y));
    button.Label->SetText(caption);
    return button.Click;
}

} // namespace

// The layer gets a canvas of its own for its sorting order. CheatWindow is returned as an empty
// node, and the debug label has no text yet.
CheatLayer BuildCheatLayer(Node& root, const Kit& kit) {
    root.Add<Canvas>(CheatCanvasOrder);
    ButtonWidget button = kit.AddButton(root, "CheatButton", {.Tone = ButtonColor::Purple},
                                        Placement::Docked(Anchor::Left, {0, 260}, {110, 90}));
    button.Label->SetText("DBG");
    TextLabel& debugText = kit.AddText(root, "DebugText", Theme::Small().Sized(26).Left(),
                                       Placement::Docked(Anchor::BottomLeft, {16, 16}, {900, 40}));
    Node& window = AddRect(root, "CheatWindow");
    return {button.Click, window, debugText};
}

CheatWindowController::Parts BuildCheatWindow(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    // The window must be closable, because the returned parts dereference its close button.
    const WindowWidget window = kit.AddWindow(root, {.Size = {1000, 2150}, .Closable = true});
    window.Title.SetText("Cheats");
    Node& content = window.Content;
    // Wider than the content on the right, for the scroll bar beside the rows.
    ScrollWidget scroll = AddScrollColumn(content, "Scroll", Placement::Fill({-10, 10, -34, 10}),
                                          {.Spacing = 12, .Align = Anchor::Top, .Fit = true});
    kit.AddScrollSign(scroll, Theme::Cream);
    Node& column = scroll.Content;

    // The height is left to Fit: the 14 actions below make five rows, which is 5 x 110 + 4 x 14 =
    // 606. Adding a fifteenth fills the last row without making the grid taller.
    Node& grid = AddGrid(column, "Actions", Sized(ContentWidth, 0),
                         {.Columns = 3, .CellSize = ActionSize, .Spacing = {16, 14}, .Fit = true});
    Button& reset = AddAction(grid, "ResetButton", "Apply A/B", kit, ButtonColor::Yellow);
    Button& copyUserId = AddAction(grid, "CopyUserId", "Copy id", kit);
    Button& dropState = AddAction(grid, "DropState", "Drop state", kit, ButtonColor::Red);
    Button& win = AddAction(grid, "WinCompletedButton", "Win", kit, ButtonColor::Green);
    Button& lose = AddAction(grid, "LoseCompletedWindowButton", "Lose", kit, ButtonColor::Red);
    Button& levelUp = AddAction(grid, "LevelUpButton", "Level up", kit);
    Button& addCard = AddAction(grid, "AddCardButton", "Add card", kit);
    Button& removeCard = AddAction(grid, "RemoveCardButton", "Remove card", kit);
    Button& heal = AddAction(grid, "HealButton", "Heal", kit);
    Button& healthAndProtection = AddAction(grid, "HealthAndProtectionButton", "Max HP/Def", kit);
    Button& autoPlay = AddAction(grid, "AutoPlayButton", "Autoplay", kit);
    Button& bug1 = AddAction(grid, "AddBugSetupButton", "Bug setup 1", kit, ButtonColor::Grey);
    Button& bug2 = AddAction(grid, "AddBugSetupButton2", "Bug setup 2", kit, ButtonColor::Grey);
    Button& bug3 = AddAction(grid, "AddBugSetupButton3", "Bug setup 3", kit, ButtonColor::Grey);

    // The fields and headings from here on are children of the same column, so the order of these
    // calls is their order on screen.
    TextInput& gameSpeed = AddField(column, "GameSpeed", "Game speed", kit);
    TextInput& fightSpeed = AddField(column, "FightSpeed", "Fight speed", kit);
    TextInput& gold = AddField(column, "GoldField", "Add gold", kit);
    TextInput& exp = AddField(column, "ExpField", "Add exp", kit);
    TextInput& location = AddField(column, "LocationIndex", "Location", kit);

    Node& tests = AddRect(column, "AbTests", Sized(ContentWidth, RowHeight * 0.8f));
    kit.AddText(tests, "Heading", Theme::Body().Sized(38), {}, "A/B slots");
    Node& slotsRow = AddRow(column, "AbTestUserIdRow", "Slots", kit);
    // A label and not an input: the slots are shown here, while edits go through the two fields
    // below.
    TextLabel& slots = kit.AddText(slotsRow, "AbTestUserId", FieldLook().Sized(28), BesideCaption());
    // The range is only caption text; AddField sets no limit on what can be typed.
    TextInput& slot = AddField(column, "AbSlot", "Slot (0-15)", kit);
    TextInput& slotValue = AddField(column, "AbSlotValue", "Value (0-255)", kit);
    // Right under the two fields, so that a refused entry says why where the eye is.
    Node& messageRow = AddRect(column, "AbMessageRow", Sized(ContentWidth, RowHeight));
    TextLabel& message = kit.AddText(messageRow, "AbMessage", FieldLook().Sized(28).Wrapped().Tinted(Theme::Red), {});
    // The list goes to the window's frame because the column lies inside the scroll view, which
    // would cut an open list off.
    Dropdown& testsList = AddChoice(column, window.Frame, "TestsDropdown", "Test", kit);
    Dropdown& branches = AddChoice(column, window.Frame, "BranchesDropdown", "Branch", kit);
    Node& configsRow = AddRow(column, "AbConfigsRow", "Configs", kit);
    TextLabel& configs = kit.AddText(configsRow, "AbConfigs", FieldLook(), BesideCaption());

    Node& cards = AddRect(column, "Cards", Sized(ContentWidth, RowHeight * 0.8f));
    kit.AddText(cards, "Heading", Theme::Body().Sized(38), {}, "Cards and stats");
    TextInput& addCardId = AddField(column, "AddCardId", "Find card", kit);
    Dropdown& addCards = AddChoice(column, window.Frame, "AddCardsDropdown", "Add card", kit);
    TextInput& removeCardId = AddField(column, "RemoveCardId", "Find owned", kit);
    Dropdown& removeCards = AddChoice(column, window.Frame, "RemoveCardsDropdown", "Remove card", kit);
    Dropdown& stats = AddChoice(column, window.Frame, "StatsDropdown", "Stat", kit);
    TextInput& statValue = AddField(column, "StatValue", "Stat value", kit);

    // The order follows the fields of Parts and not the order of building; fight speed, for one,
    // comes before game speed. Many neighbours share a type, so two swapped entries would compile
    // and quietly connect the wrong controls.
    return {gold,
            exp,
            location,
            fightSpeed,
            gameSpeed,
            statValue,
            addCardId,
            removeCardId,
            slot,
            slotValue,
            stats,
            testsList,
            branches,
            addCards,
            removeCards,
            configs,
            slots,
            message,
            *window.CloseButton,
            dropState,
            copyUserId,
            reset,
            addCard,
            removeCard,
            win,
            lose,
            healthAndProtection,
            bug1,
            bug2,
            bug3,
            levelUp,
            heal,
            autoPlay};
}

// The elixir list is parented to the root, so it opens outside the panel and its column of fields.
CheatFieldPanel::Parts BuildDicePanel(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    Node& panel = kit.AddPanel(root, "DebugPanel", "inset", Placement::Docked(Anchor::Bottom, {0, 420}, {900, 330}));
    Node& column = AddColumn(panel, "Fields", Placement::Fill(Insets::All(24)), {.Spacing = 10, .Stretch = true});
    TextInput& debugInput = AddField(column, "DebugInputField", "Debug", kit);
    TextInput& diceInput = AddField(column, "DiceInputField", "Dice", kit);
    Node& elixirs = AddRow(column, "ElixirsRow", "Elixir", kit);
    // The right inset of 180 reserves room for the Use button, 170 wide, and a gap of 10. The
    // button's height of RowHeight - 12 matches the insets of 6 above and below the dropdown.
    Dropdown& elixirList = AddDropdown(elixirs, root, "ElixirsDropdown", Placement::Fill({LabelWidth, 6, 180, 6}), kit);
    ButtonWidget activate = kit.AddButton(elixirs, "ActivateElixirButton", {.Tone = ButtonColor::Green},
                                          Placement::Docked(Anchor::Right, {}, {170, RowHeight - 12}));
    activate.Label->SetText("Use");
    // Added to the panel and not to Fields, so the column does not lay it out as another row. The
    // positive offset raises it over the panel's top edge.
    ButtonWidget debug = kit.AddButton(panel, "DebugButton", {.Tone = ButtonColor::Blue},
                                       Placement::Docked(Anchor::TopRight, {-24, 60}, {160, 80}));
    debug.Label->SetText("Debug");
    return {panel, debugInput, debug.Click, diceInput, elixirList, activate.Click};
}

} // namespace Ember
