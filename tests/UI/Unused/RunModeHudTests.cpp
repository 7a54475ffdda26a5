/*
 * Plays the run mode's panels and windows inside a running game and checks what the player would
 * see. The fixture starts the game, waits for the first battle and builds an experience controller
 * over that battle's own state. A test then shows a panel through the view manager, lets time pass
 * with the driver, taps nodes by name and reads texts, tints, scales and slider values back.
 * Timing matters throughout: a check placed between two runs catches an animation halfway, so
 * changing one duration can move the later checks of the same test. Most tests end by asserting
 * that no error was logged.
 */
#include "App/Composition/RunModeTemplates.h"
#include "App/Composition/TutorialServices.h"
#include "Core/Extensions/DigitExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/Unused/UI/KitWidgets.h"
#include "Core/View/IViewManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiParticles.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Game/Unused/RunMode/ExpController.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Core/Unused/CardView.h"
#include "UI/GUI/Core/Unused/ChoiceEvents.h"
#include "UI/GUI/Core/Unused/LevelUpWindows.h"
#include "UI/GUI/Core/Unused/RunModePanels.h"
#include "UI/GUI/Core/Unused/SkillsPanel.h"
#include "UI/GUI/Core/Unused/SpeedControls.h"
#include "UI/GUI/Core/Unused/StatPanel.h"
#include "UI/Unused/RunMode/CoreRewardsController.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Pairs of a level and the experience it takes. The expected bar values below come from these
// numbers: 5 at level 1 is 5/10 = 0.5, and 5 at level 2 is 5/20 = 0.25.
const CoreProgressionModel Progression{.Levels = {{1, 10}, {2, 20}, {3, 40}}};

// Ids and powers both follow the index, so a test can tell which cards were taken and in what
// order: Offer(3) gives card0, card1 and card2 with powers 10, 20 and 30.
std::vector<CardModel> Offer(int count) {
    std::vector<CardModel> cards;
    cards.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        cards.push_back({.Id = fmt::format("card{}", i), .Power = 10 * (i + 1)});
    return cards;
}

/// The first battle, with experience for the run mode's panels to read.
class RunModeHud : public testing::Test {
protected:
    void SetUp() override {
        Game.Options.BeforeStart = [this](GameInstaller& game) {
            // The templates are registered before the controller exists, so they get a function
            // that looks it up at the time of the call. It yields null until SetUp has filled Exp,
            // and again after a test resets it.
            AddRunModeTemplates(game, [this] { return Exp ? &*Exp : nullptr; });
        };
        Game.Start();
        // The member named Scene does not get in the way here: a name in front of :: is looked up
        // among types and namespaces, not variables.
        Game.WaitForScene(Scene::Core);
        Scene = Game->View.SceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
        // This has to come last, because State() goes through the scene pointer set just above.
        Exp.emplace(State(), Progression);
    }

    LevelData& Level() const { return Scene->GetLevelData(); }
    LevelState& State() const { return Level().LevelState; }
    IViewManager& Views() const { return Game->View.Views; }
    /// The bar of the level-up window stays switched off while the level is announced.
    float ExpBarOf(Window window) const { return Views().Get(window)->GetNode().FindInChildren<Slider>()->Value(); }
    // The multiplier in force, which is 0 during a pause, and not the speed the player has chosen.
    float Speed() const { return Level().TimeConfig.TimeMultiplier(); }

    GameDriver Game{{.ScreenSize = {540, 1170}}};
    BaseCoreSceneBehaviour* Scene = nullptr;
    // Declared after Game and so destroyed before it: the controller was built over the level
    // state of the running game and must not outlive it.
    std::optional<ExpController> Exp;
};

// Two speeds are stepped through here: x1, x2 and back to x1. The second step is made during a
// pause, to show that the label and the clock may differ for a while.
TEST_F(RunModeHud, TheSpeedButtonStepsRoundAndAPausedBattleTakesTheSpeedOnResume) {
    Views().Show(UiPanel::SpeedButton);
    Game.Run(0.6f);
    EXPECT_EQ(Game.Text("SpeedText"), "x1");
    Game.ScreenshotIfAsked("speed_button");

    Game.Tap("SpeedSwitch");
    EXPECT_EQ(Game.Text("SpeedText"), "x2");
    EXPECT_EQ(Speed(), 2.0f);
    Scene->SetPause(true);
    // While paused, the tap changes the label and the stored choice, but the clock stays at 0.
    // Only the resume below brings the new multiplier of 1 into force, rather than the 2 that ran
    // before the pause.
    Game.Tap("SpeedSwitch");
    EXPECT_EQ(Game.Text("SpeedText"), "x1");
    EXPECT_EQ(Speed(), 0.0f);
    Scene->SetPause(false);
    EXPECT_EQ(Speed(), 1.0f);
    EXPECT_EQ(Level().TimeConfig.FightSpeedMultiplier->Index, 0);

    Views().Hide(UiPanel::SpeedButton);
    Game.Run(1.0f);
    EXPECT_FALSE(Game.IsShown("SpeedText"));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, TheDropdownTakesClicksOnlyOnceOpenAndItsPauseHoldsTheClock) {
    Views().Show(UiPanel::TDSettingsButton);
    Game.Run(0.6f);
    Game.Tap("SoundSwitch/Top");
    EXPECT_TRUE(Game.User().IsActiveSFX); // closed: the switch is not reached

    Game.Tap("SettingsToggle");
    // Six steps are too few for the unfolding to finish, so the dropdown must still report that it
    // is not ready. The run of 0.4 seconds that follows completes it.
    Game.Step(6);
    auto* dropdown = Views().Get<TDSettingsButton>(UiPanel::TDSettingsButton);
    EXPECT_FALSE(dropdown->ReadyToPressButtons());
    Game.Run(0.4f);
    ASSERT_TRUE(dropdown->ReadyToPressButtons());
    Game.ScreenshotIfAsked("settings_dropdown");
    Game.Tap("SoundSwitch");
    EXPECT_FALSE(Game.User().IsActiveSFX);
    // A switched-off switch is drawn in half grey at full opacity. A folded one has an alpha of 0
    // instead, as checked further down.
    EXPECT_EQ(Game.Get("SoundSwitch").Get<Image>().Tint, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    Game.Tap("VibrationSwitch");
    // Read from the save and not from the live user data, which proves that the tap was also
    // stored.
    EXPECT_FALSE(Game.ReadSave()->IsActiveVibration());

    // Folded again, the switches take no clicks.
    Game.Tap("SettingsToggle");
    Game.Run(0.4f);
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(Game.Get("MusicSwitch").Get<Image>().Tint.A, 0.0f);
    Game.Tap("MusicSwitch/Top");
    EXPECT_TRUE(Game.User().IsActiveMusic);
    // Opened once more, because the pause switch sits in the same dropdown and takes no tap while
    // that is folded.
    Game.Tap("SettingsToggle");
    Game.Run(0.4f);

    // A speed other than the usual 1, so that the check after the resume can tell a restored
    // multiplier from a default one.
    Level().TimeConfig.SetTimeMultiplier(2.0f);
    Game.Tap("PauseSwitch");
    Game.Run(0.6f);
    ASSERT_TRUE(Views().IsShowing(Window::TDSettingsPanel));
    EXPECT_EQ(Speed(), 0.0f);
    Game.ScreenshotIfAsked("pause_window");
    Game.Tap("ResumeButton");
    Game.Run(0.6f);
    EXPECT_FALSE(Views().IsShowing(Window::TDSettingsPanel));
    EXPECT_EQ(Speed(), 2.0f);
    EXPECT_FALSE(Views().IsShowing(UiPanel::TDSettingsButton)); // the battle's own panels came back in its place

    // The window is shown directly this time, since the button that opened it before is gone after
    // the resume.
    Views().Show(Window::TDSettingsPanel);
    Game.Run(0.6f);
    Game.Tap("LeaveButton");
    Game.Run(1.0f);
    EXPECT_TRUE(Views().IsShowing(Window::CoreCompletedWindow));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, TheMoneyCounterSlidesInCountsAndSlidesAway) {
    State().SetMoney(30);
    Views().Show(UiPanel::CoreMoneyCounter);
    Game.Run(0.6f);
    auto* counter = Views().Get<CoreMoneyCounter>(UiPanel::CoreMoneyCounter);
    // The counter is up but has had no change to present, so this is its resting place off to the
    // side. Later checks compare with it to tell slid in from slid away.
    const Vec2 hidden = RectOf(Game.Get("MoneyCounter")).AnchoredPosition;

    // The first change may spend everything.
    EXPECT_EQ(Game.Text("MoneyCounter/Value"), "30");
    counter->UpdateMoney(30, 0, false);
    Game.Run(0.6f);
    EXPECT_EQ(Game.Text("MoneyCounter/Value"), "0");

    // The count starts from the first argument and not from the text on show: the label reads 0
    // here, yet the halfway value must lie above 100.
    counter->UpdateMoney(100, 150, true);
    // The run ends inside the count on purpose. Both bounds below are strict, so a count that has
    // not begun or has already finished fails the test.
    Game.Run(0.3f + 0.25f);
    EXPECT_NE(RectOf(Game.Get("MoneyCounter")).AnchoredPosition, hidden);
    const int halfway = std::stoi(Game.Text("MoneyCounter/Value"));
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 150);
    Game.ScreenshotIfAsked("money_counter");
    Game.Run(0.3f);
    EXPECT_EQ(Game.Text("MoneyCounter/Value"), "150");
    // Nobody asks for the hide here: once the count is over, the counter goes back to its resting
    // place by itself.
    Game.Run(1.0f);
    EXPECT_EQ(RectOf(Game.Get("MoneyCounter")).AnchoredPosition, hidden);

    // A change while the battle's money counts: the first count ends at once, and the hide wins.
    counter->UpdateMoney(150, 400, false);
    counter->HideCounter(0);
    EXPECT_EQ(Game.Text("MoneyCounter/Value"), "400");
    // The battle's own money changes while the counter is on its way out. The label must end at
    // the amount in the state and not at the 400 that was passed by hand.
    State().SetMoney(State().Money() + 5);
    Game.Run(2.0f);
    EXPECT_EQ(Game.Text("MoneyCounter/Value"), DigitExtensions::FormatNumber(State().Money()));
    Views().Hide(UiPanel::CoreMoneyCounter);
    Game.Run(1.0f);
    EXPECT_FALSE(Game.IsShown("MoneyCounter"));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, TheRoundBarObjectivesAndTutorHelperShowWhatTheyAreTold) {
    Views().Show(UiPanel::CoreProgressBar);
    Views().Show(UiPanel::ObjectivesPanel);
    Views().Show(UiPanel::CoreTutorHelper);
    Game.Run(0.6f);
    // Taken from the configs, so the expected text follows the game's data if the number of rounds
    // changes.
    const int limit = Game.Configs().CoreModel.RoundsLimit;
    EXPECT_EQ(Game.Text("RoundText"), fmt::format("Round 0/{}", limit));
    // The label follows the value at once: no time runs between setting the rounds and reading the
    // text.
    Level().BattleContext.RoundsComplete.Set(3);
    EXPECT_EQ(Game.Text("RoundText"), fmt::format("Round 3/{}", limit));

    EXPECT_FALSE(Game.IsShown("ObjectivesMessage"));
    // The popup closes by itself, and the task finishes when it has. It is kept here and awaited
    // further down, so that the helper can be tested while the message is still up.
    const Task<> popup = Views().Get<ObjectivesPanel>(UiPanel::ObjectivesPanel)->ShowPopup();
    Game.Run(0.6f);
    EXPECT_EQ(Game.Get("ObjectivesMessage").LocalScale().y, 1.0f);
    // A tutorial step asks the helper by the panel's name; the comparison of the action is exact.
    const auto askHelper = [this](std::string action) {
        return Game->Tutorial->Helper.DoAction({.type = TutorialStepAction::ActionType::customAction,
                                                .target = "CoreTutorHelper",
                                                .param = std::move(action)});
    };
    EXPECT_TRUE(askHelper("ShowBottom").IsDone());
    // An action that matches nothing still completes at once, so a tutorial would not hang on it.
    // Its only trace is that the top helper stays at an alpha of 0.
    EXPECT_TRUE(askHelper("showtop").IsDone());
    Game.Run(0.4f);
    EXPECT_EQ(Game.Get("BottomTutor").Get<CanvasGroup>().Alpha, 1.0f);
    EXPECT_EQ(Game.Get("TopTutor").Get<CanvasGroup>().Alpha, 0.0f);
    Game.ScreenshotIfAsked("round_objectives_tutor");
    Game.Await(popup);
    EXPECT_FALSE(Game.IsShown("ObjectivesMessage"));

    for (UiPanel panel : {UiPanel::CoreProgressBar, UiPanel::ObjectivesPanel, UiPanel::CoreTutorHelper})
        Views().Hide(panel);
    Game.Run(1.0f);
    EXPECT_FALSE(Game.IsShown("RoundText"));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, TheStatPanelFillsPulsesOnALevelUpAndIgnoresALowerLevel) {
    // Set before the panel is shown, since the panel takes its first values from the state: level
    // 1 with 5 of 10 gives a bar at one half.
    State().Exp = 5;
    Views().Show(UiPanel::CoreStatsPanel);
    Game.Run(0.6f);
    auto* panel = Views().Get<StatPanel>(UiPanel::CoreStatsPanel);
    Slider& bar = Game.Get("ExpBar").Get<Slider>();
    EXPECT_EQ(Game.Text("LevelText"), "Lv. 1");
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);

    // The state is changed first and the panel told afterwards. Setting the field alone is not
    // what starts the animation checked below.
    State().CurrentLevel = 2;
    panel->ExpChanged(2, 10, false); // half of level 2's 20
    // A level-up is played in stages: after 0.3 seconds the old level is still written, 0.25
    // seconds later the new one is there, and then the bar settles at 10/20.
    Game.Run(0.3f);
    EXPECT_EQ(Game.Text("LevelText"), "Lv. 1");
    Game.Run(0.25f);
    EXPECT_EQ(Game.Text("LevelText"), "Lv. 2");
    Game.Run(0.3f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    Game.ScreenshotIfAsked("stat_panel");

    // Level 1 is below the level 2 on show, so the call is dropped. Had it been taken, the bar
    // would have gone to 2/10 = 0.2 and the label back to 1.
    panel->ExpChanged(1, 2, false);
    Game.Run(0.5f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    EXPECT_EQ(Game.Text("LevelText"), "Lv. 2");

    // Sent with particles, the change waits for them to reach the bar.
    panel->ExpChanged(2, 15, true);
    Game.Run(0.5f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    Game.ScreenshotIfAsked("stat_panel_particles");
    // Long enough for the particles to arrive and the bar to fill to 15/20 = 0.75.
    Game.Run(1.2f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.75f);
    Views().Hide(UiPanel::CoreStatsPanel);
    Game.Run(1.0f);
    EXPECT_FALSE(Game.IsShown("LevelText"));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, TheLevelUpWindowAnnouncesEachLevelInTurnAndTakesAllowedCards) {
    // Counts how often the window asks for cards. Two showings must give exactly 2, so an offer is
    // made once for each showing and not again during it.
    int generated = 0;
    const LevelUpWindowParams params{[&generated] {
        ++generated;
        return Offer(5);
    }};
    State().CurrentLevel = 2;
    State().Exp = 5; // a quarter of level 2's 20
    Views().Show(Window::LevelUpWindow, {.Argument = params});
    Game.Run(1.0f);
    auto* window = Views().Get<LevelUpWindow>(Window::LevelUpWindow);
    ASSERT_NE(window, nullptr);
    // The digits announce the step from 0 to 1 although the state is already at level 2: the
    // window goes through the levels one by one, one for each showing.
    EXPECT_EQ(Game.Text("SmallOldDigit"), "0");
    EXPECT_EQ(Game.Text("SmallNewDigit2"), "1");
    EXPECT_EQ(window->StatsCards(), "card0,card1,card2,card3,card4");
    EXPECT_TRUE(Game.IsShown("Card4/ElixirIcon"));
    EXPECT_FALSE(Game.IsShown("Card3/ElixirIcon"));
    EXPECT_EQ(Game.Get("Card0").LocalScale(), Vec3(1.0f));
    Game.ScreenshotIfAsked("level_up_window");

    // As built no card may be taken.
    Game.Tap("Card0");
    Game.Run(0.3f); // a card clicks when it bounces back
    EXPECT_THAT(window->TakenCards(), IsEmpty());
    // With a limit of two, the first card only disappears and the window stays. Taking the second
    // reaches the limit and closes it.
    window->TakeSkillsMaxCount = 2;
    Game.Tap("Card1");
    Game.Run(0.6f);
    EXPECT_FALSE(Game.IsShown("Card1"));
    EXPECT_TRUE(Views().IsShowing(Window::LevelUpWindow));
    std::vector<std::string> taken;
    // The taken cards are read at the moment the window reports its hiding. The subscription lives
    // until the end of the test and fires again at the later hide, so the check for an empty list
    // keeps the first result.
    const Subscription hidden = Views().WindowHidden.Subscribe([&](Window) {
        if (taken.empty())
            taken = {window->GetTakenCardsForStata(), window->GetTakenCardsPowerForStata()};
    });
    Game.Tap("Card2");
    Game.Run(1.0f);
    // Both lists are joined with commas in the order of the taps. By the rule of Offer, card1 has
    // power 20 and card2 has 30.
    EXPECT_THAT(taken, ElementsAre("card1,card2", "20,30"));
    EXPECT_FALSE(Views().IsShowing(Window::LevelUpWindow));

    // The second announcement goes on from the first; the levels agree, so the bar ends at the experience.
    Views().Show(Window::LevelUpWindow, {.Argument = params});
    Game.Run(1.0f);
    EXPECT_EQ(Game.Text("SmallOldDigit"), "1");
    EXPECT_EQ(Game.Text("SmallNewDigit2"), "2");
    EXPECT_FLOAT_EQ(ExpBarOf(Window::LevelUpWindow), 0.25f);
    EXPECT_EQ(generated, 2);
    Views().Hide(Window::LevelUpWindow);
    Game.Run(1.0f);
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, WithoutExperienceOrCardsTheLevelUpWindowOnlyShowsItsPreparedState) {
    // From here on the lookup given to the templates returns null, as if the run had no experience
    // controller.
    Exp.reset();
    // Shown without an argument there are no cards to offer, so neither a card nor the close
    // button appears and the test has to hide the window itself.
    Views().Show(Window::LevelUpWindow);
    Game.Run(1.0f);
    EXPECT_EQ(Game.Text("SmallOldDigit"), "0");
    EXPECT_FALSE(Game.IsShown("Card0"));
    EXPECT_FALSE(Game.IsShown("LevelUpClose"));
    Views().Hide(Window::LevelUpWindow);
    Game.Run(1.0f);

    Views().Show(Window::LevelUpWindow, {.Argument = LevelUpWindowParams{[] { return Offer(3); }}});
    Game.Run(1.0f);
    // Exactly one error is accepted for both showings. The missing controller is reported, and the
    // announcement still goes on to deal its cards.
    EXPECT_THAT(Game.Errors(), ElementsAre(testing::HasSubstr("_expController is null")));
    EXPECT_FLOAT_EQ(ExpBarOf(Window::LevelUpWindow), 1.0f); // a full bar stands in for the missing experience
    EXPECT_TRUE(Game.IsShown("Card2"));
    Views().Hide(Window::LevelUpWindow);
    Game.Run(1.0f);
}

TEST_F(RunModeHud, TheStartSkillWindowAndTheLevelUpPanelCloseOnTheirFirstCard) {
    Views().Show(Window::StartSkillsWindow);
    Game.Run(0.8f);
    Game.ScreenshotIfAsked("start_skills_window");
    // Unlike in the level-up window, no limit has to be raised here: one tap is enough to take a
    // card and close.
    Game.Tap("Card1");
    Game.Run(1.0f);
    EXPECT_FALSE(Views().IsShowing(Window::StartSkillsWindow));

    Views().Show(UiPanel::CoreLevelUpPanel);
    // The panel holds its body back at first. After six steps it must still be hidden, and only
    // the longer run brings it up.
    Game.Step(6);
    EXPECT_FALSE(Game.IsShown("LevelUpBody"));
    Game.Run(0.8f);
    EXPECT_TRUE(Game.IsShown("LevelUpBody"));
    Game.ScreenshotIfAsked("level_up_panel");
    Game.Tap("Card0");
    Game.Run(1.0f);
    EXPECT_FALSE(Views().IsShowing(UiPanel::CoreLevelUpPanel));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, TheSkillsPanelListsTheSkillsAndExplainsOneThatIsNotReady) {
    Views().Show(UiPanel::CoreSkillsPanel);
    Game.Run(0.6f);
    auto* panel = Views().Get<CoreSkillsPanel>(UiPanel::CoreSkillsPanel);
    const CardModel fire{
        .Rarity = CardRarity::Epic, .UseType = CardUseType::Active, .IconKey = "ability_aoeblast", .SkillId = "fire"};
    const CardModel ward{
        .Rarity = CardRarity::Legendary, .UseType = CardUseType::Passive, .IconKey = "stat_defense", .SkillId = "ward"};
    panel->TakeCard(fire);
    panel->TakeCard(ward);
    // A card without a use type is accepted quietly and ends up in neither list, as the child
    // counts below show.
    panel->TakeCard({.UseType = CardUseType::None, .SkillId = "none"});
    // A skill already in the panel is refused. The next call fails for another reason: the panel
    // has nothing to draw a Rare card with.
    EXPECT_THROW(panel->TakeCard(fire), std::invalid_argument);
    EXPECT_THROW(panel->TakeCard({.Rarity = CardRarity::Rare, .UseType = CardUseType::Passive, .SkillId = "rare"}),
                 std::out_of_range);
    Game.Step();
    EXPECT_EQ(Game.Get("ActiveSkills").Children().size(), 1u); // a failed take leaves nothing behind
    EXPECT_EQ(Game.Get("PassiveSkills").Children().size(), 1u);
    CoreActiveSkillItem& item = *panel->ActiveItem("fire");
    EXPECT_TRUE(item.GetNode().FindInChildren<Image>()->GetNode().IsActive());

    // Ready: a tap only closes what is open.
    Game.Tap(Game.PointOf(item.GetNode()));
    Game.Run(0.3f);
    EXPECT_EQ(Game.Get("SkillBubble0").LocalScale(), Vec3(0.0f));

    // A timer of 2 seconds empties the fill evenly: after half a second it stands at 1 - 0.5/2 =
    // 0.75. The tolerance allows for the length of a frame.
    item.PlayTimer(2.0f);
    Game.Run(0.5f);
    EXPECT_FALSE(item.CanActivate());
    EXPECT_NEAR(item.Fill(), 0.75f, 0.02f);
    Scene->SetPause(true);
    // This second passes during the pause and must not count, so the fill is the same before and
    // after it.
    Game.Run(1.0f);
    EXPECT_NEAR(item.Fill(), 0.75f, 0.02f);
    Scene->SetPause(false);
    Game.Tap(Game.PointOf(item.GetNode()));
    Game.Run(0.3f);
    EXPECT_EQ(Game.Get("SkillBubble0").LocalScale(), Vec3(1.0f));
    Game.ScreenshotIfAsked("skills_panel");

    // The other item's click moves the explanation to the other bubble.
    Game.Tap(Game.PointOf(panel->PassiveItem("ward")->GetNode()));
    Game.Run(0.3f);
    EXPECT_EQ(Game.Get("SkillBubble0").LocalScale(), Vec3(0.0f));
    EXPECT_EQ(Game.Get("SkillBubble1").LocalScale(), Vec3(1.0f));
    // Outside the pause the timer has now had 0.5 + 0.3 + 0.3 + 1.5 = 2.6 seconds, which is more
    // than its 2.
    Game.Run(1.5f);
    EXPECT_TRUE(item.CanActivate());

    panel->RemoveCard(fire);
    // Removing a skill that is no longer there throws instead of being ignored, so a caller must
    // remove each card once.
    EXPECT_THROW(panel->RemoveCard(fire), std::out_of_range);
    Views().Hide(UiPanel::CoreSkillsPanel);
    Game.Run(1.0f);
    EXPECT_FALSE(Game.IsShown("SkillsPlate"));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, ABubbleSitsByItsPlaceInTheRowAndAStarItemShowsTheLevelsAboveTheFirst) {
    Views().Show(UiPanel::CoreSkillsPanel);
    Game.Run(0.6f);
    auto& bubble = Game.Get("SkillBubble0").Get<SkillSpeechBubble>();
    const RectTransform& tail = Game.Get("SkillBubble0/Tail").Get<RectTransform>();
    // The first of each five opens to the right of its icon, the fifth to the left, the others above it.
    for (const auto& [index, pivotX] : std::vector<std::pair<int, float>>{
             {0, 0.15f}, {5, 0.15f}, {4, 0.85f}, {9, 0.85f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f}}) {
        bubble.Init({.Rarity = CardRarity::Rare}, index, "Name", "Description");
        EXPECT_EQ(RectOf(bubble.GetNode()).Pivot.x, pivotX) << index;
        // The tail moves against the bubble so that it keeps pointing at the icon: a bubble
        // opening to the right has its tail 180 to the left of its middle, and the other way
        // round.
        EXPECT_EQ(tail.AnchoredPosition.x, pivotX == 0.5f ? 0.0f : pivotX < 0.5f ? -180.0f : 180.0f) << index;
    }
    EXPECT_EQ(Game.Text("SkillBubble0/Name"), "Name");

    // This item is put together by hand with star nodes, so its parts can be checked without going
    // through the panel's own cards.
    Node& root = AddRect(Game->Boot.MainCanvas, "StarItem");
    // The return type is written out because a lambda would otherwise return the node by value.
    // Each frame starts switched off, so one that is on later was switched on by InitCard.
    const auto frame = [&root](const char* name) -> Node& {
        Node& node = AddRect(root, name);
        node.SetActive(false);
        return node;
    };
    std::vector<Node*> stars{&frame("Star0"), &frame("Star1"), &frame("Star2")};
    Image& icon = Game->View.Kit.AddIcon(root, "Icon", "placeholder");
    auto& item = root.Add<CoreSkillItem>(CoreSkillItem::Parts{icon, frame("Common"), frame("Epic"), frame("Legendary"),
                                                              Game->View.Kit.MakeButton(icon.GetNode()),
                                                              RectOf(AddRect(root, "Anchor")), stars});
    // Level 3 lights two stars, one for each level above the first, and leaves the third dark.
    item.InitCard({.Rarity = CardRarity::Epic, .Level = 3}, nullptr, 0);
    EXPECT_TRUE(Game.IsShown("StarItem/Epic"));
    EXPECT_FALSE(Game.IsShown("StarItem/Common"));
    EXPECT_TRUE(stars[0]->IsActive() && stars[1]->IsActive());
    EXPECT_FALSE(stars[2]->IsActive());
    // The parts hold frames for Common, Epic and Legendary. The two rarities in between have none
    // and must throw rather than show a wrong frame.
    for (const CardRarity rarity : {CardRarity::Uncommon, CardRarity::Rare})
        EXPECT_THROW(item.InitCard({.Rarity = rarity, .Level = 1}, nullptr, 0), std::out_of_range);
    Views().Hide(UiPanel::CoreSkillsPanel);
    Game.Run(1.0f);
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, AChoiceCardTellsItsAnswerAndDimsItself) {
    Views().Show(Window::ChoiceWindow);
    Game.Run(0.8f);
    EXPECT_EQ(Game.Text("Choice0/Header"), "Misty Swamp");
    EXPECT_THAT(Game.Text("Buff"), testing::HasSubstr("+10%"));
    Game.ScreenshotIfAsked("choice_window");

    auto& card = Game.Get("Choice1").Get<ChoiceEventCardView>();
    std::vector<std::string> picked;
    const Subscription listening = card.OnClick.Subscribe(
        [&picked](const EventBehaviourVariantModel& variant) { picked.push_back(variant.VariantId); });
    Game.Tap("Choice1");
    // The answer comes with the end of the card's bounce, so it is not there yet right after the
    // tap.
    Game.Run(0.3f);
    EXPECT_THAT(picked, ElementsAre("runmode_choice_pass"));

    Image& fader = Game.Get("Choice1/Fader").Get<Image>();
    Game.Await(card.FadeOutPartly());
    EXPECT_FLOAT_EQ(fader.Tint.A, 0.55f);
    Game.Await(card.FadeIn());
    EXPECT_FLOAT_EQ(fader.Tint.A, 0.0f);

    // One icon entry is passed where the card has places for another number. The mismatch is
    // logged, but the card has taken its new id by then.
    card.Setup({.VariantId = "alone"}, "Alone", "One icon", std::vector<ChoiceEventCardView::IconData>{{}}, "More");
    EXPECT_EQ(card.VariantId(), "alone");
    EXPECT_THAT(Game.Errors(), ElementsAre("Icons data count mismatch"));
    EXPECT_FALSE(Game.IsShown("Choice1/Additional"));

    Views().Hide(Window::ChoiceWindow);
    Game.Run(1.0f);
    EXPECT_FALSE(Game.IsShown("Choice0"));
}

TEST_F(RunModeHud, TheStatsPopupShowsEachChangeWithItsArrowAndFoldsAway) {
    Views().Show(UiPanel::CoreStatsPanel);
    Game.Run(0.6f);
    auto& popup = Game.Get("CoreStatsPanel").FindInChildren<StatsPopupView>()->GetNode();
    auto& view = popup.Get<StatsPopupView>();

    // The names are those of the stats, and each leads to a row of its own. A change of 0 gets no
    // row, and neither does a stat that is not in the list, such as defence.
    const Task<> shown = view.ShowAndHideAsync({{"Damage", -3}, {"Gold", 5}, {"Exp", 0}}, 0.5f);
    Game.Run(0.4f);
    EXPECT_EQ(Game.Text("AttackRow/Text"), "ATK -3");
    EXPECT_TRUE(Game.IsShown("AttackRow/ArrowDown"));
    EXPECT_FALSE(Game.IsShown("AttackRow/ArrowUp"));
    EXPECT_TRUE(Game.IsShown("CoinsRow"));
    EXPECT_FALSE(Game.IsShown("ExpRow"));
    EXPECT_FALSE(Game.IsShown("DefenceRow"));
    Game.ScreenshotIfAsked("stats_popup");
    Game.Await(shown);
    EXPECT_FALSE(popup.IsActive());

    // A bubble that would stick out past the left edge comes back inside, 10 pixels from it.
    Node& root = AddRect(Game->Boot.MainCanvas, "Edge");
    root.Add<CanvasGroup>();
    RectTransform& bubble = RectOf(AddRect(root, "Bubble", Placement::Docked(Anchor::Left, {-60, 0}, {400, 200})));
    // Only the root and the bubble are given, with no rows, since this part looks at nothing but
    // the position.
    auto& edge = root.Add<StatsPopupView>(StatsPopupView::Parts{.Root = root, .Bubble = &bubble}, Game->Sound.Sound,
                                          Game->View.Locale);
    const Task<> pushed = edge.ShowAndHideAsync({}, 0.5f);
    Game.Step();
    EXPECT_NEAR(bubble.ScreenRect().Min.x, 10.0f, 0.5f);
    Game.Await(pushed);
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, TheRewardsDisplayStepsTheStatPanelAndCountsTheWinnings) {
    CoreRewardsController rewards(
        {Game->View.SceneFlow, Game->View.Views, Game->Engine.Scheduler, State(), Progression, &*Exp});
    rewards.OnInit();
    Views().Show(UiPanel::CoreStatsPanel);
    Views().Show(UiPanel::SpeedButton);
    Game.Run(0.6f);

    // Level 1 takes 10 of the 12, which leaves 2 towards the 20 of level 2: a bar at 0.1.
    Exp->AddExp(12); // level 2, with 2 of its 20
    Game.Run(2.0f);
    EXPECT_EQ(Game.Text("LevelText"), "Lv. 2");
    EXPECT_FLOAT_EQ(Game.Get("CoreStatsPanel/ExpBar").Get<Slider>().Value(), 0.1f);
    EXPECT_EQ(Exp->LastRewardedLevel(), 2);

    // No battle is fought here. The test writes the outcome into the state itself, and has to do
    // so before OnBattleWin, which presents it.
    State().SetMoney(State().Money() + 40);
    State().MoneyBattleReward = 40;
    State().Win = true;
    const Task<> winnings = rewards.OnBattleWin();
    Game.Run(0.6f);
    EXPECT_TRUE(Views().IsShowing(UiPanel::CoreMoneyCounter));
    // The speed button makes room while the winnings are counted.
    EXPECT_FALSE(Views().IsShowing(UiPanel::SpeedButton));
    Game.Await(winnings);
    Game.Run(1.0f);
    EXPECT_EQ(Game.Text("MoneyCounter/Value"), DigitExtensions::FormatNumber(State().Money()));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, AnAnnouncementKilledFromOutsideGoesOnWhereItWas) {
    Views().Show(Window::LevelUpWindow, {.Argument = LevelUpWindowParams{[] { return Offer(3); }}});
    ASSERT_TRUE(Game.RunUntil([this] { return Game.IsShown("Card0"); })); // the announcement has begun
    // The card is already active but still at scale 0, so the kill below strikes before it has
    // been dealt.
    EXPECT_EQ(Game.Get("Card0").LocalScale(), Vec3(0.0f));
    Node& host = Game.Get("SequenceHost");
    Tweens::Of(host).Kill(host);
    Game.Run(1.0f);
    // One kill gives one restart, and the last card at full size shows that the sequence then ran
    // through to its end.
    EXPECT_EQ(Game.Logs.Count("LevelUpWindow: not allowed sequence kill attempt! Restarting..."), 1);
    EXPECT_EQ(Game.Get("Card2").LocalScale(), Vec3(1.0f));
    EXPECT_TRUE(Game.IsShown("SmallNewDigit2"));
    Views().Hide(Window::LevelUpWindow);
    Game.Run(1.0f);
    // Closing the window also ends its sequence, but that must not pass for a kill from outside:
    // the count stays at 1.
    EXPECT_EQ(Game.Logs.Count("LevelUpWindow: not allowed sequence kill attempt! Restarting..."), 1);
}

// Uses a driver of its own instead of the fixture, because it leaves the battle and the fixture's
// scene pointer would not follow. Each button is added by hand in the scene it is meant to leave.
TEST(RunModeBackButtons, LeaveForTheOtherScene) {
    GameDriver Game({.BlankHome = true});
    Game.Start();
    Game.WaitForScene(Scene::Core);
    Node& root = AddRect(Game->Boot.MainCanvas, "Back", Placement::Centered({200, 200}));
    Button& button = root.Add<Button>();
    root.Add<CoreBackButton>(button, Game->View.SceneFlow);
    Game.Tap("Back");
    Game.WaitForScene(Scene::Meta);

    Node& again = AddRect(Game->Boot.MainCanvas, "ToBattle", Placement::Centered({200, 200}));
    again.Add<MetaBackButton>(again.Add<Button>(), Game->View.SceneFlow);
    Game.Tap("ToBattle");
    Game.WaitForScene(Scene::Core);
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunModeHud, CoinsThatArriveEarlyStartTheCountOnce) {
    Node& root = AddRect(Game->Boot.MainCanvas, "Coins");
    Node& counter = AddRect(root, "Counter", Placement::Centered({300, 80}));
    // This node only marks the place the counter slides away to, 600 to the right of where it is
    // shown.
    Node& hidden = AddRect(root, "Hidden", Placement::Centered({300, 80}, {600, 0}));
    TextLabel& text = AddRect(counter, "Amount").Add<TextLabel>();
    auto& coins = AddRect(root, "Particles").Add<UiParticles>(nullptr, ParticleStyle{});
    auto& display = root.Add<CoreMoneyCounter>(CoreMoneyCounter::Parts{RectOf(counter), RectOf(hidden), text, &coins},
                                               Game->View.SceneFlow, Game->Sound.Sound, Views());

    display.UpdateMoney(10, 30, true);
    Game.Run(0.1f); // sliding in
    // The arrival is raised by hand, so it falls exactly inside the slide-in instead of depending
    // on how long particles fly.
    coins.Attracted.Raise();
    Game.Run(0.15f); // the slide-in has 0.05 s to go
    const std::string counting = text.GetText();
    EXPECT_NE(counting, "10");
    coins.Attracted.Raise(); // the same change: the count goes on, neither cut short nor begun again
    EXPECT_EQ(text.GetText(), counting);
    // Enough to finish the count that began with the first arrival. A count begun anew or cut
    // short would already have failed the comparison above.
    Game.Run(0.5f);
    EXPECT_EQ(text.GetText(), "30");
    Game.Run(1.0f);
    EXPECT_EQ(RectOf(counter).AnchoredPosition, RectOf(hidden).AnchoredPosition);
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

} // namespace
} // namespace Ember
