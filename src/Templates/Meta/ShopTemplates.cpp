/*
 * Builds the node trees of the shop tab and of the window that opens a chest, and hands back the
 * references through which their window classes drive them. Both take their paid buttons from
 * AddRollButton, so label, price and lock are arranged alike. BuildShopWindow stacks two offers
 * over a backdrop; BuildChestWindow lays a closed and an open layout over the same area and starts
 * with the closed one. Price labels, locks and reward tiles are left to be filled in later. The
 * callbacks returned with the chest window run after its builder has ended, which decides what
 * they may capture.
 */
#include "Templates/Meta/ShopTemplates.h"

#include "Core/Tutorial/TutorialElements.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Core/View/BaseWindowView.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiParticles.h"
#include "Engine/Ui/UiTweens.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

/// Room that the home screen's panels take at the top and the bottom.
constexpr float TopBar = 250.0f, BottomBar = 270.0f;
/// Ten kinds of card fit in two rows on the shortest screen; more shrink them.
constexpr Vec2 TileSize{196.0f, 262.0f};

/// An offer: "Open x10" over the keys it takes, with a lock while it cannot be bought.
RollButton AddRollButton(Node& parent, const Kit& kit, std::string name, ButtonColor tone, std::string_view key,
                         const Placement& place, std::string term = {}) {
    // Animated has to stay set, because the return below dereferences button.Animated. AddOffer
    // passes no term, while the chest window names one for each of its four buttons.
    const ButtonWidget button =
        kit.AddButton(parent, std::move(name), {.Tone = tone, .Term = std::move(term), .Animated = true}, place);
    Node& top = *button.Label->GetNode().Parent();
    // Sizes follow the height of the label's parent, which the price shares. With a room of 120
    // the label gets the top 60 and a text size of 48, and the price the bottom 55.2, which leaves
    // 4.8 between them. From a room of 150 upwards the text stays at 60.
    const float room = RectOf(top).Size().y;
    button.Label->GetRect().Place(Placement::TopStrip(room * 0.5f));
    button.Label->EditStyle().Size = std::min(room * 0.4f, 60.0f);
    TextLabel& price = kit.AddPrice(top, "Price", key, Placement::BottomStrip(room * 0.46f)).Value;
    // Nothing here hides the lock, so its state is up to whoever takes the RollButton.
    Node& locked =
        kit.AddIcon(button.Root, "Locked", "icon_lock", Placement::At(Anchor::TopRight, {-10, -10}, Vec2(84)))
            .GetNode();
    // Filled by position: keep this order in step with the fields of RollButton.
    return {*button.Animated, button.Click, price, *button.Label, locked, button.Root};
}

// Name becomes the panel's node name and the prefix of others, as in UnitTitle, UnitX1 and
// UnitX10. Ribbon is a view, so its text must outlive the call; the offers below pass literals.
struct Offer {
    std::string Name, Title, Description, Chest, Key;
    ButtonColor Tone;
    std::string_view Ribbon;
};

// Returns the single roll first and the roll of ten second. Both are of one type, so a caller that
// swaps them still compiles.
std::pair<RollButton, RollButton> AddOffer(Node& column, const Kit& kit, const Offer& offer) {
    Node& panel = kit.AddPanel(column, offer.Name, "panel", Sized(1000, 620));
    kit.AddRibbon(panel, offer.Name + "Title", offer.Title, Placement::At(Anchor::Top, {0, -10}, {700, 140}),
                  offer.Ribbon);

    Node& stage =
        kit.AddImage(panel, "Stage", "inset", Placement::Docked(Anchor::BottomLeft, {40, 44}, {440, 440})).GetNode();
    kit.AddRays(stage, "Rays", Placement::Centered(Vec2(520)), Theme::Highlight.WithAlpha(0.5f));
    kit.AddImage(stage, "Glow", "fx_glow", Placement::Centered(Vec2(420)), Theme::Gold.WithAlpha(0.55f));
    Node& chest = kit.AddIcon(stage, "Chest", offer.Chest, Placement::Centered(Vec2(380), {0, 8})).GetNode();
    // Relative, so 14 is a distance from where the chest stands and not a height to go to. Yoyo
    // with endless loops carries it up and back without a jump.
    TweenLocalMoveY(chest, 14.0f, 1.1f).SetRelative().SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // The insets run left, bottom, right, top. In a panel of 1000 by 620 this leaves 450 by 426,
    // starting 30 to the right of the stage, which ends at 40 + 440 = 480.
    Node& side = AddRect(panel, "Side", Placement::Fill({510, 44, 40, 150}));
    TextLook about = Theme::Body().Sized(34);
    kit.AddLabel(side, "Description", offer.Description, about, Placement::TopStrip(110));
    RollButton x1 = AddRollButton(side, kit, offer.Name + "X1", offer.Tone, offer.Key,
                                  Placement::At(Anchor::Center, {0, 40}, {430, 150}));
    RollButton x10 = AddRollButton(side, kit, offer.Name + "X10", offer.Tone, offer.Key,
                                   Placement::Docked(Anchor::Bottom, {}, {430, 150}));
    return {x1, x10};
}

// Hands the trigger back through `play`, which is overwritten. The particles are not started here;
// a burst needs a call of `play`.
void AddChestParticles(Node& parent, const Kit& kit, std::string name, const Placement& place,
                       std::function<void()>& play) {
    Node& node = AddRect(parent, std::move(name), place);
    const ParticleStyle style{.Burst = 46,
                              .Lifetime = {0.9f, 1.6f},
                              .Speed = {500.0f, 1500.0f},
                              .Gravity = -1800.0f,
                              .Drag = 1.2f,
                              .Facing = ParticleFacing::Camera,
                              .Angle = {0.0f, 360.0f},
                              .Spin = {-360.0f, 360.0f},
                              .Size = {22.0f, 46.0f},
                              .From = Theme::Gold,
                              .To = Theme::Highlight,
                              .Opacity = {.Start = 1.0f, .Peak = 1.0f, .End = 0.0f, .PeakAt = 0.6f}};
    UiParticles& stars = node.Add<UiParticles>(kit.SpriteOf("fx_star"), style);
    // Captures a handle and not the reference, since the callback can outlive the particles. Once
    // they are gone the call does nothing.
    play = [handle = Handle<UiParticles>(stars)] {
        if (handle)
            handle->Play();
    };
}

} // namespace

// Expects a root of its own: the canvas group, the view and the tutorial hub are added to it
// without a check for existing ones.
ShopWindow::Parts BuildShopWindow(Node& root, const Kit& kit) {
    RectOf(root).Place(Placement::Fill());
    root.Add<CanvasGroup>();
    root.Add<BaseWindowView>();
    kit.AddBackdrop(root, Theme::Night);

    // The column keeps 270 free at the bottom and 250 + 30 = 280 at the top, so the offers stay
    // clear of the home screen's panels.
    Node& column = AddColumn(root, "Offers", Placement::Fill({40, BottomBar, 40, TopBar + 30}), {.Spacing = 90});
    const auto [unitX1, unitX10] = AddOffer(column, kit,
                                            {"Unit", "shop_unit_chest", "shop_unit_chest_desc", "chest_unit_closed",
                                             "icon_key_unit", ButtonColor::Yellow, "ribbon_blue"});
    const auto [heroX1, heroX10] = AddOffer(column, kit,
                                            {"Hero", "shop_hero_chest", "shop_hero_chest_desc", "chest_hero_closed",
                                             "icon_key_hero", ButtonColor::Purple, "ribbon_purple"});

    TutorialWindowHub& hub = root.Add<TutorialWindowHub>();
    // The child is looked up by the Name given to the offer above and the result is dereferenced
    // at once, so the two strings must change together.
    hub.RegisterTutorialElement("UnitChest", *column.FindChild("Unit"));
    hub.RegisterTutorialElement("UnitChestOpen", unitX1.Root);

    // An invisible sheet over the whole window that takes the pointers while it is active. It
    // starts inactive, or the offers beneath could not be pressed, and it is added after them so
    // that it covers them.
    Image& shield = kit.AddImage(root, "Blocker", "", Placement::Fill(), Color::Clear());
    shield.BlocksPointers = true;
    Node& blocker = shield.GetNode();
    blocker.SetActive(false);
    // By position again: four RollButtons of one type, unit before hero and one before ten.
    return {unitX1, unitX10, heroX1, heroX10, blocker};
}

// The order override and the backdrop stay on the root, while both layouts hang under Opening,
// whose view is the one returned. An animation of that view therefore leaves the backdrop alone.
ChestWindow::Parts BuildChestWindow(Node& root, const Kit& kit) {
    RectOf(root).Place(Placement::Fill());
    root.Add<CanvasGroup>();
    // The chest holds the screen until it is closed: the tab bar goes under it.
    root.Add<OrderOverride>(HudOrder::Popup);
    // The backdrop covers the whole screen from the window's first frame: only the opening on it comes in with the
    // small bounce of a window, which would leave the screen's edges uncovered while it is under its full size.
    kit.AddBackdrop(root, Theme::NightDark);
    Node& opening = AddRect(root, "Opening", Placement::Fill());
    opening.Add<CanvasGroup>();
    BaseWindowView& view = opening.Add<BaseWindowView>();

    std::vector<Node*> unitChests, heroChests;
    // Calls `make` for the unit chest and then for the hero chest, so the two lists stay parallel:
    // the title ribbon at 0, the closed chest at 1 and the open chest at 2. The lambdas passed in
    // spell out Node& because a deduced return type would drop the reference.
    const auto both = [&](const std::function<Node&(bool hero)>& make) {
        unitChests.push_back(&make(false));
        heroChests.push_back(&make(true));
    };
    // AddRibbon gives back a part inside the ribbon, so the list takes that part's parent.
    both([&](bool hero) -> Node& {
        return *kit.AddRibbon(opening, hero ? "HeroTitle" : "UnitTitle", hero ? "shop_hero_chest" : "shop_unit_chest",
                              Placement::At(Anchor::Top, {0, -TopBar - 10}, {760, 150}),
                              hero ? "ribbon_purple" : "ribbon_blue")
                    .GetNode()
                    .Parent();
    });

    // Closed: the chest alone, asking to be tapped.
    Node& closed = AddRect(opening, "ClosedLayout", Placement::Fill());
    kit.AddRays(closed, "Rays", Placement::Centered(Vec2(1300), {0, 60}), Theme::Highlight.WithAlpha(0.35f));
    kit.AddImage(closed, "Glow", "fx_glow", Placement::Centered(Vec2(900), {0, 60}), Theme::Gold.WithAlpha(0.5f));
    // Both closed chests fill this one node, so a single button and a single pair of tweens serve
    // whichever is shown.
    Node& chestButton = AddRect(closed, "OpenButton", Placement::Centered(Vec2(720), {0, 60}));
    both([&](bool hero) -> Node& {
        return kit
            .AddIcon(chestButton, hero ? "HeroChest" : "UnitChest", hero ? "chest_hero_closed" : "chest_unit_closed",
                     Placement::Fill())
            .GetNode();
    });
    Button& open = kit.MakeButton(chestButton);
    // The two loops have different lengths, 0.24 seconds for a full rock and 1.4 for a full swell,
    // so the movement does not look like one short cycle.
    TweenLocalRotate(chestButton, {0, 0, 4}, 0.12f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    TweenScale(chestButton, 1.04f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Node& hint = kit.AddLabel(closed, "TapHint", "chest_tap_to_open", Theme::Title().Tinted(Theme::Highlight),
                              Placement::Centered({900, 110}, {0, -420}))
                     .GetNode();
    TweenFade(hint.Get<TextLabel>(), 0.45f, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // Open: the chest, spilling the tiles of what it held.
    Node& opened = AddRect(opening, "OpenLayout", Placement::Fill());
    opened.SetActive(false);
    // With TopBar at 250 the middle of the burst lies 620 below the top and its 420 reach from 410
    // to 830. The caption below takes 835 to 905, and the room for the tiles starts at 910.
    Node& burst = AddRect(opened, "Burst", Placement::At(Anchor::Top, {0, -TopBar - 370}, Vec2(420)));
    kit.AddRays(burst, "Rays", Placement::Centered(Vec2(900)), Theme::Highlight.WithAlpha(0.55f));
    kit.AddImage(burst, "Glow", "fx_glow", Placement::Centered(Vec2(600)), Theme::Gold.WithAlpha(0.65f));
    both([&](bool hero) -> Node& {
        return kit
            .AddIcon(burst, hero ? "HeroChestOpen" : "UnitChestOpen", hero ? "chest_hero_open" : "chest_unit_open",
                     Placement::Centered(Vec2(400)))
            .GetNode();
    });
    // Must be filled before `effect` copies it further down; a copy of an empty std::function
    // would throw when called.
    std::function<void()> playStars;
    AddChestParticles(burst, kit, "Stars", Placement::Centered(Vec2(10), {0, 40}), playStars);
    // Lies under Opening and not under the open layout, and starts at zero opacity. OpenEffect
    // lights it up.
    Image& flash = kit.AddImage(opening, "Flash", "", Placement::Fill(), Color::Hex(0xFFFFFF, 0.0f));

    kit.AddLabel(opened, "Won", "chest_won", Theme::Heading().Tinted(Theme::Highlight),
                 Placement::At(Anchor::Top, {0, -TopBar - 620}, {900, 70}));
    // As high as its rows, in the middle of the room between the caption and the buttons; more kinds than fit there
    // shrink the tiles rather than run over the chest and the buttons.
    Node& room = AddRect(opened, "RewardsRoom", Placement::Fill({20, BottomBar + 190, 20, TopBar + 660}));
    // Five columns take 5 * 196 + 4 * 12 = 1028 in width, and two rows 2 * 262 + 16 = 540 in
    // height. The height of 0 is a start that Fit replaces.
    Node& grid = AddGrid(room, "Rewards", Placement::Centered({Canvas::ReferenceWidth - 40, 0}),
                         {.Columns = 5,
                          .CellSize = TileSize,
                          .Spacing = {12, 16},
                          .Align = Anchor::Center,
                          .Fit = true,
                          .AlignLastRow = true});
    grid.Add<ShrinkToFit>();
    // Runs later, when tiles are wanted, and holds `kit` by reference, so the kit must live as
    // long as the template is in use.
    const RewardViewTemplate reward = [&kit](Node& parent) -> RewardView& {
        Node& tile = AddRect(parent, "RewardTile", Sized(TileSize.x, TileSize.y));
        CanvasGroup& group = tile.Add<CanvasGroup>();
        // The card stops 26 short of the tile's foot and the badge is 74 high, so the badge
        // overlaps the card by 48.
        const CardWidget card = kit.AddCard(tile, "Card", Placement::TopStrip(TileSize.y - 26));
        TextLabel& count =
            kit.AddBadge(tile, "Count", Placement::Docked(Anchor::Bottom, {}, {130, 74}), "", "badge_gold").Label;
        count.GetNode().SetName("Count");
        // Tiles are born inactive, so a new one stays unseen until it is switched on.
        tile.SetActive(false);
        return tile.Add<RewardView>(RewardView::Parts{card.Portrait, card.Background, count, group, &card.Frame});
    };

    // The row stands 280 above the bottom and is 170 high, so it ends at 450, 10 below the room
    // for the rewards.
    Node& bottom = AddRow(opened, "Buttons", Placement::BottomStrip(170, {40, BottomBar + 10, 40, 0}), {.Spacing = 30});
    const auto again = [&](std::string name, ButtonColor tone, std::string_view key, std::string term) {
        return AddRollButton(bottom, kit, std::move(name), tone, key, Sized(500, 160), std::move(term));
    };
    RollButton unitX1 = again("UnitX1", ButtonColor::Yellow, "icon_key_unit", "chest_again_x1");
    RollButton unitX10 = again("UnitX10", ButtonColor::Yellow, "icon_key_unit", "chest_again_x10");
    RollButton heroX1 = again("HeroX1", ButtonColor::Purple, "icon_key_hero", "chest_again_x1");
    RollButton heroX10 = again("HeroX10", ButtonColor::Purple, "icon_key_hero", "chest_again_x10");
    const ButtonWidget close =
        kit.AddButton(bottom, "CloseButton", {.Tone = ButtonColor::Green, .Term = "hud_continue"}, Sized(420, 160));
    // One of the four offers stands beside Continue at a time.
    MatchLabels(bottom, {&unitX1.OpenText, &unitX10.OpenText, &heroX1.OpenText, &heroX10.OpenText, close.Label});

    // Everything is captured by value, since the locals are gone when this runs. The handles skip
    // the flash or the burst if its node no longer exists. From sets the starting values anew on
    // each call, so the effect can be played again for the next chest.
    const std::function<void()> effect = [flash = Handle<Image>(flash), burst = Handle<Node>(burst), playStars] {
        if (flash)
            TweenColor(*flash, Color::Hex(0xFFFFFF, 0.0f), 0.45f).From(Color::Hex(0xFFF3D6, 0.9f));
        if (burst)
            TweenScale(*burst, 1.0f, 0.5f).From(0.3f).SetEase(Ease::OutBack);
        playStars();
    };
    return {.Opening = view,
            .OpenButton = open,
            .CloseButton = close.Click,
            .UnitX1 = unitX1,
            .UnitX10 = unitX10,
            .HeroX1 = heroX1,
            .HeroX10 = heroX10,
            .Reward = reward,
            .RewardLayout = grid,
            .ClosedLayout = closed,
            .OpenLayout = opened,
            .UnitChests = std::move(unitChests),
            .HeroChests = std::move(heroChests),
            .OpenEffect = effect};
}

} // namespace Ember
