/*
 * Tests crowd avoidance from the whole down to its parts. Crowd tests step many walkers and look
 * at where they end up; Encounter tests take one pair and check the velocity change it calls for;
 * the VelocityRegion and PointGrid tests cover the choice of a velocity under several limits and
 * the search for neighbours. Random input comes from generators with fixed seeds, so a failing
 * case can be repeated.
 */
#include "Engine/Avoidance/Crowd.h"
#include "Engine/Avoidance/Encounter.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

namespace Ember {
namespace {

constexpr float Frame = 1.0f / 60.0f;

float Between(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

// Braces evaluate from left to right, so x is drawn before y and a seed gives the same points with
// any compiler.
Vec2 InSquare(std::mt19937& random, float half) {
    return {Between(random, -half, half), Between(random, -half, half)};
}

Vec2 AtAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

struct Swap {
    std::vector<Vec2> Positions;
    // Distance from its goal of the walker farthest off, as of the last frame run.
    float WorstMiss = 0.0f;
    int LongestOverlap = 0; // frames for which one pair sank into each other by a quarter of their width
};

// Puts 100 walkers on a circle of radius 20 and sends each to the opposite point, so that all want
// to pass through the middle. Ends when the last is within 0.1 of its goal or the frames run out.
Swap SwapSides(unsigned seed) {
    constexpr int Count = 100;
    constexpr float Radius = 0.4f;
    std::mt19937 random(seed);
    Crowd crowd;
    std::vector<Vec2> goals;
    for (int i = 0; i < Count; ++i) {
        // Walker 0 starts at (20, 0) and heads for (-20, 0). Neighbours start about 1.26 apart,
        // more than their width of 0.8, so no overlap exists at the start.
        const Vec2 start = 20.0f * AtAngle(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / Count);
        crowd.Add(start, {.Radius = Radius, .MaxSpeed = 2.0f, .Sight = 3.0f, .Horizon = 2.0f});
        goals.push_back(-start);
    }

    // The miss starts at the circle's diameter, since a start at 0 would end the loop before its
    // first frame.
    Swap swap{.Positions = std::vector<Vec2>(Count), .WorstMiss = 40.0f};
    std::vector<int> overlapFrames(Count * Count);
    // 6000 frames are 100 seconds, while the straight way of 40 at speed 2 takes 20.
    for (int frame = 0; frame < 6000 && swap.WorstMiss > 0.1f; ++frame) {
        // The wish is twice the remaining way per second: beyond a distance of 1 it exceeds the
        // top speed, and nearer it eases the walker in. The slight noise breaks the symmetry of
        // the ring.
        for (int i = 0; i < Count; ++i)
            crowd.SetPreferredVelocity(i, 2.0f * (goals[i] - crowd.Position(i)) + InSquare(random, 0.01f));
        crowd.Step(Frame);

        swap.WorstMiss = 0.0f;
        for (int i = 0; i < Count; ++i) {
            swap.Positions[i] = crowd.Position(i);
            swap.WorstMiss = std::max(swap.WorstMiss, glm::distance(swap.Positions[i], goals[i]));
            // Pairs are compared only on every tenth frame, to save time, so a hit counts for ten
            // frames. With j below i, each pair is seen once.
            for (int j = 0; j < i && frame % 10 == 0; ++j) {
                int& frames = overlapFrames[i * Count + j];
                // Two radii make 0.8, so a distance below 0.6 is an overlap of a quarter of the
                // width. One look without it starts the count again.
                frames = glm::distance(swap.Positions[i], swap.Positions[j]) < 1.5f * Radius ? frames + 10 : 0;
                swap.LongestOverlap = std::max(swap.LongestOverlap, frames);
            }
        }
    }
    return swap;
}

TEST(Crowd, AHundredOnACircleSwapSidesTheSameWayEveryTime) {
    const Swap swap = SwapSides(7);
    EXPECT_LE(swap.WorstMiss, 0.1f);
    EXPECT_LE(swap.LongestOverlap, 60);
    // Compares for exact equality, so anything that varies between runs, such as an order taken
    // from addresses, would fail here.
    EXPECT_EQ(swap.Positions, SwapSides(7).Positions);
}

TEST(Crowd, WalkersOnOneSpotPart) {
    Crowd crowd;
    const int first = crowd.Add({3.0f, 3.0f}, {});
    const int second = crowd.Add({3.0f, 3.0f}, {});
    // Centres on one spot give no direction to part in, and no velocity is asked for, so the crowd
    // must choose the directions itself.
    for (int frame = 0; frame < 60; ++frame)
        crowd.Step(Frame);
    EXPECT_GE(glm::distance(crowd.Position(first), crowd.Position(second)), 0.999f);
}

TEST(Crowd, IdsOutliveTheRemovalOfOthers) {
    Crowd crowd;
    const int gone = crowd.Add({0.0f, 0.0f}, {});
    const int stays = crowd.Add({1e6f, 0.0f}, {});
    crowd.Remove(gone);
    EXPECT_THROW(crowd.Position(gone), std::out_of_range);

    const int added = crowd.Add({0.0f, 5.0f}, {.MaxSpeed = 2.0f, .PreferredVelocity = {0.0f, 9.0f}});
    // A step of no length must leave the positions finite and unchanged.
    crowd.Step(0.0f);
    // The wished speed of 9 is cut to 2, so half a second moves the walker by 1, from 5 to 6.
    crowd.Step(0.5f);
    EXPECT_EQ(crowd.Position(stays), Vec2(1e6f, 0.0f));
    EXPECT_EQ(crowd.Position(added), Vec2(0.0f, 6.0f));
}

// The crowd works an encounter out once and hands the other walker its reverse, which must be the very same bits.
TEST(Encounter, TheOtherSeesExactlyTheReversedAvoidance) {
    std::mt19937 random(3);
    for (int i = 0; i < 2000; ++i) {
        // Apart and overlapping, closing and parting; the overlapping ones that close at exactly their offset a step
        // are told apart by the tiebreak alone.
        const Vec2 offset = Between(random, 0.0f, 3.0f) * AtAngle(Between(random, 0.0f, 7.0f));
        const Vec2 ours = i % 50 == 0 ? offset / Frame : InSquare(random, 3.0f);
        const Vec2 theirs = i % 50 == 0 ? Vec2(0.0f) : InSquare(random, 3.0f);
        const float reach = Between(random, 0.5f, 1.5f);
        const Avoidance seen = AvoidanceOf({offset, ours, theirs, reach, {-1.0f, 0.0f}}, 2.0f, Frame);
        // The same meeting from the other side: offset and tiebreak change sign, and the
        // velocities change places.
        const Avoidance mirrored = AvoidanceOf({-offset, theirs, ours, reach, {1.0f, 0.0f}}, 2.0f, Frame);
        ASSERT_EQ(mirrored.Normal, seen.Reversed().Normal) << i;
        ASSERT_EQ(mirrored.Correction, seen.Correction) << i;
    }
}

TEST(Encounter, TwoWhoEachDoTheirShareDoNotTouchWithinTheHorizon) {
    std::mt19937 random(1);
    for (int i = 0; i < 2000; ++i) {
        // Starts beyond the reach of 1, so no pair overlaps at first. Angles up to 7 cover the
        // full turn of about 6.28.
        const Vec2 offset = Between(random, 1.01f, 4.0f) * AtAngle(Between(random, 0.0f, 7.0f));
        const Vec2 ours = InSquare(random, 3.0f);
        const Vec2 theirs = InSquare(random, 3.0f);
        // What one walker does alone: take its share of the avoidance as a limit and pick the
        // allowed velocity nearest its own. The bound of 100 is far above the speeds used here, so
        // it does not interfere.
        const auto choose = [](const Encounter& encounter) {
            VelocityRegion region(100.0f);
            region.Cut(ShareOfAvoidance(encounter, 2.0f, Frame));
            return region.NearestTo(encounter.OwnVelocity);
        };
        // Smallest distance between the two within 2 seconds, less their reach; negative means
        // they overlap. With offset (3, 0) and closing (2, 0) they are nearest after 1.5 s, at
        // distance 0, so the gap is -1.
        const auto gap = [&](Vec2 closing) {
            const float when = std::clamp(glm::dot(offset, closing) / glm::dot(closing, closing), 0.0f, 2.0f);
            return glm::length(offset - closing * when) - 1.0f;
        };
        const Vec2 closing =
            choose({offset, ours, theirs, 1.0f, {1.0f, 0.0f}}) - choose({-offset, theirs, ours, 1.0f, {-1.0f, 0.0f}});
        // No more than needed: a safe course is kept, and a dangerous one bent until it just grazes.
        ASSERT_NEAR(gap(closing), std::max(0.0f, gap(ours - theirs)), 1e-3f) << "case " << i;
    }
}

TEST(VelocityRegion, FindsTheNearestCornerAndSplitsACrushEvenly) {
    VelocityRegion corner(5.0f);
    // A cut keeps the velocities that go at least the given amount along the normal: here x from 1
    // up, and below y from 2 up, which leaves the corner (1, 2) nearest to the origin.
    corner.Cut({{1.0f, 0.0f}, 1.0f});
    corner.Cut({{0.0f, 1.0f}, 2.0f});
    EXPECT_EQ(corner.NearestTo({0.0f, 0.0f}), Vec2(1.0f, 2.0f));

    // The cuts ask for x of at least 3 and at most -1, which cannot both hold. At x = 1 each is
    // missed by the same 2.
    VelocityRegion crush(5.0f);
    crush.Cut({{1.0f, 0.0f}, 3.0f});
    crush.Cut({{-1.0f, 0.0f}, 1.0f});
    EXPECT_NEAR(crush.NearestTo({0.0f, 0.0f}).x, 1.0f, 0.1f);
}

TEST(PointGrid, FindsWhatASearchOfAllPointsFinds) {
    std::mt19937 random(2);
    std::vector<Vec2> points;
    points.reserve(300);
    for (int i = 0; i < 300; ++i)
        points.push_back(InSquare(random, 10.0f));
    PointGrid grid;
    grid.Rebuild(points, 1.0f);

    for (int query = 0; query < 100; ++query) {
        // Points lie within 10 of the middle on either axis but centres go out to 13, so some
        // searches reach past the edge of the points.
        const Vec2 centre = InSquare(random, 13.0f);
        const float radius = Between(random, 0.0f, 4.0f);
        std::vector<std::uint32_t> found;
        std::vector<std::uint32_t> expected;
        grid.ForEachWithin(centre, radius, [&](std::uint32_t index, float) { found.push_back(index); });
        for (std::uint32_t i = 0; i < points.size(); ++i) {
            if (glm::distance(points[i], centre) <= radius)
                expected.push_back(i);
        }
        // The grid may report in any order, while the expected indices already ascend. Comparing
        // whole lists also catches an index reported twice.
        std::ranges::sort(found);
        ASSERT_EQ(found, expected);
    }
}

} // namespace
} // namespace Ember
