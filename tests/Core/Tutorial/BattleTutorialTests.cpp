#include "Core/Inputs/IInputController.h"
#include "Core/User/UserData.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/TutorialPlayer.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Ember {
namespace {

using testing::IsEmpty;

const std::vector<std::string> BattleSteps{"firstCoreTutorial_0", "firstCoreTutorial_1", "firstCoreTutorial_2",
                                           "secondCoreTutorial_0"};

/// The home screen here is an empty stand-in, which the tutorials of the home screen would find nothing on.
DriverOptions BattleOnly(DriverOptions options) {
    options.BlankHome = true;
    options.EditNewPlayer = [](UserData& user) {
        for (const char* home : {"levelRewardTutorial", "chestTutorial", "cardUpgradeTutorial"})
            user.CompletedTutorials.emplace_back(home);
    };
    return options;
}

bool HasFinished(const UserData& user, const std::string& id) {
    return std::ranges::count(user.CompletedTutorials, id) > 0;
}

/// Plays battles until both battle tutorials are through, and lists each step that it followed.
class BattleTutorials : public testing::Test {
protected:
    void Play(TutorialPlayer& game, const std::function<void(const std::string&)>& onStep = {}) {
        game.OnStepReady = [&, onStep](const std::string& tutorial, int step) {
            followed.push_back(fmt::format("{}_{}", tutorial, step));
            if (onStep)
                onStep(followed.back());
        };
        for (int wave = 0; wave < 15 && !HasFinished(game.User(), "secondCoreTutorial"); ++wave) {
            if (game.IsShown("ContinueButton"))
                game.PlayNextBattle();
            game.PlayWave(4);
        }
    }

    void ExpectAllThrough(TutorialPlayer& game) {
        EXPECT_TRUE(HasFinished(game.User(), "firstCoreTutorial"));
        EXPECT_TRUE(HasFinished(game.User(), "secondCoreTutorial"));
        EXPECT_FALSE(game.Tutorials().IsTutorialActive());
        EXPECT_TRUE(game->Core.InputGate.GetInputEnabled());
        for (const std::string& line : game.Logs.Lines())
            EXPECT_EQ(line.find("Tutorial error"), std::string::npos) << line;
        EXPECT_THAT(game.Errors(), IsEmpty());
    }

    std::vector<std::string> followed;
};

TEST_F(BattleTutorials, ANewPlayerFollowsTheOverlayThroughBothAndPlaysOnInBetweenForSeveralSeeds) {
    for (const std::uint64_t seed : {1u, 7u, 23u, 99u, 314u}) {
        SCOPED_TRACE(seed);
        followed.clear();
        TutorialPlayer game(BattleOnly({.Seed = seed}));
        game.Start();
        Play(game);
        EXPECT_EQ(followed, BattleSteps);
        ExpectAllThrough(game);
        const auto save = game.ReadSave();
        EXPECT_TRUE(HasFinished(*save, "firstCoreTutorial") && HasFinished(*save, "secondCoreTutorial"));
    }
}

TEST_F(BattleTutorials, QuittingAtAnyStepAndStartingAgainNeverLeavesInputLocked) {
    // At each step once it is shown, and once it has been followed and the next is setting itself up.
    for (const bool followFirst : {false, true}) {
        for (const std::string& quitAt : BattleSteps) {
            SCOPED_TRACE(fmt::format("{}{}", quitAt, followFirst ? " followed" : ""));
            followed.clear();
            TutorialPlayer game(BattleOnly({.Seed = 5}));
            game.Start();
            ASSERT_TRUE(PlayUntilQuit(
                game, [this](TutorialPlayer& player, const auto& onStep) { Play(player, onStep); }, quitAt,
                followFirst));
            game.Restart();
            EXPECT_TRUE(game->Core.InputGate.GetInputEnabled() || game.Tutorials().IsTutorialActive());

            // An interrupted tutorial begins again at its first step; one that was through stays through.
            followed.clear();
            Play(game);
            const bool firstWasThrough = quitAt.starts_with("second") || (followFirst && quitAt == BattleSteps[2]);
            if (!followed.empty())
                EXPECT_EQ(followed.front(), firstWasThrough ? "secondCoreTutorial_0" : "firstCoreTutorial_0");
            ExpectAllThrough(game);
        }
    }
}

TEST_F(BattleTutorials, TheMergeHintGoesOnceTheMergeIsMadeOrTheWaveBegins) {
    for (const bool merge : {true, false}) {
        SCOPED_TRACE(merge ? "merged" : "fought");
        TutorialPlayer game(BattleOnly({.Seed = 1}));
        game.Start();
        ASSERT_TRUE(PlayUntilQuit(
            game, [this](TutorialPlayer& player, const auto& onStep) { Play(player, onStep); }, "secondCoreTutorial_0",
            false));
        ASSERT_TRUE(game.IsShown("TutorialBubble/Body"));
        if (merge) {
            const auto pair = game.FindPair();
            ASSERT_TRUE(pair);
            game.Drag(game.ZonePoint(pair->first), game.ZonePoint(pair->second));
        } else {
            game.Tap("StartButton");
        }
        game.Run(1.0f);
        EXPECT_FALSE(game.IsShown("TutorialBubble"));
        EXPECT_FALSE(game.Tutorials().IsTutorialActive());
        EXPECT_TRUE(HasFinished(game.User(), "secondCoreTutorial"));
        EXPECT_EQ(game.InDeployment(), merge) << "the deployment goes on after a merge";
    }
}

/// Each window that the player can open during the merge tip comes in above it: nothing of the tip is drawn over the
/// window, and the tip is there as before once the window is closed.
TEST_F(BattleTutorials, AWindowOpenedDuringTheMergeTipShowsAboveItAndTheTipComesBackAfter) {
    TutorialPlayer game(BattleOnly({.Seed = 1, .ScreenSize = {540, 960}}));
    game.Start();
    ASSERT_TRUE(PlayUntilQuit(
        game, [this](TutorialPlayer& player, const auto& onStep) { Play(player, onStep); }, "secondCoreTutorial_0",
        false));
    game.Run(1.0f);
    Canvas& overlay = game.Overlay().Root().Get<Canvas>();
    // What the overlay adds to the frame within a rectangle of the screen.
    const auto drawnByTheTip = [&](const Rect& area) {
        const Bitmap shown = game.Capture();
        overlay.Visible = false;
        const Bitmap bare = game.Capture();
        overlay.Visible = true;
        return DifferingPixels(shown, bare, {area.Min + 24.0f, area.Max - 24.0f});
    };
    ASSERT_GT(drawnByTheTip(RectOf(game.Get("TutorialBubble/Body")).ScreenRect()), 0);

    struct Case {
        std::function<void()> Open;
        const char* Window;
        const char* Close;
    };
    const Vec2 group = game.ZonePoint(game.FindPair()->first);
    for (const Case& c :
         {Case{[&] { game.Tap("SettingsButton"); }, "SettingsPopup/Frame", "ResumeButton"},
          Case{[&] { game.Tap(group); }, "CoreUnitPanel/Frame", "CoreUnitPanel/CloseButton"},
          Case{[&] { game.Tap("UpgradesButton"); }, "CoreUpgradesPanel/Sheet", "CoreUpgradesPanel/CloseButton"},
          Case{[&] { game.Tap("ReceiptButton"); }, "ReceiptPanel/Frame", "ReceiptPanel/CloseButton"}}) {
        SCOPED_TRACE(c.Window);
        c.Open();
        game.Run(1.0f);
        EXPECT_EQ(drawnByTheTip(RectOf(game.Get(c.Window)).ScreenRect()), 0);
        game.Tap(c.Close);
        game.Run(1.0f);
        EXPECT_TRUE(game.Tutorials().IsTutorialActive());
        EXPECT_TRUE(game.IsShown("TutorialBubble/Body") && game.IsShown("TutorialHand/HandImage"));
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

/// The merge tip's bubble leaves both fields in sight, and the figures over the battle and the screen's edges, on every
/// shape of screen and in every language.
TEST_F(BattleTutorials, TheMergeTipsBubbleCoversNeitherFieldNorTheFiguresAboveThem) {
    for (const glm::ivec2& size :
         {glm::ivec2(459, 1020), glm::ivec2(540, 960), glm::ivec2(360, 800), glm::ivec2(720, 1280),
          glm::ivec2(480, 1120), glm::ivec2(1200, 800), glm::ivec2(2560, 1080)}) {
        for (const char* language : EveryLanguage) {
            const std::string where = fmt::format("{} at {}x{}", language, size.x, size.y);
            TutorialPlayer game(BattleOnly({.Seed = 1, .ScreenSize = size}));
            game.Machine.Device.Language = language;
            game.Start();
            ASSERT_TRUE(PlayUntilQuit(
                game, [this](TutorialPlayer& player, const auto& onStep) { Play(player, onStep); },
                "secondCoreTutorial_0", false))
                << where;
            game.Run(1.0f);
            const Rect bubble = RectOf(game.Get("TutorialBubble/Body")).ScreenRect();
            EXPECT_FALSE(bubble.Overlaps(game.SeenField(game.Rules().EnemyField))) << "the enemy's field, " << where;
            EXPECT_FALSE(bubble.Overlaps(game.SeenField(game.Rules().PlayerField))) << "the player's field, " << where;
            for (const char* figure : {"OurPower", "EnemyPower", "Waves"})
                EXPECT_FALSE(bubble.Overlaps(RectOf(game.Get(figure)).ScreenRect())) << figure << ", " << where;
            const Rect screen = RectOf(game.Overlay().Root()).ScreenRect();
            EXPECT_TRUE(screen.Contains(bubble.Min) && screen.Contains(bubble.Max)) << where;
        }
    }
}

/// Follows the hand of a drag through a round of it, and tells whether its fingertip pressed in `from` before it let go
/// in `to`.
bool DragsFromTo(TutorialPlayer& game, const Rect& from, const Rect& to) {
    bool pressed = false;
    for (int frame = 0; frame < 240; ++frame, game.Step()) {
        const Vec2 tip = game.PointOf("TutorialHand/HandContainer");
        pressed = pressed || from.Contains(tip);
        if (pressed && to.Contains(tip))
            return true;
    }
    return false;
}

/// On every screen each hand stays whole on the screen through its presses, the bubble that sends the groups just
/// recruited to fight leaves them in sight, and the merge tip leaves the whole field and the marks of its groups in
/// sight while its hand drags one of the two alike groups onto the other.
TEST_F(BattleTutorials, TheHandsStayOnTheScreenAndTheBubblesLeaveTheRecruitsInSight) {
    for (const glm::ivec2& size : EveryScreen) {
        const std::string where = fmt::format(" at {}x{}", size.x, size.y);
        followed.clear();
        TutorialPlayer game(BattleOnly({.Seed = 1, .ScreenSize = size}));
        game.Start();
        int recruits = 0, marks = 0;
        bool dragged = false;
        Play(game, [&](const std::string& step) {
            if (step == "firstCoreTutorial_0" || step == "firstCoreTutorial_1") {
                EXPECT_EQ(game.HandOverhang(), 0.0f) << step << where;
                return;
            }
            const Rect bubble = RectOf(game.Get("TutorialBubble/Body")).ScreenRect();
            if (step == "firstCoreTutorial_2") {
                for (const auto& [zone, group] : game.Groups()) {
                    EXPECT_FALSE(bubble.Overlaps(game.SeenZone(game.Rules().PlayerField, zone)))
                        << step << ", zone " << zone << where;
                    ++recruits;
                }
                return;
            }
            for (const DeploymentZone& zone : game.Rules().PlayerField.Zones())
                EXPECT_FALSE(bubble.Overlaps(game.SeenZone(game.Rules().PlayerField, zone.Id)))
                    << step << ", zone " << zone.Id << where;
            for (Node* mark : game.Get("Marks").Children()) {
                if (!mark->IsActiveInHierarchy())
                    continue;
                EXPECT_FALSE(bubble.Overlaps(RectOf(*mark).ScreenRect())) << step << ", a mark" << where;
                ++marks;
            }
            const auto pair = game.FindPair();
            ASSERT_TRUE(pair) << where;
            const auto idOn = [&](int zone) { return game.Rules().Deployment.TryGetGroupOnZone(zone)->Id; };
            const auto [older, newer] =
                idOn(pair->first) < idOn(pair->second) ? *pair : std::pair(pair->second, pair->first);
            ASSERT_TRUE(game.IsShown("TutorialHand/HandImage")) << step << " shows no hand" << where;
            EXPECT_EQ(game.HandOverhang(), 0.0f) << step << where;
            dragged = DragsFromTo(game, game.SeenZone(game.Rules().PlayerField, newer),
                                  game.SeenZone(game.Rules().PlayerField, older));
        });
        EXPECT_EQ(followed, BattleSteps) << where;
        EXPECT_EQ(recruits, 2) << where;
        EXPECT_GE(marks, 2) << where;
        EXPECT_TRUE(dragged) << "the merge tip's hand shows no drag from the newer group onto the older" << where;
    }
}

/// A step resized while it shows keeps its highlight and its hand on their targets: the recruit step's hole and hand
/// are where a game started at the new size puts them, and the merge tip's hand still drags the newer group onto the
/// older.
TEST_F(BattleTutorials, AStepsHighlightAndHandFollowTheirTargetsWhenTheWindowIsResized) {
    struct Seen {
        std::vector<HoleShape> Holes;
        Vec2 Hand{0.0f};
    };
    const auto look = [](TutorialPlayer& game) {
        Seen seen{{}, game.PointOf("TutorialHand/HandContainer")};
        for (const Handle<TutorialBaseHole>& hole : game.Get("BlackScreen").Get<TutorialBlackScreen>().Holes) {
            const std::vector<HoleShape> shapes = hole->ScreenShapes();
            seen.Holes.insert(seen.Holes.end(), shapes.begin(), shapes.end());
        }
        return seen;
    };
    const auto playTo = [this](TutorialPlayer& game, const std::string& step) {
        followed.clear();
        game.Start();
        EXPECT_TRUE(PlayUntilQuit(
            game, [this](TutorialPlayer& player, const auto& onStep) { Play(player, onStep); }, step, false));
        game.Run(1.0f);
    };
    for (const auto& [from, to] : {std::pair(glm::ivec2(540, 960), glm::ivec2(459, 1020)),
                                   std::pair(glm::ivec2(459, 1020), glm::ivec2(720, 1280)),
                                   std::pair(glm::ivec2(720, 1280), glm::ivec2(1080, 1920))}) {
        const std::string where = fmt::format(" from {}x{} to {}x{}", from.x, from.y, to.x, to.y);
        TutorialPlayer fresh(BattleOnly({.Seed = 1, .ScreenSize = to}));
        playTo(fresh, "firstCoreTutorial_0");
        const Seen expected = look(fresh);

        TutorialPlayer game(BattleOnly({.Seed = 1, .ScreenSize = from}));
        playTo(game, "firstCoreTutorial_0");
        game->Engine.World.System<Screen>().Size = Vec2(to);
        game.Run(1.0f);
        ASSERT_TRUE(game.IsShown("TutorialHand/HandImage")) << where;
        const Seen resized = look(game);
        EXPECT_LT(glm::distance(resized.Hand, expected.Hand), 1.0f) << where;
        ASSERT_EQ(resized.Holes.size(), expected.Holes.size()) << where;
        for (std::size_t i = 0; i < expected.Holes.size(); ++i) {
            EXPECT_LT(glm::distance(resized.Holes[i].Center, expected.Holes[i].Center), 1.0f) << where;
            EXPECT_LT(glm::distance(resized.Holes[i].HalfSize, expected.Holes[i].HalfSize), 1.0f) << where;
        }

        TutorialPlayer merging(BattleOnly({.Seed = 1, .ScreenSize = from}));
        playTo(merging, "secondCoreTutorial_0");
        merging->Engine.World.System<Screen>().Size = Vec2(to);
        merging.Run(0.5f);
        const auto pair = merging.FindPair();
        ASSERT_TRUE(pair) << where;
        const auto idOn = [&](int zone) { return merging.Rules().Deployment.TryGetGroupOnZone(zone)->Id; };
        const auto [older, newer] =
            idOn(pair->first) < idOn(pair->second) ? *pair : std::pair(pair->second, pair->first);
        DeploymentHUD& field = merging.Rules().PlayerField;
        EXPECT_TRUE(DragsFromTo(merging, merging.SeenZone(field, newer), merging.SeenZone(field, older))) << where;
    }
}

/// Draws every step of the battle tutorials at 9:16, 9:20 and a pillar-boxed landscape size, in every language, into
/// the folder named by EMBER_SCREENSHOTS, for a person to look at. Drawing is slow, so it runs only when asked.
TEST_F(BattleTutorials, EveryStepIsDrawnAtEachShapeOfScreenInEachLanguage) {
    const char* folder = std::getenv("EMBER_SCREENSHOTS");
    if (!folder)
        GTEST_SKIP() << "EMBER_SCREENSHOTS names no folder";
    for (const char* language : {"English", "Japanese", "Portuguese"}) {
        for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(459, 1020), glm::ivec2(1200, 800)}) {
            followed.clear();
            TutorialPlayer game(BattleOnly({.Seed = 1, .ScreenSize = size}));
            game.Machine.Device.Language = language;
            game.Start();
            Play(game, [&](const std::string& step) {
                game.Screenshot(std::filesystem::path(folder) /
                                fmt::format("{}_{}_{}x{}.png", step, language, size.x, size.y));
            });
            EXPECT_EQ(followed, BattleSteps);
        }
    }
}

} // namespace
} // namespace Ember
