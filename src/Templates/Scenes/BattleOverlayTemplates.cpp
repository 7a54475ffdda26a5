/*
 * Builds two overlays for the battle: the marks over characters, with the button that sells a
 * unit, and the health bars of both sides. Each builder makes a Content node with a canvas group
 * and returns references to its parts. Marks and hero bars are not built here but returned as a
 * name with a Build callback, which makes one on demand. Those callbacks refer to the kit, so it
 * must outlive the panels that hold them.
 */
#include "Templates/Scenes/BattleOverlayTemplates.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Templates/Kit.h"
#include "Templates/Scenes/CoreSceneTemplate.h"

namespace Ember {
namespace {

// A mark's parts, around the middle of its level badge: the merge arrow, which bobs, to its left and the class icon to
// its right.
constexpr float BadgeSide = 66.0f, ArrowSide = 52.0f, ClassSide = 50.0f;
// Offsets from the middle of the badge. MarkExtent is derived from them, so moving a part also
// changes the room that a mark claims.
constexpr Vec2 ArrowAt{-44.0f, 8.0f}, ClassAt{50.0f, -2.0f};
constexpr float ArrowBob = 12.0f;
/// Between the marks of neighbouring squares, where the field leaves room for no more.
constexpr float MarkGap = 10.0f;

/// From the arrow's left edge to the icon's right one, and from the badge's foot to the arrow's top as it bobs.
constexpr Vec2 MarkExtent{ClassAt.x + ClassSide / 2 - (ArrowAt.x - ArrowSide / 2),
                          ArrowAt.y + ArrowSide / 2 + ArrowBob + BadgeSide / 2};

void BuildMark(Node& root, const Kit& kit) {
    RectOf(root).Place(Placement::Centered({}));
    // At the foot of the tile, where it hides nobody's face.
    Node& badge = AddRect(root, "Badge", Placement::Centered(Vec2(BadgeSide), {-20.0f, -84.0f}));
    // Plays once for each mark built: the badge pops up from nothing and overshoots a little
    // before it settles.
    TweenScale(badge, 1.0f, 0.25f).From(Vec3(0.0f)).SetEase(Ease::OutBack);

    // Glow and arrow share this node, so the view can treat them as one.
    Node& highlight = AddRect(badge, "Highlight");
    kit.AddImage(highlight, "Glow", "fx_glow", Placement::Centered({150.0f, 150.0f}), Theme::Highlight);
    Node& arrow =
        kit.AddIcon(highlight, "Arrow", "icon_upgrade", Placement::Centered(Vec2(ArrowSide), ArrowAt)).GetNode();
    TweenLocalMoveY(arrow, ArrowBob, 0.4f)
        .SetEase(Ease::InOutSine)
        .SetLoops(LoopForever, LoopType::Yoyo)
        .SetPersistent();

    // Added before the background, which therefore covers its inner edge: the icon starts at 50 -
    // 25 = 25 and the badge reaches to 33, an overlap of 8. The label comes last, on top.
    Image& icon = kit.AddImage(badge, "Class", "", Placement::Centered(Vec2(ClassSide), ClassAt));
    Image& background = kit.AddImage(badge, "Background", "");
    TextLabel& label = kit.AddText(badge, "MergeLevel", Theme::Value().Sized(38.0f),
                                   Placement::Centered({60.0f, 60.0f}, {0.0f, 2.0f}));
    // The extent is 75 + 70 = 145 wide and 8 + 26 + 12 + 33 = 79 high before the gap is added.
    root.Add<GroupInfoView>(GroupInfoView::Parts{label, icon, background, highlight, MarkExtent + MarkGap});
}

// The pivot at the foot makes the button stand on the point it is placed at. PriceIcon is
// required, because button.Price is dereferenced below.
CoreUnitSellButton& AddSellButton(Node& parent, const Kit& kit) {
    Placement place = Placement::Centered({230.0f, Theme::TouchSize});
    place.Pivot = Anchor::Bottom;
    const ButtonWidget button =
        kit.AddButton(parent, "SellButton", {.Tone = ButtonColor::Red, .PriceIcon = "icon_ember"}, place);
    kit.AddIcon(button.Root, "SellIcon", "icon_sell", Placement::At(Anchor::TopLeft, {16.0f, -12.0f}, {76.0f, 76.0f}));
    return button.Root.Add<CoreUnitSellButton>(button.Click, *button.Price);
}

// `inwards` turns the 36 of margin towards the middle: right from the left corner, left from the
// right one. Any anchor but TopLeft counts as the right side.
CoreHealthBarPanel::Side AddSide(Node& parent, const Kit& kit, const std::string& name, Vec2 anchor, std::string fill) {
    const float inwards = anchor == Anchor::TopLeft ? 1.0f : -1.0f;
    const BarWidget bar =
        kit.AddBar(parent, name, Placement::Docked(anchor, {inwards * 36.0f, -252.0f}, {450.0f, 60.0f}), fill);
    // Runs after AddSide has returned, so `fill` is copied.
    const auto buildHeroBar = [&kit, fill](Node& root) {
        RectOf(root).Place(Placement::Centered({116.0f, 26.0f}));
        root.Add<HealthBarV2>(kit.AddBar(root, "Bar", Placement::Centered({116.0f, 26.0f}), fill).Progress);
    };
    return {bar.Label, bar.Progress, {.Name = "HeroBar", .Build = buildHeroBar}};
}

} // namespace

// Initialisers run in the order written, so Marks is added before the sell button, which ends up
// over the marks.
CoreCharacterMarksPanel::Parts BuildCharacterMarksPanel(Node& root, const Kit& kit) {
    Node& content = AddRect(root, "Content");
    return {
        .Content = content.Add<CanvasGroup>(),
        .Marks = AddRect(content, "Marks"),
        .Mark = {.Name = "Mark", .Build = [&kit](Node& mark) { BuildMark(mark, kit); }},
        .AttackIcons = {{UpgradeType::Melee, kit.SpriteOf("class_melee")},
                        {UpgradeType::Ranged, kit.SpriteOf("class_ranged")},
                        {UpgradeType::Magic, kit.SpriteOf("class_magic")}},
        .SpritesForLevels = MarkSprites(kit),
        .SellButton = AddSellButton(content, kit),
    };
}

CoreHealthBarPanel::Parts BuildHealthBarPanel(Node& root, const Kit& kit) {
    Node& content = AddRect(root, "Content");
    CoreHealthBarPanel::Parts parts{
        .Content = content.Add<CanvasGroup>(),
        .HeroBars = AddRect(content, "HeroBars"),
        .Ours = AddSide(content, kit, "OurHealth", Anchor::TopLeft, "bar_blue"),
        .Enemy = AddSide(content, kit, "EnemyHealth", Anchor::TopRight, "bar_red"),
    };
    // Centred on the bars' own middle: they start 252 below the top and are 60 high, which gives
    // 282.
    kit.AddIcon(content, "HealthIcon", "stat_health", Placement::At(Anchor::Top, {0.0f, -282.0f}, {80.0f, 80.0f}));
    return parts;
}

} // namespace Ember
