/*
 * Builds the banner for a cleared wave and the window for a finished battle, and returns the nodes
 * and labels to animate and fill. The window holds a win state and a lose state under one root,
 * while the reward row and the continue button serve both. Neither state is hidden here; the
 * receiver of the parts picks one.
 */
#include "Templates/Battle/ResultTemplates.h"

#include "Core/View/BaseWindowView.h"
#include "Engine/Ui/UiTweens.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

constexpr float BannerSeconds = 1.7f;

// Gives the node a group of its own, through which it can fade apart from its neighbours, and
// returns the same node so that a call can wrap the expression that makes it. It does not look for
// an existing group, so wrap a node once.
Node& Fading(Node& node) {
    node.Add<CanvasGroup>();
    return node;
}

/// An emblem over a ribbon.
Node& AddTitle(Node& state, const Kit& kit, std::string name, std::string term, std::string_view emblem,
               std::string_view ribbon) {
    // Emblem and ribbon need 330 + 220 = 550 of the 520 available, so they overlap by 30. The
    // ribbon is made second and covers the emblem's foot.
    Node& title = Fading(AddRect(state, std::move(name), Placement::Centered({920, 520}, {0, 450})));
    kit.AddIcon(title, "Emblem", emblem, Placement::Docked(Anchor::Top, {}, Vec2(330)));
    kit.AddRibbon(title, "Title", std::move(term), Placement::BottomStrip(220), ribbon);
    return title;
}

CoreCompletedWindow::RewardCell AddRewardCell(Node& row, const Kit& kit, std::string name, std::string_view icon) {
    Node& cell = kit.AddImage(row, std::move(name), "panel_dark", Sized(250, 290)).GetNode();
    kit.AddImage(cell, "Glow", "fx_glow", Placement::At(Anchor::Top, {0, -112}, Vec2(240)),
                 Theme::Highlight.WithAlpha(0.45f));
    kit.AddIcon(cell, "Icon", icon, Placement::At(Anchor::Top, {0, -112}, Vec2(164)));
    return {cell, kit.AddText(cell, "Amount", Theme::Heading(), Placement::BottomStrip(64, {16, 32, 16, 0}))};
}

} // namespace

CoreCompletedRound::Parts BuildRoundBanner(Node& root, const Kit& kit) {
    root.Add<BaseWindowView>();
    Node& victory = AddRect(root, "VictoryLayout", Placement::Centered({900, 400}, {0, 260}));
    kit.AddRays(victory, "Rays", Sized(1000, 1000), Theme::Highlight.WithAlpha(0.6f));
    kit.AddIcon(victory, "Emblem", "icon_swords", Placement::Centered(Vec2(230), {0, 170}));
    TextLabel& wave = kit.AddRibbon(victory, "WaveText", "", Sized(760, 190), "ribbon_green");
    kit.AddLabel(victory, "Cleared", "hud_wave_cleared", Theme::Title().Tinted(Theme::Highlight),
                 Placement::Centered({860, 90}, {0, -130}));

    Node& reward = AddRect(root, "RewardLayout", Placement::Centered({320, 100}, {0, 0}));
    const AmountWidget amount = kit.AddCounter(reward, "Reward", "icon_ember", {});
    // The number starts at 168 and is aligned left, just past the plus, which ends at 106 + 60 =
    // 166. The sign thus stays next to the first digit however long the amount is, and the label's
    // text need not contain it.
    amount.Value.GetRect().Place(Placement::Fill({.Left = 168, .Right = 20}));
    amount.Value.EditStyle().Align = HorizontalAlign::Left;
    kit.AddText(reward, "Plus", Theme::Value().Sized(60).Right(), Placement::Docked(Anchor::Left, {106, 0}, {60, 100}),
                "+");
    return {victory, reward, amount.Value, wave, BannerSeconds};
}

CoreCompletedWindow::Parts BuildResultWindow(Node& root, const Kit& kit) {
    root.Add<CanvasGroup>();
    root.Add<OrderOverride>(HudOrder::Result);
    constexpr Color Shade = Theme::Dim.WithAlpha(0.86f);
    // The fade starts as soon as the window is built. Its target is the shade's own alpha, so a
    // change to Shade needs no second edit here.
    TweenFade(kit.AddDim(root, Shade).GetNode().Get<Image>(), Shade.A, 0.2f).From(0.0f);

    Node& win = AddRect(root, "WinState");
    kit.AddRays(win, "Rays", Placement::Centered(Vec2(1150), {0, 500}), Theme::Highlight.WithAlpha(0.55f));
    Node& winTitle = AddTitle(win, kit, "WinTitle", "hud_victory", "icon_trophy", "ribbon_gold");
    TextLabel& chapter = kit.AddText(win, "ChapterText", Theme::Heading().Tinted(Theme::Highlight),
                                     Placement::Centered({800, 80}, {0, 146}));
    TextLabel& unlock = kit.AddText(win, "UnlockText", Theme::Value().Tinted(Theme::Good).Wrapped(),
                                    Placement::Centered({900, 130}, {0, -420}));
    Fading(unlock.GetNode());

    Node& lose = AddRect(root, "LoseState");
    kit.AddImage(lose, "Glow", "fx_glow", Placement::Centered(Vec2(1100), {0, 500}), Theme::Red.WithAlpha(0.4f));
    Node& loseTitle = AddTitle(lose, kit, "LoseTitle", "hud_defeat", "icon_skull", "ribbon_red");
    // Hangs from 4 to 104 below the title's box and, as its child, fades with it.
    kit.AddLabel(loseTitle, "Advice", "hud_defeat_advice", Theme::BodyOnDark(),
                 Placement::BottomStrip(100, {40, -104, 40, 0}));

    Node& caption = Fading(kit.AddLabel(root, "RewardCaption", "Reward_title", Theme::Heading().Sized(46),
                                        Placement::Centered({600, 70}, {0, 10}))
                               .GetNode());
    // A rule on each side, centred 300 out and 190 wide, covers 205 to 395, so a caption wider
    // than 410 would run into them.
    for (const float side : {-1.0f, 1.0f})
        kit.AddImage(caption, "Rule", "", Placement::Centered({190, 5}, {side * 300, 0}),
                     Theme::Cream.WithAlpha(0.35f));
    Node& row = Fading(AddRow(root, "RewardRow", Placement::Centered({900, 290}, {0, -190}), {.Spacing = 30}));
    Button& next =
        kit.AddButton(root, "ContinueButton", {.Term = "hud_continue"}, Placement::Centered({520, 160}, {0, -600}))
            .Click;
    Fading(next.GetNode());
    // Evaluated left to right, so the reward cells enter the row as gold, unit keys and hero keys.
    // The chapter label also receives its group here.
    return {win,
            winTitle,
            Fading(chapter.GetNode()),
            chapter,
            unlock,
            lose,
            loseTitle,
            caption,
            row,
            AddRewardCell(row, kit, "GoldReward", "icon_gold_pile"),
            AddRewardCell(row, kit, "UnitKeysReward", "icon_key_unit"),
            AddRewardCell(row, kit, "HeroKeysReward", "icon_key_hero"),
            next};
}

} // namespace Ember
