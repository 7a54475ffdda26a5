#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/StagedBattle.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Ember {
namespace {

using testing::IsEmpty;

struct Layout {
    std::string Name;
    glm::ivec2 Window;
    /// The size that the window is dragged to once the deployment is up; none when it stays.
    std::optional<glm::ivec2> ResizedTo;
};

/// Every screen the game is laid out for, with any given after them.
std::vector<Layout> Screens(const std::vector<Layout>& more = {}) {
    std::vector<Layout> all;
    for (const glm::ivec2& window : EveryScreen)
        all.push_back({fmt::format("{}x{}", window.x, window.y), window});
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

/// The rows of a field, the nearest to the road first.
std::vector<std::vector<const DeploymentZone*>> RowsFromTheRoad(const DeploymentHUD& field) {
    std::map<float, std::vector<const DeploymentZone*>> rows;
    for (const DeploymentZone& zone : field.Zones())
        rows[std::abs(zone.SpawnPosition.z)].push_back(&zone);
    std::vector<std::vector<const DeploymentZone*>> nearestFirst;
    for (auto& [distance, row] : rows) {
        std::ranges::sort(row, {}, [](const DeploymentZone* zone) { return zone->SpawnPosition.x; });
        nearestFirst.push_back(std::move(row));
    }
    return nearestFirst;
}

std::string NameOf(const testing::TestParamInfo<Layout>& info) {
    return info.param.Name;
}

class BattleLayout : public testing::TestWithParam<Layout> {};

TEST_P(BattleLayout, TheFightButtonLeavesTheBottomRowAndItsMarksInView) {
    const Layout& layout = GetParam();
    StagedBattle game({{.Units = {{"archer", 2, 1, 1}}}}, {.BlankHome = true, .ScreenSize = layout.Window});
    if (layout.ResizedTo) {
        game->Engine.World.System<Screen>().Size = Viewport::Within(*layout.ResizedTo).Size;
        game.Run(0.5f);
    }

    // The row nearest the player, filled.
    const std::vector<const DeploymentZone*> row = RowsFromTheRoad(game.Rules().PlayerField).back();
    ASSERT_EQ(row.size(), 5U);
    for (const DeploymentZone* zone : row)
        game.Put({"swordsman", zone->Id, 1, 2});
    game.Run(0.5f);

    const Rect fight = RectOf(game.Get("StartButton")).ScreenRect();
    for (const DeploymentZone* zone : row) {
        // The tile's near edge, the lowest part of it on the screen.
        for (const float side : {-0.5f, 0.5f}) {
            const Vec3 corner = zone->SpawnPosition + Vec3(side, 0.0f, -0.5f) * DeploymentHUD::ZoneSize;
            EXPECT_GT(game.PointOf(corner).y, fight.Max.y) << "zone " << zone->Id;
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

class BattleMarks : public testing::TestWithParam<Layout> {};

/// Where a mark is seen: its level, its class and, while it shows, its merge arrow.
Rect SeenRect(const Node& mark) {
    Rect seen = RectOf(*mark.FindChild("Badge/Background")).ScreenRect();
    for (const std::string_view part : {"Badge/Class", "Badge/Highlight/Arrow"}) {
        Node& node = *mark.FindChild(part);
        if (node.IsActiveInHierarchy()) {
            const Rect rect = RectOf(node).ScreenRect();
            seen = {glm::min(seen.Min, rect.Min), glm::max(seen.Max, rect.Max)};
        }
    }
    return seen;
}

TEST_P(BattleMarks, NoMarkTouchesThoseOfTheSquaresAroundIt) {
    const Layout& layout = GetParam();
    StagedBattle game({{.Units = {{"archer", 2, 1, 1}}}}, {.BlankHome = true, .ScreenSize = layout.Window});
    // Alike groups on every square, so that every mark shows its arrow.
    int squares = 0;
    for (const auto& row : RowsFromTheRoad(game.Rules().PlayerField)) {
        for (const DeploymentZone* zone : row) {
            game.Put({"swordsman", zone->Id, 1, 2});
            ++squares;
        }
    }
    game.Run(0.5f);

    std::vector<const Node*> marks;
    for (const Node* mark : game.Get("Marks").Children()) {
        if (mark->IsActiveInHierarchy())
            marks.push_back(mark);
    }
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(squares));
    // Over a whole bob of the arrows.
    for (int step = 0; step < 24; ++step, game.Step()) {
        for (std::size_t a = 0; a < marks.size(); ++a) {
            ASSERT_TRUE(marks[a]->FindChild("Badge/Highlight/Arrow")->IsActiveInHierarchy()) << "mark " << a;
            const Rect seen = SeenRect(*marks[a]);
            for (std::size_t b = a + 1; b < marks.size(); ++b) {
                const Rect other = SeenRect(*marks[b]);
                EXPECT_FALSE(seen.Overlaps(other)) << "marks " << a << " and " << b << " at " << seen.Min.x << ", "
                                                   << seen.Min.y << " and " << other.Min.x << ", " << other.Min.y;
            }
        }
    }
    game.ScreenshotIfAsked("marks_" + layout.Name);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleMarks, testing::ValuesIn(Screens({Layout{"720x1280", {720, 1280}}})), NameOf);

class BattleFraming : public testing::TestWithParam<Layout> {};

/// How far a group's units reach to either side of its zone's centre.
constexpr float GroupReach = 0.3f * DeploymentHUD::ZoneSize;

TEST_P(BattleFraming, AWaveKeepsTheOuterColumnsInSightAndMeetsInTheMiddleOfTheGrass) {
    const Layout& layout = GetParam();
    StagedBattle game({{.Units = {{"archer", 0, 1, 1}, {"archer", 4, 1, 1}}}},
                      {.BlankHome = true, .ScreenSize = layout.Window});
    const auto playerRows = RowsFromTheRoad(game.Rules().PlayerField);
    const auto enemyRows = RowsFromTheRoad(game.Rules().EnemyField);
    ASSERT_EQ(playerRows.size(), 4U);
    // Groups in the outer columns of the row nearest the road, where a player's first recruits land.
    game.Put({"swordsman", playerRows.front().front()->Id, 1, 2});
    game.Put({"archer", playerRows.front().back()->Id, 1, 1});
    game.StartWave();
    game.Run(1.5f);
    ASSERT_FALSE(game->Engine.World.System<CameraDirector>().IsBlending());

    const Vec2 screen = game->Engine.World.System<Screen>().Size;
    const float bars = RectOf(game.Get("OurHealth")).ScreenRect().Min.y;
    // The groups of the outer columns stand whole inside the screen's sides, from the enemy's back row to the
    // player's second row; the player's back rows may reach past the sides, but their centres are on screen.
    const auto inSight = [&](const std::vector<const DeploymentZone*>& row, float reach, const char* what) {
        for (const DeploymentZone* zone : {row.front(), row.back()}) {
            for (const float side : {-reach, reach}) {
                const Vec2 seen = game.PointOf(zone->SpawnPosition + Vec3(side, 0.0f, 0.0f));
                EXPECT_GE(seen.x, 0.0f) << what << " zone " << zone->Id;
                EXPECT_LE(seen.x, screen.x) << what << " zone " << zone->Id;
                EXPECT_GE(seen.y, 0.0f) << what << " zone " << zone->Id;
                EXPECT_LE(seen.y, bars) << what << " zone " << zone->Id;
            }
        }
    };
    for (const auto& row : enemyRows)
        inSight(row, GroupReach, "enemy's");
    inSight(playerRows[0], GroupReach, "player's first row");
    inSight(playerRows[1], GroupReach, "player's second row");
    inSight(playerRows[3], 0.0f, "player's back row");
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
