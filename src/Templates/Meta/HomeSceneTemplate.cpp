#include "Templates/Meta/HomeSceneTemplate.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Templates/Scenes/CharacterTemplates.h"

namespace Ember {
namespace {

constexpr Vec3 Hearth{0.0f, 0.9f, 3.0f};

struct Idler {
    const char* Model;
    Vec3 Position;
    float Facing; // degrees about the vertical; 180 looks at the camera
};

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
    TweenScale(flame, Vec3(1.08f, 1.18f, 1.08f), 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

} // namespace

MetaIdleScene& BuildHomeScene(Node& root, AssetSystem& assets) {
    root.AddChild("Village").Add<ModelRenderer>(assets.Get<Model>("village"), Appearance{.Stage = DrawStage::Shadow});
    AddFlame(root, assets);

    std::vector<Handle<UnitView>> units;
    Node& crowd = root.AddChild("Units");
    for (const Idler& idler : Idlers) {
        Node& unit = crowd.AddChild(idler.Model);
        unit.SetLocalPosition(idler.Position);
        unit.SetRotation(FromEulerDegrees({0.0f, idler.Facing, 0.0f}));
        units.emplace_back(BuildCharacter(unit, idler.Model, UnitTeam::Player, assets));
    }
    return root.Add<MetaIdleScene>(std::move(units));
}

} // namespace Ember
