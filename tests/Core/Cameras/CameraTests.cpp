/*
 * Exercises the two camera managers on a small world without a running game. VirtualCameraManager
 * is judged by the priorities that it leaves on four virtual cameras and by whether the
 * perspective camera's node is active; CameraManager by whether it brings back changed settings of
 * the main camera.
 */
#include "Core/Cameras/CameraManager.h"
#include "Core/Cameras/VirtualCameraManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Scene/World.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using Type = VirtualCameraManager::CameraType;

struct Cameras : testing::Test {
    Scheduler scheduler;
    // Members are initialised in the order of their declaration, so the scheduler has to precede
    // the world, and both cameras the config that takes them.
    World world{scheduler};
    Camera& main = world.Root().AddChild("Main").Add<Camera>();
    Camera& perspective = world.Root().AddChild("MetaPerspective").Add<Camera>();
    VirtualCameraConfig config{main,
                               world.Root().AddChild("Deploy").Add<VirtualCamera>(),
                               world.Root().AddChild("ZoomedDeploy").Add<VirtualCamera>(),
                               world.Root().AddChild("Battle").Add<VirtualCamera>(),
                               world.Root().AddChild("Meta").Add<VirtualCamera>(),
                               perspective};

    // The expected lists below follow this order: deploy, zoomed deploy, battle, meta.
    std::vector<int> Priorities() const {
        return {config.MainDeployCamera.Priority, config.ZoomedDeployCamera.Priority, config.BattleCamera.Priority,
                config.MetaCamera.Priority};
    }
};

TEST_F(Cameras, OneViewLeadsAtATimeAndOnlyTheHomeShowsItsPerspective) {
    config.BattleCamera.Priority = 5;
    VirtualCameraManager cameras(config);
    // Construction raises the zoomed deploy view to 1 but leaves the 5 of the battle alone; the
    // first transition is what clears it.
    EXPECT_THAT(Priorities(), ElementsAre(0, 1, 5, 0));

    cameras.TransitionToMeta();
    EXPECT_THAT(Priorities(), ElementsAre(0, 0, 0, 1));
    EXPECT_TRUE(perspective.GetNode().IsActive());

    cameras.TransitionToBattle();
    // Follows the battle directly, so the battle's priority must be back at 0 as well.
    cameras.TransitionToDeployment();
    EXPECT_THAT(Priorities(), ElementsAre(0, 1, 0, 0));
    EXPECT_FALSE(perspective.GetNode().IsActive());
}

TEST_F(Cameras, AStoredSetUpComesBackWhole) {
    main.GetNode().SetPosition({1, 2, 3});
    main.OrthographicSize = 7.0f;
    main.Far = 50.0f;
    // Has to be built after the values above are set, since the stored settings are those that the
    // camera has at this moment.
    CameraManager cameras(main);

    // Changes every value that is compared later, so a switch that restored just some of them
    // would fail.
    main.GetNode().SetPosition({9, 9, 9});
    main.OrthographicSize = 1.0f;
    main.Far = 2.0f;
    cameras.SwitchCamera(cameras.WorldCameraSettings);
    EXPECT_EQ(main.GetNode().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(main.OrthographicSize, 7.0f);
    EXPECT_EQ(main.Far, 50.0f);
}

} // namespace
} // namespace Ember
