/*
 * Settles a finished battle: it reports the result, books a win, starts the entrance animation and
 * pays the rewards, all from HandleArguments. The steps share the user's data and the battle's
 * level state, so their order matters. The animation also controls input: a callback in its
 * sequence sets the flag without which ContinueClick does nothing. Continue then hides the window
 * and switches to the meta scene.
 */
#include "UI/GUI/Core/CoreCompletedWindow.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Extensions/ReadyToUseAnimations.h"
#include "Core/External/IExternalController.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Haptics/IVibrationController.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Locale/Localize.h"
#include "Core/Model/SystemModel.h"
#include "Core/Rewards/RewardController.h"
#include "Core/Rewards/Rewards.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/Statistic/StatisticActionsController.h"
#include "Core/User/IUserController.h"
#include "Core/View/IViewManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"
#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Meta/LocationController.h"

namespace Ember {
namespace {

constexpr float EnterSeconds = 0.15f;
constexpr float TitleLandingScale = 0.8f;

/// Drops onto the screen from twice its size.
void Enter(const Sequence& sequence, float at, Node& node, float endScale = 1.0f) {
    // Fade and scale start together and last equally long, so the node lands at `at` + 0.15 s. It
    // must carry a CanvasGroup.
    sequence.Insert(at, TweenFade(node.Get<CanvasGroup>(), 1.0f, EnterSeconds).From(0.0f));
    sequence.Insert(at, TweenScale(node, endScale, EnterSeconds).From(Vec3(2.0f)));
}

void Bounce(const Sequence& sequence, float at, Node& node) {
    sequence.Insert(at, ReadyToUseAnimations::DoBounceInSequence(node, Vec2(1.2f), {}, 0.16f, 0.1f));
}

// An amount of zero or less hides the cell and adds nothing, so the bundle's size equals the
// number of visible cells.
template <class Kind>
void AddReward(RewardModel& bundle, const CoreCompletedWindow::RewardCell& cell, int amount) {
    cell.Root.SetActive(amount > 0);
    cell.Amount.SetText("x " + DigitExtensions::FormatNumber(amount));
    if (amount > 0)
        bundle.Add<Kind>(amount);
}

} // namespace

CoreCompletedWindow::CoreCompletedWindow(Node& node, const Parts& parts, const Services& services)
    : TypedUIController(node), _parts(parts), _use(services) {
    Keep(parts.Continue.Clicked.Subscribe([this] { ContinueClick(); }));
}

// Statistics come before BookWin because they report the completed level and the try count as they
// stood during the battle; BookWin raises the one and resets the other. PayRewards comes last and
// asks for the save, after the win is booked.
void CoreCompletedWindow::HandleArguments(const BattleResult& result) {
    TypedUIController::HandleArguments(result);
    SendStatistics(result);
    if (result.Win)
        BookWin();
    _parts.WinState.SetActive(result.Win);
    _parts.LoseState.SetActive(!result.Win);
    PlayAnimation(result.Win);
    // Paid after a defeat too: the amounts come from what the battle gathered, not from its
    // outcome.
    PayRewards();
}

void CoreCompletedWindow::OnDestroy() {
    // Names the same source as the ApplyReward call in PayRewards, and comes only when the window
    // is destroyed.
    _use.Rewards.ReleaseReward(RewardSource::REWARD_WINDOW, 0.0f);
}

void CoreCompletedWindow::SendStatistics(const BattleResult& result) const {
    const UserData& user = _use.Users.User();
    const LevelData& level = _use.Battle.Level;
    const LevelState& state = level.LevelState;
    // Leaving outranks the result, so a battle that was left is reported as "leave" even if `Win`
    // is set. The wave is sent counting from 1, and the time loses its fraction: 93.8 seconds
    // become 93. Designated initializers must keep the order in which the fields are declared.
    _use.Statistics.SendActionsEvent({.name1 = "level",
                                      .actionType = result.Leave ? "leave"
                                                    : result.Win ? "win"
                                                                 : "lose",
                                      .name2 = "finish",
                                      .uuid1 = state.Guid,
                                      .int1 = user.MaxCompletedLevel,
                                      .int2 = user.LevelTryCount,
                                      .int3 = _use.Battle.Power.EnemyPowerRoundedUp(),
                                      .int4 = state.Wave.Get() + 1,
                                      .int5 = static_cast<int>(level.TimeConfig.Stopwatch.ElapsedSeconds()),
                                      .int6 = state.TotalOurDamage,
                                      .int7 = state.TotalEnemyDamage,
                                      .int8 = state.UnitSummonCount,
                                      .int9 = state.HeroSummonCount,
                                      .int10 = state.MergeCount,
                                      .str1 = state.UnitsStataString,
                                      .str5 = _use.Battle.Upgrades.GetStataString()});
}

void CoreCompletedWindow::BookWin() {
    UserData& user = _use.Users.User();
    // Raised before SendLevel and before the location is asked for, so both work with this win
    // already counted.
    ++user.MaxCompletedLevel;
    user.GameData.MaxCompletedWaves = 0;
    user.LevelTryCount = 0;

    _use.External.SendLevel(user.MaxCompletedLevel);
    const int location = _use.Locations.CurrentLocationIndex();
    _parts.ChapterText.SetText(fmt::format("{} {}", LocalizationExtensions::Localize("Location_text"),
                                           DigitExtensions::FormatNumber(location + 1)));
    // Unlocks are listed only while the location lies beyond the last completed one: location 2
    // with 1 completed lists them, with 2 completed it does not.
    if (_use.Locations.MaxCompletedLocationIndex() < location)
        ShowUnlocks(location);
}

// Each entry brings its own leading line break, so two unlocks give the title and then two lines.
// When none matches, the label keeps the text it had.
void CoreCompletedWindow::ShowUnlocks(int locationIndex) {
    std::string unlocks;
    for (const MechanicUnlockModel& unlock : _use.Model.CoreModel.MechanicsUnlock)
        if (unlock.LocationIndex == locationIndex && unlock.ShowUnlock)
            unlocks += "\n" + LocalizationExtensions::Localize(unlock.LocaleKey);
    if (!unlocks.empty())
        _parts.UnlockText.SetText(LocalizationExtensions::Localize("NewUnlockdots_title") + unlocks);
}

void CoreCompletedWindow::PayRewards() {
    const LevelState& state = _use.Battle.Level.LevelState;
    RewardModel bundle;
    AddReward<GoldReward>(bundle, _parts.Gold, state.Money());
    AddReward<UnitKeysReward>(bundle, _parts.UnitKeys, state.UnitKeys);
    AddReward<HeroKeysReward>(bundle, _parts.HeroKeys, state.HeroKeys);
    // Gold with hero keys makes two rewards and takes the plural title, gold alone the singular.
    // With an empty bundle the singular is set too, but the caption is hidden.
    _parts.RewardCaption.SetActive(!bundle.rewards.empty());
    // The caption counts what it stands over: a battle may pay gold alone, or keys of both kinds beside it.
    _parts.RewardCaption.Get<Localize>().SetTerm(bundle.rewards.size() > 1 ? "Rewards_title" : "Reward_title");
    // Has to follow the cells' changes above, since hidden cells and new amounts alter what the
    // row must arrange.
    Layout::Rebuild(_parts.RewardRow);

    // The reward is applied before the save is requested, so that the request covers it.
    _use.Rewards.ApplyReward(bundle, RewardSource::REWARD_WINDOW);
    _use.Users.RequestSave();
}

void CoreCompletedWindow::PlayAnimation(bool isWin) {
    _use.Sound.StopSoundsByType(AudioMixerType::Music);
    _use.Sound.Play(isWin ? AudioClipType::Jingle_Win_1 : AudioClipType::Jingle_Lose_1);

    const Sequence sequence = Tweens::Of(*this).NewSequence(*this);
    // On the real clock the sequence does not depend on the game's time scale, and neither does
    // the moment when Continue starts to work.
    sequence.SetClock(Clock::Real);
    // The helper may capture by reference as it is used only within this method. The callbacks
    // inside it run later, after the locals are gone, and so capture only `this`.
    const auto vibrate = [&](std::initializer_list<float> times) {
        for (const float at : times)
            sequence.InsertCallback(at, [this] { _use.Vibration.VibrateEffect(VibrationEffect::SHORT_VIBRATION); });
    };

    Node& title = isWin ? _parts.WinTitle : _parts.LoseTitle;
    Enter(sequence, 0.0f, title, TitleLandingScale);
    // The title drops in from 0 to 0.15 s, and the bounce takes over as it lands, from the reduced
    // landing scale.
    Bounce(sequence, 0.15f, title);
    vibrate({0.15f, 0.35f, 0.55f});
    if (isWin) {
        // Same pattern as the title: 0.2 + 0.15 = 0.35 s, which is also the second vibration
        // above.
        Enter(sequence, 0.2f, _parts.Chapter, TitleLandingScale);
        Bounce(sequence, 0.35f, _parts.Chapter);
        Enter(sequence, 0.8f, _parts.UnlockText.GetNode());
        Bounce(sequence, 0.8f, _parts.UnlockText.GetNode());
    } else {
        vibrate({0.75f});
    }

    // From here on both outcomes share the timing, whichever title was shown.
    Enter(sequence, 0.55f, _parts.RewardCaption);
    Enter(sequence, 0.7f, _parts.RewardRow);
    Bounce(sequence, 0.7f, _parts.RewardRow);
    Enter(sequence, 0.9f, _parts.Continue.GetNode());
    // Clicks count from the moment the button begins to appear, not from 1.05 s, when it has
    // landed.
    sequence.InsertCallback(0.9f, [this] { _canContinue = true; });
    // One vibration for each landing: the caption at 0.55 + 0.15, the row at 0.7 + 0.15 and the
    // button at 0.9 + 0.15 s.
    vibrate({0.7f, 0.85f, 1.05f});
}

void CoreCompletedWindow::ContinueClick() {
    // An early click is dropped, not remembered; the player has to click again.
    if (!_canContinue)
        return;
    _use.Views.HideActiveWindow();
    // Started with RunFree on the scheduler and not among this component's own tasks, because the
    // window has just been told to hide and the switch must outlast it.
    GetScheduler().RunFree(_use.SceneFlow.SwitchSceneAsync(Scene::Meta, {.ChangeView = false, .LoadResources = false}));
}

} // namespace Ember
