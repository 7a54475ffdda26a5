#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/StagedBattle.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;

struct Layout {
    std::string Name;
    glm::ivec2 Window;
    /// The size that the window is dragged to once the deployment is up; none when it stays.
    std::optional<glm::ivec2> ResizedTo;
};

/// The game's screen in a window of this size: a wide window shows it between bars.
glm::ivec2 ScreenIn(glm::ivec2 window) {
    return Viewport::Within(window).Size;
}

/// The shapes that a phone's screen and a wide window show the game in, with any given after them.
std::vector<Layout> Screens(const std::vector<Layout>& more = {}) {
    std::vector<Layout> all{Layout{"9x16", {540, 960}}, Layout{"9x20", {459, 1020}}, Layout{"9x20Tall", {540, 1200}},
                            Layout{"9x21", {480, 1120}}, Layout{"Landscape", {1200, 800}}};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

std::string NameOf(const testing::TestParamInfo<Layout>& info) {
    return info.param.Name;
}

class BattleLayout : public testing::TestWithParam<Layout> {};

TEST_P(BattleLayout, TheFightButtonLeavesTheBottomRowAndItsMarksInView) {
    const Layout& layout = GetParam();
    StagedBattle game({{.Units = {{"archer", 2, 1, 1}}}}, {.BlankHome = true, .ScreenSize = ScreenIn(layout.Window)});
    if (layout.ResizedTo) {
        game->Engine.World.System<Screen>().Size = ScreenIn(*layout.ResizedTo);
        game.Run(0.5f);
    }

    // The row nearest the player, filled.
    const DeploymentHUD& field = game.Rules().PlayerField;
    float nearest = 0.0f;
    for (const DeploymentZone& zone : field.Zones())
        nearest = std::min(nearest, zone.SpawnPosition.z);
    std::vector<int> row;
    for (const DeploymentZone& zone : field.Zones()) {
        if (zone.SpawnPosition.z == nearest)
            row.push_back(zone.Id);
    }
    ASSERT_EQ(row.size(), 5U);
    for (int zone : row)
        game.Put({"swordsman", zone, 1, 2});
    game.Run(0.5f);

    const Rect fight = RectOf(game.Get("StartButton")).ScreenRect();
    for (int zone : row) {
        // The tile's near edge, the lowest part of it on the screen.
        const Vec3 middle = field.Zones().at(static_cast<std::size_t>(zone)).SpawnPosition;
        for (const float side : {-0.5f, 0.5f}) {
            const Vec3 corner = middle + Vec3(side, 0.0f, -0.5f) * DeploymentHUD::ZoneSize;
            EXPECT_GT(game.PointOf(corner).y, fight.Max.y) << "zone " << zone;
        }
    }
    int marks = 0;
    for (const Node* mark : game.Get("Marks").Children()) {
        if (!mark->IsActiveInHierarchy())
            continue;
        for (const std::string_view part : {"Badge/Background", "Badge/Class"}) {
            const Rect seen = RectOf(*mark->FindChild(part)).ScreenRect();
            EXPECT_FALSE(seen.Overlaps(fight)) << part << " of a mark at " << seen.Min.x << ", " << seen.Min.y;
        }
        ++marks;
    }
    EXPECT_GE(marks, 5);
    game.ScreenshotIfAsked("layout_" + layout.Name);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleLayout,
                         testing::ValuesIn(Screens({Layout{"ResizedTo9x16", {540, 1200}, glm::ivec2{540, 960}},
                                                    Layout{"ResizedToLandscape", {459, 1020}, glm::ivec2{1200, 800}}})),
                         NameOf);

class BattleFraming : public testing::TestWithParam<Layout> {};

/// The four corners of the tiles at the two ends of a field's row that lies farthest along `towards`.
std::vector<Vec3> OuterCorners(const DeploymentHUD& field, float towards) {
    float end = 0.0f;
    for (const DeploymentZone& zone : field.Zones())
        end = std::max(end, zone.SpawnPosition.z * towards);
    float left = 0.0f;
    float right = 0.0f;
    for (const DeploymentZone& zone : field.Zones()) {
        if (zone.SpawnPosition.z * towards == end) {
            left = std::min(left, zone.SpawnPosition.x);
            right = std::max(right, zone.SpawnPosition.x);
        }
    }
    std::vector<Vec3> corners;
    for (const float x : {left, right}) {
        for (const Vec2& side : {Vec2(-0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f)})
            corners.emplace_back(x + side.x * DeploymentHUD::ZoneSize, 0.0f,
                                 end * towards + side.y * DeploymentHUD::ZoneSize);
    }
    return corners;
}

TEST_P(BattleFraming, AWaveShowsBothFieldsWholeBetweenTheTopBarsAndTheBottomEdge) {
    const Layout& layout = GetParam();
    StagedBattle game({{.Units = {{"archer", 0, 1, 1}, {"archer", 4, 1, 1}}}},
                      {.BlankHome = true, .ScreenSize = ScreenIn(layout.Window)});
    // Groups in the outer columns of the row nearest the player.
    game.Put({"swordsman", 15, 1, 2});
    game.Put({"archer", 19, 1, 1});
    game.StartWave();
    game.Run(1.5f);
    ASSERT_FALSE(game->Engine.World.System<CameraDirector>().IsBlending());

    const Vec2 screen = game->Engine.World.System<Screen>().Size;
    const float margin = 0.02f * screen.x;
    const float bars = RectOf(game.Get("OurHealth")).ScreenRect().Min.y;
    const auto inView = [&](const std::vector<Vec3>& corners, float top, const char* side) {
        ASSERT_EQ(corners.size(), 8U);
        EXPECT_NE(corners.front().x, corners.back().x) << side;
        for (const Vec3& corner : corners) {
            const Vec2 seen = game.PointOf(corner);
            EXPECT_GE(seen.x, margin) << side << " corner " << corner.x << ", " << corner.z;
            EXPECT_LE(seen.x, screen.x - margin) << side << " corner " << corner.x << ", " << corner.z;
            EXPECT_GE(seen.y, 0.0f) << side << " corner " << corner.x << ", " << corner.z;
            EXPECT_LE(seen.y, top) << side << " corner " << corner.x << ", " << corner.z;
        }
    };
    inView(OuterCorners(game.Rules().PlayerField, -1.0f), screen.y, "player's");
    inView(OuterCorners(game.Rules().EnemyField, 1.0f), bars, "enemy's");
    // Where the armies meet, in the free grass: not crowded against either end.
    const float meeting = game.PointOf(Vec3(0.0f)).y / bars;
    EXPECT_GT(meeting, 0.35f);
    EXPECT_LT(meeting, 0.6f);
    game.ScreenshotIfAsked("framing_" + layout.Name);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleFraming, testing::ValuesIn(Screens()), NameOf);

} // namespace
} // namespace Ember
