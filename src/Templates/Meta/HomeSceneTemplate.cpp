/*
 * Builds the 3D scene behind the home screen: the village model, a pulsing flame, a crowd of idle
 * units and the hero. AddIdler makes the crowd and the hero alike, but the hero also gets a tap
 * area that follows him on the screen. The crowd's handles go to the MetaIdleScene on the root,
 * while the hero is run by his own MetaHero component.
 */
#include "Templates/Meta/HomeSceneTemplate.h"

#include "Core/Utils/ScreenFollower.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Game/View/UnitView.h"
#include "Templates/Scenes/CharacterTemplates.h"
#include "UI/GUI/Meta/MetaHero.h"

namespace Ember {
namespace {

constexpr Vec3 Hearth{0.0f, 0.9f, 3.0f};
// Negative, so that canvases of order 0 and above are drawn over the hero's tap area.
constexpr int HeroCanvasOrder = -10;
constexpr Vec2 HeroTapSize{220.0f, 330.0f}; // reference pixels
// An offset from the hero's origin at his feet, so that the tap area centres on his body.
constexpr Vec3 HeroMiddle = WorldUp * 1.6f;

// Model serves both as the name of the node and as the key by which BuildCharacter finds the
// character.
struct Idler {
    const char* Model;
    Vec3 Position;
    float Facing; // degrees about the vertical; 180 looks at the camera
};

constexpr Idler Hero{"warden", {2.9f, 0.0f, 4.6f}, 200.0f};

UnitView& AddIdler(Node& parent, const Idler& idler, AssetSystem& assets) {
    Node& unit = parent.AddChild(idler.Model);
    unit.SetLocalPosition(idler.Position);
    unit.SetRotation(FromEulerDegrees({0.0f, idler.Facing, 0.0f}));
    return BuildCharacter(unit, idler.Model, UnitTeam::Player, assets);
}

/// The hero by the market. The area that takes his taps lies on a canvas of its own, under the panels.
void AddHero(Node& root, AssetSystem& assets, const VirtualCameraManager& cameras) {
    UnitView& hero = AddIdler(root, Hero, assets);
    Node& canvas = AddRect(root, "HeroCanvas");
    canvas.Add<Canvas>(HeroCanvasOrder);
    Node& area = AddRect(canvas, "HeroTap", Placement::At(Anchor::BottomLeft, {}, HeroTapSize));
    area.Add<ScreenFollower>(cameras, hero.GetNode(), HeroMiddle);
    Button& tap = area.Add<Button>();
    // A scale of 1 turns off the shrinking on a press, as the area has no picture of its own.
    tap.PressedScale = 1.0f;
    Animator* skeleton = hero.GetNode().FindInChildren<Animator>();
    // The search yields null when no animator is found, and MetaHero takes a reference, so the
    // scene stops here with a clear error.
    if (!skeleton)
        throw std::logic_error("The hero's model has no animator");
    hero.GetNode().Add<MetaHero>(MetaHero::Parts{tap, *skeleton, {}});
}

// On the open ground before the hearth, in two loose rows, turned a little towards each other.
constexpr Idler Idlers[] = {
    {"shieldbearer", {-3.2f, 0.0f, -1.2f}, 160.0f}, {"archer", {-1.1f, 0.0f, -2.3f}, 175.0f},
    {"swordsman", {1.2f, 0.0f, -2.1f}, 190.0f},     {"healer", {3.3f, 0.0f, -1.0f}, 200.0f},
    {"apprentice", {-2.2f, 0.0f, -4.6f}, 170.0f},   {"slinger", {2.3f, 0.0f, -4.5f}, 188.0f},
};

void AddFlame(Node& root, AssetSystem& assets) {
    Node& flame = root.AddChild("HearthFlame");
    flame.SetLocalPosition(Hearth);
    flame.Add<ModelRenderer>(assets.Get<Model>("hearth_flame"), Appearance{.Glow = 0.6f});
    // Runs without end: 0.45 seconds up and 0.45 back, so one pulse takes 0.9 seconds. The flame
    // grows by 18% in height but 8% in width, which makes it lick upwards.
    TweenScale(flame, Vec3(1.08f, 1.18f, 1.08f), 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

} // namespace

MetaIdleScene& BuildHomeScene(Node& root, AssetSystem& assets, const VirtualCameraManager& cameras) {
    root.AddChild("Village").Add<ModelRenderer>(assets.Get<Model>("village"), Appearance{.Stage = DrawStage::Shadow});
    AddFlame(root, assets);

    std::vector<Handle<UnitView>> units;
    Node& crowd = root.AddChild("Units");
    for (const Idler& idler : Idlers)
        units.emplace_back(AddIdler(crowd, idler, assets));
    // The hero is left out of the units list, so MetaIdleScene does not receive him with the
    // crowd.
    AddHero(root, assets, cameras);
    return root.Add<MetaIdleScene>(std::move(units));
}

} // namespace Ember
