#include "Templates/Scenes/CameraRig.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/VirtualCamera.h"

namespace Ember {
namespace {

constexpr Color Meadow = Color::Hex(0x4E8F3C);

struct View {
    Vec3 Position;
    Vec3 Target;
    float FieldOfView;
    float ShortScreenWidening = 1.0f;
    float ShortScreenTilt = 0.0f;
};

constexpr View WideDeployment{{0.0f, 52.0f, -43.0f}, {0.0f, 0.0f, -1.0f}, 44.0f};
// At 9:16 the deployment bar and the Fight button take a quarter of the screen: the fields shrink and rise above them.
constexpr View Deployment{{0.0f, 52.0f, -43.0f}, {0.0f, 0.0f, -1.0f}, 40.0f, 1.12f, 2.0f};
// Far back with a long lens, so that the fields keep their width down the screen: the units of the outer columns stand
// inside its sides from the front rows to the road, where the armies meet a little below the middle of the grass.
// A 9:16 screen is wider than the fields need, and the view narrows there.
constexpr View Fight{{0.0f, 50.0f, -74.0f}, {0.0f, 0.0f, 4.0f}, BattleFieldOfView, 0.85f};
constexpr View Village{{0.0f, 21.0f, -30.0f}, {0.0f, 0.0f, 2.0f}, 44.0f};

Node& AddAimed(Node& root, std::string name, const View& view) {
    Node& node = root.AddChild(std::move(name));
    node.SetPosition(view.Position);
    node.SetRotation(LookRotation(view.Target - view.Position));
    return node;
}

VirtualCamera& AddView(Node& root, std::string name, const View& view) {
    auto& camera = AddAimed(root, std::move(name), view).Add<VirtualCamera>();
    camera.FieldOfView = view.FieldOfView;
    camera.ShortScreenWidening = view.ShortScreenWidening;
    camera.ShortScreenTilt = view.ShortScreenTilt;
    return camera;
}

} // namespace

VirtualCameraConfig BuildCameraRig(Node& root) {
    auto& main = AddAimed(root, "MainCamera", Deployment).Add<Camera>();
    main.Background = Meadow;
    root.GetWorld().AddSystem<CameraDirector>(main);

    VirtualCamera& battle = AddView(root, "BattleCamera", Fight);
    battle.Follow = root.AddChild("BattleCameraTarget");
    battle.Follow->SetPosition(Fight.Target);
    battle.FollowOffset = Fight.Position - Fight.Target;

    // The village is another place: the way there and back is a cut, behind the loader.
    VirtualCamera& meta = AddView(root, "MetaCamera", Village);
    meta.BlendSeconds = 0.0f;
    auto& metaPerspective = AddAimed(root, "MetaPerspectiveCamera", Village).Add<Camera>();
    metaPerspective.FieldOfView = Village.FieldOfView;
    metaPerspective.GetNode().SetActive(false);

    return {main,
            AddView(root, "MainDeployCamera", WideDeployment),
            AddView(root, "ZoomedDeployCamera", Deployment),
            battle,
            meta,
            metaPerspective};
}

} // namespace Ember
