/*
 * Builds the node tree of the deck and collection window and returns references to the parts its
 * views drive. BuildCollectionWindow stacks deck, heroes, tabs and lists from the top down, each
 * block placed from the one above it, then adds the shade and the popups over them. CardTemplate
 * makes a card factory that the lists keep to and the popups call once for their single card. The
 * small and big popups share AddPopupButtons and MiniPopupParts, so a change there reaches both
 * kinds. The order of the calls matters, since siblings added later lie over earlier ones.
 */
#include "Templates/Meta/CollectionTemplates.h"

#include "Core/Tutorial/TutorialElements.h"
#include "Core/View/BaseWindowView.h"
#include "Engine/Ui/RectTransform.h"
#include "Templates/Cards.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

// Room kept clear above the deck and below the lists and popups.
constexpr float TopBar = 250.0f, BottomBar = 270.0f;
// The tops of the blocks are summed from these heights, so changing one moves everything beneath
// it, the big popups included.
constexpr float DeckHeight = 400.0f, HeroesHeight = 270.0f, TabsHeight = 120.0f;
// Besides being the size of a list card, its width is the measure for scale in CardTemplate.
// Changing it resizes the bars, icons and texts of every card, also those in the deck and the
// popups.
constexpr Vec2 ListCard{236.0f, 312.0f};
// Must hold the rows of AddBigPopup: the header ends at 28 + 280 = 308, the stats run from 324 to
// 520, the middle from 540 to 780, and the foot starts at 960 - 30 - 140 = 790. Lowering it by
// more than 10 pushes the foot into the middle row.
constexpr float BigPopupHeight = 960.0f;

/// A card with its level over it and the shards under it.
MetaCardTemplate CardTemplate(const Kit& kit, Vec2 size) {
    // The size is copied into the function but kit is held by reference, so kit must outlive every
    // view that keeps the factory.
    return [&kit, size](Node& parent) -> MetaCardView& {
        Node& root = AddRect(parent, "Card", Sized(size.x, size.y));
        // Width alone sets the scale. A deck card is 188 wide, so its scale is 188 / 236, about
        // 0.8: the bar shrinks from 46 to about 36.6 and the level text from 30 to about 24.
        const float scale = size.x / ListCard.x;
        Node& highlight = kit.AddHighlight(root, "Highlight").GetNode();
        const float barHeight = 46 * scale;
        // The bottom inset is 6 * scale less than the bar's height, so the bar overlaps the
        // picture's lower edge. On a list card the picture ends 40 above the foot and the bar is
        // 46 high.
        const CardWidget card = kit.AddCard(root, "Picture", Placement::Fill({0, barHeight - 6 * scale, 0, 0}));
        TextLabel& level = kit.AddText(card.Root, "Level", Theme::Small().Sized(30 * scale),
                                       Placement::TopStrip(44 * scale, {12 * scale, 0, 12 * scale, 12 * scale}));
        const BarWidget bar =
            kit.AddBar(root, "Shards", Placement::BottomStrip(barHeight, {8 * scale, 0, 8 * scale, 0}));
        kit.AddIcon(bar.Root, "ShardIcon", "icon_shard",
                    Placement::At(Anchor::Left, {4 * scale, 0}, Vec2(barHeight * 1.2f)));
        Node& filled =
            kit.AddImage(bar.Root, "Filled", "bar_yellow", Placement::Fill(Insets::All(6 * scale))).GetNode();
        // Added last, the yellow fill would cover the shard icon. Index 1 puts it straight after
        // the bar's first child and under the rest.
        filled.SetSiblingIndex(1);
        Node& upgrade = kit.AddIcon(root, "UpgradeIcon", "icon_upgrade",
                                    Placement::At(Anchor::TopRight, {-10 * scale, -16 * scale}, Vec2(70 * scale)))
                            .GetNode();
        // A child of the picture, not of the whole card, so the shard bar stays clear of the
        // dimming.
        Node& notCollected =
            kit.AddImage(card.Root, "NotCollected", "rounded", Placement::Fill(Insets::All(8 * scale)), Theme::Dim)
                .GetNode();
        // Inside the card's window, which its frame rims, and clear of the list's scroll arrow, which reaches 18 into
        // the window of the card right of the list's middle; a longer text takes two lines.
        kit.AddLabel(notCollected, "Text", "cards_not_found", Theme::Small().Sized(30 * scale).WrappedAtWords(),
                     Placement::Centered({size.x - 80 * scale, 80 * scale}));
        // Of the parts that come and go, only the highlight starts hidden. The full bar, the
        // upgrade icon and the cover for missing cards are left on, so a new card shows them until
        // its state is set.
        highlight.SetActive(false);
        return root.Add<MetaCardView>(MetaCardView::Parts{.LevelText = level,
                                                          .ShardsCountText = bar.Label,
                                                          .UnitImage = card.Portrait,
                                                          .Bg = card.Background,
                                                          .Rim = card.Frame,
                                                          .NotCollected = notCollected,
                                                          .Click = kit.MakeButton(root),
                                                          .ShardsProgress = bar.Progress,
                                                          .ShardsFilledProgress = filled,
                                                          .UpgradeIcon = upgrade,
                                                          .Highlight = highlight});
    };
}

/// The buttons of a small popup, and of the large one at its foot.
struct PopupButtons {
    // These two take the taps; the nodes further down are the faces drawn on them.
    Button &Upgrade, &Choose;
    // One label for each upgrade face, the enabled one first. Both need the price, or it would be
    // missing when the other face shows.
    std::vector<TextLabel*> Prices;
    Node &UpgradeEnabled, &UpgradeDisabled, &ChooseEnabled, &ChooseLocked, &RemoveEnabled;
    std::vector<TextLabel*> ChooseLabels; // of the three faces of the choose button
};

// Builds the upgrade and choose buttons side by side when row is true, else one above the other.
// The size is that of one button, not of the pair. All faces are left on, so the caller's popup
// has to pick one of each set.
PopupButtons AddPopupButtons(Node& parent, const Kit& kit, Vec2 size, bool row) {
    Node& box = row ? AddRow(parent, "Buttons", Placement::Fill(), {.Spacing = 16})
                    : AddColumn(parent, "Buttons", Placement::Fill(), {.Spacing = 12});
    // Two faces on one button: which one shows says what a tap will do.
    Node& upgradeRoot = AddRect(box, "UpgradeButton", Sized(size.x, size.y));
    Button& upgrade = kit.MakeButton(upgradeRoot);
    const ButtonWidget enabled = kit.AddButton(
        upgradeRoot, "UpgradeEnabled", {.Tone = ButtonColor::Yellow, .Term = "cards_upgrade", .PriceIcon = "icon_gold"},
        Placement::Fill());
    const ButtonWidget disabled = kit.AddButton(
        upgradeRoot, "UpgradeDisabled", {.Tone = ButtonColor::Grey, .Term = "cards_upgrade", .PriceIcon = "icon_gold"},
        Placement::Fill());
    // Each face comes with a click of its own. Switching it off leaves the button on the shared
    // root as the one that acts, whichever face is showing.
    for (const ButtonWidget* face : {&enabled, &disabled})
        face->Click.SetEnabled(false);

    Node& chooseRoot = AddRect(box, "ChooseButton", Sized(size.x, size.y));
    Button& choose = kit.MakeButton(chooseRoot);
    std::vector<TextLabel*> chooseLabels;
    // Adds a face that fills the choose button and notes its label on the way, so the labels end
    // up in the order of the calls: use, deck full, remove.
    const auto face = [&](std::string name, ButtonColor tone, std::string term, std::string icon) -> Node& {
        const ButtonWidget widget =
            kit.AddButton(chooseRoot, std::move(name), {.Tone = tone, .Term = std::move(term), .Icon = std::move(icon)},
                          Placement::Fill());
        widget.Click.SetEnabled(false);
        chooseLabels.push_back(widget.Label);
        return widget.Root;
    };
    Node& use = face("ChooseEnabled", ButtonColor::Green, "cards_use", "icon_plus");
    Node& locked = face("ChooseLocked", ButtonColor::Blue, "cards_deck_full", "icon_refresh");
    Node& remove = face("RemoveEnabled", ButtonColor::Red, "cards_remove", "icon_close");
    // Filled by position. Five node references of the same type stand in a row, so a swapped pair
    // would still compile and show the wrong face.
    return {upgrade, choose,      {enabled.Price, disabled.Price}, enabled.Root, disabled.Root, use, locked,
            remove,  chooseLabels};
}

// Gathers the parts that a small popup and the big one have in common. The panel may be null:
// AddMiniPopup passes its own, AddBigPopup has none to give.
CollectionMiniPopup::Parts MiniPopupParts(const PopupButtons& buttons, TextLabel& unitName, MetaCardView& card,
                                          Node* panel) {
    return {.UpgradeButton = buttons.Upgrade,
            .ChooseButton = buttons.Choose,
            .UnitName = unitName,
            .CardView = card,
            .UpgradePrices = buttons.Prices,
            .UpgradeEnabled = buttons.UpgradeEnabled,
            .UpgradeDisabled = buttons.UpgradeDisabled,
            .ChooseEnabled = buttons.ChooseEnabled,
            .ChooseLocked = buttons.ChooseLocked,
            .RemoveEnabled = buttons.RemoveEnabled,
            .Panel = panel};
}

/// The popup keeps to the screen below `top`.
CollectionMiniPopup& AddMiniPopup(Node& root, const Kit& kit, std::string name, float top) {
    Node& layer = AddRect(root, std::move(name), Placement::Fill({16, BottomBar, 16, top}));
    // From the top of the 760: the card takes 20 to 404, the name 410 to 474, and the buttons
    // start at 760 - 22 - 252 = 486.
    Node& panel = kit.AddPanel(layer, "Panel", "panel", Placement::Centered({330, 760}));
    MetaCardView& card = CardTemplate(kit, {290, 384})(panel);
    // The factory gives the card a size but no place, which is enough in a row or grid. This panel
    // has no such layout, so the card is docked by hand; keep both sizes the same.
    RectOf(card.GetNode()).Place(Placement::Docked(Anchor::Top, {0, -20}, {290, 384}));
    TextLabel& unitName =
        kit.AddText(panel, "UnitName", Theme::Body().Sized(38), Placement::TopStrip(64, {14, 0, 14, 410}));
    Node& buttons = AddRect(panel, "Actions", Placement::BottomStrip(252, {20, 22, 20, 0}));
    // The column needs twice the touch size plus its spacing of 12, which has to fit the strip's
    // 252.
    const PopupButtons actions = AddPopupButtons(buttons, kit, {290, Theme::TouchSize}, false);
    // The node that is hidden is also the one that carries the popup component; the panel inside
    // it stays on.
    layer.SetActive(false);
    return layer.Add<CollectionMiniPopup>(MiniPopupParts(actions, unitName, card, &panel));
}

CollectionStatView AddStat(Node& grid, const Kit& kit, std::string name, std::string_view icon, std::string term) {
    // Repeats the cell size of the grid in AddBigPopup; the two have to change together.
    constexpr Vec2 Size{300, 92};
    // The value's rect is placed anew below: 92 is kept on the left for a square icon and 104 on
    // the right for the gain, which leaves 300 - 92 - 104 = 104 for the number.
    const AmountWidget stat = kit.AddStat(grid, std::move(name), icon, std::move(term), Sized(Size.x, Size.y));
    // The value shrinks rather than run under what the next level adds.
    stat.Value.GetRect().Place(Placement::Fill({Size.y, Size.y * 0.08f, 104, Size.y * 0.42f}));
    Node& panel = kit.AddImage(stat.Root, "Upgrade", "pill", Placement::At(Anchor::Right, {-52, -14}, {88, 40}),
                               Theme::Green.WithAlpha(0.9f))
                      .GetNode();
    TextLabel& gain = kit.AddText(panel, "Value", Theme::Small().Sized(28), Placement::Fill({6, 0, 6, 0}));
    return {stat.Value, panel, gain};
}

// Builds the large popup, hidden. The flag hero changes nothing but the recipe's caption. Card,
// name and buttons are handed to a CollectionMiniPopup inside the sheet, so the big popup adds
// only what the small one lacks.
CollectionBigPopup& AddBigPopup(Node& root, const Kit& kit, std::string name, bool hero, IResourceManager& resources) {
    // The same size on every screen, in the middle of the room below the deck.
    Node& layer = AddRect(root, std::move(name), Placement::Fill({20, BottomBar, 20, TopBar + DeckHeight + 10}));
    // The negative sides undo the layer's own inset of 20, so the shade reaches the full width
    // while the layer stays narrower.
    kit.AddImage(layer, "Shade", "", Placement::Fill({-20, 0, -20, 0}), Theme::Dim.WithAlpha(0.5f));
    Node& sheet = kit.AddPanel(layer, "Sheet", "panel", Placement::Centered({1040, BigPopupHeight}));

    // Header: the card, its name, rarity and what it does.
    Node& header = AddRect(sheet, "Header", Placement::TopStrip(280, {36, 0, 36, 28}));
    MetaCardView& card = CardTemplate(kit, {212, 280})(header);
    RectOf(card.GetNode()).Place(Placement::Docked(Anchor::TopLeft, {}, {212, 280}));
    // Starts 24 to the right of the 212 wide card, and stops 110 short on the right to keep long
    // names clear of the close button.
    Node& texts = AddRect(header, "Texts", Placement::Fill({236, 0, 110, 0}));
    // The texts stack without a layout: the name takes 0 to 80, the rarity pill 88 to 142, and the
    // description starts at 150.
    TextLabel& unitName = kit.AddText(texts, "UnitName", Theme::Title().Sized(60).Left(), Placement::TopStrip(80));
    Image& flair = kit.AddImage(texts, "Flair", "pill", Placement::Docked(Anchor::TopLeft, {0, -88}, {250, 54}));
    TextLabel& rarity =
        kit.AddText(flair.GetNode(), "RarityText", Theme::Small().Sized(30), Placement::Fill({10, 0, 10, 0}));
    TextLabel& description =
        kit.AddText(texts, "Description", Theme::Body().Sized(34).Left().Top(), Placement::Fill({0, 0, 0, 150}));
    Button& close = kit.AddButton(sheet, "CloseButton", {.Tone = ButtonColor::Red, .Icon = "icon_close"},
                                  Placement::Docked(Anchor::TopRight, {-20, -20}, Vec2(Theme::TouchSize)))
                        .Click;

    // Sized for exactly six stats: two rows of 92 with 12 between make 196, and three columns take
    // 3 × 300 + 2 × 12 = 924 of the 968 inside the margins. A seventh stat would need a taller
    // strip and lower rows beneath.
    Node& grid = AddGrid(sheet, "Stats", Placement::TopStrip(196, {36, 0, 36, 324}),
                         {.Columns = 3, .CellSize = {300, 92}, .Spacing = {12, 12}});
    CollectionStatView hp = AddStat(grid, kit, "Health", "stat_health", "Health_title");
    CollectionStatView attack = AddStat(grid, kit, "Attack", "stat_attack", "Strength_title");
    CollectionStatView defense = AddStat(grid, kit, "Defense", "stat_defense", "Defense_title");
    CollectionStatView attackSpeed = AddStat(grid, kit, "AttackSpeed", "stat_attack_speed", "hud_windup");
    CollectionStatView moveSpeed = AddStat(grid, kit, "MoveSpeed", "stat_speed", "hud_speed");
    CollectionStatView range = AddStat(grid, kit, "AttackRange", "stat_range", "hud_range");

    // The ability on the left, the recipe on the right.
    Node& middle = AddRect(sheet, "Middle", Placement::TopStrip(240, {36, 0, 36, 540}));
    // The middle row is 1040 - 2 × 36 = 968 wide. The ability ends at 968 - 410 = 558 and the
    // recipe starts at 560, so the two insets have to be changed as a pair.
    Node& abilityWell = kit.AddImage(middle, "AbilityPanel", "inset", Placement::Fill({0, 0, 410, 0})).GetNode();
    // One icon's width: 14 + 112 plus a gap of 12 gives the 138 at which the texts start.
    Node& icons = AddRow(abilityWell, "Icons", Placement::Docked(Anchor::Left, {14, 0}, {112, 112}));
    TextLabel& abilityName = kit.AddText(abilityWell, "AbilityName", Theme::Body().Sized(36).Left(),
                                         Placement::TopStrip(56, {138, 0, 14, 16}));
    TextLabel& abilityDescription =
        kit.AddText(abilityWell, "AbilityDescription", Theme::Caption().Sized(30).Left().Top().Wrapped(),
                    Placement::Fill({138, 12, 14, 76}));
    AbilityPanel& abilities = abilityWell.Add<AbilityPanel>(
        AbilityPanel::Parts{abilityName, abilityDescription, icons, AbilityIcons(kit, 108)});

    Node& recipeWell = kit.AddImage(middle, "Recipe", "inset", Placement::Fill({560, 0, 0, 0})).GetNode();
    kit.AddLabel(recipeWell, "Caption", hero ? "cards_recipe_hero" : "cards_recipe_unit", Theme::Caption().Sized(32),
                 Placement::TopStrip(56, {12, 0, 12, 14}));
    // Four icons of 88 with three gaps of 8 need 376, and the well leaves 408 - 20 = 388. A fifth
    // icon would not fit at this size.
    Node& recipeRow = AddRow(recipeWell, "Icons", Placement::Fill({10, 20, 10, 76}), {.Spacing = 8});
    std::vector<Image*> recipeIcons;
    recipeIcons.reserve(4);
    for (int i = 0; i < 4; ++i)
        recipeIcons.push_back(
            &kit.AddIcon(recipeRow, fmt::format("RecipeIcon{}", i + 1), "placeholder", Sized(88, 88)));

    // Foot: upgrade, choose or remove, and the way to the shop.
    Node& foot = AddRect(sheet, "Foot", Placement::BottomStrip(140, {36, 30, 36, 0}));
    Node& actions = AddRect(foot, "Actions", Placement::Fill({0, 0, 330, 0}));
    const PopupButtons buttons = AddPopupButtons(actions, kit, {330, 140}, true);
    const ButtonWidget find = kit.AddButton(foot, "FindCardsButton", {.Tone = ButtonColor::Blue, .Term = "cards_find"},
                                            Placement::Docked(Anchor::Right, {}, {310, 140}));
    // A copy, since the popup's own list is const. The shop button's label joins the three choose
    // labels so that MatchLabels treats all four as one group.
    std::vector<TextLabel*> besideEachOther = buttons.ChooseLabels;
    besideEachOther.push_back(find.Label);
    MatchLabels(foot, besideEachOther);

    // Draws nothing itself. It is a node to carry the small popup's component, whose card, name
    // and buttons sit elsewhere in the sheet.
    Node& miniRoot = AddRect(sheet, "Card", Placement::Fill());
    CollectionMiniPopup& mini = miniRoot.Add<CollectionMiniPopup>(MiniPopupParts(buttons, unitName, card, nullptr));

    // The upgrade states, over the upgrade button.
    Node& states = AddRect(actions, "States", Placement::Fill());
    // This state and the next two are bare rects with no picture. Only the finished state draws
    // something, at the upgrade button's size of 330 by 140, to cover that button.
    Node& upgradeEnabled = AddRect(states, "UpgradeEnabledState", Placement::Fill());
    Node& noGold = AddRect(states, "NotEnoughGold", Placement::Fill());
    Node& noShards = AddRect(states, "NotEnoughFragments", Placement::Fill());
    Node& finished =
        kit.AddImage(states, "UpgradeFinished", "button_grey", Placement::Docked(Anchor::Left, {}, {330, 140}))
            .GetNode();
    kit.AddLabel(finished, "Label", "cards_max_level", Theme::Heading().Sized(44), Placement::Fill(Insets::All(16)));
    kit.AddPanel(finished, "Block", "", Placement::Fill());

    Node& warning = kit.AddPanel(sheet, "Warning", "bubble", Placement::At(Anchor::Bottom, {-170, 200}, {560, 130}));
    // Both icons take the same place, so one has to be hidden whenever the warning shows; neither
    // is switched off here. The text starts at 120, which is 24 + 84 and a gap of 12.
    Image& shardIcon =
        kit.AddIcon(warning, "FragmentIcon", "icon_shard", Placement::Docked(Anchor::Left, {24, 0}, Vec2(84)));
    Image& goldIcon = kit.AddIcon(warning, "GoldIcon", "icon_gold", Placement::Docked(Anchor::Left, {24, 0}, Vec2(84)));
    TextLabel& warningText = kit.AddText(warning, "Text", Theme::Body().Sized(36), Placement::Fill({120, 10, 24, 10}));
    warning.SetActive(false);

    layer.SetActive(false);
    return layer.Add<CollectionBigPopup>(CollectionBigPopup::Parts{.RecipeIcons = recipeIcons,
                                                                   .MiniPopupData = mini,
                                                                   .FindCardsButton = find.Click,
                                                                   .CloseButton = close,
                                                                   .RarityText = rarity,
                                                                   .Flair = flair,
                                                                   .AbilityPanel = abilities,
                                                                   .Description = description,
                                                                   .UpgradeEnabled = upgradeEnabled,
                                                                   .NotEnoguhGoldForUpgrade = noGold,
                                                                   .NotEnoughFragmentsForUpgrade = noShards,
                                                                   .UpgradeFinished = finished,
                                                                   .Hp = hp,
                                                                   .Attack = attack,
                                                                   .Defense = defense,
                                                                   .AttackSpeed = attackSpeed,
                                                                   .MoveSpeed = moveSpeed,
                                                                   .AttackRange = range,
                                                                   .PopupPanel = warning,
                                                                   .PopupFragmentIcon = shardIcon,
                                                                   .PopupGoldIcon = goldIcon,
                                                                   .PopupText = warningText,
                                                                   .PopupDuration = 1.6f},
                                         resources);
}

} // namespace

// Measured from the top, the deck runs from 250 to 650, the heroes from 662 to 932, the tabs from
// 944 to 1064, and the lists from there to 270 above the foot. Everything is built at once; the
// popups, the shade and the hero list are made hidden and wait to be switched on.
CollectionWindow::Parts BuildCollectionWindow(Node& root, const Kit& kit, const CollectionViewServices& services) {
    RectOf(root).Place(Placement::Fill());
    root.Add<CanvasGroup>();
    root.Add<BaseWindowView>();
    kit.AddBackdrop(root, Theme::Night);

    // The deck.
    Node& deck = kit.AddPanel(root, "Deck", "panel_wood", Placement::TopStrip(DeckHeight, {16, 0, 16, TopBar}));
    kit.AddLabel(deck, "Title", "cards_deck_title", Theme::Heading().Sized(46).Left(),
                 Placement::TopStrip(64, {40, 0, 300, 22}));
    // Shares its line with the title. The strips may overlap in the middle, as the title keeps to
    // the left and the count to the right.
    TextLabel& count =
        kit.AddText(deck, "UnitsCount", Theme::Value().Sized(40).Right(), Placement::TopStrip(64, {300, 0, 40, 22}));
    // Leaves 400 - 26 - 96 = 278 for cards 262 high.
    Node& deckRow = AddRow(deck, "Cards", Placement::Fill({24, 26, 24, 96}), {.Spacing = 14});
    // No card is made here. The view gets the row and the factory that fills it.
    DeckView& deckView =
        deck.Add<DeckView>(AbstractCardsView::Parts{deckRow, CardTemplate(kit, {188, 262})}, services.Cards, count);
    root.Add<TutorialWindowHub>().RegisterTutorialElement("Deck", deck);

    // The heroes it can summon.
    const float heroesTop = TopBar + DeckHeight + 12;
    Node& heroes =
        kit.AddImage(root, "Heroes", "panel_dark", Placement::TopStrip(HeroesHeight, {16, 0, 16, heroesTop})).GetNode();
    kit.AddLabel(heroes, "Caption", "cards_heroes_strip", Theme::Small().Sized(32).Left(),
                 Placement::TopStrip(48, {32, 0, 32, 14}));
    // The view cuts off what leaves it: it holds the cards whole, with the shard icon that stands out of the first
    // one's side and below every bar.
    const ScrollWidget heroRow =
        AddScrollRow(heroes, "Strip", Placement::Fill({20, 4, 20, 64}), {.Spacing = 12, .Padding = {12, 4, 12, 0}});
    kit.AddScrollSign(heroRow, Theme::NightDark);
    // Lies over the same area as the strip of heroes, so it starts hidden and is handed to the
    // view along with the strip.
    Node& noHeroes = kit.AddLabel(heroes, "NoHeroes", "cards_heroes_none", Theme::BodyOnDark().Sized(36),
                                  Placement::Fill({32, 12, 32, 64}))
                         .GetNode();
    noHeroes.SetActive(false);
    // A card of 196 with the row's padding of 4 below needs 200, and the strip has 270 - 64 - 4 =
    // 202. A taller card would be cut off.
    DeckHeroesView& heroesView = heroes.Add<DeckHeroesView>(
        AbstractCardsView::Parts{heroRow.Content, CardTemplate(kit, {148, 196})}, services.Cards, noHeroes);

    // The two lists, under their tabs.
    const float tabsTop = heroesTop + HeroesHeight + 12;
    Node& tabs = AddRow(root, "Tabs", Placement::TopStrip(TabsHeight, {16, 0, 16, tabsTop}), {.Spacing = 12});
    // Each list holds all that shows when its tab is chosen: first the tab's bright face, put in
    // by tab, then the card list, put in by list. Switching one set on and the other off changes
    // tab and content together.
    std::vector<Node*> unitSelected, heroSelected;
    // The idle face is the tab itself and stays on; the active one lies over it and is the part
    // that is switched. The counter's label goes out through the last parameter, since the return
    // value is the button.
    const auto tab = [&](std::string name, std::string term, std::vector<Node*>& selected,
                         TextLabel*& found) -> Button& {
        Node& node = kit.AddImage(tabs, std::move(name), "tab_idle", Sized(518, TabsHeight)).GetNode();
        Node& active = kit.AddImage(node, "Active", "tab_active", Placement::Fill()).GetNode();
        selected.push_back(&active);
        kit.AddLabel(node, "Label", std::move(term), Theme::Heading().Sized(42),
                     Placement::TopStrip(64, {10, 0, 10, 10}));
        found = &kit.AddText(node, "Found", Theme::Small().Sized(28), Placement::BottomStrip(40, {10, 10, 10, 0}));
        return kit.MakeButton(node);
    };
    // Null until tab writes to them, and dereferenced in the return at the end, so both tabs must
    // be built before that.
    TextLabel* foundUnits = nullptr;
    TextLabel* foundHeroes = nullptr;
    // Two tabs of 518 and the gap of 12 take 1048, which with the margins of 16 makes a width of
    // 1080.
    Button& unitTab = tab("UnitTab", "cards_caption_units", unitSelected, foundUnits);
    Button& heroTab = tab("HeroTab", "hud_heroes", heroSelected, foundHeroes);

    const float listTop = tabsTop + TabsHeight;
    // Both lists get the same rect under the tabs, so no more than one may be on at a time.
    const auto list = [&](std::string name, std::vector<Node*>& selected) -> CardCollectionView& {
        Node& well =
            kit.AddImage(root, std::move(name), "panel", Placement::Fill({16, BottomBar, 16, listTop})).GetNode();
        // Shared by the scroll area and its sign, so that the sign keeps to the edges of what
        // scrolls.
        const Insets inset = Insets::All(14);
        // A row needs 4 × 236 for the cards, 3 × 14 between them and 4 + 22 at the sides, 1012 in
        // all. Insets run left, bottom, right, top, so the 22 is the right side.
        const ScrollWidget scroll = AddScrollGrid(well, "Scroll", Placement::Fill(inset),
                                                  {.Columns = 4,
                                                   .CellSize = ListCard,
                                                   .Spacing = {14, 18},
                                                   // The right one leaves room for the scroll bar.
                                                   .Padding = {4, 24, 22, 24},
                                                   .AlignLastRow = false});
        kit.AddScrollSign(scroll, Theme::Cream, inset);
        selected.push_back(&well);
        return well.Add<CardCollectionView>(AbstractCardsView::Parts{scroll.Content, CardTemplate(kit, ListCard)},
                                            services.Cards, scroll.View);
    };
    CardCollectionView& units = list("UnitList", unitSelected);
    CardCollectionView& heroList = list("HeroList", heroSelected);
    // The window starts on the unit tab. This has to follow both calls of list, or the hero list
    // would not be in the set yet and would stay visible over the units.
    for (Node* node : heroSelected)
        node->SetActive(false);

    // Replacement: everything but the deck is shaded and ignores taps.
    std::vector<Node*> blockers;
    // Starts at 662 - 4 = 658, below the deck's foot at 650, so the deck can still be tapped to
    // pick the card to replace. It is added before the popups and so lies under them.
    Image& shade = kit.AddImage(root, "DeckBlocker", "", Placement::Fill({0, BottomBar, 0, heroesTop - 4}),
                                Theme::Dim.WithAlpha(0.6f));
    shade.BlocksPointers = true;
    Node& blocker = shade.GetNode();
    // The arrow's tip stops at the shade's edge, short of the deck's shard counts.
    Node& hint = kit.AddImage(blocker, "Hint", "bubble", Placement::At(Anchor::Top, {0, -76}, {820, 120})).GetNode();
    kit.AddLabel(hint, "Text", "cards_replace_hint", Theme::Body().Sized(38), Placement::Fill({24, 8, 24, 8}));
    // Turned by half a circle about the axis that faces the viewer, as the deck it points to is
    // above the hint.
    kit.AddIcon(hint, "Arrow", "icon_arrow", Placement::At(Anchor::Top, {0, 24}, Vec2(48)))
        .GetNode()
        .SetLocalRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1)));
    blocker.SetActive(false);
    // One entry is enough: the hint and its arrow are children of the shade and come and go with
    // it.
    blockers.push_back(&blocker);

    // Kept below the deck, from 662 down. The deck's own popup next may use the room from 250
    // down, so it is centred higher.
    CollectionMiniPopup& collectionPopup = AddMiniPopup(root, kit, "CollectionMiniPopup", heroesTop);
    CollectionMiniPopup& deckPopup = AddMiniPopup(root, kit, "DeckMiniPopup", TopBar);
    CollectionBigPopup& bigPopup = AddBigPopup(root, kit, "BigPopup", false, services.Resources);
    CollectionBigPopup& bigPopupHero = AddBigPopup(root, kit, "BigPopupHero", true, services.Resources);

    return {.DeckView = deckView,
            .DeckHeroesView = heroesView,
            .UnitCollectionView = units,
            .HeroCollectionView = heroList,
            .CollectionMiniPopup = collectionPopup,
            .DeckMiniPopup = deckPopup,
            .BigPopup = bigPopup,
            .BigPopupHero = bigPopupHero,
            .FoundUnitText = *foundUnits,
            .FoundHeroText = *foundHeroes,
            .UnitTabSelected = std::move(unitSelected),
            .HeroTabSelected = std::move(heroSelected),
            .UnitTab = unitTab,
            .HeroTab = heroTab,
            .DeckBlockers = std::move(blockers)};
}

} // namespace Ember
