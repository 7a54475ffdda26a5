#pragma once

#include "Core/Model/UnitKinds.h"
#include "Core/View/BaseViewerController.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/Gameplay/Services/BaseService.h"

#include <span>

namespace Ember {

class CoreBaseEvent;
class ExpController;
class LevelData;
class PoolManager;
class SystemsManager;
enum class CoreState;
struct SystemModel;

/// The argument of the result window.
struct BattleResult {
    bool Win = false;
    bool Leave = false; // the player quit
};

/// The scripted events of a scene, by name.
using EventsDictionary = OrderedMap<std::string, Handle<CoreBaseEvent>>;

/// The open battle, as the HUD and the developer tools reach it through the scene flow.
class BaseCoreSceneBehaviour : public BaseViewerController {
public:
    using BaseViewerController::BaseViewerController;

    virtual LevelData& GetLevelData() const = 0;
    virtual const SystemModel& GetSystemModel() const = 0;
    virtual SystemsManager& GetSystemsManager() const = 0;
    /// Null until the set-up has made the pools.
    virtual PoolManager* GetPoolManager() const = 0;
    /// Only a scene that is played for experience has one.
    virtual ExpController* GetExpController() const { return nullptr; }

    /// Null when the battle has no such service.
    template <std::derived_from<BaseService> T>
    T* GetService() const {
        for (BaseService* service : Services()) {
            if (auto* found = dynamic_cast<T*>(service))
                return found;
        }
        return nullptr;
    }

    virtual bool IsPause() const = 0;
    virtual void SetPause(bool isPause) = 0;
    virtual void ChangeState(CoreState state) = 0;
    /// Opens the result window. A battle has one result: a second request is refused, with false.
    virtual bool ShowResult(bool win, bool leave) = 0;

    /// Loads an effect and makes its pool. A failure is logged, and the effect is then never shown.
    virtual Task<> LoadVfx(VFXType type) = 0;
    /// Those that have not been asked for before, side by side.
    virtual Task<> LoadVfxs(std::vector<VFXType> types) = 0;

    /// The battle speed that resuming restores.
    float CachedTimeMultiplier = 0.0f;
    EventsDictionary SceneEvents;

protected:
    virtual std::span<BaseService* const> Services() const = 0;
};

} // namespace Ember
