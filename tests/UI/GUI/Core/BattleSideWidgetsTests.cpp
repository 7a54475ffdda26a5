/*
 * Builds small battle widgets by hand on a blank screen, feeds them values or taps, and reads back
 * their labels, fills, active nodes and callbacks. The fixture starts the game before each test
 * and afterwards requires that no error was logged. Widgets take references to their parts, so a
 * test creates the child nodes first and hands them over. The character sound test needs no screen
 * and runs without the fixture, on a seeded random source alone.
 */
#include "Engine/Base/Random.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Unused/Views/CharacterData.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Core/Unused/CurrencyPanels.h"
#include "UI/GUI/Core/Unused/DeploymentViews.h"
#include "UI/GUI/Core/Unused/GachaScrollView.h"
#include "UI/GUI/Core/Unused/ProgressViews.h"
#include "UI/Unused/HealthBars/EnemyHealthBar.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The small HUD pieces that a battle template may carry and that nothing feeds, on a blank screen.
class BattleSideWidgets : public testing::Test {
protected:
    void SetUp() override { Game.Start(); }
    void TearDown() override { EXPECT_THAT(Game.Errors(), IsEmpty()); }

    Node& NewRect(const std::string& name, const Placement& place = Placement::Fill()) {
        return AddRect(Game->Boot.MainCanvas, name, place);
    }
    // Makes a named child that fills its parent and puts one component on it, for parts whose
    // place does not matter to the test.
    template <class T>
    T& Add(Node& parent, const std::string& name) {
        return AddRect(parent, name).Add<T>();
    }
    // The fill node is created under the bar first because the slider takes its rectangle on
    // construction.
    Slider& AddSlider(Node& parent, const std::string& name) {
        Node& bar = AddRect(parent, name);
        return bar.Add<Slider>(RectOf(AddRect(bar, "Fill")));
    }

    GameDriver Game{{.BlankScenes = true}};
};

TEST_F(BattleSideWidgets, ProgressBarsCountWholePercentsWithinTheirFrames) {
    Node& root = NewRect("Bars");
    TextLabel& progress = Add<TextLabel>(root, "Progress");
    TextLabel& counter = Add<TextLabel>(root, "Counter");
    Slider& first = AddSlider(root, "First");
    Slider& second = AddSlider(root, "Second");
    auto& boss = root.Add<DoubleProgressBar>(DoubleProgressBar::Parts{progress, counter, first, second});
    EXPECT_FALSE(counter.GetNode().IsActive());
    // Percents are cut, not rounded: 0.999 gives 99, so the label can't say 100% before the end is
    // reached. The slider holds the same whole number on a scale of 100.
    boss.SetProgress1(0.999f);
    EXPECT_EQ(progress.GetText(), "99%");
    EXPECT_EQ(first.Value(), 99.0f);
    boss.SetProgress2(0.5f);
    // Both bars write to one label, which shows whichever was set last.
    EXPECT_EQ(progress.GetText(), "50%");
    EXPECT_EQ(second.Value(), 50.0f);

    const LevelProgressbar level{Add<Image>(root, "Fill"), Add<TextLabel>(root, "Percent")};
    std::vector<float> fills;
    for (const int percent : {0, 50, 100}) {
        level.UpdateProgress(percent);
        fills.push_back(level.Bar.FillAmount);
    }
    // The fill keeps 0.12 free at either end. The three values fit 0.12 + 0.76 * percent / 100, so
    // 50 gives 0.12 + 0.38 = 0.5, while the text still says the plain percent.
    EXPECT_THAT(fills, ElementsAre(0.12f, 0.5f, 0.88f));
    EXPECT_EQ(level.ProgressText.GetText(), "100%");

    Node& item = AddRect(root, "Item");
    const LevelProgressbarItem::Parts states{AddRect(item, "Active"), AddRect(item, "Inactive"),
                                             AddRect(item, "Completed")};
    auto& segment = item.Add<LevelProgressbarItem>(states);
    // The flags are read anew at each call, in the order active, inactive, completed; exactly one
    // may be true.
    const auto shown = [&] {
        return std::vector{states.Active.IsActive(), states.Inactive.IsActive(), states.Completed.IsActive()};
    };
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    segment.SetCompleted();
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    // Activating a completed segment must also clear its completed state.
    segment.SetActive(true);
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
}

TEST_F(BattleSideWidgets, ABuffShowsItsTurnsOnlyWhileTheyAreFewAndNotOver) {
    Node& root = NewRect("Buff");
    auto& buff = root.Add<HealthBarBuff>(Add<Image>(root, "Icon"), Add<TextLabel>(root, "Count"));
    std::vector<std::string> texts;
    // Both edges are tried: 30 is the last count shown and 31 is blank, 0 is blank and 1 is the
    // first shown. Ending on 1 also proves that the text returns after being blank.
    for (const int turns : {30, 31, 0, 1}) {
        buff.UpdateDuration(turns);
        texts.push_back(root.FindInChildren<TextLabel>()->GetText());
    }
    EXPECT_THAT(texts, ElementsAre("30", "", "", "1"));
}

TEST_F(BattleSideWidgets, TheRollCarouselMovesOneCardASwipeAndSpringsBackFromAShortOne) {
    Node& root = NewRect("Carousel", Placement::Centered({500, 300}));
    // The content is three times as wide as the 500 pixel view, one view width for each of the
    // three cards.
    Node& content = AddRect(root, "Content", Placement::Docked(Anchor::Left, {}, {1500, 300}));
    auto& scroll = root.Add<ScrollView>(RectOf(content), ScrollView::Direction::Horizontal);
    // The root is switched off while the cards are added, so that the carousel first becomes
    // active with its list complete.
    root.SetActive(false);
    auto& carousel = root.Add<GachaScrollView>(scroll);
    for (int card = 0; card < 3; ++card) {
        Node& page = AddRect(content, fmt::format("Card{}", card));
        carousel.Items.push_back({Add<Image>(page, "Background"), Add<TextLabel>(page, "Level"),
                                  Add<TextLabel>(page, "Chances"), Add<Button>(page, "Click")});
    }
    root.SetActive(true);
    Game.Run(0.6f);

    const Vec2 middle = Game.PointOf(root);
    const auto swipe = [&](float pixels) {
        Game.Drag(middle, middle + Vec2(pixels, 0.0f));
        Game.Run(0.6f); // the snap
        return carousel.CurrentIndex();
    };
    std::vector<int> cards;
    // From card 0, two swipes of -140 reach card 2 and a third stays there, as it is the last.
    // Then -60 is too short to count, 140 goes back to 1, 60 is again too short, 140 reaches 0 and
    // one more stays at 0.
    for (const float pixels : {-140.0f, -140.0f, -140.0f, -60.0f, 140.0f, 60.0f, 140.0f, 140.0f})
        cards.push_back(swipe(pixels));
    EXPECT_THAT(cards, ElementsAre(1, 2, 2, 2, 1, 1, 0, 0));

    carousel.NavigateNext();
    // Navigation changes the index at once, without waiting for the snap as the swipes do.
    EXPECT_EQ(carousel.CurrentIndex(), 1);
    carousel.NavigatePrevious();
    // The second step back starts from card 0 and must stop there instead of going below it.
    carousel.NavigatePrevious();
    EXPECT_EQ(carousel.CurrentIndex(), 0);
}

TEST_F(BattleSideWidgets, TheDeploymentsSmallViewsShowWhatTheyHoldAndPassItOnWhenPressed) {
    Node& root = NewRect("Views");
    // The targets are 150 wide and placed 300 apart, so a tap at the middle of one can't land on
    // its neighbour.
    const auto pressable = [&](const std::string& name, float x) -> Node& {
        return AddRect(root, name, Placement::Centered({150, 150}, {x, 0}));
    };

    Node& cardNode = pressable("Card", -300);
    auto& card = cardNode.Add<DeploymentUnitCard>(cardNode.Add<Image>(), cardNode.Add<Button>());
    std::vector<InventoryUnitConfig> taken;
    card.Setup({3, "archer", 2}, nullptr, [&taken](const InventoryUnitConfig& unit) { taken.push_back(unit); });
    Game.Tap(Game.PointOf(cardNode));
    // One tap hands over the whole unit that the card was set up with, exactly once.
    EXPECT_THAT(taken, ElementsAre(InventoryUnitConfig{3, "archer", 2}));

    const DeploymentUpgradesView siege{Add<Button>(root, "Upgrade"), Add<TextLabel>(root, "Price"),
                                       Add<TextLabel>(root, "SiegeLevel")};
    siege.Setup({.Price = 20, .MaxSiegeLevel = 5}, 4);
    EXPECT_EQ(siege.Price.GetText(), "Price: 20");
    EXPECT_EQ(siege.SiegeLevelText.GetText(), "Siege level: 4");
    EXPECT_TRUE(siege.UpgradeSiege.Interactable);
    // The level now equals the maximum of 5, so the button must be disabled; at 4 it was still
    // open.
    siege.Setup({.Price = 20, .MaxSiegeLevel = 5}, 5);
    EXPECT_FALSE(siege.UpgradeSiege.Interactable);

    Node& rewardNode = pressable("RoundReward", 0);
    auto& reward = rewardNode.Add<CoreRoundRewardCardView>(rewardNode.Add<Image>(), Add<TextLabel>(rewardNode, "Text"),
                                                           rewardNode.Add<Button>());
    std::vector<float> chosen;
    // The subscription is kept in a local so that it spans both taps, the one before the card is
    // set up and the one after.
    const Subscription choosing =
        reward.OnClick.Subscribe([&chosen](const RoundRewardModel& model) { chosen.push_back(model.Probability); });
    Game.Tap(Game.PointOf(rewardNode)); // nothing to choose yet
    reward.Setup({.Probability = 0.25f}, nullptr, "Stronger walls");
    Game.Tap(Game.PointOf(rewardNode));
    // A single entry shows that the tap on the empty card announced nothing.
    EXPECT_THAT(chosen, ElementsAre(0.25f));

    Node& popupNode = NewRect("RollReward");
    Node& ok = AddRect(popupNode, "Ok", Placement::Centered({150, 150}, {300, 0}));
    auto& popup = popupNode.Add<GachaRewardView>(Add<TextLabel>(popupNode, "Text"), ok.Add<Button>());
    int hidden = 0;
    popup.Show("A rare archer", [&hidden] { ++hidden; });
    EXPECT_TRUE(popupNode.IsActive());
    // Pressing the button both hides the popup and runs the action given to Show.
    Game.Tap(Game.PointOf(ok));
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(popupNode.IsActive());
    popup.Hide(); // the action is called once
    EXPECT_EQ(hidden, 1);

    Node& silverNode = NewRect("Silver");
    auto& silver = silverNode.Add<TDCoreValuePanel>(Add<TextLabel>(silverNode, "Value"));
    silver.SilverChanged(10, 2500);
    // The label shows the second argument, 2500, with its thousands grouped.
    EXPECT_EQ(silverNode.FindInChildren<TextLabel>()->GetText(), "2,500");
}

TEST(CharacterSounds, EveryHitIsHeardOnceBeforeAnyIsHeardAgainAndAnEmptyListGivesNoClip) {
    // A fixed seed makes the draws the same on every run.
    Random seed(7);
    const std::vector hits{AudioClipType::Sound_MeeleeHit_01, AudioClipType::Sound_MeeleeHit_02, AudioClipType::impact};
    CharacterSoundData voice({}, hits, {}, seed);
    // Each round makes as many draws as there are clips, so a repeat inside a round would leave
    // another clip unheard and fail the match. Further rounds check that the list is refilled in
    // full once used up; the order within a round is left open.
    for (int round = 0; round < 3; ++round) {
        std::vector<AudioClipType> heard;
        heard.reserve(hits.size());
        for (std::size_t draw = 0; draw < hits.size(); ++draw)
            heard.push_back(voice.GetRandomHitSound());
        EXPECT_THAT(heard, testing::UnorderedElementsAreArray(hits)) << "round " << round;
    }
    // The attack and death lists were passed empty, so a draw must return the value-initialised
    // clip type instead of picking from nothing.
    EXPECT_EQ(voice.GetRandomAttackSound(), AudioClipType{});
    EXPECT_EQ(voice.GetRandomDeathSound(), AudioClipType{});
}

} // namespace
} // namespace Ember
