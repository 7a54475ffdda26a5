#pragma once

#include "Core/User/UserCurrencyData.h"
#include "Engine/Base/Task.h"

#include <functional>

namespace Ember {

class BaseCoreSceneBehaviour;
class Battle;
class CollectionController;
class IClipboard;
class ISceneFlowManager;
class ISoftUpdateController;
class IViewManager;
class LevelData;
class Scheduler;
class UserController;
class VersionOrigin;
struct SystemModel;
class UserData;

/// What the developer tools do to the game, shared by the console's menu and the older cheat window. A cheat meant for
/// the battle does nothing unless a battle is open and has not ended.
class CheatActions {
public:
    struct Services {
        UserController& Users;
        const SystemModel& Configs;
        IViewManager& Views;
        ISceneFlowManager& SceneFlow;
        Scheduler& Scheduler;
        IClipboard& Clipboard;
        const VersionOrigin& Version;
        const ISoftUpdateController& SoftUpdate;
        LevelData& Level;
        Battle& Rules;
        CollectionController& Collection;
        std::function<void()> Quit;
    };

    explicit CheatActions(const Services& use) : _use(use) {}

    UserData& User() const;
    /// The player state holds a level, as it does from the first battle on.
    bool IsOnLevel() const;
    /// Null outside a battle, and once the open battle has ended.
    BaseCoreSceneBehaviour* RunningBattle() const;
    bool IsOnHome() const;
    LevelData& Level() const { return _use.Level; }

    /// Deletes everything stored, saves a fresh player with a new id and quits. It finishes whatever becomes of the
    /// screen that started it.
    void DropState() const;
    void CopyUserId() const;
    /// Negative or non-finite speeds are refused, and so is a battle speed of 0, which is the pause.
    void SetGameSpeed(float speed) const;
    void SetFightSpeed(float multiplier) const;
    /// On the home screen adds the amount to the balance; in a battle, gold goes to the battle's money.
    void AddCurrency(CurrencyType type, std::int64_t amount) const;
    void SetBattleMoney(int money) const;
    void AddExp(int amount) const;
    /// Pauses the battle and opens its result window a second later, as if the player had left it.
    void ShowResult(bool win) const;
    void WinWave() const;
    void SpawnUnit(const std::string& unitId) const;
    void SpawnHero(const std::string& heroId) const;
    void RequestSave() const;
    /// A second from now, whatever becomes of the caller.
    void QuitSoon() const;

private:
    static Task<> DropStateFlow(Services use);
    static Task<> QuitFlow(Services use);
    void GiveRoundReward(int wave) const;

    Services _use;
};

} // namespace Ember
