#pragma once

#include "Core/Tutorial/TutorialHooks.h"
#include "Engine/Assets/AssetHandle.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Game/VFX/PoolManager.h"
#include "Game/View/UnitViewService.h"

#include <set>

namespace Ember {

class Battle;
class BattleStage;
class Camera;
class CameraService;
class DeploymentFieldView;
class DropViewService;
class IResourceManager;
class ISceneFlowManager;
class IScreenSleep;
class ISoundManager;
class IViewManager;
class LocationController;
class UserData;
class VFXService;
struct ActionEvent;
struct LocationModel;

/// One battle from its loading to its tear-down: it joins the scene to the rules, drives their frames, pauses them,
/// and asks for the result window.
class CoreSceneBehaviour : public BaseCoreSceneBehaviour, public ITutorialSceneTarget {
public:
    struct Parts {
        Node& LocationAnchor;
        DeploymentFieldView& PlayerField;
        DeploymentFieldView& EnemyField;
        Node& DropsCanvas;
        NodeTemplate Drop;
        NodeTemplate GroupView;
        UnitTemplates Characters;
        ProjectilesDictionary Projectiles;
        std::vector<VFXType> PreloadVfx;
    };

    struct Dependencies {
        Battle& Rules;
        BattleStage& Stage;
        DieService& Deaths;
        DropViewService& Drops;
        CameraService& Cameras;
        VFXService& Effects;
        const SystemModel& Model;
        UserData& User;
        const LocationController& Locations;
        Camera& MainCamera;
        IResourceManager& Resources;
        ISceneFlowManager& SceneFlow;
        IViewManager& Views;
        ISoundManager& Sound;
        IScreenSleep& ScreenSleep;
        std::function<void(const ActionEvent&)> SendStatistics;
    };

    CoreSceneBehaviour(Node& node, Parts parts, Dependencies use);

    /// Ends when the deployment has begun. After a failure the battle never starts.
    Task<> Show() override;
    Task<> Hide() override;

    LevelData& GetLevelData() const override;
    const SystemModel& GetSystemModel() const override { return _use.Model; }
    SystemsManager& GetSystemsManager() const override;
    PoolManager* GetPoolManager() const override { return _pools.Get(); }

    bool IsStarted() const { return _isStart; }
    bool IsPause() const override { return _isPause; }
    void SetPause(bool isPause) override;
    void ChangeState(CoreState state) override;
    bool ShowResult(bool win, bool leave) override;
    /// "mergeFrom" and "mergeTo": two alike groups on the player's field, the one recruited last and one it can merge
    /// with, for a tutorial that shows the drag between them; none while there are no two. Other highlights in the
    /// battle stand where the file puts them.
    std::optional<TutorialPos> GetTutorialPos(std::string_view name) override;
    /// Understands "Pause" and "Resume".
    void CustomTutorialAction(std::string_view action);

    Task<> LoadVfx(VFXType type) override;
    Task<> LoadVfxs(std::vector<VFXType> types) override;
    /// Keeps a template loaded for the length of the battle.
    Task<> LoadEnemy(std::string templateName);
    /// Reads the location's record; its enemies come with the level's templates, so it loads nothing.
    Task<> LoadEnemies();
    /// A battle in progress is not saved: losing focus, a pause and a quit leave it to be played again.
    void SaveRun() const {}
    /// Switches on the mechanics that are unlocked by that location.
    void CheckMechanics(const LocationModel& location);

private:
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;
    void OnDestroy() override { TearDownBattle(); }
    std::span<BaseService* const> Services() const override { return _services; }

    void SetUpBattle();
    Task<> LoadResources();
    Task<> ShowResultSoon(bool win);
    void SendStart(std::string category, int number, std::string deployment) const;
    void TearDownBattle();

    Parts _parts;
    Dependencies _use;
    Handle<PoolManager> _pools;
    std::vector<BaseService*> _services; // empty unless a battle is set up
    std::vector<AssetHandle> _resourceHandlers;
    std::set<VFXType> _startLoadingVfxs;
    Subscriptions _battleEvents;
    bool _isStart = false;
    bool _isPause = false;
    bool _hasResult = false;
};

} // namespace Ember
