/*
 * Builds the nodes of the battle scene and hands them over as Parts: the touchable ground, two
 * fields of zones, a world canvas for gold drops and the templates for what appears later. Zones,
 * groups and drops are built by functions that keep references to the Kit or the AssetSystem, so
 * both must outlive the Parts. Ground, zones and groups carry flat colliders whose heights decide
 * which of them a finger meets first. Canvas contents are laid out in pixels and scaled down to
 * world units.
 */
#include "Templates/Scenes/CoreSceneTemplate.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Game/Gameplay/Deployment/DeploymentField.h"
#include "Game/View/DeploymentFieldView.h"
#include "Game/View/EnemyDrop.h"
#include "Templates/Kit.h"
#include "Templates/Scenes/CameraRig.h"
#include "Templates/Scenes/CharacterTemplates.h"

#include <cctype>

namespace Ember {
namespace {

// At this scale a canvas of 100 pixels is 2 units wide in the world.
constexpr float UnitsPerPixel = 0.02f; // of the canvases in the world
constexpr int HighestMarkLevel = 6;

// Touch targets lie flat, one a hair above the other, so that a finger on a group is always over that group's zone.
constexpr float GroundTop = 0.0f;
constexpr float ZoneTop = 0.01f;
constexpr float GroupTop = 0.02f;

// Places the box by its upper face: for a top of 0.01 the centre is at 0.0075 and the box spans
// 0.005 to 0.01. With tops 0.01 apart and boxes 0.005 thick, ground, zones and groups do not
// overlap.
BoxCollider& AddFlatCollider(Node& node, float side, float top) {
    constexpr float Thickness = 0.005f;
    return node.Add<BoxCollider>(Vec3(side, Thickness, side), WorldUp * (top - Thickness / 2.0f));
}

Node& AddDecal(Node& parent, std::string name, std::shared_ptr<const Model> model, float scale, Color tint) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(WorldUp * 0.09f);
    node.SetLocalScale(scale);
    node.Add<ModelRenderer>(std::move(model), Appearance{.Tint = tint, .Stage = DrawStage::Ground});
    return node;
}

// No scale is set here. The group's hud is scaled down as a whole, while the drops canvas stays as
// it is and each drop scales itself in BuildDrop.
Node& AddWorldCanvas(Node& parent, std::string name) {
    Node& canvas = AddRect(parent, std::move(name), Placement::Centered({100.0f, 100.0f}));
    canvas.Add<Canvas>(0, Canvas::Space::World);
    return canvas;
}

DeploymentFieldView& AddField(Node& root, std::string name, std::string tile, AssetSystem& assets) {
    // The tile name moves into the function, which owns it for the zones that are built later.
    const auto buildZone = [tile = std::move(tile), &assets](Node& zone) {
        zone.SetLayer(DeploymentLayer);
        AddFlatCollider(zone, DeploymentHUD::ZoneSize, ZoneTop);
        zone.Add<ModelRenderer>(assets.Get<Model>(tile), Appearance{.Stage = DrawStage::Shadow});
        zone.Add<DeploymentZoneView>(AddDecal(zone, "Highlight", assets.Get<Model>("tile_highlight"), 1.0f, {}));
    };
    return root.AddChild(std::move(name)).Add<DeploymentFieldView>(NodeTemplate{.Name = "Zone", .Build = buildZone});
}

void BuildGroup(Node& root, const Kit& kit, AssetSystem& assets) {
    Node& highlight = AddDecal(root, "Highlight", Model::SoftSpot(), 2.1f, Theme::Highlight.WithAlpha(0.75f));
    Node& range = root.AddChild("AttackRange");
    AddDecal(range, "Rim", assets.Get<Model>("fx_ring"), 0.5f, Color::White().WithAlpha(0.7f))
        .SetLocalPosition(WorldUp * 0.02f);

    Node& hud = AddWorldCanvas(root, "Hud");
    hud.SetLocalScale(UnitsPerPixel);
    Node& deployment = AddRect(hud, "DeploymentHud");
    // Level and price are shown by the group's mark on the screen, which stays sharp and can be tapped.
    Node& badge = AddRect(deployment, "Badge");
    // Switched off rather than left out, because the Parts below still take its icon and text.
    badge.SetActive(false);
    Node& sell = AddRect(deployment, "SellLayout");

    // The collider is 0.1 narrower than the zone, so a strip of 0.05 along each edge is left to
    // the zone's own collider.
    root.Add<DeploymentGroupView>(DeploymentGroupView::Parts{
        .Collider = AddFlatCollider(root, DeploymentHUD::ZoneSize - 0.1f, GroupTop),
        .Highlight = highlight,
        .AttackRange = range,
        .Hud = hud,
        .DeploymentHud = deployment,
        .LevelIcon = kit.AddImage(badge, "LevelIcon", ""),
        .LevelText = kit.AddText(badge, "LevelText", Theme::Value()),
        .SellLayout = sell,
        .SellPrice = kit.AddText(sell, "GroupSellPrice", Theme::Value()),
        .SellButton = kit.MakeButton(sell),
        .SpritesForLevels = MarkSprites(kit),
        .HeroSprite = kit.SpriteOf("icon_crown"),
    });
}

void BuildDrop(Node& root, const Kit& kit) {
    root.SetLocalScale(UnitsPerPixel);
    // The gold sits 50 pixels above the drop's node, which is 1 unit in the world.
    Node& gold = AddRect(root, "Gold", Placement::Centered({110.0f, 50.0f}, {0.0f, 50.0f}));
    kit.AddIcon(gold, "Coin", "icon_gold", Placement::Docked(Anchor::Left, {}, {46.0f, 46.0f}));
    TextLabel& amount = kit.AddText(gold, "GoldText", Theme::Value().Tinted(Theme::Highlight).Left(),
                                    Placement::Docked(Anchor::Left, {46.0f, -8.0f}, {140.0f, 60.0f}));
    root.Add<EnemyDrop>(EnemyDrop::Parts{gold.Add<CanvasGroup>(), amount});
}

} // namespace

CoreSceneBehaviour::Parts BuildCoreScene(Node& root, const Kit& kit, AssetSystem& assets) {
    Node& ground = root.AddChild("Ground");
    ground.SetLayer(DeploymentLayer);
    AddFlatCollider(ground, 200.0f, GroundTop);

    return {
        .LocationAnchor = root.AddChild("Location"),
        .PlayerField = AddField(root, "PlayerField", "tile_player", assets),
        .EnemyField = AddField(root, "EnemyField", "tile_enemy", assets),
        .DropsCanvas = AddWorldCanvas(root, "Drops"),
        .Drop = {.Name = "EnemyDrop", .Build = [&kit](Node& drop) { BuildDrop(drop, kit); }},
        .GroupView = {.Name = "Group", .Build = [&kit, &assets](Node& group) { BuildGroup(group, kit, assets); }},
        .Characters = CharacterTemplates(assets),
        .Projectiles = ProjectileTemplates(assets),
        .PreloadVfx = EnumValues<VFXType>(),
    };
}

void BuildLocation(Node& root, std::string_view model, AssetSystem& assets) {
    root.Add<ModelRenderer>(assets.Get<Model>(model), Appearance{.Stage = DrawStage::Shadow});
}

BattleGestureController::Config BattleCameraLimits() {
    return {.PanSpeed = 1.0f,
            .MovementSmoothing = 60.0f,
            .PanLimitX = {-6.0f, 6.0f},
            .PanLimitZ = {-10.0f, 10.0f},
            .ZoomSpeed = 1.6f,
            // A wave opens at the widest, which is the battle camera's own field of view.
            .ZoomLimit = {14.0f, BattleFieldOfView}};
}

LevelSprites MarkSprites(const Kit& kit) {
    // The level is held between 1 and 6, so level 0 takes the sprite of level 1 and level 9 that
    // of level 6. The function holds the kit by reference, so the kit must outlive it.
    return [&kit](int mergeLevel, Rarity rarity) {
        std::string name = fmt::format("mark_{}_{}", rarity, std::clamp(mergeLevel, 1, HighestMarkLevel));
        // tolower is undefined for most negative values, hence the unsigned char.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return kit.SpriteOf(name);
    };
}

} // namespace Ember
