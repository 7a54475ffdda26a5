/*
 * Checks small helpers one by one: version numbers, number and text formatting, weighted and
 * cyclic random picks, destruction of lists, and coroutine helpers. Most tests are tables or
 * single calls with exact results, chosen at the limits where a rule changes. Randomness comes
 * from a fixed seed or a fixed draw, and time from stepping a scheduler or world, so results
 * repeat from run to run. Where a helper reports trouble, the tests pin down whether it logs,
 * throws or returns an empty result.
 */
#include "Core/Extensions/DigitExtensions.h"
#include "Core/Extensions/MathfExtensions.h"
#include "Core/Extensions/StringExtensions.h"
#include "Core/Resource/ResourceHelper.h"
#include "Core/Unused/Collections/WeightedList.h"
#include "Core/Utils/CoroutineHelper.h"
#include "Core/Utils/LocaleHelper.h"
#include "Core/Utils/MD5.h"
#include "Core/Utils/RandomList.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Scene/World.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Three parts combine as major * 1,000,000 + minor * 1,000 + patch, so 1.10.100 gives 1,010,100. A
// part that is no number gives 0 with one logged error, and so does 9999.0.0, whose 9,999,000,000
// does not fit a 32-bit int. Two parts still give a number, 1 * 1,000 + 2, but log an error too.
TEST(VersionOriginTest, NumberAndBuildKindFollowFromTheText) {
    const struct {
        const char* Text;
        int Number;
        bool Release, PlayTest, Dev;
        std::size_t Errors;
    } cases[] = {
        {"2.0.0", 2000000, true, false, false, 0}, {"1.2.0", 1002000, false, true, false, 0},
        {"1.0.3", 1000003, false, false, true, 0}, {"1.10.100", 1010100, false, true, true, 0},
        {"0.0.0", 0, false, false, false, 0},      {"1.2", 1002, false, false, false, 1},
        {"1.x.0", 0, true, false, false, 1},       {"9999.0.0", 0, true, false, false, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Text);
        // A new capture for each text keeps the errors of one case out of the count of the next.
        const LogCapture log;
        const VersionOrigin version(expected.Text);
        EXPECT_EQ(version.GetIntAppVersion(), expected.Number);
        EXPECT_EQ(version.IsReleaseVersion(), expected.Release);
        EXPECT_EQ(version.IsPlayTestVersion(), expected.PlayTest);
        EXPECT_EQ(version.IsDevVersion(), expected.Dev);
        EXPECT_EQ(version.IsCheatsEnabled(), !expected.Release);
        EXPECT_EQ(log.Errors().size(), expected.Errors);
    }
    // The second argument turns cheats on even for a release number.
    EXPECT_TRUE(VersionOrigin("2.0.0", true).IsCheatsEnabled());
    // 1.2.4 has the number 1002004, so 1002003 counts as changed and the same number does not.
    EXPECT_TRUE(VersionOrigin("1.2.4").VersionChanged(1002003));
    EXPECT_FALSE(VersionOrigin("1.2.4").VersionChanged(1002004));
}

// The unit is chosen before rounding: 999999 is still below a million, so it is written in
// thousands and rounds up to 1000k instead of 1M. Numbers below 10000, negative ones included, are
// written out with separators.
TEST(UtilityTest, ShortensNumbersByTheirRawValue) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"},          {9999.4f, "9,999"}, {-123456, "-123,456"}, {10000, "10k"},      {12340, "12.34k"},
        {150000, "150k"},  {999999, "1000k"},  {1.5e6f, "1.5M"},      {250000000, "250M"}, {1.234e9f, "1.23B"},
        {2.5e12f, "2.5T"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(DigitExtensions::FormatNumber(value), text);
}

// Halves go to the even neighbour, so 1.5 and 2.5 both give 2. A result of zero becomes 1 or -1 by
// the sign of the input, as 0.5 and -0.2 show, and zero itself becomes 1.
TEST(UtilityTest, ARoundedBonusNeverVanishes) {
    const std::pair<float, float> cases[] = {{0, 1}, {0.5f, 1}, {1.5f, 2}, {2.5f, 2}, {-0.2f, -1}, {-2.5f, -2}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(MathfExtensions::RoundMinOne(value), rounded) << value;
}

TEST(UtilityTest, Texts) {
    EXPECT_EQ(MD5::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII is hashed as a question mark, one for each UTF-16 unit: the two
    // letters here give one each, the emoji below gives two because it needs a surrogate pair.
    EXPECT_EQ(MD5::CreateMD5("aé語"), MD5::CreateMD5("a??"));
    EXPECT_EQ(MD5::CreateMD5("a\U0001F525b"), MD5::CreateMD5("a??b"));
    EXPECT_EQ(StringExtensions::ToUpperFirstLetter("épico"), "Épico");
    EXPECT_EQ(StringExtensions::ToUpperFirstLetter("語x"), "語x");
    // Unicode spaces count as well: the ideographic space, the thin space and the next-line
    // control.
    EXPECT_TRUE(StringExtensions::IsNullOrWhitespace(" \t\u3000\u2009\u0085"));
    EXPECT_FALSE(StringExtensions::IsNullOrWhitespace(" a"));
    EXPECT_EQ(ResourceHelper::SimplifyName("a.b/c.d.json"), "c.d");
    // The results fit removing the last underscore and what follows it wherever that text occurs:
    // "_a" goes twice from the first name, and a bare "_" goes twice from the second. A name
    // without an underscore has no short form.
    EXPECT_EQ(ResourceHelper::ShortenName("x_a_y_a"), "x_y");
    EXPECT_EQ(ResourceHelper::ShortenName("a_b_"), "ab");
    EXPECT_EQ(ResourceHelper::ShortenName("units"), std::nullopt);

    // Every rarity has a name of its own, none the text of a missing translation.
    std::vector<std::string> grades;
    for (int rarity = 1; rarity <= 6; ++rarity)
        grades.push_back(LocaleHelper::TermForRarity(static_cast<Rarity>(rarity)));
    EXPECT_THAT(grades, ElementsAre("grades_common", "grades_uncommon", "grades_rare", "grades_epic", "grades_legend",
                                    "grades_mythic"));
    // A value past the last rarity throws instead of yielding a term that no translation has.
    EXPECT_THROW(LocaleHelper::TermForRarity(static_cast<Rarity>(7)), std::out_of_range);
}

TEST(UtilityTest, AWeightedPickFollowsTheRunningSum) {
    // Supplies the one method the pick needs, so the test decides the draw.
    struct FixedDraw {
        double Value;
        double NextDouble() const { return Value; }
    };
    const auto pick = [](const std::vector<float>& weights, double value) {
        FixedDraw draw{value};
        // The pick returns a reference into the given vector, which is why subtracting the start
        // of its data yields an index.
        return &ListExtensions::RandomWithProbabilities(weights, std::identity(), draw) - weights.data();
    };
    // The weights sum to 4. A draw of 0.25 gives 1, which the first running sum just reaches; 0.26
    // gives 1.04, which passes over the zero weight to the last element. With all weights zero the
    // first element is taken.
    EXPECT_EQ(pick({1, 0, 3}, 0.25), 0);
    EXPECT_EQ(pick({1, 0, 3}, 0.26), 2);
    EXPECT_EQ(pick({0, 0}, 0.9), 0);
    EXPECT_THROW(pick({}, 0.5), std::invalid_argument);

    Random random(1);
    // An empty weighted list answers with null, unlike the function above, which throws on an
    // empty vector.
    EXPECT_EQ(WeightedList<char>().GetRandomElement(random), nullptr);
    EXPECT_EQ((WeightedList<char>{{{'a', 0}, {'b', 2}}}.GetRandomElement(random)->Data), 'b');
}

TEST(UtilityTest, ARandomListDrawsEachElementOncePerCycle) {
    Random random(7);
    std::vector source{1, 2, 3};
    RandomList list(source, random);
    // Added after construction, the 4 is missing from the first cycle of three and present in the
    // second. The list therefore reads the source again when it refills, and the source must
    // outlive it.
    source.push_back(4);
    const auto draw = [&list](std::size_t count) {
        std::vector<int> drawn(count);
        std::ranges::generate(drawn, [&list] { return list.GetRandomElement(); });
        return drawn;
    };
    EXPECT_THAT(draw(3), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(draw(4), UnorderedElementsAre(1, 2, 3, 4));
}

TEST(UtilityTest, DestroysListsOfNodesAndOfComponents) {
    Scheduler scheduler;
    World world(scheduler);
    // The null entry checks that destroying a list copes with handles that point to nothing.
    std::vector<Handle<Node>> nodes{world.Root().AddChild("node"), nullptr};
    std::vector<Handle<Component>> components{world.Root().AddChild("owner").Add<Component>()};
    for (const auto [node, index] : ListExtensions::Enumerate(nodes))
        EXPECT_EQ(static_cast<bool>(node), index == 0);

    ListExtensions::DestroyList(nodes);
    // Destroying a component here takes its node along, since the root has no children left
    // afterwards. The step in between means that the nodes need not vanish at once.
    ArrayExtensions::DestroyArray(components);
    world.Step();
    EXPECT_TRUE(nodes.empty() && components.empty() && world.Root().Children().empty());
}

TEST(CoroutineHelperTest, RunsUpdatablesThenConditionsThenOneActionAStep) {
    Scheduler scheduler;
    World world(scheduler);
    auto& helper = world.Root().AddChild("helper").Add<CoroutineHelper>();
    struct Updatable : IGlobalUpdatable {
        std::string Trace;
        void GlobalUpdate() override { Trace += " u"; }
    } updatable;
    // Updatable and lambdas write to one string, so it records their order; the space in front of
    // each "u" separates the steps.
    std::string& trace = updatable.Trace;

    // Added twice, the updatable still runs once per step: four steps give four "u", and the step
    // after its removal adds none. The two queued actions are spread over the first two steps.
    helper.AddToGlobalUpdate(updatable);
    helper.AddToGlobalUpdate(updatable);
    helper.AddToDispatch([&] { trace += "1"; });
    helper.AddToDispatch([&] { trace += "2"; });
    helper.AddUpdateFunc([&] { return trace += "c", true; });
    for (int step = 0; step < 4; ++step)
        world.Step();
    helper.RemoveFromGlobalUpdate(updatable);
    world.Step();

    EXPECT_EQ(trace, " uc1 uc2 uc u");
}

TEST(CoroutineHelperTest, WaitAllOutlastsItsRoutinesStoppedOnesIncluded) {
    Scheduler scheduler;
    std::vector<int> calls;
    const Task<> stopped = CoroutineHelper::Delay(scheduler, 0.1f, [&] { calls.push_back(1); });
    const Task<> all =
        CoroutineHelper::WaitAll({stopped, CoroutineHelper::Delay(scheduler, 0.5f, [&] { calls.push_back(2); })});
    // Cancelled after it was handed over, the first routine never makes its call, yet the joint
    // task succeeds and ends with the second routine at 0.5 seconds.
    stopped.Cancel();
    while (!all.IsDone())
        scheduler.Step();
    EXPECT_TRUE(all.Succeeded());
    EXPECT_THAT(calls, ElementsAre(2));
    EXPECT_NEAR(scheduler.Now(), 0.5, 0.02);
}

} // namespace
} // namespace Ember
