#include "Core/Inputs/CustomInputModule.h"
#include "Core/Inputs/IInputController.h"
#include "Core/User/UserData.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Support/TutorialPlayer.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <ranges>

namespace Ember {
namespace {

using testing::IsEmpty;

bool HasFinished(const UserData& user, const std::string& id) {
    return std::ranges::count(user.CompletedTutorials, id) > 0;
}

const std::vector<std::string> AllTutorials{"firstCoreTutorial", "secondCoreTutorial", "levelRewardTutorial",
                                            "chestTutorial", "cardUpgradeTutorial"};

/// The whole game from a fresh folder: battles until the battle tutorials are through, then the home screen's.
class GameTutorials : public testing::Test {
protected:
    bool AllThrough(const TutorialPlayer& game) const {
        return std::ranges::all_of(AllTutorials, [&](const std::string& id) { return HasFinished(game.User(), id); });
    }

    /// Fights wave after wave; at each result it goes home, follows what starts there and plays the next level.
    void Play(TutorialPlayer& game, const std::function<void(const std::string&)>& onStep = {}) {
        game.OnStepReady = [&, onStep](const std::string& tutorial, int step) {
            followed.push_back(fmt::format("{}_{}", tutorial, step));
            if (onStep)
                onStep(followed.back());
        };
        if (game.CurrentScene() == Scene::Meta)
            AtHome(game);
        for (int wave = 0; wave < 30 && !AllThrough(game); ++wave) {
            if (game.IsShown("ContinueButton")) {
                game.ContinueHome();
                AtHome(game);
                if (AllThrough(game))
                    break;
                if (!game.IsShown("PlayPlace/StartButton")) {
                    game.Tap("HomeTab");
                    game.Run(1.0f);
                }
                game.Tap("PlayPlace/StartButton");
                game.WaitForScene(Scene::Core);
            }
            game.PlayWave(4);
        }
    }

    void AtHome(TutorialPlayer& game) { game.FollowTutorials(); }

    void ExpectAllThrough(TutorialPlayer& game) {
        for (const std::string& id : AllTutorials)
            EXPECT_TRUE(HasFinished(game.User(), id)) << id;
        EXPECT_FALSE(game.Tutorials().IsTutorialActive());
        EXPECT_TRUE(game->Core.InputGate.GetInputEnabled());
        for (const std::string& line : game.Logs.Lines())
            EXPECT_EQ(line.find("Tutorial error"), std::string::npos) << line;
        EXPECT_THAT(game.Errors(), IsEmpty());
    }

    /// What a player does next on the home screen: claims a level's chest, visits the shop and the collection, and
    /// goes on to the next battle. Each of these needs input.
    void PlayOnAtHome(TutorialPlayer& game) {
        game.WaitForScene(Scene::Meta);
        game.Tap("HomeTab");
        game.Run(1.0f);
        const std::int64_t gold = game.User().UserCurrencyData.GetValue(CurrencyType::Soft);
        game.Tap("LevelMark/RewardPopup/ChestIcon");
        game.Run(0.5f);
        EXPECT_GT(game.User().UserCurrencyData.GetValue(CurrencyType::Soft), gold);
        game.Tap("CollectButton");
        game.Run(1.5f);
        game.Tap("ShopTab");
        EXPECT_NE(&game.WaitFor("Offers", 5.0f), nullptr);
        game.Tap("CollectionTab");
        EXPECT_NE(&game.WaitFor("Deck", 5.0f), nullptr);
        game.Tap("HomeTab");
        game.Run(1.0f);
        game.Tap("PlayPlace/StartButton");
        game.WaitForScene(Scene::Core);
        EXPECT_TRUE(game.RunUntil([&] { return game.InDeployment(); }, 60.0f));
    }

    std::vector<std::string> followed;
};

/// What a step shows points at what it lifts for a tap: the hand touches it, the arrow aims into it and the bubble's
/// tail stands over or under it.
void ExpectPointersOnTarget(TutorialPlayer& game, const std::string& step) {
    const std::vector<Node*> targets = game.Overlay().HighlightedTargets();
    if (targets.empty())
        return;
    const Rect target = RectOf(*targets.front()).ScreenRect();
    if (const Node* hand = game.Find("TutorialHand/HandImage")) {
        const Rect touch = target.Intersection(RectOf(const_cast<Node&>(*hand)).ScreenRect());
        EXPECT_FALSE(touch.IsEmpty()) << step << ": the hand is off its target";
    }
    if (game.IsShown("TutorialArrow/Arrow"))
        EXPECT_TRUE(target.Contains(game.PointOf("TutorialArrow"))) << step << ": the arrow aims beside its target";
    if (game.IsShown("TutorialBubble/Body/Tail")) {
        const float tail = game.PointOf("TutorialBubble/Body/Tail").x;
        EXPECT_TRUE(tail >= target.Min.x && tail <= target.Max.x)
            << step << ": the bubble's tail at x " << tail << " is beside its target, " << target.Min.x << " to "
            << target.Max.x;
    }
}

/// A step's words ask only for what the step lets the player do then: over a target that takes no tap, a step that
/// moves on at a tap anywhere asks for nothing but that tap, and one that waits for a merge asks for the drag alone.
void ExpectWordsFitStep(TutorialPlayer& game, const std::string& step) {
    const struct Step& shown = *game.Tutorials().CurrentStep();
    const bool taps = shown.completeCondition.type == CompleteCondition::ConditionType::soft;
    const bool targetTakesTaps = std::ranges::any_of(game.Overlay().HighlightedTargets(), [](const Node* target) {
        return target->FindInParents<CustomInputObject>() != nullptr;
    });
    if (!game.IsShown("TutorialBubble/Body/Text") || (targetTakesTaps && !taps))
        return;
    const std::string words = game.Text("TutorialBubble/Body/Text");
    const bool merges = shown.completeCondition.target == "first_merge_over";
    for (const char* ask : {"Tap ", "Open ", "open a", "laim", "Upgrade", "upgrade", "Drag ", "Visit ", "Call "})
        EXPECT_TRUE(words.find(ask) == words.npos || (merges && std::string_view(ask) == "Drag "))
            << step << " asks \"" << ask << "\" of the player, who cannot do it then: " << words;
}

const std::vector<std::string> AllSteps{"firstCoreTutorial_0",  "firstCoreTutorial_1",   "firstCoreTutorial_2",
                                        "secondCoreTutorial_0", "levelRewardTutorial_0", "chestTutorial_0",
                                        "chestTutorial_1",      "chestTutorial_2",       "cardUpgradeTutorial_0",
                                        "cardUpgradeTutorial_1"};

TEST_F(GameTutorials, ANewPlayerGetsThroughEveryTutorialAndPlaysOnForManySeeds) {
    for (const std::uint64_t seed : {1u, 2u, 7u, 23u, 99u, 314u, 2718u}) {
        SCOPED_TRACE(seed);
        followed.clear();
        TutorialPlayer game({.Seed = seed});
        game.Start();
        Play(game, [&](const std::string& step) {
            ExpectPointersOnTarget(game, step);
            ExpectWordsFitStep(game, step);
        });
        EXPECT_EQ(followed, AllSteps);
        ExpectAllThrough(game);
        const auto save = game.ReadSave();
        for (const std::string& id : AllTutorials)
            EXPECT_TRUE(HasFinished(*save, id)) << id;
        PlayOnAtHome(game);
    }
}

TEST_F(GameTutorials, QuittingAtAnyStepAtHomeAndStartingAgainNeverLeavesInputLocked) {
    const auto home = AllSteps | std::views::drop(4);
    // At each step once it is shown, and once it has been followed and the next is setting itself up.
    for (const bool followFirst : {false, true}) {
        for (const std::string& quitAt : home) {
            SCOPED_TRACE(fmt::format("{}{}", quitAt, followFirst ? " followed" : ""));
            followed.clear();
            TutorialPlayer game({.Seed = 5});
            game.Start();
            ASSERT_TRUE(PlayUntilQuit(
                game, [this](TutorialPlayer& player, const auto& onStep) { Play(player, onStep); }, quitAt,
                followFirst));
            game.Restart();
            EXPECT_TRUE(game->Core.InputGate.GetInputEnabled() || game.Tutorials().IsTutorialActive());

            // An interrupted tutorial begins again at its first step; once its last step was followed, the next one
            // begins, if any is left.
            const std::string tutorial = quitAt.substr(0, quitAt.rfind('_'));
            const auto after = std::ranges::find(AllSteps, quitAt) + 1;
            const bool wasThrough = followFirst && (after == AllSteps.end() || !after->starts_with(tutorial + "_"));
            followed.clear();
            Play(game);
            if (wasThrough && after == AllSteps.end())
                EXPECT_THAT(followed, IsEmpty());
            else
                EXPECT_THAT(followed, testing::Not(IsEmpty()));
            if (!followed.empty())
                EXPECT_EQ(followed.front(), wasThrough ? *after : tutorial + "_0");
            ExpectAllThrough(game);
            PlayOnAtHome(game);
        }
    }
}

TEST_F(GameTutorials, EveryBubbleFitsItsTextAndBreaksJapaneseOnlyBetweenPhrases) {
    // Japanese may break between any two characters, so each of its texts says where its lines end.
    for (const std::string language : {"English", "Japanese", "Portuguese"}) {
        SCOPED_TRACE(language);
        followed.clear();
        TutorialPlayer game({.Seed = 1});
        game.Machine.Device.Language = language;
        game.Start();
        Play(game, [&](const std::string& step) {
            if (!game.IsShown("TutorialBubble/Body/Text"))
                return;
            const TextLabel& label = game.Get("TutorialBubble/Body/Text").Get<TextLabel>();
            const TextLayout& layout = label.GetLayout();
            EXPECT_TRUE(layout.Fits) << step << ": " << label.GetText();
            if (language == "Japanese")
                EXPECT_EQ(layout.LineCount, 1 + std::ranges::count(label.GetText(), '\n'))
                    << step << ": " << label.GetText();
        });
        EXPECT_EQ(followed, AllSteps);
    }
}

TEST_F(GameTutorials, TheShopStepWaitsForItsChestToBeOpenedAndTheTourGoesOnOnceTheChestIsClosed) {
    TutorialPlayer game({.Seed = 1});
    game.Start();
    ASSERT_TRUE(PlayUntilQuit(
        game, [this](TutorialPlayer& player, const auto& onStep) { Play(player, onStep); }, "chestTutorial_1", false));
    const auto keys = [&] { return game.User().UserCurrencyData.GetValue(CurrencyType::Unit_Keys); };
    const std::int64_t before = keys();
    game.Tap(game.PointOf("TutorialBubble/Body"));
    game.Run(2.0f);
    EXPECT_EQ(game.Tutorials().CurrentStepIndex(), 1) << "a tap beside the chest's button moved the shop step on";

    // The shop's bubble and hand go as the chest's window opens, and are not over it once it is shown.
    std::vector<std::string> overTheChest;
    const Subscription shown = game->View.Views.WindowShown.Subscribe([&](Window window) {
        for (const char* pointer : {"TutorialBubble/Body", "TutorialHand/HandContainer"})
            if (window == Window::ChestWindow && game.IsShown(pointer))
                overTheChest.emplace_back(pointer);
    });
    game.TapForStep();
    EXPECT_NE(&game.WaitFor("ClosedLayout/OpenButton", 5.0f), nullptr);
    game.Run(0.5f);
    EXPECT_THAT(overTheChest, IsEmpty());
    EXPECT_EQ(keys(), before - 1);
    game.Run(2.0f);
    ASSERT_TRUE(game.Tutorials().IsTutorialActive());
    EXPECT_EQ(game.Tutorials().CurrentTutorial()->id, "chestTutorial") << "the tour went on over the closed chest";
    EXPECT_TRUE(game->Core.InputGate.GetInputEnabled());

    game.Tap("OpenButton");
    game.Run(3.0f);
    game.Tap("CloseButton");
    EXPECT_TRUE(game.RunUntil(
        [&] {
            const TutorialModel* now = game.Tutorials().CurrentTutorial();
            return now && now->id == "cardUpgradeTutorial";
        },
        10.0f));
    EXPECT_TRUE(HasFinished(game.User(), "chestTutorial"));
}

TEST_F(GameTutorials, AFirstBattleLostLeadsHomeWhereTheHomeTutorialsRunAsAfterAWin) {
    LevelFile overwhelming;
    overwhelming.LevelConfig.Waves.resize(1);
    for (int zone = 0; zone < 8; ++zone)
        overwhelming.LevelConfig.Waves[0].Units.push_back({"archer", zone, 10, 2});
    overwhelming.LevelConfig.Init();
    Subscription staging;
    bool firstBattle = true;
    TutorialPlayer game({.Seed = 3});
    game.Options.BeforeStart = [&](GameInstaller& installer) {
        staging = installer.View.SceneFlow.OnBeforeShow.Subscribe([&](Scene scene) {
            if (scene == Scene::Core && std::exchange(firstBattle, false))
                game.User().LevelData = std::make_shared<LevelFile>(overwhelming);
        });
    };
    game.Start();
    int levelAtHome = -1;
    std::int64_t keysAtShop = -1;
    Play(game, [&](const std::string& step) {
        if (step == "levelRewardTutorial_0")
            levelAtHome = game.User().MaxCompletedLevel;
        if (step == "chestTutorial_0")
            keysAtShop = game.User().UserCurrencyData.GetValue(CurrencyType::Unit_Keys);
    });
    EXPECT_EQ(levelAtHome, 0);
    EXPECT_GT(keysAtShop, 0) << "the shop's tour began before there were keys to open its chest";
    ExpectAllThrough(game);
    PlayOnAtHome(game); // the shop's tour waited for a won level's keys, so the tours end at home
}

/// On every screen each hand that the home screen's tutorials show stays whole on the screen through its presses, while
/// it touches what it points at.
TEST_F(GameTutorials, EveryHandAtHomeStaysOnTheScreenOverItsTarget) {
    for (const glm::ivec2& size : EveryScreen) {
        const std::string where = fmt::format(" at {}x{}", size.x, size.y);
        followed.clear();
        TutorialPlayer game({.Seed = 1, .ScreenSize = size});
        game.Start();
        std::vector<std::string> pointed;
        Play(game, [&](const std::string& step) {
            if (game.CurrentScene() != Scene::Meta || !game.IsShown("TutorialHand/HandImage"))
                return;
            pointed.push_back(step);
            EXPECT_EQ(game.HandOverhang(), 0.0f) << step << where;
            ExpectPointersOnTarget(game, step + where);
        });
        EXPECT_EQ(followed, AllSteps) << where;
        EXPECT_THAT(pointed, testing::ElementsAre("chestTutorial_0", "chestTutorial_1", "cardUpgradeTutorial_0"))
            << where;
    }
}

// "Tap to continue" is read with its bubble: it stands just beside it, on the screen, and over no card or button.
TEST_F(GameTutorials, TheHintToTapStandsBesideItsBubbleOverNoCardOrButton) {
    for (const glm::ivec2& size : EveryScreen) {
        const std::string where = fmt::format(" at {}x{}", size.x, size.y);
        followed.clear();
        TutorialPlayer game({.Seed = 1, .ScreenSize = size});
        game.Start();
        std::vector<std::string> hinted;
        Play(game, [&](const std::string& step) {
            game.Run(0.5f);
            if (game.CurrentScene() != Scene::Meta || !game.IsShown("TapToContinue/Text"))
                return;
            hinted.push_back(step);
            const Rect hint = game.Get("TapToContinue/Text").Get<TextLabel>().GetLayout().Fits
                                  ? RectOf(game.Get("TapToContinue")).ScreenRect()
                                  : Rect{};
            const Rect bubble = RectOf(game.Get("TutorialBubble/Body")).ScreenRect();
            const Rect screen{Vec2(0.0f), Vec2(size)};
            EXPECT_EQ(screen.Intersection(hint), hint) << step << where;
            EXPECT_FALSE(hint.Overlaps(bubble)) << step << where;
            EXPECT_LT(std::min(std::abs(hint.Min.y - bubble.Max.y), std::abs(bubble.Min.y - hint.Max.y)), hint.Size().y)
                << step << where;
            for (const char* kind : {"Card", "Button"})
                for (Node* node : game->Engine.World.Root().FindAllInChildren<RectTransform>() |
                                      std::views::transform([](RectTransform* rect) { return &rect->GetNode(); }) |
                                      std::views::filter([kind](Node* node) {
                                          return node->Name().starts_with(kind) && node->IsActiveInHierarchy();
                                      }))
                    EXPECT_FALSE(hint.Overlaps(RectOf(*node).ScreenRect()))
                        << step << where << ": over " << node->Path();
        });
        EXPECT_THAT(hinted, testing::ElementsAre("levelRewardTutorial_0", "cardUpgradeTutorial_1")) << where;
    }
}

/// Where each highlight of the current step aims: an element of a window, a panel or the scene, or a place in the
/// world; with neither, the middle of the screen.
std::vector<TutorialAim> AimsOf(TutorialPlayer& game) {
    std::vector<TutorialAim> aims;
    TutorialGUIHelper& helper = game->Tutorial->Helper;
    for (const auto& highlight : game.Tutorials().CurrentStep()->highlights) {
        TutorialAim& aim = aims.emplace_back();
        if (const auto* gui = dynamic_cast<const GuiHighlight*>(highlight.get())) {
            if (gui->target != "camera")
                aim.Element = game.Await(helper.FindGuiElement(gui->target, gui->element, 1.0f));
        } else if (const auto* geometry = dynamic_cast<const GeometryHighlight*>(highlight.get())) {
            const auto found = geometry->element.empty() ? std::nullopt : helper.FindPosInWorld(geometry->element);
            aim.Place = found ? found->Position : geometry->position;
        }
    }
    return aims;
}

/// What the current step shows: each piece by where it stands from what it aims at, in screen pixels, and the holes by
/// theirs from the step's first aim; the bubble's rectangle, and the way of a hand that drags, from and to.
struct StepSight {
    std::map<std::string, Vec2> Pieces;
    std::optional<Rect> Bubble;
    std::optional<std::pair<Vec2, Vec2>> Drag;
};

StepSight Look(TutorialPlayer& game, const std::vector<TutorialAim>& aims) {
    StepSight sight;
    const Camera* camera = &game->Boot.Cameras.MainCamera();
    const auto aimAt = [&](std::size_t i) {
        return aims[i].ScreenPoint(camera, game->Engine.World.System<Screen>().Size);
    };
    const auto piece = [&](const std::string& name, std::size_t i, const char* node) {
        if (game.IsShown(node))
            sight.Pieces[fmt::format("{} of highlight {}", name, i)] = game.PointOf(node) - aimAt(i);
    };
    std::vector<std::size_t> hands;
    const auto& highlights = game.Tutorials().CurrentStep()->highlights;
    for (std::size_t i = 0; i < highlights.size(); ++i) {
        if (!highlights[i]->bubbleLocaleId.empty()) {
            piece("bubble", i, "TutorialBubble");
            piece("bubble's tail", i, "TutorialBubble/Body/Tail");
            if (game.IsShown("TutorialBubble/Body"))
                sight.Bubble = RectOf(game.Get("TutorialBubble/Body")).ScreenRect();
        }
        if (highlights[i]->arrow)
            piece("arrow", i, "TutorialArrow");
        if (highlights[i]->hand)
            hands.push_back(i);
    }
    if (hands.size() == 1)
        piece("hand", hands.front(), "TutorialHand/HandContainer");
    else if (hands.size() == 2)
        sight.Drag.emplace(aimAt(hands.back()), aimAt(hands.front()));
    int hole = 0;
    for (const Handle<TutorialBaseHole>& each : game.Get("BlackScreen").Get<TutorialBlackScreen>().Holes) {
        for (const HoleShape& shape : each->ScreenShapes()) {
            sight.Pieces[fmt::format("hole {}", hole)] = shape.Center - aimAt(0);
            sight.Pieces[fmt::format("hole {}'s half size", hole++)] = shape.HalfSize;
        }
    }
    return sight;
}

/// A window resized while a step sets itself up, or while it shows, has all that the step shows where a game begun at
/// that size shows it, from its first frame at the new size: the bubble and its tail, the hand, the arrow and the
/// holes, each by its target. So the bubble keeps clear of the elements that the step points at, and of the fields when
/// it points into them; the hand and the arrow touch the element that the step lifts, and a hand that drags goes on one
/// group's way to the other.
TEST_F(GameTutorials, EveryStepPlacesAllThatItShowsAnewInTheFrameThatTheWindowIsResizedIn) {
    const std::array sizes{glm::ivec2(459, 1020), glm::ivec2(540, 960), glm::ivec2(720, 1280)};
    std::array<std::map<std::string, StepSight>, sizes.size()> fresh;
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        followed.clear();
        TutorialPlayer game({.Seed = 1, .ScreenSize = sizes[s]});
        game.Start();
        Play(game, [&](const std::string& step) { fresh[s][step] = Look(game, AimsOf(game)); });
        ASSERT_EQ(followed, AllSteps);
    }
    // A game begun at one size goes over to the next as each step sets itself up; once the step shows, the window
    // takes the other of the two sizes and then the one it had again.
    for (std::size_t begun = 0; begun < sizes.size(); ++begun) {
        const std::size_t next = (begun + 1) % sizes.size();
        std::size_t now = begun;
        followed.clear();
        TutorialPlayer game({.Seed = 1, .ScreenSize = sizes[begun]});
        const auto resize = [&](std::size_t to) { game->Engine.World.System<Screen>().Size = Vec2(sizes[now = to]); };
        game.Launch();
        ASSERT_TRUE(game.RunUntil([&] { return game->Tutorial != nullptr; }));
        int setUps = 0;
        const Subscription settingUp = game.Tutorials().TutorialStart.Subscribe([&] {
            ++setUps;
            resize(now == begun ? next : begun);
        });
        ASSERT_EQ(game.FinishStartUp(), Runner::Status::Started);
        Play(game, [&](const std::string& step) {
            const std::vector<TutorialAim> aims = AimsOf(game);
            const bool intoTheField =
                std::ranges::any_of(aims, [](const TutorialAim& aim) { return aim.Place.has_value(); });
            const auto expectAsBegunSo = [&](const std::string& where) {
                const StepSight seen = Look(game, aims);
                const StepSight& expected = fresh[now].at(step);
                for (const auto& [piece, offset] : expected.Pieces) {
                    const auto found = seen.Pieces.find(piece);
                    if (found == seen.Pieces.end())
                        ADD_FAILURE() << where << ": no " << piece;
                    else
                        EXPECT_LT(glm::distance(found->second, offset), 1.0f)
                            << where << ": the " << piece << " stands at " << found->second.x << ", " << found->second.y
                            << " from its target, not " << offset.x << ", " << offset.y;
                }
                EXPECT_EQ(seen.Pieces.size(), expected.Pieces.size()) << where;
                if (seen.Bubble) {
                    for (const TutorialAim& aim : aims)
                        EXPECT_FALSE(aim.Element && seen.Bubble->Overlaps(RectOf(*aim.Element).ScreenRect()))
                            << where << ": the bubble covers " << aim.Element->Name();
                    for (DeploymentHUD* field : {&game.Rules().PlayerField, &game.Rules().EnemyField})
                        EXPECT_FALSE(intoTheField && seen.Bubble->Overlaps(game.SeenField(*field)))
                            << where << ": the bubble covers a field";
                }
                ExpectPointersOnTarget(game, where);
                if (seen.Drag) {
                    const auto [from, onto] = *seen.Drag;
                    const Vec2 hand = game.PointOf("TutorialHand/HandContainer"), way = onto - from;
                    const float along = glm::clamp(glm::dot(hand - from, way) / glm::dot(way, way), 0.0f, 1.0f);
                    EXPECT_LT(glm::distance(hand, from + way * along), 1.0f) << where << ": the hand is off its way";
                }
            };
            const auto sizeName = [&] { return fmt::format("{}x{}", sizes[now].x, sizes[now].y); };
            expectAsBegunSo(fmt::format("{} set up after a resize to {}", step, sizeName()));
            const std::size_t was = now;
            for (const std::size_t to : {now == begun ? next : begun, was}) {
                resize(to);
                game.Step();
                expectAsBegunSo(fmt::format("{} resized to {}", step, sizeName()));
            }
        });
        EXPECT_EQ(followed, AllSteps);
        EXPECT_EQ(setUps, std::ssize(AllSteps));
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

/// Draws every step of the home screen's tutorials at 9:16, 9:20 and a pillar-boxed landscape size, in every
/// language, into the folder named by EMBER_SCREENSHOTS, for a person to look at. Drawing is slow, so it runs only
/// when asked.
TEST_F(GameTutorials, EveryStepAtHomeIsDrawnAtEachShapeOfScreenInEachLanguage) {
    const char* folder = std::getenv("EMBER_SCREENSHOTS");
    if (!folder)
        GTEST_SKIP() << "EMBER_SCREENSHOTS names no folder";
    for (const char* language : {"English", "Japanese", "Portuguese"}) {
        for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(459, 1020), glm::ivec2(1200, 800)}) {
            followed.clear();
            TutorialPlayer game({.Seed = 1, .ScreenSize = size});
            game.Machine.Device.Language = language;
            game.Start();
            Play(game, [&](const std::string& step) {
                if (game.CurrentScene() == Scene::Meta)
                    game.Screenshot(std::filesystem::path(folder) /
                                    fmt::format("{}_{}_{}x{}.png", step, language, size.x, size.y));
            });
            EXPECT_EQ(followed, AllSteps);
        }
    }
}

} // namespace
} // namespace Ember
