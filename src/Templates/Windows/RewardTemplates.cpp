/*
 * Builds the reward windows, the cells that fill them and the plain blocking background. Both
 * windows come from BuildPrize and differ in shade, size of the rays, hint and canvas order.
 * MakeRewardVisuals supplies the icon for each reward type and a function that makes a cell under
 * a given parent, so the windows themselves start with an empty row.
 */
#include "Templates/Windows/RewardTemplates.h"

#include "Core/Rewards/RewardWindowObject.h"
#include "Engine/Ui/RectTransform.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

constexpr Vec2 CellSize{240.0f, 280.0f};

RewardWindowObject& BuildRewardCell(Node& parent, const Kit& kit) {
    Node& root = kit.AddImage(parent, "RewardCell", "panel_dark", Placement::Centered(CellSize)).GetNode();
    kit.AddImage(root, "Glow", "fx_glow", Placement::Centered({230, 230}, {0, 35}), Theme::Highlight.WithAlpha(0.55f));
    // Raised by 35 to make room for the amount: measured from the bottom of the 280 high cell, the
    // icon spans 95 to 255 and the amount 28 to 98.
    Image& icon = kit.AddIcon(root, "Icon", "icon_gift", Placement::Centered({160, 160}, {0, 35}));
    TextLabel& amount = kit.AddText(root, "Amount", Theme::Heading(), Placement::BottomStrip(70, {16, 28, 16, 0}));
    return root.Add<RewardWindowObject>(
        RewardWindowObject::Parts{.Group = root.Add<CanvasGroup>(), .Amount = amount, .Icon = &icon, .UseX = true});
}

BaseRewardWindow::Parts BuildPrize(Node& root, const Kit& kit, Color shade, float raysSize, const std::string& hint) {
    RectOf(root);
    // The whole window starts at alpha 0, so nothing in it can be seen until this group is faded
    // in.
    root.Add<CanvasGroup>(0.0f);
    // The dim is itself the collect button, so a tap on it collects even where the shade is clear.
    Button& collect = kit.AddDim(root, shade);
    collect.GetNode().SetName("CollectButton");

    Node& rays = kit.AddRays(root, "Rays", Placement::Centered(Vec2(raysSize))).GetNode();
    rays.SetActive(false);
    // AddRibbon returns the label, whose direct parent is the ribbon. The group goes on that
    // parent, so that the ribbon fades together with its text.
    Node& ribbon =
        *kit.AddRibbon(root, "Title", "Reward_title", Placement::Centered({720, 150}, {0, 300}), "ribbon_gold")
             .GetNode()
             .Parent();
    // Four cells fit: 4 * 240 + 3 * 24 = 1032 of the 1040.
    Node& cells = AddRow(root, "Cells", Placement::Centered({1040, CellSize.y}), {.Spacing = 24});
    Node& bottom =
        kit.AddLabel(root, "Continue", hint, Theme::Heading(), Placement::Centered({900, 90}, {0, -520})).GetNode();
    return {.CollectButton = collect,
            .Cells = cells,
            .Title = ribbon.Add<CanvasGroup>(),
            .BottomButton = bottom.Add<CanvasGroup>(),
            .Vfx = {&rays}};
}

} // namespace

RewardVisualConfig MakeRewardVisuals(const Kit& kit) {
    // The explicit return type is needed, as the lambda would otherwise return the cell by value.
    // The lambda keeps a reference to the kit and uses it whenever a cell is made.
    return {.DefaulVisual = [&kit](Node& parent) -> RewardWindowObject& { return BuildRewardCell(parent, kit); },
            .Dictionary = {{RewardType::gold, kit.SpriteOf("icon_gold")},
                           {RewardType::Unit_Keys, kit.SpriteOf("icon_key_unit")},
                           {RewardType::Hero_Keys, kit.SpriteOf("icon_key_hero")},
                           {RewardType::fragment, kit.SpriteOf("icon_shard")},
                           {RewardType::inventory, kit.SpriteOf("icon_gift")}}};
}

BaseRewardWindow::Parts BuildRewardWindow(Node& root, const Kit& kit) {
    return BuildPrize(root, kit, Color::Clear(), 1200.0f, "TapToContinue_text");
}

BaseRewardWindow::Parts BuildSimpleRewardPopup(Node& root, const Kit& kit) {
    // Its shade covers the home screen's tab bar too, and takes the tap that collects it.
    root.Add<OrderOverride>(HudOrder::Popup);
    // Lighter than the theme's own dim of 0.78, so more of the screen behind shows through.
    return BuildPrize(root, kit, Theme::Dim.WithAlpha(0.45f), 900.0f, "");
}

void BuildBlockingBackground(Node& root, const Kit& kit) {
    RectOf(root);
    kit.AddDim(root);
}

} // namespace Ember
