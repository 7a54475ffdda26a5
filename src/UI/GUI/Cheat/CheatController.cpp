/*
 * Builds the developer options shown in the debug console and runs the auto-play toggle. A press
 * of the cheat button goes to PrepareCheats, which withdraws the previous option container, takes
 * a snapshot of the player state and gives the console a newly filled one. The options are
 * callbacks that run later, while the console is open, and they read and write the game mostly
 * through CheatActions. The level flag, the experience amount and the level number are fixed when
 * the menu is built, so a callback that depends on a battle asks for it again. With cheats
 * disabled the constructor subscribes to nothing and leaves the container null.
 */
#include "UI/GUI/Cheat/CheatController.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Model/SystemModel.h"
#include "Core/Model/Unused/RunModeModels.h"
#include "Core/User/UserData.h"
#include "Core/Utils/VersionOrigin.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Debug/DebugConsole.h"
#include "Engine/Scene/Node.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "UI/GUI/Cheat/CheatActions.h"
#include "UI/GUI/Cheat/DebugOptionExtensions.h"

#include <limits>

namespace Ember {
namespace {

using namespace DebugOptionExtensions;

// About 3.4e38, far beyond the range of int, so as a maximum it puts no limit on the int options
// below.
constexpr double LargestFloat = std::numeric_limits<float>::max();
constexpr float AutoPlaySpeed = 10.0f;

// Saturates instead of wrapping: a balance of 3,000,000,000 is shown as 2,147,483,647, where a
// bare cast would give -1,294,967,296.
int AsInt(std::int64_t balance) {
    return static_cast<int>(
        std::clamp<std::int64_t>(balance, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

CheatController::CheatController(Node& node, const Parts& parts, const Services& use)
    : Component(node), _parts(parts), _use(use) {
    if (!use.Version.IsCheatsEnabled()) {
        parts.CheatButton.GetNode().SetActive(false);
        return;
    }
    _cheatOptions = std::make_shared<DebugOptionContainer>();
    parts.OldCheatPanel.SetActive(false);
    // The menu is built before the console opens, so the tab starts with options that fit the
    // current screen.
    Keep(parts.CheatButton.Clicked.Subscribe([this] {
        PrepareCheats();
        _use.Console.Show(DebugTab::Options);
    }));
    Keep(use.SceneFlow.OnAfterShow.Subscribe([this](Scene scene) { OnSceneShown(scene); }));
}

void CheatController::PrepareCheats() {
    _parts.OldCheatPanel.SetActive(false);
    // The console identifies the container by the object itself, so it must be withdrawn before
    // the pointer is replaced. The pointer is null when cheats are disabled, and AddSkill or
    // RemoveSkill can still lead here.
    if (_cheatOptions)
        _use.Console.RemoveOptionContainer(*_cheatOptions);
    _cheatOptions = std::make_shared<DebugOptionContainer>();

    _state = &_use.Actions.User();
    _isOnLevel = _use.Actions.IsOnLevel();
    _exp = 100;
    // The field holds the level to play next, one above the count of won levels. With 4 won it
    // shows 5, and "Set Level" turns that 5 back into 4.
    _level = _state->MaxCompletedLevel + 1;

    DebugOptionContainer& options = *_cheatOptions;
    AddSystemOptions(options);
    AddResourceOptions(options);
    AddProgressOptions(options);
    AddSpawnOptions(options);
    AddMethodOption(
        options, "Old Cheats",
        [this] {
            _parts.OldCheatPanel.SetActive(true);
            CloseDebugWindow();
        },
        Categories::_01_System);
    _use.Console.AddOptionContainer(_cheatOptions);
}

void CheatController::AddSystemOptions(DebugOptionContainer& options) {
    // The lambdas capture this local reference, which stays valid after the method returns because
    // it is bound to the CheatActions object and not to a local. That object must therefore
    // outlive the menu.
    CheatActions& actions = _use.Actions;
    AddMethodOption(options, "Drop state", [&actions] { actions.DropState(); }, Categories::_01_System);
    AddMethodOption(
        options, "Copy UserID",
        [this] {
            _use.Actions.CopyUserId();
            CloseDebugWindow();
        },
        Categories::_01_System);
    AddValueOption<float>(
        options, "Game Speed", [this] { return _use.Scheduler.TimeScale(); },
        [&actions](float speed) { actions.SetGameSpeed(speed); }, Categories::_01_System);
    if (_isOnLevel) {
        AddValueOption<float>(
            options, "Fight Speed", [&actions] { return actions.Level().TimeConfig.TimeMultiplier(); },
            [&actions](float speed) { actions.SetFightSpeed(speed); }, Categories::_01_System);
    }
    AddMethodOption(options, "Toggle AutoPlay", [this] { ToggleAutoPlay(true); }, Categories::_01_System);
}

// On the home screen a written value is added whole to the balance; in a battle only the gold changes.
void CheatController::AddResourceOptions(DebugOptionContainer& options) {
    CheatActions& actions = _use.Actions;
    // Captures of this helper are by value, since it is a local that is gone by the time the
    // options run.
    const auto balance = [&actions](CurrencyType type) {
        return AsInt(actions.User().UserCurrencyData.GetValue(type));
    };
    // The number shown is the battle's money while a battle runs and the stored balance otherwise.
    // On the home screen writing 600 over a balance of 500 leaves 1100, because the entry is an
    // addition and not a new total.
    AddValueOption<int>(
        options, "Gold Amount",
        [&actions, balance] {
            return actions.RunningBattle() ? actions.Level().LevelState.Money() : balance(CurrencyType::Soft);
        },
        [&actions](int value) {
            if (actions.IsOnHome())
                actions.AddCurrency(CurrencyType::Soft, value);
            else
                actions.SetBattleMoney(value);
            actions.RequestSave();
        },
        Categories::_02_Resources, 0, {.Min = 0, .Max = LargestFloat, .Increment = 100});
    for (const auto& [name, type] : {std::pair("Unit Keys Amount", CurrencyType::Unit_Keys),
                                     std::pair("Hero Keys Amount", CurrencyType::Hero_Keys)}) {
        AddValueOption<int>(
            options, name, [balance, type] { return balance(type); },
            [&actions, type](int value) {
                // Away from the home screen the entry is dropped, though a save is still
                // requested.
                if (actions.IsOnHome())
                    actions.AddCurrency(type, value);
                actions.RequestSave();
            },
            Categories::_02_Resources, 0, {.Min = 0, .Max = LargestFloat, .Increment = 1});
    }
    if (_isOnLevel) {
        AddValueOption<int>(
            options, "Gacha Coin Amount", [&actions] { return actions.Level().BattleGachaState.Currency.Get(); },
            [&actions](int value) {
                // The option was added when the menu was built, and the battle may have ended
                // since, so it is checked again at the moment of writing.
                if (actions.RunningBattle())
                    actions.Level().BattleGachaState.Currency.Set(value);
            },
            Categories::_02_Resources, 0, {.Min = 0, .Max = LargestFloat, .Increment = 100});
    }
}

void CheatController::AddProgressOptions(DebugOptionContainer& options) {
    // Editing the number changes nothing in the game: it waits in the field until "Add Exp" is
    // pressed, and a rebuilt menu sets it back to 100.
    AddValueOption<int>(options, "Exp", [this] { return _exp; }, [this](int exp) { _exp = exp; }, Categories::_03_Hero);
    AddMethodOption(
        options, "Add Exp",
        [this] {
            _use.Actions.AddExp(_exp);
            _use.Actions.RequestSave();
            CloseDebugWindow();
        },
        Categories::_03_Hero);
    AddValueOption<int>(
        options, "Level", [this] { return _level; }, [this](int level) { _level = level; }, Categories::_04_Gameplay);
    AddMethodOption(
        options, "Set Level",
        [this] {
            // A negative count of won levels would name no level file.
            _use.Actions.User().MaxCompletedLevel = std::max(_level - 1, 0);
            _use.Actions.RequestSave();
            CloseDebugWindow();
        },
        Categories::_04_Gameplay);
    for (const auto& [name, win] : {std::pair("Win", true), std::pair("Lose", false)}) {
        AddMethodOption(
            options, name,
            [this, win] {
                CloseDebugWindow();
                _use.Actions.ShowResult(win);
            },
            Categories::_04_Gameplay);
        // Added inside the first pass so that the options are registered in the order Win, Win
        // Wave, Lose.
        if (win) {
            AddMethodOption(
                options, "Win Wave",
                [this] {
                    CloseDebugWindow();
                    _use.Actions.WinWave();
                },
                Categories::_04_Gameplay);
        }
    }
}

void CheatController::AddSpawnOptions(DebugOptionContainer& options) {
    if (!_isOnLevel)
        return;
    CheatActions& actions = _use.Actions;
    // Each callback copies its id, so it does not depend on the loop variable. Neither kind of
    // spawn callback closes the console, so several units can be spawned in a row.
    for (const auto& [id, unit] : _use.Configs.UnitsConfigs.Configs)
        AddMethodOption(options, id, [&actions, id] { actions.SpawnUnit(id); }, Categories::_05_Units);
    for (const auto& [id, hero] : _use.Configs.HeroesConfigs.Configs)
        AddMethodOption(options, id, [&actions, id] { actions.SpawnHero(id); }, Categories::_06_Heroes);
}

void CheatController::CloseDebugWindow() {
    _use.Console.Hide();
}

// Overwrites the speeds instead of remembering them: a game speed of 3 becomes 10 when auto-play
// goes on and 1 when it goes off.
void CheatController::ToggleAutoPlay(bool closeConsole) {
    IsAutoPlay = !IsAutoPlay;
    const float speed = IsAutoPlay ? AutoPlaySpeed : 1.0f;
    _use.Scheduler.SetTimeScale(speed);
    // Asked afresh, since _isOnLevel is as old as the last menu and this also runs on scene
    // changes.
    if (_use.Actions.IsOnLevel())
        _use.Actions.Level().TimeConfig.SetTimeMultiplier(speed);
    if (closeConsole)
        CloseDebugWindow();
}

void CheatController::AddGold(int amount) {
    _use.Actions.AddCurrency(CurrencyType::Soft, amount);
    _use.Actions.RequestSave();
    CloseDebugWindow();
}

void CheatController::AddCard(const std::string& cardId) {
    [[maybe_unused]] const CardModel card{.Id = cardId};
    CloseDebugWindow();
}

void CheatController::AddSkill(const CardModel& /*card*/) {
    PrepareCheats();
}

void CheatController::RemoveSkill(const CardModel& card) {
    _use.Actions.Level().CardsManager.CardsNeedRemove.Add(&card);
    PrepareCheats();
}

void CheatController::SetDebugText(const std::string& text) {
    if (_parts.DebugText)
        _parts.DebugText->SetText(text);
}

// Coming back to the Meta scene ends auto-play and restores normal speed, leaving the console as
// it is. The flag must be tested first, because a toggle while auto-play is off would switch it
// on.
void CheatController::OnSceneShown(Scene scene) {
    if (scene == Scene::Meta && IsAutoPlay)
        ToggleAutoPlay(false);
}

// The level-up window of the older run mode lists its cards as "CardView" buttons.
void CheatController::TickAutoplay() {
    if (!IsAutoPlay)
        return;
    BaseUIController* window = _use.Views.Get(Window::LevelUpWindow);
    if (!window)
        return;
    for (Button* button : window->GetNode().FindAllInChildren<Button>()) {
        if (button->GetNode().Name() == "CardView" && button->CanInteract()) {
            // Raising the event directly stands for a press, which is why CanInteract is tested by
            // hand. It presses at most one card per update and leaves the loop at once, as the
            // handler may change the buttons being walked.
            button->Clicked.Raise();
            return;
        }
    }
}

} // namespace Ember
