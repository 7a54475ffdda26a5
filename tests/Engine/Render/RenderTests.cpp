/*
 * Checks rendering and what feeds it, from frame pacing and cameras to particles and one finished
 * picture. Most tests build a small scene in a World, advance it through Step in whole steps of
 * 1/60 second, and compare the outcome with values worked out by hand. The last test draws into an
 * offscreen window and reads the pixels back from a PNG file.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiParticles.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Ember {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, expected) < 0.01f;
}

/// A square of side 2 that faces the camera, on one bone. "Slide" moves it 4 to the right in a second.
std::shared_ptr<const Model> Square(bool isTeamColoured = false) {
    Mesh mesh{.Opaque = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        mesh.Vertices.push_back({.Position = Vec3(corner, 0), .IsTeamColoured = isTeamColoured});
    // A clip is a name, a length in seconds, a frame count and one pose per frame. Positions
    // between frames are interpolated, so Slide at 0.25 s puts the bone at x = 1.
    return Model::FromMesh(mesh, {.Bones = {{.Name = "Root"}},
                                  .Clips = {{"Slide", 1.0f, 2, {{}, {.Position = {4, 0, 0}}}},
                                            {"Rise", 0.5f, 2, {{}, {.Position = {0, 2, 0}}}}}});
}

/// A camera 20 in front of the origin.
class Rendering : public testing::Test {
protected:
    Rendering() {
        world.System<Screen>().Size = {180, 400};
        camera.GetNode().SetPosition({0, 0, -20});
    }

    Node& AddAt(Vec3 position) {
        Node& node = world.Root().AddChild("Thing");
        node.SetPosition(position);
        return node;
    }

    void Step(int count) {
        while (count-- > 0)
            world.Step();
    }

    // Declaration order matters: the world is built on the scheduler and the camera inside the
    // world, and destruction runs the other way round.
    Scheduler scheduler;
    World world{scheduler};
    Camera& camera = world.Root().AddChild("Camera").Add<Camera>();
};

// A step lasts about 0.0167 s. The first 0.010 s is too short but is kept; the second makes 0.020,
// one step with 0.0033 left; 0.031 more makes 0.0343, two steps. The stall is capped, and the 0
// after it shows that the excess is dropped, not made up later.
TEST(FramePacing, TakesWholeStepsCarriesTheRestAndGivesUpOnALongStall) {
    StepPacer pacer;
    EXPECT_EQ(pacer.StepsFor(0.010), 0);
    EXPECT_EQ(pacer.StepsFor(0.010), 1);
    EXPECT_EQ(pacer.StepsFor(0.031), 2);
    EXPECT_EQ(pacer.StepsFor(3.0), StepPacer::MaxStepsPerFrame);
    EXPECT_EQ(pacer.StepsFor(0.0), 0);
}

TEST(Viewport, KeepsBetweenNineToSixteenAndNineToTwentyOne) {
    using Pair = glm::ivec2;
    // 1920 x 1600 is too wide: 1600 * 9 / 16 = 900, leaving (1920 - 900) / 2 = 510 at each side.
    // 90 x 410 is too tall: 90 * 21 / 9 = 210, leaving 100 above and below.
    for (const auto& [window, origin, size] : {std::tuple(Pair(540, 1200), Pair(0, 0), Pair(540, 1200)),
                                               std::tuple(Pair(1920, 1600), Pair(510, 0), Pair(900, 1600)),
                                               std::tuple(Pair(90, 410), Pair(0, 100), Pair(90, 210))}) {
        EXPECT_EQ(Viewport::Within(window).Origin, origin);
        EXPECT_EQ(Viewport::Within(window).Size, size);
    }
}

TEST_F(Rendering, RaysProjectionAndMatrixAgreeForEveryLensAndScreen) {
    camera.GetNode().SetPosition({1, 30, -25});
    camera.GetNode().SetRotation(FromEulerDegrees({50, 0, 0}));
    const Vec3 point(3, 0, 2);
    for (const bool isOrthographic : {false, true}) {
        for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1260)}) {
            camera.IsOrthographic = isOrthographic;
            world.System<Screen>().Size = size;
            const Vec2 onScreen = camera.WorldToScreen(point);
            const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
            EXPECT_GT(onScreen.x, size.x / 2);
            // Clip space runs from -1 to 1 after the division by w, so it is shifted to 0..1 and
            // scaled to pixels. The point has y = 0, which lets the ray below lead back to it.
            EXPECT_THAT((Vec2(clip) / clip.w + 1.0f) / 2.0f * size, IsNear(onScreen));
            EXPECT_THAT(camera.ScreenPointToRay(onScreen).HitPlane({}, WorldUp).value(), IsNear(point));
        }
    }
    // The first ray moves away from the plane and the second runs parallel to it. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_FALSE((Ray{{0, 1, 0}, WorldUp}.HitPlane({}, WorldUp)));
    EXPECT_FALSE((Ray{{0, 1, 0}, WorldForward}.HitPlane({}, WorldUp)));
}

TEST_F(Rendering, ARayHitsTheNearestLiveBoxOfItsLayers) {
    auto& far = AddAt({0, 0, 10}).Add<BoxCollider>(Vec3(2));
    auto& near = AddAt({0, 0, 5}).Add<BoxCollider>(Vec3(1));
    near.GetNode().SetLocalScale(4);
    far.GetNode().SetLayer(Layers::World);
    const Ray ray{{}, WorldForward};

    // Scale 4 gives the unit box at z = 5 a half-width of 2, so its front face is at z = 3 and a
    // ray at x = 2.1 passes it.
    EXPECT_THAT(Raycast(world, ray).value().Point, IsNear(Vec3(0, 0, 3)));
    EXPECT_EQ(Raycast(world, ray, MaskOf(Layers::World)).value().Collider, &far);
    EXPECT_FALSE(Raycast(world, {{2.1f, 0, 0}, WorldForward}));
    near.GetNode().SetActive(false);
    far.GetNode().Destroy();
    Step(1);
    EXPECT_FALSE(Raycast(world, ray));
}

TEST_F(Rendering, TheCameraBlendsToTheHighestPriorityAndFollowsItsTarget) {
    world.AddSystem<CameraDirector>(camera);
    AddAt({0, 0, 0}).Add<VirtualCamera>().Priority = 1;
    auto& second = AddAt({}).Add<VirtualCamera>();
    second.BlendSeconds = 1.0f;
    second.Follow = AddAt({8, 0, 0});
    second.FollowOffset = {2, 0, 0};
    Step(1);
    EXPECT_THAT(camera.GetNode().Position(), IsNear(Vec3(0))); // the first view is a cut

    second.Priority = 2;
    Step(30);
    // The second view wants x = 8 + 2 = 10, and 30 steps are half of its one-second blend from x =
    // 0.
    EXPECT_THAT(camera.GetNode().Position(), IsNear(Vec3(5, 0, 0)));
    second.Follow->SetPosition({0, 3, 0});
    Step(31);
    EXPECT_THAT(camera.GetNode().Position(), IsNear(Vec3(2, 3, 0)));
}

TEST_F(Rendering, ClipsLoopQueueHoldAndGiveWayToAHigherTrack) {
    Node& node = AddAt({});
    auto& animator = node.Add<Animator>(node.Add<ModelRenderer>(Square()));
    std::vector<std::string> completed;
    animator.Keep(animator.Completed.Subscribe([&](const std::string& clip) { completed.push_back(clip); }));

    EXPECT_FALSE(animator.Play("Unknown"));
    animator.Play("Slide", {.Loop = true});
    animator.TimeScale = 2.0f;
    Step(45);
    // 45 steps at double speed are 1.5 s of a one-second clip: one pass completed and half of the
    // next, hence x = 2.
    EXPECT_THAT(animator.BonePosition("Root").value(), IsNear(Vec3(2, 0, 0)));

    animator.Queue("Rise");
    Step(90);
    // In another 3 s of clip time the loop finishes its second pass before the queued clip starts;
    // Rise then completes once and holds its last pose.
    EXPECT_THAT(completed, ElementsAre("Slide", "Slide", "Rise"));
    EXPECT_THAT(animator.BonePosition("Root").value(), IsNear(Vec3(0, 2, 0)));

    animator.Play("Slide", {.Track = 1});
    animator.Seek(0.25f, 1);
    EXPECT_THAT(animator.BonePosition("Root").value(), IsNear(Vec3(1, 0, 0)));
    animator.ClearTrack(1);
    EXPECT_THAT(animator.BonePosition("Root").value(), IsNear(Vec3(0, 2, 0)));
}

TEST_F(Rendering, ParticlesEndByThemselvesAndStartAfreshWithTheirNode) {
    Node& node = AddAt({});
    auto& particles =
        node.Add<ParticleSystem>().Add(Square(), {.Burst = 3, .Rate = 10, .Duration = 0.5f, .Lifetime = 1.0f});
    const auto drawn = [&] {
        FrameContents frame;
        frame.Gather(camera);
        return frame.Models.Batches().empty() ? 0 : frame.Models.Batches()[0].Instances.size();
    };
    Step(40);
    // After 0.67 s emission has ended: a burst of 3 plus 10 * 0.5 = 5 more, none of them yet 1 s
    // old.
    EXPECT_EQ(drawn(), 8u);
    node.SetActive(false);
    node.SetActive(true);
    Step(1);
    EXPECT_EQ(drawn(), 3u);
    Step(static_cast<int>(particles.Duration() * StepsPerSecond) + 2);
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(Rendering, EveryUiParticleReportsItsArrivalAtTheAttractor) {
    Node& canvas = AddRect(world.Root(), "Canvas");
    canvas.Add<Canvas>();
    auto& coins = AddRect(canvas, "Coins")
                      .Add<UiParticles>(nullptr, ParticleStyle{.Burst = 5, .Lifetime = {0.5f, 1.0f}, .Speed = 300.0f});
    coins.Attractor = RectOf(AddRect(canvas, "Counter", Placement::Docked(Anchor::TopRight, {}, {10, 10})));
    int arrivals = 0;
    coins.Keep(coins.Attracted.Subscribe([&] { ++arrivals; }));
    coins.Play();
    Step(20);
    // 20 steps are 0.33 s, under the shortest life of 0.5 s; the 65 reached below are 1.08 s, over
    // the longest.
    EXPECT_EQ(arrivals, 0);
    Step(45);
    EXPECT_EQ(arrivals, 5);
}

TEST(ModelFile, ADamagedOneFailsOnceWithItsName) {
    const TempFolder folder;
    std::ofstream(folder / "broken.glb") << "glTF and then nothing that makes sense";
    const auto model = Model::FromFile(folder / "broken.glb");
    // FromFile accepts a file that exists, and the damage shows on the first use. Later uses get
    // an empty shape, while a missing file fails in FromFile itself.
    EXPECT_THAT([&] { model->Shape(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.glb")));
    EXPECT_TRUE(model->Shape().Vertices.empty());
    EXPECT_THROW(Model::FromFile(folder / "missing.glb"), std::runtime_error);
}

TEST_F(Rendering, DrawsPosedTintedAndBlendedModelsUnderTheUiInFewCalls) {
    GameWindow window({.Size = glm::ivec2(400, 320), .IsOffscreen = true}); // wide, so between bars
    Renderer renderer(window);
    world.System<Screen>().Size = window.View().Size;
    camera.Background = Color::Hex(0x00FF00);

    const auto square = Square(true);
    Node& posed = AddAt({-2, 4, 0});
    auto& animator = posed.Add<Animator>(posed.Add<ModelRenderer>(square, Appearance{.Team = Color::Hex(0xFF0000)}));
    animator.Play("Slide");
    animator.Seek(1.0f);
    // Added first but nearest the camera and half transparent, so it has to be drawn after the
    // opaque squares: half red over blue gives (128, 0, 128). The blue square hides the one at z =
    // 1.
    AddAt({0, 0, -1}).Add<ModelRenderer>(square, Appearance{.Tint = Color::Hex(0xFF0000, 0.5f)});
    AddAt({0, 0, 0}).Add<ModelRenderer>(square, Appearance{.Team = Color::Hex(0x0000FF)});
    AddAt({0, 0, 1}).Add<ModelRenderer>(square);
    Node& culled = AddAt({-2, -3, 0});
    culled.Add<ModelRenderer>(square);
    culled.SetLayer(Layers::World);
    camera.SetDraws(Layers::World, false);

    Node& canvas = AddRect(world.Root(), "Canvas");
    canvas.Add<Canvas>();
    // The canvas is 1080 units wide, so on 180 pixels the mask is 300 / 6 = 50 pixels square. The
    // larger picture must stop there: yellow at x = 45, background at 55.
    Node& mask = AddRect(canvas, "Mask", Placement::Docked(Anchor::BottomLeft, {}, {300, 300}));
    mask.Add<RectMask>();
    const auto yellow = Texture::FromBitmap({1, 1, {{255, 255, 0, 255}}});
    AddRect(mask, "Picture", Placement::Centered({900, 900})).Add<Image>(std::make_shared<Sprite>("yellow", yellow));

    const TempFolder folder;
    renderer.Capture(camera).SavePng(folder / "frame.png");
    const Bitmap picture = Bitmap::Load(folder / "frame.png");
    const auto expectColour = [&](Vec2 at, glm::ivec3 expected) {
        const Bitmap::Pixel pixel = picture.At(static_cast<int>(at.x), picture.Height - 1 - static_cast<int>(at.y));
        EXPECT_LE(glm::distance(Vec3(pixel[0], pixel[1], pixel[2]), Vec3(expected)), 3.0f) << at.x << ", " << at.y;
    };
    ASSERT_EQ(picture.Width, 180);
    expectColour(camera.WorldToScreen({2, 4, 0}), {255, 0, 0});
    expectColour(camera.WorldToScreen({-2, 4, 0}), {0, 255, 0});
    expectColour(camera.WorldToScreen({0, 0, 0}), {128, 0, 128});
    expectColour(camera.WorldToScreen({-2, -3, 0}), {0, 255, 0});
    expectColour({45, 45}, {255, 255, 0});
    expectColour({55, 45}, {0, 255, 0});
    // The three opaque squares fit in one call because they share one model.
    EXPECT_EQ(renderer.Draw(camera).DrawCalls, 4u); // opaque, blended, smoothing, picture
}

} // namespace
} // namespace Ember
