/*
 * Builds the node trees of three panels and returns each one's changeable widgets as a Parts
 * value; game data and the answers to taps come from whoever receives it. The builders dress the
 * root they are given, add children through the kit and collect references to them, so the parts
 * are valid only while that tree lives. Order of creation matters, since siblings are laid out and
 * drawn in the order they are made. The helpers make the repeated pieces: upgrade cards, stats
 * popups, hero cards and ingredient slots.
 */
#include "Templates/Battle/PanelTemplates.h"

#include "Core/View/BaseWindowView.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Cards.h"

namespace Ember {
namespace {

using Line = UpgradesService::UpgradeType;

constexpr int IngredientSlots = 4;
// The stats popups stand on the sheet's top edge, above their card: lower, they would hide the title and the close
// button.
constexpr float CardTop = 422;
// Height of the upgrades sheet. CardTop is measured from the same bottom edge, so 560 - 422 = 138
// is the way from a card's top up to the sheet's top.
constexpr float SheetTop = 560;
constexpr float PopupLift = 14;

// The bare Line is the enum alias, CoreUpgradesPanel::Line the returned struct. The card holds two
// separate buttons: the upper 270 is the hint, the strip at the foot buys, so a tap on the name or
// icon does not land on the purchase.
CoreUpgradesPanel::Line AddUpgradeLine(Node& row, const Kit& kit, Line type, std::string name, std::string_view icon,
                                       std::string term) {
    Node& card = kit.AddImage(row, std::move(name), "inset", Sized(232, 400)).GetNode();
    Node& hint = AddRect(card, "HintButton", Placement::TopStrip(270));
    kit.AddLabel(hint, "Name", std::move(term), Theme::Body().Sized(34), Placement::TopStrip(46, {12, 0, 12, 16}));
    kit.AddIcon(hint, "Icon", icon, Placement::At(Anchor::Top, {0, -134}, Vec2(140)));
    kit.AddIcon(hint, "Info", "icon_info", Placement::At(Anchor::TopRight, {-36, -92}, Vec2(52)));
    TextLabel& current = kit.AddText(hint, "Current", Theme::Heading().Sized(48).Tinted(Theme::Good),
                                     Placement::BottomStrip(60, {12, 4, 12, 0}));
    // PriceIcon has to stay in this style, because the return statement dereferences buy.Price.
    const ButtonWidget buy =
        kit.AddButton(card, "UpgradeButton", {.Tone = ButtonColor::Yellow, .PriceIcon = "icon_ember"},
                      Placement::BottomStrip(Theme::TouchSize, {10, 10, 10, 0}));
    // An empty point 138 + 14 = 152 above the card's top, which is 422 + 152 = 574 above the
    // sheet's bottom. The Gacha line gets none, as its popup has a fixed place in
    // BuildUpgradesPanel; readers of this field must expect null.
    Node* placement =
        type == Line::Gacha
            ? nullptr
            : &AddRect(card, "PopupPlacement", Placement::At(Anchor::Top, {0, SheetTop - CardTop + PopupLift}, {}));
    return {type, kit.MakeButton(hint), current, buy.Click, *buy.Price, placement};
}

/// Three lines of "now, arrow, next" in a speech bubble whose tail stands on the node's pivot.
CoreUpgradesPanel::Popup AddStatsPopup(Node& parent, const Kit& kit, std::string name, const Placement& place,
                                       std::array<std::string_view, 3> icons) {
    CoreUpgradesPanel::Popup popup{kit.AddPanel(parent, std::move(name), "bubble", place)};
    popup.Root.SetActive(false);
    kit.AddIcon(popup.Root, "Tail", "bubble_tail", Placement::At({place.Pivot.x, 0}, {0, -8}, Vec2(64)));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Node& row = AddRect(popup.Root, fmt::format("Row{}", i + 1),
                            Placement::TopStrip(68, {18, 0, 14, 24 + 70.0f * static_cast<float>(i)}));
        if (!icons[i].empty())
            kit.AddIcon(row, "Icon", icons[i], Placement::Docked(Anchor::Left, {}, Vec2(56)));
        TextLook look = Theme::Body().Sized(34);
        look.Style.Wrap = false;
        // The right inset of 132 covers the 92 wide upgraded value plus 40 for the arrow to its
        // left. A row without an icon starts at 0 instead of 58, which gives its number the freed
        // width.
        popup.Current[i] =
            &kit.AddText(row, "Current", look.Right(), Placement::Fill({icons[i].empty() ? 0.0f : 58.0f, 0, 132, 0}));
        popup.Upgraded[i] = &kit.AddText(row, "Upgraded", Theme::Small().Tinted(Theme::Good).Left(),
                                         Placement::Docked(Anchor::Right, {}, {92, 68}));
        kit.AddIcon(popup.Upgraded[i]->GetNode(), "Arrow", "icon_next",
                    Placement::At(Anchor::Left, {-20, 0}, Vec2(34)));
    }
    return popup;
}

// Selection and card share the upper 220 of 270 and the bar takes the lower 48. The highlight is
// made before the card so that it lies behind it. The button is the whole root, so a tap on the
// bar counts too.
HeroCard AddHeroCard(Node& list, const Kit& kit, const std::string& heroId) {
    Node& root = AddRect(list, "Hero_" + heroId, Sized(196, 270));
    Node& highlight = kit.AddHighlight(AddRect(root, "Selection", Placement::TopStrip(220)), "Highlight").GetNode();
    const CardWidget card = kit.AddCard(root, "Card", Placement::TopStrip(220));
    const BarWidget bar = kit.AddBar(root, "Progress", Placement::BottomStrip(48));
    return {FrameOf(card), highlight, kit.MakeButton(root), bar.Progress, bar.Label};
}

UnitReceiptCard AddIngredient(Node& row, const Kit& kit, int index) {
    const CardWidget card = kit.AddCard(row, fmt::format("Ingredient{}", index + 1), Sized(170, 190));
    return {card.Root, FrameOf(card),
            kit.AddBadge(card.Root, "MergeLevel", Placement::At(Anchor::TopLeft, {14, -14}, Vec2(68)), "", "badge_blue")
                .Label,
            kit.AddIcon(card.Root, "Checkmark", "icon_check", Placement::At(Anchor::BottomRight, {-18, 22}, Vec2(92)))
                .GetNode()};
}

} // namespace

// Unlike the other two builders, this one places the root itself. The sizes interlock: the card
// and the About well both end 376 below the top, and the stats begin at 720 - 76 - 244 = 400. A
// change to one has to be carried through the others.
CoreUnitPanel::Parts BuildUnitPanel(Node& root, const Kit& kit) {
    RectOf(root).Place(Placement::Docked(Anchor::Top, {0, -10}, {1060, 720}));
    root.Add<CanvasGroup>();
    root.Add<OrderOverride>(HudOrder::Popup);
    Node& frame = kit.AddPanel(root, "Frame", "panel");

    const CardWidget card = kit.AddCard(frame, "UnitCard", Placement::Docked(Anchor::TopLeft, {56, -56}, {256, 320}));
    TextLabel& rarity = kit.AddText(card.Root, "RarityText", Theme::Small(), Placement::TopStrip(44, {14, 0, 14, 14}));
    TextLabel& level =
        kit.AddText(card.Root, "LevelText", Theme::Value().Sized(38), Placement::BottomStrip(50, {14, 14, 14, 0}));

    TextLabel& name =
        kit.AddText(frame, "UnitName", Theme::Title().Sized(60).Left(), Placement::TopStrip(84, {340, 0, 170, 60}));
    Node& well = kit.AddImage(frame, "About", "inset", Placement::TopStrip(216, {336, 0, 56, 160})).GetNode();
    Node& about = AddRow(well, "Row", Placement::Fill(Insets::Sides(24, 16)), {.Spacing = 12});
    TextLabel& description = kit.AddText(about, "UnitDescription", Theme::Body().Sized(34).Left(), Sized(0, 184));
    // The description takes the width that the ability row leaves over, so a unit with fewer
    // abilities gets more room for its text.
    description.GetNode().Add<LayoutItem>(LayoutItem::Options{.Flexible = 1});
    Node& abilities = AddRow(about, "Abilities", Sized(0, 140), {.Fit = true});

    Node& grid = AddGrid(frame, "Stats", Placement::BottomStrip(244, {56, 76, 56, 0}),
                         {.Columns = 3, .CellSize = {308, 116}, .Spacing = Vec2(12)});
    // The written return type matters: with a deduced one the lambda would return a TextLabel by
    // value instead of the label in the tree.
    const auto stat = [&](std::string node, std::string_view icon, std::string term) -> TextLabel& {
        return kit.AddStat(grid, std::move(node), icon, std::move(term), Sized(308, 116)).Value;
    };
    // A braced list is evaluated left to right, so these calls also order the grid: health, damage
    // and defense in the first row, then attack speed, speed and range. Reordering them rearranges
    // the panel.
    return {{FrameOf(card), level, rarity},
            name,
            description,
            stat("Health", "stat_health", "Health_title"),
            stat("Damage", "stat_attack", "Strength_title"),
            stat("Defense", "stat_defense", "Defense_title"),
            stat("AttackSpeed", "stat_attack_speed", "hud_windup"),
            stat("Speed", "stat_speed", "hud_speed"),
            stat("AttackRange", "stat_range", "hud_range"),
            abilities,
            AbilityIcons(kit, 140),
            kit.AddButton(frame, "CloseButton", {.Tone = ButtonColor::Red, .Icon = "icon_close"},
                          Placement::Docked(Anchor::TopRight, {-20, -16}, Vec2(Theme::TouchSize)))
                .Click};
}

CoreUpgradesPanel::Parts BuildUpgradesPanel(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    root.Add<OrderOverride>(HudOrder::Popup);
    Node& sheet = AddRect(root, "Sheet", Placement::BottomStrip(SheetTop));
    // The plate runs 300 below the sheet's bottom edge, so a sheet lifted by up to that much shows
    // no gap beneath it.
    kit.AddPanel(sheet, "Plate", "panel", Placement::Fill({0, -300, 0, 0}));
    kit.AddLabel(sheet, "Title", "hud_upgrades", Theme::Title().Sized(56), Placement::TopStrip(80, {330, 0, 330, 46}));
    TextLabel& currency =
        kit.AddCounter(sheet, "Currency", "icon_ember", Placement::Docked(Anchor::TopLeft, {72, -52}, {230, 68})).Value;
    Button& close = kit.AddButton(sheet, "CloseButton", {.Tone = ButtonColor::Red, .Icon = "icon_close"},
                                  Placement::Docked(Anchor::TopRight, {-20, -4}, Vec2(Theme::TouchSize)))
                        .Click;

    Node& row = AddRow(sheet, "Lines", Placement::BottomStrip(CardTop - 22, {.Bottom = 22}), {.Spacing = 12});
    std::vector lines{AddUpgradeLine(row, kit, Line::Melee, "Melee", "class_melee", "hud_melee"),
                      AddUpgradeLine(row, kit, Line::Ranged, "Ranged", "class_ranged", "hud_ranged"),
                      AddUpgradeLine(row, kit, Line::Magic, "Magic", "class_magic", "hud_magic"),
                      AddUpgradeLine(row, kit, Line::Gacha, "Gacha", "icon_dice", "hud_luck")};
    // The popups are made after the cards and so cover them. The Gacha popup stands at 366, which
    // is one and a half steps of 232 + 12, the middle of the fourth card in a centred row. Its
    // pivot of 0.62 shifts the bubble left: it ends at 366 + 0.38 * 410 = 522 instead of 571.
    return {sheet,
            close,
            currency,
            std::move(lines),
            AddStatsPopup(sheet, kit, "UnitStatsPopup", Placement::Docked(Anchor::Bottom, {}, {330, 270}),
                          {"stat_health", "stat_attack", "stat_defense"}),
            AddStatsPopup(sheet, kit, "GachaStatsPopup",
                          {Anchor::Bottom, Anchor::Bottom, {0.62f, 0}, {366, SheetTop + PopupLift}, {410, 270}}, {})};
}

// The content has two layers over the same area, one for having no recipes and one for a hero.
// Neither is hidden here, so the receiver of the parts chooses between empty and top.
ReceiptPanel::Parts BuildReceiptPanel(Node& root, const Kit& kit) {
    root.Add<OrderOverride>(HudOrder::Popup);
    root.Add<BaseWindowView>();
    const WindowWidget window =
        kit.AddWindow(root, {.TitleTerm = "hud_heroes", .Size = {990, 1400}, .Ribbon = "ribbon_purple"});
    Node& empty = AddRect(window.Content, "NoReceiptText");
    kit.AddIcon(empty, "Icon", "icon_hero", Placement::Centered(Vec2(260), {0, 200}));
    kit.AddLabel(empty, "Text", "hud_no_recipes", Theme::Body().Sized(44), Placement::Centered({760, 300}, {0, -100}));

    Node& top = AddRect(window.Content, "TopPanel");
    const CardWidget hero = kit.AddCard(top, "HeroCard", Placement::Docked(Anchor::TopLeft, {}, {310, 390}));
    TextLabel& name =
        kit.AddText(top, "HeroName", Theme::Title().Sized(60).Left(), Placement::TopStrip(80, {.Left = 336}));
    TextLabel& description = kit.AddText(top, "HeroDescription", Theme::Body().Sized(34).Left().Top(),
                                         Placement::TopStrip(180, {.Left = 336, .Top = 86}));
    TextLabel& health = kit.AddStat(top, "HeroHp", "stat_health", "Health_title",
                                    Placement::Docked(Anchor::TopLeft, {332, -280}, {268, 110}))
                            .Value;
    TextLabel& damage = kit.AddStat(top, "HeroDamage", "stat_attack", "Strength_title",
                                    Placement::Docked(Anchor::TopRight, {0, -280}, {268, 110}))
                            .Value;

    Node& recipe = kit.AddImage(top, "Recipe", "inset", Placement::TopStrip(306, {.Top = 412})).GetNode();
    kit.AddLabel(recipe, "Caption", "hud_recipe", Theme::Caption(), Placement::TopStrip(50, {20, 0, 20, 14}));
    Node& slots = AddRow(recipe, "Ingredients", Placement::BottomStrip(190, {.Bottom = 26}), {.Spacing = 40});
    std::vector<UnitReceiptCard> ingredients;
    ingredients.reserve(IngredientSlots);
    for (int i = 0; i < IngredientSlots; ++i)
        ingredients.push_back(AddIngredient(slots, kit, i));

    Button& summon =
        kit.AddButton(top, "SummonButton", {.Tone = ButtonColor::Purple, .Term = "hud_summon", .Icon = "icon_hero"},
                      Placement::Docked(Anchor::Top, {0, -738}, {480, 146}))
            .Click;
    Node& shelf = kit.AddImage(top, "Shelf", "inset_dark", Placement::BottomStrip(322)).GetNode();
    Node& list = AddScrollRow(shelf, "Heroes", Placement::Fill(Insets::Sides(10, 0)),
                              {.Spacing = 22, .Padding = Insets::Sides(20, 0)})
                     .Content;
    // The hero card callback outlives this call and refers to the list node and the kit, so both
    // must live as long as it does. CloseButton is dereferenced, so the window has to stay
    // closable.
    return {summon,
            *window.CloseButton,
            [&list, &kit](const std::string& heroId) { return AddHeroCard(list, kit, heroId); },
            FrameOf(hero),
            name,
            description,
            health,
            damage,
            std::move(ingredients),
            top,
            empty};
}

} // namespace Ember
