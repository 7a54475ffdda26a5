/*
 * Builds the upgrades window, with its rank panel, stat cards and floating stat frames, and the
 * panel shown when the rank goes up. One table, Looks, describes the stats; both the cards and the
 * icons in the frames are made from it. BuildCard and BuildFrame each build a subtree, then add
 * the component that controls it, because that component takes references to the finished parts.
 * The window builder gathers these into lists and named references, whose order has to match the
 * table. The rank texts start empty, and both roots start with a canvas group at zero.
 */
#include "Templates/Meta/UpgradesTemplates.h"

#include "Core/UI/AnimatedClickButton.h"
#include "Core/UI/PointEventsReceiver.h"
#include "Core/View/BaseWindowView.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/RectTransform.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Kit.h"
#include "UI/GUI/Meta/UpgradeCard.h"
#include "UI/GUI/Meta/UpgradeFrame.h"

namespace Ember {
namespace {

// Three cards and two gaps of 22 make 3 * 322 + 44 = 1010, which fits the row of 1030. Widening
// the cards by more than 6 would overrun it.
constexpr Vec2 CardSize{322, 760};
// The home screen's own panels stand above and below the window.
constexpr float TopRoom = 250, BottomRoom = 290;
constexpr float ContentHeight = 1510; // from the title to the hint

// Name is the card's node name, Icon a sprite name and Term the key of its caption. Plain pointers
// let the table below be constexpr.
struct StatLook {
    StatName Stat;
    const char* Name;
    const char* Icon;
    const char* Term;
    Color Tint;
};

// The order matters: it sets the cards from left to right, and BuildUpgradesWindow takes entries
// 0, 1 and 2 as the health, attack and defence cards.
constexpr StatLook Looks[]{
    {StatName::MaxHealth, "HealthCard", "stat_health", "Health_title", Theme::Green},
    {StatName::Damage, "AttackCard", "stat_attack", "Strength_title", Theme::Red},
    {StatName::Protection, "DefenceCard", "stat_defense", "Defense_title", Theme::Blue},
};

// The pointer receiver sits on the whole card and is shared by the button and the UpgradeCard, so
// a press anywhere on the card counts and not just one on the green face.
UpgradeCard& BuildCard(Node& row, const Kit& kit, ISoundManager& sound, const StatLook& look) {
    Node& card = kit.AddPanel(row, look.Name, "panel_wood", Sized(CardSize.x, CardSize.y));
    auto& receiver = card.Add<PointEventsReceiver>();
    kit.AddImage(card, "Glow", "fx_glow", Placement::At(Anchor::Top, {0, -160}, Vec2(320)), look.Tint.WithAlpha(0.5f));
    kit.AddIcon(card, "Icon", look.Icon, Placement::At(Anchor::Top, {0, -160}, Vec2(210)));
    // Measured from the card's top, the caption takes 300 to 364, the bonus 380 to 460 and the
    // level 470 to 526. The state strip at the foot starts at 760 - 26 - 124 = 610.
    kit.AddLabel(card, "Caption", look.Term, Theme::Heading().Sized(44),
                 Placement::TopStrip(64, {.Left = 18, .Right = 18, .Top = 300}));
    TextLabel& bonus = kit.AddText(card, "BonusText", Theme::Title().Sized(60).Tinted(Theme::Good),
                                   Placement::TopStrip(80, {.Left = 18, .Right = 18, .Top = 380}));
    TextLabel& level = kit.AddText(card, "LevelText", Theme::Value().Sized(40).Tinted(Theme::Cream),
                                   Placement::TopStrip(56, {.Left = 18, .Right = 18, .Top = 470}));

    // NormalState and MaxState fill the same strip, so one of them should be active at a time. The
    // price and the buy face live inside the normal one and vanish with it.
    Node& normal = AddRect(card, "NormalState", Placement::BottomStrip(124, {.Left = 22, .Bottom = 26, .Right = 22}));
    Image& face = kit.AddImage(normal, "BuyButton", "button_green", Placement::Fill());
    face.BorderScale = 0.9f;
    auto& group = face.GetNode().Add<CanvasGroup>();
    const AmountWidget price = kit.AddPrice(face.GetNode(), "Price", "icon_gold",
                                            Placement::Fill({.Left = 20, .Bottom = 26, .Right = 20, .Top = 22}));
    // Lives on the face but listens to the card's receiver, so the face and its canvas group
    // respond to a press that may land elsewhere on the card.
    auto& button = face.GetNode().Add<AnimatedClickButton>(
        AnimatedClickButton::Parts{.Receiver = receiver, .Face = face, .Group = group}, kit.Vibration());

    Node& max = AddRect(card, "MaxState", Placement::BottomStrip(124, {.Left = 22, .Bottom = 26, .Right = 22}));
    kit.AddImage(max, "Plate", "button_grey", Placement::Fill()).BorderScale = 0.9f;
    kit.AddLabel(max, "MaxText", "Max_text", Theme::Title().Sized(56).Tinted(Theme::Highlight),
                 Placement::Fill({.Left = 10, .Bottom = 24, .Right = 10, .Top = 14}));
    // A card starts in its normal state; UpgradeCard gets pointers to both nodes to swap them.
    max.SetActive(false);

    // Added last, since its parts refer to everything built above.
    return card.Add<UpgradeCard>(UpgradeCard::Parts{.Stat = look.Stat,
                                                    .Receiver = receiver,
                                                    .LevelText = level,
                                                    .PriceText = price.Value,
                                                    .BonusText = bonus,
                                                    .Button = button,
                                                    .ButtonFace = face,
                                                    .NormalState = &normal,
                                                    .MaxState = &max},
                                 sound);
}

// Frames are 120 high but step down by 50, so neighbours overlap: indexes 0, 1 and 2 are centred
// at 0, -50 and -100. The index also goes into the node name, which keeps the names distinct.
UpgradeFrame& BuildFrame(Node& parent, const Kit& kit, int index) {
    Image& pill = kit.AddImage(parent, "UpgradeFrame" + std::to_string(index), "pill",
                               Placement::Centered({440, 120}, {0, -50.0f * static_cast<float>(index)}),
                               Theme::Ink.WithAlpha(0.9f));
    Node& frame = pill.GetNode();
    // Scales the borders by the frame's height over the picture's, so that the round ends suit a
    // pill of 120. A picture 60 high would give 2, one 240 high 0.5. The pill needs its picture by
    // this point.
    pill.BorderScale = 120 / pill.Picture->Size().y;
    // Starts at zero, so a frame in the pool is not seen until its group is raised.
    auto& group = frame.Add<CanvasGroup>(0.0f);
    // The icons of the three stats lie on the same spot. The map lets the frame find the one for
    // its stat, and none is hidden here.
    OrderedMap<StatName, Image*> images;
    for (const StatLook& look : Looks)
        images.Set(look.Stat, &kit.AddIcon(frame, std::string(look.Icon), look.Icon,
                                           Placement::At(Anchor::Left, {56, 0}, Vec2(120))));
    // Across the 440 of the frame, the value takes 120 to 270, the plus sign 270 to 310 and the
    // gain 310 to 420. The gain is aligned left so that it stays next to the sign however long it
    // gets.
    TextLabel& value =
        kit.AddText(frame, "StatValue", Theme::Title().Sized(60), Placement::Fill({.Left = 120, .Right = 170}), "0");
    kit.AddText(frame, "Plus", Theme::Value().Sized(48).Tinted(Theme::Good),
                Placement::Fill({.Left = 270, .Right = 130}), "+");
    TextLabel& added = kit.AddText(frame, "StatNewValue", Theme::Value().Sized(48).Tinted(Theme::Good).Left(),
                                   Placement::Fill({.Left = 310, .Right = 20}), "0");
    return frame.Add<UpgradeFrame>(UpgradeFrame::Parts{
        .StatImages = std::move(images), .Group = group, .StatValue = value, .StatNewValue = added});
}

} // namespace

// The cards keep `sound`, so it must outlive the window.
UpgradesWindow::Parts BuildUpgradesWindow(Node& root, const Kit& kit, ISoundManager& sound) {
    RectOf(root);
    root.Add<CanvasGroup>(0.0f);
    root.Add<BaseWindowView>();
    kit.AddBackdrop(root, Theme::Night);
    // Cuts the home screen's panels out of the window first, so that Content is fitted to what is
    // left between them and not to the full screen.
    Node& room = AddRect(root, "Body", Placement::Fill({.Bottom = BottomRoom, .Top = TopRoom}));
    // Laid out for a 9:20 screen; on a shorter one it shrinks rather than run under the tab bar.
    Node& body = AddRect(room, "Content", Placement::Docked(Anchor::Top, {}, {Canvas::ReferenceWidth, ContentHeight}));
    body.Add<ShrinkToFit>();
    kit.AddRibbon(body, "Title", "Upgrades_tub", Placement::Docked(Anchor::Top, {0, -10}, {700, 150}), "ribbon_purple");

    // The rank and its progress.
    Node& rank = kit.AddPanel(body, "RankPanel", "panel", Placement::Docked(Anchor::Top, {0, -190}, {980, 430}));
    kit.AddImage(rank, "Glow", "fx_glow", Placement::Docked(Anchor::Top, {0, 40}, Vec2(240)),
                 Theme::Highlight.WithAlpha(0.6f));
    kit.AddIcon(rank, "Crown", "icon_crown", Placement::Docked(Anchor::Top, {0, -30}, Vec2(120)));
    TextLabel& current = kit.AddText(rank, "CurrentRank", Theme::Title().Sized(64),
                                     Placement::TopStrip(90, {.Left = 40, .Right = 40, .Top = 160}));
    const BarWidget bar =
        kit.AddBar(rank, "Slider", Placement::Docked(Anchor::Bottom, {0, 100}, {800, 56}), "bar_purple");
    TextLabel* marks[3];
    const char* names[3]{"PrevLevelText", "MiddleLevelText", "NextLevelText"};
    // The marks stand at the start, middle and end of the bar: it is 800 wide, so x is -400, 0 and
    // 400. Its foot is at 100 and it is 56 high, so its middle is at 128, where the stars are
    // centred.
    for (int index = 0; index < 3; ++index) {
        const float x = -400.0f + 400.0f * static_cast<float>(index);
        kit.AddIcon(rank, std::string(names[index]) + "Star", "icon_star",
                    Placement::At(Anchor::Bottom, {x, 128}, Vec2(76)));
        marks[index] = &kit.AddText(rank, names[index], Theme::Body().Sized(36),
                                    Placement::At(Anchor::Bottom, {x, 62}, {160, 50}));
    }

    Node& cards = AddRow(body, "Cards", Placement::Docked(Anchor::Top, {0, -660}, {1030, CardSize.y}), {.Spacing = 22});
    // Filled in the order of Looks, which the named cards in the result depend on.
    std::vector<UpgradeCard*> list;
    for (const StatLook& look : Looks)
        list.push_back(&BuildCard(cards, kit, sound, look));
    kit.AddLabel(body, "Hint", "upgrades_hold_hint", Theme::BodyOnDark().Sized(36),
                 Placement::Docked(Anchor::Top, {0, -1460}, {960, 70}));

    // Added after the cards so that the frames float over them. The first is centred 760 below the
    // content's top and the third 860, while the cards reach from 660 to 1420.
    Node& frames = AddRect(body, "Frames", Placement::Docked(Anchor::Top, {0, -700}, {440, 120}));
    std::vector<UpgradeFrame*> pool;
    pool.reserve(3);
    for (int index = 0; index < 3; ++index)
        pool.push_back(&BuildFrame(frames, kit, index));

    // Beside the title, clear of the cards and the hint on every screen.
    Button& buyAll = kit.AddButton(body, "CheatBuyAllButton", {.Tone = ButtonColor::Purple, .Term = "cheat_buy_all"},
                                   Placement::Docked(Anchor::TopLeft, {12, -20}, {170, 110}))
                         .Click;
    // HealthCard, AttackCard and DefenceCard are the same objects as the entries of UpgradeCards,
    // so a change made through one is seen through the other.
    return {.UpgradeCards = list,
            .HealthCard = *list[0],
            .AttackCard = *list[1],
            .DefenceCard = *list[2],
            .CurrentRank = current,
            .UpgradeFrames = pool,
            .PrevLevelText = *marks[0],
            .MiddleLevelText = *marks[1],
            .NextLevelText = *marks[2],
            .Slider = bar.Progress,
            .CardsObject = cards,
            .CheatBuyAllButton = buyAll};
}

// Has no button of its own among the returned parts: they are the labels to fill in, two for the
// ranks and three for each stat.
LevelUpPanel::Parts BuildLevelUpPanel(Node& root, const Kit& kit) {
    RectOf(root);
    root.Add<CanvasGroup>(0.0f);
    root.Add<BaseWindowView>();
    // It waits for a tap: over the top panels and the tab bar, which its shade covers.
    root.Add<OrderOverride>(HudOrder::Popup);
    kit.AddDim(root);
    kit.AddRays(root, "Rays", Placement::Centered(Vec2(1300), {0, 420}), Theme::Highlight.WithAlpha(0.5f));
    kit.AddIcon(root, "Emblem", "icon_crown", Placement::Centered(Vec2(260), {0, 560}));
    kit.AddRibbon(root, "Title", "rank_up_title", Placement::Centered({800, 170}, {0, 380}), "ribbon_gold");

    Node& panel = kit.AddPanel(root, "Sheet", "panel", Placement::Centered({920, 660}, {0, -80}));
    // The old rank is aligned right and ends 30 left of the middle, and the new one is aligned
    // left and starts 30 right of it. Names of any length thus stay close to the arrow between
    // them.
    TextLabel& oldRank = kit.AddText(panel, "OldRank", Theme::Body().Sized(44).Right(),
                                     Placement::At(Anchor::Top, {-220, -80}, {380, 70}));
    kit.AddIcon(panel, "RankArrow", "icon_next", Placement::At(Anchor::Top, {0, -80}, Vec2(64)));
    TextLabel& newRank = kit.AddText(panel, "NewRank", Theme::Heading().Sized(50).Tinted(Theme::Highlight).Left(),
                                     Placement::At(Anchor::Top, {220, -80}, {380, 70}));

    // Builds one row of the sheet, `y` being its middle measured from the sheet's top. In a well
    // 820 wide the old value starts at 140, the new one at 500, and the bonus ends at 796, aligned
    // right.
    auto line = [&](std::string name, std::string_view icon, float y) {
        Node& well =
            kit.AddImage(panel, std::move(name), "inset", Placement::At(Anchor::Top, {0, y}, {820, 140})).GetNode();
        kit.AddIcon(well, "Icon", icon, Placement::At(Anchor::Left, {70, 0}, Vec2(110)));
        TextLabel& old = kit.AddText(well, "Old", Theme::Body().Sized(40).Left(), Placement::Fill({140, 10, 400, 10}));
        kit.AddIcon(well, "Arrow", "icon_next", Placement::At(Anchor::Right, {-330, 0}, Vec2(54)));
        TextLabel& now = kit.AddText(well, "New", Theme::Value().Sized(50), Placement::Fill({500, 10, 150, 10}));
        TextLabel& bonus = kit.AddText(well, "Bonus", Theme::Value().Sized(40).Tinted(Theme::Good).Right(),
                                       Placement::Fill({660, 10, 24, 10}));
        return LevelUpPanel::StatLine{old, now, bonus};
    };
    // Rows are 140 high and 160 apart, which leaves 20 between them. The last one ends 580 below
    // the top of a sheet of 660, so a fourth would not fit.
    const LevelUpPanel::StatLine attack = line("AttackLine", "stat_attack", -190);
    const LevelUpPanel::StatLine health = line("HealthLine", "stat_health", -350);
    const LevelUpPanel::StatLine defence = line("DefenceLine", "stat_defense", -510);
    kit.AddLabel(root, "Continue", "TapToContinue_text", Theme::Heading(), Placement::Centered({900, 90}, {0, -650}));
    // Filled by position, and the three lines share a type, so a swapped pair would compile and
    // show one stat's numbers under another's icon.
    return {oldRank, newRank, attack, health, defence};
}

} // namespace Ember
