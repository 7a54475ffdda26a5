/*
 * Carries out the cheat commands on the running game: wiping the save, quitting, and changing
 * speeds, currencies, waves, results and units. It works through the services in `_use`. Actions
 * on a battle's speed, money, units, waves and result ask RunningBattle first and do nothing when
 * it returns null. Dropping the state and quitting run as coroutines that go on after the call has
 * returned.
 */
#include "UI/GUI/Cheat/CheatActions.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Game/CollectionController.h"
#include "Core/Server/ISoftUpdateController.h"
#include "Core/User/UserController.h"
#include "Core/Utils/VersionOrigin.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Guid.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Platform/Facilities.h"
#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Game/Unused/RunMode/ExpController.h"

#include <cmath>

namespace Ember {
namespace {

constexpr double SecondsBeforeQuit = 1.0;

// Rejects NaN, infinity and negative values. Zero passes, which lets SetGameSpeed stop time.
bool IsSpeed(float speed) {
    return std::isfinite(speed) && speed >= 0.0f;
}

} // namespace

UserData& CheatActions::User() const {
    return _use.Users.User();
}

bool CheatActions::IsOnLevel() const {
    return User().LevelData != nullptr;
}

// Gives the battle scene only while the outcome is open: null without such a scene, once the level
// is over, won or lost, and while the completion window shows. This also keeps a second win or
// loss from being forced after the first.
BaseCoreSceneBehaviour* CheatActions::RunningBattle() const {
    auto* scene = _use.SceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
    const LevelState& state = _use.Level.LevelState;
    if (!scene || state.IsOver() || state.IsIn(BattleState::Win) || state.IsIn(BattleState::Loose) ||
        _use.Views.IsShowing(Window::CoreCompletedWindow))
        return nullptr;
    return scene;
}

bool CheatActions::IsOnHome() const {
    return _use.SceneFlow.CurrentSceneIsMeta();
}

void CheatActions::DropState() const {
    _use.Scheduler.RunFree(DropStateFlow(_use));
}

// Takes the services by value, as QuitFlow does: a coroutine keeps its own copy of such a
// parameter across each wait, where a reference to the member could dangle.
Task<> CheatActions::DropStateFlow(Services use) {
    // Waits for a save that is being written, so that nothing is written after the files are gone.
    use.Users.ClearState();
    // If Reset returns false, the new identity is skipped, but the save and the quit still follow.
    if (use.Users.Reset()) {
        UserData& user = use.Users.User();
        user.StatisticData.UserId = Guid::New().ToString();
        user.StatisticData.deviceId = Guid::New().ToString();
        user.Version = user.StatisticData.installVersion = use.Version.GetIntAppVersion();
        user.StatisticData.installSoftVersion = use.SoftUpdate.GetSoftUpdateVersion();
    }
    co_await use.Users.SaveUserData();
    // Quits only after the save has been awaited. `use` may be moved from, since nothing reads it
    // afterwards.
    co_await QuitFlow(std::move(use));
}

void CheatActions::QuitSoon() const {
    _use.Scheduler.RunFree(QuitFlow(_use));
}

Task<> CheatActions::QuitFlow(Services use) {
    // Counted in real time, so that the quit still comes when SetGameSpeed has set the time scale
    // to 0.
    co_await use.Scheduler.Delay(SecondsBeforeQuit, Clock::Real);
    use.Quit();
}

void CheatActions::CopyUserId() const {
    _use.Clipboard.SetText(User().StatisticData.UserId);
}

void CheatActions::SetGameSpeed(float speed) const {
    if (IsSpeed(speed))
        _use.Scheduler.SetTimeScale(speed);
}

void CheatActions::SetFightSpeed(float multiplier) const {
    // Stricter than SetGameSpeed: a multiplier of 0 is refused too.
    if (IsSpeed(multiplier) && multiplier > 0.0f && RunningBattle())
        _use.Level.TimeConfig.SetTimeMultiplier(multiplier);
}

// On the home screen any currency goes to the user's account. In a battle only Soft has a meaning,
// as the level's money, and other types are ignored.
void CheatActions::AddCurrency(CurrencyType type, std::int64_t amount) const {
    if (IsOnHome())
        User().UserCurrencyData.Add(CurrencyData(type, amount), "", RewardSource::CHEAT_WINDOW);
    else if (type == CurrencyType::Soft && RunningBattle())
        _use.Level.LevelState.SetMoney(_use.Level.LevelState.Money() + static_cast<int>(amount));
}

void CheatActions::SetBattleMoney(int money) const {
    if (RunningBattle())
        _use.Level.LevelState.SetMoney(money);
}

void CheatActions::AddExp(int amount) const {
    // Asks for the scene directly rather than through RunningBattle, so a decided battle still
    // accepts experience. Without a scene or its controller nothing happens.
    const auto* scene = _use.SceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
    if (ExpController* experience = scene ? scene->GetExpController() : nullptr)
        experience->AddExp(amount);
}

void CheatActions::ShowResult(bool win) const {
    BaseCoreSceneBehaviour* scene = RunningBattle();
    if (!scene)
        return;
    // Paused first, or the fight would go on during the wait for the window.
    scene->SetPause(true);
    // As the player's leaving does: the window opens a second later.
    scene->ShowResult(win, true);
}

void CheatActions::WinWave() const {
    if (!RunningBattle())
        return;
    LevelState& state = _use.Level.LevelState;
    // The field is kept for the next wave at the Start, which a wave won during its deployment never had: kept now, or
    // the next wave would rebuild whatever field the save still holds, even one of an earlier battle.
    if (_use.Rules.Deployment.InDeploymentStage())
        _use.Level.EventsManager.DeploymentSaveRequested.Raise();
    const int wave = state.Wave.Get();
    // Waves count from 0: with a WavesCount of 10, wave 9 is the last, and winning it wins the
    // battle instead of leading to a round reward.
    if (wave + 1 == _use.Level.LevelConfig.WavesCount) {
        // Given before the state changes, so that whatever reacts to the new state finds the
        // reward already counted.
        GiveRoundReward(wave);
        state.CurrentBattleState.Set(BattleState::Win);
        state.Win = true;
        _use.Level.EventsManager.BattleEnd.Raise(true);
    } else if (!state.IsIn(BattleState::RoundReward)) {
        // Reached only outside the RoundReward state, so repeating the command while the reward is
        // up does not pay twice.
        GiveRoundReward(wave);
        state.CurrentBattleState.Set(BattleState::RoundReward);
    }
}

void CheatActions::GiveRoundReward(int wave) const {
    const std::vector<WaveConfig>& waves = _use.Level.LevelConfig.Waves;
    // A wave outside the list or without a reward gives nothing. std::ssize is signed, so the
    // comparison with `wave` mixes no signed and unsigned values.
    if (wave < 0 || wave >= std::ssize(waves) || !waves[wave].Reward)
        return;
    LevelState& state = _use.Level.LevelState;
    // Adds to the level's own counters, not to the user's account. Types other than gold and the
    // two kinds of keys are passed over.
    for (const RewardPtr& reward : waves[wave].Reward->rewards) {
        switch (reward->Type()) {
        case RewardType::gold:
            state.SetMoney(state.Money() + reward->Value());
            break;
        case RewardType::Unit_Keys:
            state.UnitKeys += reward->Value();
            break;
        case RewardType::Hero_Keys:
            state.HeroKeys += reward->Value();
            break;
        default:
            break;
        }
    }
}

void CheatActions::SpawnUnit(const std::string& unitId) const {
    if (!RunningBattle())
        return;
    // The zone is picked before the request is raised, so a full field means that no request goes
    // out.
    const std::optional<int> zone = _use.Rules.PlayerField.TryGetEmptyActiveZone();
    if (!zone)
        return;
    _use.Level.EventsManager.DeploymentRequested.Raise(
        DeploymentRequest{.UnitId = unitId, .Level = 1, .MergeLevel = 1, .Zone = zone});
}

void CheatActions::SpawnHero(const std::string& heroId) const {
    if (!RunningBattle())
        return;
    // A hero needs both a recipe and a card in the collection; lacking either, it is logged and
    // nothing is spawned.
    if (!_use.Rules.Receipts.UnitsForHero(heroId) || !_use.Collection.Collection().Find(heroId)) {
        Log::Warning("The hero {} has no recipe or no card, and cannot be summoned", heroId);
        return;
    }
    _use.Rules.Heroes.SpawnHero(heroId);
}

void CheatActions::RequestSave() const {
    _use.Users.RequestSave();
}

} // namespace Ember
