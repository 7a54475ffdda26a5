#include "Core/Model/SystemModel.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Tutorial/TutorialHoles.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/TutorialPlayer.h"
#include "UI/Meta/MetaWindowsFixture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

struct ChestWindows : testing::Test {
    ChestWindows() { meta.Open(Window::ShopWindow); }

    void Buy(std::string_view offer) {
        meta.game.Tap(offer);
        meta.game.Run(1);
        ASSERT_TRUE(meta.game->View.Views.IsShowing(Window::ChestWindow));
    }
    void OpenChest() {
        meta.game.Tap("OpenButton");
        meta.game.Run(3);
    }
    std::vector<std::string> Tiles() const {
        return meta.game.IsShown("Rewards") ? meta.game.Texts("Rewards") : std::vector<std::string>{};
    }
    int TileShards() const {
        int shards = 0;
        for (const std::string& tile : Tiles())
            shards += std::stoi(tile.substr(1));
        return shards;
    }

    MetaWindowsFixture meta;
};

TEST_F(ChestWindows, OneAndTenChestsAreGrantedShownAndSaved) {
    const int before = meta.Shards();
    Buy("UnitX1");
    EXPECT_EQ(meta.Keys(CurrencyType::Unit_Keys), 24);
    EXPECT_THAT(Tiles(), IsEmpty());
    OpenChest();
    const int one = meta.Shards() - before;
    EXPECT_GT(one, 0);
    EXPECT_EQ(TileShards(), one);
    // A second tap on the open chest opens nothing more.
    meta.game.Tap("Burst");
    meta.game.Run(1);
    EXPECT_EQ(meta.Shards() - before, one);

    meta.game.Tap("CloseButton");
    meta.game.Run(1);
    EXPECT_TRUE(meta.game->View.Views.IsShowing(Window::ShopWindow));
    Buy("UnitX10");
    EXPECT_EQ(meta.Keys(CurrencyType::Unit_Keys), 14);
    OpenChest();
    const int ten = meta.Shards() - before - one;
    EXPECT_EQ(TileShards(), ten);
    EXPECT_GE(ten, 10 * 3 * 1);
    EXPECT_THAT(meta.game.Logs.Lines(), Contains(HasSubstr("Gacha roll 0/0, won: ")));

    meta.Restart();
    EXPECT_EQ(meta.Keys(CurrencyType::Unit_Keys), 14);
    EXPECT_EQ(meta.Shards(), before + one + ten);
    EXPECT_THAT(meta.game.Errors(), IsEmpty());
}

// Whichever offer stands beside Continue under an opened chest, on every screen and in every language, the two
// labels are set in one size.
TEST(ChestWindowButtons, TheOfferToOpenAnotherAndContinueHaveLabelsOfOneSize) {
    for (const glm::ivec2& size : EveryScreen) {
        for (const char* language : EveryLanguage) {
            MetaWindowsFixture meta(25, 20, size, language);
            meta.Open(Window::ShopWindow);
            for (const char* offer : {"UnitX1", "HeroX10"}) {
                meta.game.Tap(offer);
                meta.game.Run(1);
                meta.game.Tap("OpenButton");
                meta.game.Run(3);
                const std::string screen = fmt::format("{} in {} at {}x{}", offer, language, size.x, size.y);
                ASSERT_TRUE(meta.game.Get(fmt::format("Buttons/{}", offer)).IsActiveInHierarchy()) << screen;
                const TextLabel& again = meta.game.Get(fmt::format("Buttons/{}/Label", offer)).Get<TextLabel>();
                const TextLabel& close = meta.game.Get("CloseButton/Label").Get<TextLabel>();
                EXPECT_TRUE(again.GetLayout().Fits && close.GetLayout().Fits) << screen;
                EXPECT_FLOAT_EQ(again.GetLayout().FontSize, close.GetLayout().FontSize) << screen;
                if (size == glm::ivec2(540, 960))
                    meta.game.ScreenshotIfAsked(fmt::format("chest_buttons_{}_{}", offer, language));
                meta.game.Tap("CloseButton");
                meta.game.Run(1);
            }
            EXPECT_THAT(meta.game.Errors(), IsEmpty()) << language;
        }
    }
}

TEST_F(ChestWindows, APaidChestIsOpenedOnceWhicheverWayThePlayerLeaves) {
    const int before = meta.Shards();
    Buy("HeroX1");
    // The repeat offer waits until the paid chest is open.
    meta.game->Shop->Chests.OnClickAgain();
    EXPECT_EQ(meta.Keys(CurrencyType::Hero_Keys), 6);

    // Leaving without opening still opens it, once.
    meta.game->View.Views.Hide(Window::ChestWindow);
    meta.game.Run(1);
    const int granted = meta.Shards() - before;
    EXPECT_GT(granted, 0);
    meta.game->Shop->Dispose();
    EXPECT_EQ(meta.Shards() - before, granted);

    // So does quitting the game.
    meta.Open(Window::ShopWindow);
    Buy("HeroX1");
    meta.Restart();
    EXPECT_GT(meta.Shards(), before + granted);
    EXPECT_EQ(meta.Keys(CurrencyType::Hero_Keys), 5);
}

TEST_F(ChestWindows, APauseSavesThePaidChestOpenedAndTheTapStillShowsIt) {
    const int before = meta.Shards();
    Buy("UnitX1");
    // A paused game may never come back: what the save holds then is all there is.
    meta.game->SetPaused(true);
    const std::unique_ptr<UserData> saved = meta.game.ReadSave();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->UserCurrencyData.GetValue(CurrencyType::Unit_Keys), 24);
    const int granted = MetaWindowsFixture::Shards(*saved) - before;
    EXPECT_GT(granted, 0);

    meta.game->SetPaused(false);
    EXPECT_TRUE(meta.game.IsShown("TapHint"));
    OpenChest();
    EXPECT_EQ(meta.Shards() - before, granted);
    EXPECT_EQ(TileShards(), granted);
    meta.game.Tap("UnitX1");
    meta.game.Run(0.5f);
    EXPECT_EQ(meta.Keys(CurrencyType::Unit_Keys), 23);
    EXPECT_THAT(meta.game.Errors(), IsEmpty());
}

TEST_F(ChestWindows, BuyingAgainClosesANewChest) {
    Buy("UnitX1");
    OpenChest();
    ASSERT_THAT(Tiles(), testing::Not(IsEmpty()));
    meta.game.Tap("UnitX1");
    meta.game.Run(0.5f);
    EXPECT_EQ(meta.Keys(CurrencyType::Unit_Keys), 23);
    EXPECT_THAT(Tiles(), IsEmpty());
    EXPECT_TRUE(meta.game.IsShown("TapHint"));
    // Leaving during the tiles of a chest stops them.
    OpenChest();
    meta.game.Tap("UnitX1");
    meta.game.Step(2);
    meta.game->View.Views.Hide(Window::ChestWindow);
    meta.game.Run(2);
    EXPECT_THAT(meta.game.Errors(), IsEmpty());
}

/// How many pixels of the game's area show something of what stands behind the chest window: those that change when
/// the world and the rest of the window's canvas are taken away.
int PixelsShownBehind(GameDriver& game, Node& window) {
    const Bitmap drawn = game.Capture();
    std::vector<Node*> behind;
    const Node& canvas = window.FindInParents<Canvas>()->GetNode();
    for (Node* part = &window; part != &canvas; part = part->Parent())
        for (Node* other : part->Parent()->Children())
            if (other != part && other->IsActive())
                behind.push_back(other);
    for (Node* node : behind)
        node->SetActive(false);
    Camera& camera = game->Boot.Cameras.MainCamera();
    const LayerMask layers = std::exchange(camera.CullingMask, MaskOf(Layers::UI));
    const Bitmap alone = game.Capture();
    camera.CullingMask = layers;
    for (Node* node : behind)
        node->SetActive(true);
    return DifferingPixels(drawn, alone, {{0.0f, 0.0f}, {drawn.Width, drawn.Height}});
}

constexpr int ComingIn = 30; // frames: the standard show of a window lasts 0.45 s

/// Steps on through every frame from a tap on an offer until the chest window has come in and settled, and tells in
/// how many of them the window showed. All along the screen is covered at full strength, by the shop page until the
/// chest window is made and by that window from then on: no frame shows the home screen between the two, nor beside
/// the window while it comes in. From the first frame the window shows, it shows the kind of chest that was bought,
/// closed, and nothing of the opening before nor of a tutorial: no dimming, bubble or pointer. With `shots`, its
/// first frames are drawn when asked.
int WatchOpening(GameDriver& game, std::string_view offer, const std::vector<const char*>& foreign,
                 std::string_view what, std::string_view shots = {}) {
    const IViewManager& views = game->View.Views;
    const auto whole = [&](Window window) {
        const BaseUIController* shown = views.Get(window);
        return shown && shown->GetNode().IsActiveInHierarchy() && shown->GetNode().Get<CanvasGroup>().Alpha >= 0.99f;
    };
    game.Tap(offer);
    int seen = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        if (!shots.empty() && frame < 12)
            game.ScreenshotIfAsked(fmt::format("{}_{:02}", shots, frame));
        const std::string at = fmt::format("{}, frame {}", what, frame);
        EXPECT_TRUE(whole(Window::ShopWindow) || whole(Window::ChestWindow))
            << at << ": the home screen shows between the shop and the chest";
        if (!game.IsShown("ClosedLayout"))
            continue;
        ++seen;
        if (seen <= ComingIn)
            EXPECT_EQ(PixelsShownBehind(game, game.Get("ChestWindow")), 0) << at << ": the home screen shows";
        for (const char* part : foreign)
            EXPECT_FALSE(game.IsShown(part)) << at << ": " << part;
        EXPECT_FALSE(game.IsShown("OpenLayout")) << at;
        for (const char* mark : {"TutorialBubble/Body", "TutorialHand/HandContainer", "TutorialArrow/Arrow"})
            EXPECT_FALSE(game.IsShown(mark)) << at << ": " << mark;
        if (const Node* dimming = game.Find("BlackScreen"))
            EXPECT_EQ(dimming->Get<TutorialBlackScreen>().Tint.A, 0.0f) << at << ": the tutorial's dimming";
    }
    return seen;
}

/// Three openings one after the other, each closed again to the shop page. With `shots`, the first frames of each are
/// drawn when asked.
void WatchThreeOpenings(GameDriver& game, std::string_view where, std::string_view shots = {}) {
    const struct {
        const char* Offer;
        std::vector<const char*> Foreign;
    } openings[] = {{"UnitX1", {"HeroTitle", "HeroChest", "HeroChestOpen"}},
                    {"HeroX1", {"UnitTitle", "UnitChest", "UnitChestOpen"}},
                    {"UnitX10", {"HeroTitle", "HeroChest", "HeroChestOpen"}}};
    for (const auto& opening : openings) {
        const std::string at = fmt::format("{} {}", opening.Offer, where);
        const std::string named = shots.empty() ? "" : fmt::format("{}_{}", shots, opening.Offer);
        EXPECT_GT(WatchOpening(game, opening.Offer, opening.Foreign, at, named), 50) << at;
        game.Tap("OpenButton");
        game.Run(3);
        EXPECT_THAT(game.Texts("Rewards"), testing::Not(IsEmpty())) << at;
        game.Tap("CloseButton");
        game.Run(1);
        ASSERT_TRUE(game->View.Views.IsShowing(Window::ShopWindow)) << at;
    }
    EXPECT_THAT(game.Errors(), IsEmpty()) << where;
}

TEST_F(ChestWindows, EveryFrameOfTheWindowShowsOnlyThisOpeningsChest) {
    WatchThreeOpenings(meta.game, "on the blank home screen");
    // Over the village, which shows wherever the window leaves a pixel of the screen uncovered.
    for (const glm::ivec2& size : {glm::ivec2(459, 1020), glm::ivec2(540, 960), glm::ivec2(1200, 800)}) {
        GameDriver game({.CompletedLevels = 1,
                         .EditNewPlayer =
                             [](UserData& user) {
                                 user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Unit_Keys).SetValue(25);
                                 user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Hero_Keys).SetValue(7);
                             },
                         .ScreenSize = size});
        game.Start();
        game->View.Views.Show(Window::ShopWindow);
        game.Run(1);
        WatchThreeOpenings(game, fmt::format("at {}x{}", size.x, size.y), fmt::format("chest_{}x{}", size.x, size.y));
    }
}

// The first chest is bought at the shop tutorial's word, with its bubble and hand on the offer: they and the dimming
// are gone from the window's first frame, which follows the shop page's last.
TEST(ChestWindowsAtTheTutorialsWord, EveryFrameOfTheFirstOpeningShowsOnlyItsChest) {
    for (const glm::ivec2& size : {glm::ivec2(459, 1020), glm::ivec2(540, 960), glm::ivec2(1200, 800)}) {
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        TutorialPlayer game({.CompletedLevels = 1,
                             .EditNewPlayer =
                                 [](UserData& user) {
                                     for (const char* before :
                                          {"firstCoreTutorial", "secondCoreTutorial", "levelRewardTutorial"})
                                         user.CompletedTutorials.emplace_back(before);
                                     user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Unit_Keys).SetValue(5);
                                 },
                             .ScreenSize = size});
        bool offered = false;
        game.OnStepReady = [&](const std::string& tutorial, int step) {
            if (tutorial != "chestTutorial" || step != 1)
                return;
            offered = true;
            ASSERT_TRUE(game.IsShown("TutorialHand/HandContainer") && game.IsShown("TutorialBubble/Body")) << where;
            const std::string shots = fmt::format("first_chest_{}x{}", size.x, size.y);
            EXPECT_GT(WatchOpening(game, "UnitX1", {"HeroTitle", "HeroChest", "HeroChestOpen"}, where, shots), 50)
                << where;
            EXPECT_EQ(game.Tutorials().CurrentStepIndex(), 2) << where;
        };
        game.Start();
        game.WaitForScene(Scene::Meta);
        game.FollowTutorials();
        EXPECT_TRUE(offered) << where;
        EXPECT_TRUE(std::ranges::count(game.User().CompletedTutorials, "chestTutorial")) << where;
        EXPECT_THAT(game.Errors(), IsEmpty()) << where;
    }
}

/// The rolls on a configuration of its own, without a window.
struct ChestRolls : testing::Test {
    ChestWindowService Service(std::uint64_t seed = 7) {
        GameInstaller& game = meta.game.Game();
        return ChestWindowService({game.Core.Users, game.Player->Rewards, model, game.Core.Resources, game.View.Views,
                                   game.Statistics.Actions, game.Sound.Sound, game.Engine.Logger},
                                  seed);
    }
    void Offer(int minRolls, int maxRolls, std::vector<std::pair<std::string, float>> rewards, int groupMin = 1,
               int groupMax = 1) {
        model.MetaGachaConfigs.UnitGacha = {
            .Chests = {{.ChestId = "pool", .Weight = 1, .MinRolls = groupMin, .MaxRolls = groupMax}},
            .MinRolls = minRolls,
            .MaxRolls = maxRolls};
        MetaChestConfig pool{.Id = "pool"};
        for (const auto& [unitId, weight] : rewards)
            pool.Rewards.push_back({.UnitId = unitId, .Weight = weight});
        model.MetaChestConfigs.Chests = {pool};
    }

    MetaWindowsFixture meta;
    SystemModel model = meta.game.Configs();
};

TEST_F(ChestRolls, TheUpperBoundOfEveryDrawIsExcluded) {
    const struct {
        int Min, Max, GroupMin, GroupMax, Shards;
    } cases[] = {{1, 1, 1, 1, 1}, {1, 2, 1, 1, 1}, {0, 1, 1, 1, 0}, {1, 2, 2, 3, 2}, {1, 1, 0, 1, 0}};
    for (const auto& c : cases) {
        Offer(c.Min, c.Max, {{"archer", 1}}, c.GroupMin, c.GroupMax);
        ChestWindowService chests = Service();
        EXPECT_EQ(chests.Roll(UnitType::Unit, 10).rewards.size(), 10u * c.Shards) << c.Min << c.Max << c.GroupMax;
    }
}

TEST_F(ChestRolls, ShardsOfOneCardShareATileAndAZeroWeightIsNeverDrawn) {
    Offer(1, 1, {{"archer", 1}, {"bomber", 0}, {"slinger", 3}});
    ChestWindowService chests = Service();
    const RewardModel bundle = chests.Roll(UnitType::Unit, 10);
    int total = 0;
    for (const auto& [unitId, shards] : chests.RewardCounts()) {
        EXPECT_NE(unitId, "bomber");
        total += shards;
    }
    EXPECT_EQ(total, 10);
    for (const auto& reward : bundle.rewards)
        EXPECT_THAT(reward->GetStataKey(), testing::EndsWith("_1"));

    Offer(1, 1, {{"archer", 0}, {"bomber", 0}});
    ChestWindowService zero = Service();
    zero.Roll(UnitType::Unit, 5);
    EXPECT_EQ(zero.RewardCounts().At("archer"), 5);
}

TEST_F(ChestRolls, AChestThatCannotBeRolledGivesItsKeysBack) {
    Offer(1, 1, {{"no_such_unit", 1}});
    ChestWindowService chests = Service();
    const int before = MetaWindowsFixture::Shards(meta.game.User());
    ASSERT_TRUE(chests.Pay(UnitType::Unit, 10));
    EXPECT_EQ(meta.Keys(CurrencyType::Unit_Keys), 15);
    EXPECT_FALSE(chests.Pay(UnitType::Unit, 1)); // one opening at a time
    chests.Dispose();
    EXPECT_EQ(meta.Keys(CurrencyType::Unit_Keys), 25);
    EXPECT_EQ(meta.Shards(), before);
    EXPECT_THAT(meta.game.Errors(), Contains(HasSubstr("keys are given back")));
}

// Ten unit chests can hold more kinds of card than two rows take: on every screen the tiles stay between the
// caption and the buttons.
TEST(ChestWindowOnEveryScreen, KeepsManyTilesBetweenTheCaptionAndTheButtons) {
    std::size_t most = 0;
    for (const glm::ivec2& size : EveryScreen) {
        MetaWindowsFixture meta(25, 7, size);
        meta.game.Options.Seed = 2; // whose ten chests hold more than ten kinds
        meta.Restart();
        meta.Open(Window::ShopWindow);
        meta.game.Tap("UnitX10");
        meta.game.Run(1);
        meta.game.Tap("OpenButton");
        meta.game.Run(3);
        most = std::max(most, meta.game.Texts("Rewards").size());
        Rect tiles{Vec2(1e9f), Vec2(-1e9f)};
        for (Node* tile : meta.game.Get("Rewards").Children())
            if (tile->IsActive()) {
                const Rect rect = RectOf(*tile).ScreenRect();
                tiles = {glm::min(tiles.Min, rect.Min), glm::max(tiles.Max, rect.Max)};
            }
        const std::string where = fmt::format("at {}x{}", size.x, size.y);
        EXPECT_LE(tiles.Max.y, RectOf(meta.game.Get("OpenLayout/Won")).ScreenRect().Min.y) << where;
        EXPECT_GE(tiles.Min.y, RectOf(meta.game.Get("OpenLayout/Buttons")).ScreenRect().Max.y) << where;
        EXPECT_THAT(meta.game.Errors(), IsEmpty()) << where;
    }
    EXPECT_GT(most, 10u);
}

} // namespace
} // namespace Ember
