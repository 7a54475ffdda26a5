#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Screen.h"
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
                         testing::Values(Layout{"9x16", {540, 960}}, Layout{"9x20", {459, 1020}},
                                         Layout{"9x20Tall", {540, 1200}}, Layout{"9x21", {480, 1120}},
                                         Layout{"Landscape", {1200, 800}},
                                         Layout{"ResizedTo9x16", {540, 1200}, glm::ivec2{540, 960}},
                                         Layout{"ResizedToLandscape", {459, 1020}, glm::ivec2{1200, 800}}),
                         [](const testing::TestParamInfo<Layout>& info) { return info.param.Name; });

} // namespace
} // namespace Ember
