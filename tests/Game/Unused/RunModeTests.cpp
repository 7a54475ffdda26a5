#include "Core/View/IViewManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Game/Unused/RunMode/BackgroundParallax.h"
#include "Game/Unused/RunMode/CharacterAnimationController.h"
#include "Game/Unused/RunMode/CharacterStats.h"
#include "Game/Unused/RunMode/ExpController.h"
#include "Game/Unused/RunMode/RunModeSystems.h"
#include "Game/Unused/RunMode/SceneEvents.h"
#include "Support/GameDriver.h"
#include "Templates/Unused/FloatingTextTemplates.h"
#include "UI/Unused/RunMode/CoreRewardsController.h"
#include "UI/Unused/RunMode/HitsPanel.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each row is a level and the experience it takes to leave it: 10 to get from level 1 to 2, then
// 20, then 30.
const CoreProgressionModel Progression{.Levels = {{1, 10}, {2, 20}, {3, 30}}};

// Stands where the run mode's stat panel and money counter would, and writes down what it is told.
struct Ledger : BaseUIController, IExpDisplay, IMoneyDisplay {
    Ledger(Node& node, std::vector<std::string>& lines) : BaseUIController(node), Lines(lines) {}

    void ExpChanged(int level, std::int64_t exp, bool) override { Lines.push_back(fmt::format("{}+{}", level, exp)); }
    // The two formats differ, "3+5" for experience and "100>150" for money, so that one list can
    // hold both and still be read.
    void UpdateMoney(std::int64_t from, std::int64_t to, bool) override {
        Lines.push_back(fmt::format("{}>{}", from, to));
    }
    void HideCounter(float) override { Lines.emplace_back("hidden"); }

    // Refers to the fixture's Told, which both panels share, so it has to outlive the nodes that
    // carry a Ledger.
    std::vector<std::string>& Lines;
};

// Adds nothing of its own; it is there so that a test can read the BattleResult the window was
// opened with.
struct ResultWindow : TypedUIController<BattleResult> {
    using TypedUIController::TypedUIController;
};

class RunMode : public testing::Test {
protected:
    void SetUp() override {
        // The templates go in through this hook because the panels have to be known by the time
        // the game starts.
        Game.Options.BeforeStart = [this](GameInstaller& game) {
            TemplateRegistry& templates = game.Engine.Templates;
            // One type serves both names, since Ledger implements both display interfaces.
            for (const char* name : {"CoreStatsPanel", "CoreMoneyCounter"})
                templates.Add(name, [this](Node& root) { root.Add<Ledger>(Told); });
            templates.Add("CoreCompletedWindow", [](Node& root) { root.Add<ResultWindow>(); });
        };
        Game.Start();
        // Needs the scheduler of the running game, hence the optional that is filled only after
        // Start.
        Level.emplace(Game->Engine.Scheduler);
        // The multiplier is set before the delta is updated, so that the delta is worked out at
        // normal speed. Systems updated by hand count their delays with it.
        Level->TimeConfig.SetTimeMultiplier(1.0f);
        Level->TimeConfig.UpdateTimeDelta();
    }

    Node& NewRect(const std::string& name) { return AddRect(Game->Boot.MainCanvas, name); }

    // The renderer is added first because the animator takes a reference to it. Both sit on the
    // same node, so a test can get from the animator back to the model.
    Animator& NewFigure() {
        Node& node = Game->Engine.World.Root().AddChild("Figure");
        return node.Add<Animator>(node.Add<ModelRenderer>(Game->Engine.Assets.Get<Model>("swordsman")));
    }

    // A text counts as visible while the alpha of its CanvasGroup is above zero, so a faded item
    // may still exist in the tree. Every visible group under root must have a TextLabel below it,
    // as the result of the search is used unchecked.
    std::vector<std::string> VisibleTexts(Node& root) const {
        std::vector<std::string> texts;
        for (const CanvasGroup* item : root.FindAllInChildren<CanvasGroup>()) {
            if (item->Alpha > 0.0f)
                texts.push_back(item->GetNode().FindInChildren<TextLabel>()->GetText());
        }
        return texts;
    }

    // Declared before Game, and so destroyed after it, because the ledgers inside the game refer
    // to it.
    std::vector<std::string> Told;
    GameDriver Game{{.BlankScenes = true}};
    // Declared after Game, so it is gone before the scheduler it was built on.
    std::optional<LevelData> Level;
    // A unit with default stats, for places where only its identity matters.
    const UnitPtr Someone =
        std::make_shared<Unit>(UnitPlacement{}, UnitType::Unit, IUnit{}, IUnitStats{}, UnitMergeConfig{});
};

TEST_F(RunMode, FloatingTextsArePacedWordedAndGoneAgain) {
    Node& numbers = NewRect("Numbers");
    Node& statuses = NewRect("Statuses");
    auto& damage = numbers.Add<DamagePanel>(BuildDamagePanel(numbers, Game->View.Kit));
    auto& status = statuses.Add<StatusPanel>(BuildStatusPanel(statuses, Game->View.Kit));
    Game->View.Views.Show(UiPanel::CoreHitsPanel);
    Game->View.Views.Get<HitsPanel>(UiPanel::CoreHitsPanel)->HitsChanged(7);
    damage.ShowText({.Damage = 12500, .IsCrit = true});
    // With both flags set the instant kill wins over the miss and is written as -99999.
    damage.ShowText({.IsMiss = true, .InstantKill = true});
    status.ShowText(ViewStatusType::Defense, -3);
    status.ShowText(ViewStatusType::Heal, 5);

    Game.Run(0.1f);
    // Both damage texts were asked for in the same frame, yet only the first is out: the panel
    // spaces them in time.
    EXPECT_THAT(VisibleTexts(numbers), ElementsAre("-12.5k"));
    Game.Run(0.2f);
    EXPECT_THAT(VisibleTexts(numbers), ElementsAre("-12.5k", "-99999"));
    EXPECT_THAT(VisibleTexts(statuses), ElementsAre("Defense  -3"));
    EXPECT_TRUE(Game.IsShown("ArrowDown"));
    Game.Run(0.3f);
    // The statuses take turns: by 0.6 s the first has faded and only the second is left, with its
    // plus sign.
    EXPECT_THAT(VisibleTexts(statuses), ElementsAre("Heal  + 5"));
    EXPECT_THAT(Game.Text("HitsText"), testing::EndsWith(" 7"));
    Game.ScreenshotIfAsked("floating_texts");

    Game->View.Views.Hide(UiPanel::CoreHitsPanel);
    Game.Run(1.0f);
    EXPECT_THAT(VisibleTexts(numbers), IsEmpty());
    EXPECT_THAT(VisibleTexts(statuses), IsEmpty());
    EXPECT_FALSE(Game.IsShown("HitsText"));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(RunMode, ExperienceIsShownLevelByLevelAndTheMoneyAfterAWin) {
    LevelState& state = Level->LevelState;
    ExpController exp(state, Progression);
    CoreRewardsController rewards(
        {Game->View.SceneFlow, Game->View.Views, Game->Engine.Scheduler, state, Progression, &exp});
    rewards.OnInit();
    Game->View.Views.Show(UiPanel::CoreStatsPanel);

    // 32 pays 10 for level 1 and 20 for level 2, leaving 2. The next 3 arrive before a frame has
    // run, so the panel hears of the remainder just once, as "3+5", and 30 - 5 = 25 are still to
    // go.
    exp.AddExp(32);
    exp.AddExp(3);
    Game.Run(2.0f);
    EXPECT_THAT(Told, ElementsAre("2+0", "3+0", "3+5"));
    EXPECT_EQ(exp.ExpToNextLevelRemained(), 25);

    Told.clear();
    state.Win = true;
    // The reward is already part of the money: 150 with a reward of 50 is counted up from 100.
    state.SetMoney(150);
    state.MoneyBattleReward = 50;
    Game.Await(rewards.OnBattleWin());
    EXPECT_THAT(Told, ElementsAre("100>150", "3+5", "hidden"));

    // Zero is refused with an error and changes nothing. Then 5 + 1000 pays the 30 of level 3 and
    // leaves 975 at level 4, one past the last row, where the second 1000 is no longer added.
    exp.AddExp(0);
    exp.AddExp(1000);
    exp.AddExp(1000);
    EXPECT_EQ(exp.CurrentLevel(), 4);
    EXPECT_EQ(exp.Exp(), 975);
    EXPECT_THAT(Game.Errors(), ElementsAre("Exp must be more than 0"));
}

TEST_F(RunMode, ASceneEventPlaysItsClipsWithItsEffectsUnlessOneIsMissing) {
    Animator& figure = NewFigure();
    Node& sparks = NewRect("Sparks");
    TemplateRegistry events;
    events.Add("Statue", [&](Node& root) {
        using Act = CoreSkeletalEvent::Act;
        root.Add<CoreSkeletalEvent>(CoreBaseEvent::Parts{figure}, Act{{"Attack", "Run"}, {sparks}},
                                    Act{{"Juggle"}, {sparks}});
    });
    EventsSpawnSystem spawner(*Level, events, Game->Engine.World.Root());
    // An unknown name yields null without logging; the error check further down would show it.
    EXPECT_EQ(spawner.SpawnEvent("Cave"), nullptr);
    CoreBaseEvent& event = *spawner.SpawnEvent("Statue");
    EXPECT_EQ(Level->EventsManager.ActiveEvent.Get(), &event);

    const Task<> act = event.OnSelect({});
    // Stops 0.1 s before the end of the second clip: the effect stays on across both clips and
    // goes off only when the last is over.
    Game.Run(figure.ClipLength("Attack") + figure.ClipLength("Run") - 0.1f);
    EXPECT_TRUE(sparks.IsActive());
    Game.Run(0.5f);
    EXPECT_FALSE(sparks.IsActive());
    EXPECT_EQ(figure.CurrentClip(), "Run");

    // A missing clip ends the act at once, before its effect is switched on.
    EXPECT_TRUE(event.OnSecondSelect({}).IsDone());
    EXPECT_FALSE(sparks.IsActive());
    EXPECT_THAT(Game.Errors(), ElementsAre("Animation Juggle not found"));
    spawner.HideEvent();
    Game.Step();
    EXPECT_FALSE(Game.IsShown("Statue"));
    EXPECT_FALSE(Level->EventsManager.ActiveEvent);
}

TEST_F(RunMode, ACharacterReturnsToIdleAfterAnActAndFlashesWhenHit) {
    using enum AnimationKey;
    Animator& figure = NewFigure();
    auto& model = figure.GetNode().Get<ModelRenderer>();
    auto& character = figure.GetNode().Add<CharacterAnimationController>(
        figure, model,
        CharacterAnimationDictionary{{Idle, "Idle"}, {Attack, "Attack"}, {TakeDamage, "Skill"}, {Die, "Die"}},
        Level->TimeConfig);
    character.TransitionToState(Attack);
    // Jump has no entry in the dictionary, so the request leaves the attack running.
    character.TransitionToState(Jump);
    EXPECT_EQ(figure.CurrentClip(), "Attack");
    Game.Run(figure.ClipLength("Attack") + 0.1f);
    EXPECT_TRUE(character.CurrentStateCheck(Idle));

    character.TransitionToState(TakeDamage);
    // The flash is at its full 1 after 0.17 s and back to 0 by 0.47 s, while the clip is still
    // playing.
    Game.Run(0.17f);
    EXPECT_EQ(model.Look.Flash, 1.0f);
    Game.Run(0.3f);
    EXPECT_EQ(model.Look.Flash, 0.0f);

    // The hit came in Idle, so its clip plays and leads back; a death stays.
    EXPECT_EQ(figure.CurrentClip(), "Skill");
    Game.Run(figure.ClipLength("Skill"));
    EXPECT_TRUE(character.CurrentStateCheck(Idle));
    character.DieAnimation();
    Game.Run(figure.ClipLength("Die") + 0.1f);
    EXPECT_TRUE(character.CurrentStateCheck(Die));
    EXPECT_EQ(character.PreviousState(), Idle);
}

TEST_F(RunMode, HitsShakeTheBackgroundOneShakeAtATime) {
    Node& node = NewRect("Background");
    RectTransform& strip = RectOf(AddRect(node, "Strip", Placement::Centered({3000, 400}, {0, 250})));
    auto& background = node.Add<BackgroundParallax>(std::vector<ParallaxLayer>{{.Picture = strip}}, 1080.0f);
    // Laid out one screen to the left of its own middle, at the height it had.
    EXPECT_EQ(strip.AnchoredPosition, Vec2(1500.0f - 1080.0f, 250.0f));
    EXPECT_EQ(background.Layers().front().StartHalfXSize, 1500.0f);
    BackgroundSystem system(*Level, background, Game->Engine.Logger);
    // Raised directly, as the system listens to this event and no damage record is needed.
    Level->BattleContext.OnDamageTaken.Raise(*Someone);
    Game.Run(0.1f);
    EXPECT_NEAR(node.LocalPosition().y, -10.0f, 1.0f);
    // Comes in the middle of the first shake and must not start another; otherwise the node might
    // not be back at exactly 0 by 0.6 s.
    Level->BattleContext.OnDamageTaken.Raise(*Someone);
    Game.Run(0.5f);
    EXPECT_EQ(node.LocalPosition().y, 0.0f);
}

TEST_F(RunMode, DelayedDamageEndsATurnAndADecidedLevelShowsItsResult) {
    const NodeTemplate panel{.Name = "Numbers", .Build = [this](Node& root) {
                                 root.Add<DamagePanel>(BuildDamagePanel(root, Game->View.Kit));
                             }};
    DamageSystem damage(*Level, panel, Game->Boot.MainCanvas);
    CompletedLevelSystem completion(*Level, Game->View.Views);
    // Counts frames by hand, with the damage updated before the completion, so no game time passes
    // here.
    const auto run = [&](int frames) {
        while (frames-- > 0) {
            damage.OnUpdate();
            completion.OnUpdate();
        }
    };
    auto& records = Level->CombatData.DamageData;
    // Has neither target nor delay and is dropped within the first frames, leaving only the
    // delayed record after 55.
    records.Add(std::make_shared<DamageData>());
    records.Add(std::make_shared<DamageData>(
        DamageData{.Author = Someone, .DamageTarget = Someone, .Delay = 1.0f, .IsCharacter = true, .IsCustom = true}));
    // The win is set from the start, but the window waits until the last damage record is gone.
    // The delay of 1 s runs out between frames 55 and 65.
    Level->LevelState.Win = true;

    run(55);
    EXPECT_EQ(records.Items().size(), 1u);
    EXPECT_FALSE(Game->View.Views.IsShowing(Window::CoreCompletedWindow));
    run(10);
    EXPECT_THAT(records.Items(), IsEmpty());
    EXPECT_EQ(damage.CompletedAttack().Author, Someone);
    EXPECT_EQ(damage.CompletedAttack().State, CharacterState::TurnEnd);
    EXPECT_TRUE(Game->View.Views.Get<ResultWindow>(Window::CoreCompletedWindow)->Argument.Win);

    // Only a hit that did damage reaches the battle; a rage hit is told apart.
    std::string heard;
    BattleContext& context = Level->BattleContext;
    // Declared after the string its handlers write to, so the subscriptions go first.
    Subscriptions listening;
    listening += context.OnDamageTaken.Subscribe([&](Unit&) { heard += "hit "; });
    listening += context.OnCharacterRageDamageTaken.Subscribe([&](Unit&) { heard += "rage "; });
    listening += context.OnEnemyDamageTaken.Subscribe([&](Unit&, const DamageData&) { heard += "enemy "; });
    const DamageData rage{.DamageTarget = Someone, .IsRage = true};
    damage.DiedCheck(rage, 0.0f);
    records.Add(std::make_shared<DamageData>(rage));
    EXPECT_EQ(heard, "");
    // A rage hit raises the general event and then its own, a plain hit only the general one. The
    // enemy event stays silent for both.
    damage.DiedCheck(rage, 5.0f);
    damage.DiedCheck({.DamageTarget = Someone}, 5.0f);
    EXPECT_EQ(heard, "hit rage hit ");
}

TEST_F(RunMode, TheWaveIsFollowedAndAHealCountsForOneSecondOrUntilTheEnd) {
    WavesSystem waves(*Level, Game->Engine.Logger);
    waves.Start();
    Level->LevelState.Wave.Set(2);
    EXPECT_EQ(waves.CurrentWaveIndex(), 2);
    // After this the system no longer follows the level, so the index stays at 2 when the wave
    // becomes 3.
    waves.Dispose();
    Level->LevelState.Wave.Set(3);
    EXPECT_EQ(waves.CurrentWaveIndex(), 2);

    CombatData& combat = Level->CombatData;
    CharacterHealthSystem health(combat, Game->Engine.Scheduler);
    // The first round lets the second run out, between 0.9 and 1.1 s; the next one starts a new
    // heal and cuts it short with Dispose, which must clear the flag at once.
    for (const bool disposed : {false, true}) {
        combat.IsHealActive = true;
        health.SwitchFlag();
        Game.Run(0.9f);
        EXPECT_TRUE(combat.IsHealActive);
        if (disposed)
            health.Dispose();
        else
            Game.Run(0.2f);
        EXPECT_FALSE(combat.IsHealActive) << disposed;
    }
}

TEST(CharacterStats, TakeABonusAsAnAmountOrAsAShareWithinTheirLimits) {
    const struct {
        const char *Stat, *BonusStat;
        float Bonus, Base, Result;
    } cases[] = {{"CritChance", "CritChance", 0.25f, 0.5f, 0.75f},
                 {"Damage", "Damage", 0.01f, 10, 11},
                 {"Damage", "Damage", -2, 10, 1},
                 {"Damage", "Protection", 1, 10, 10},
                 {"CurrentRage", "CurrentRage", 0.8f, 0.8f, 1},
                 {"MaxShield", "MaxShield", 1, 10, 0}};
    for (const auto& test : cases)
        EXPECT_EQ(CharacterStatsController::CalcStat(test.Stat, test.BonusStat, test.Bonus, test.Base), test.Result);
}

} // namespace
} // namespace Ember
