/*
 * Runs one battle scene from loading to tear-down. Showing it wires up the rules, views and
 * services, loads the location and effects, and only then starts deployment; from there the frame
 * updates drive the rules unless the battle is paused. The end of the battle or the player's
 * leaving leads to a single result window. Hiding the scene disposes the services and releases the
 * collected asset handles, and the rules object itself stays for the next battle.
 */
#include "Game/Scene/CoreSceneBehaviour.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Model/SystemModel.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/Statistic/ActionEvent.h"
#include "Core/User/UserData.h"
#include "Core/View/IViewManager.h"
#include "Engine/Platform/Facilities.h"
#include "Engine/Render/Camera.h"
#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Meta/LocationController.h"
#include "Game/Scene/BattleStage.h"
#include "Game/VFX/VFXSystem.h"
#include "Game/View/DeploymentFieldView.h"
#include "Game/View/EnemyDrop.h"

namespace Ember {
namespace {

constexpr double SecondsBeforeResult = 0.1;
constexpr float SecondsBeforeLeaving = 1.0f; // after the tap on Quit

} // namespace

CoreSceneBehaviour::CoreSceneBehaviour(Node& node, Parts parts, Dependencies use)
    : BaseCoreSceneBehaviour(node), _parts(std::move(parts)), _use(std::move(use)) {}

Task<> CoreSceneBehaviour::Show() {
    _use.ScreenSleep.KeepAwake(true);
    _use.MainCamera.IsOrthographic = false;
    // Comes before the loading, because the loaded effects are put into the pools made here.
    SetUpBattle();

    co_await LoadResources();
    co_await _use.SceneFlow.EndLoadAsync(Scene::Core);

    _use.Sound.PlayGameMusicAndAmbient();
    _use.Rules.BeginDeployment();
    // Set only after deployment has begun; until then the frame updates leave the rules alone,
    // however long the loading takes.
    _isStart = true;
    // The try count is raised first, so the first try is sent as 1 if the count stood at 0.
    SendStart("level", ++_use.User.LevelTryCount, "");
}

Task<> CoreSceneBehaviour::Hide() {
    _use.ScreenSleep.KeepAwake(false);
    // Now, and not with the node at the end of the step: the next scene is set up before that.
    TearDownBattle();
    GetNode().Destroy();
    _use.MainCamera.SetDraws(Layers::Default, true);
    co_return;
}

LevelData& CoreSceneBehaviour::GetLevelData() const {
    return _use.Rules.Level;
}

SystemsManager& CoreSceneBehaviour::GetSystemsManager() const {
    return _use.Rules.Systems;
}

void CoreSceneBehaviour::SetPause(bool isPause) {
    // Once there is a result the battle cannot be resumed, whoever asks for it; pausing is still
    // possible.
    if (!isPause && _hasResult)
        return;
    _isPause = isPause;
    TimeConfig& clock = GetLevelData().TimeConfig;
    if (!isPause) {
        clock.SetTimeMultiplier(CachedTimeMultiplier);
        _use.Rules.Systems.UnPause();
        return;
    }
    // A second pause finds the clock at 0 and must not store that. At speed 2, pausing twice keeps
    // 2, and resuming restores it.
    if (clock.TimeMultiplier() != 0.0f)
        CachedTimeMultiplier = clock.TimeMultiplier();
    clock.SetTimeMultiplier(0.0f);
    _use.Rules.Systems.Pause();
}

void CoreSceneBehaviour::ChangeState(CoreState state) {
    GetLevelData().CoreState.Set(state);
}

bool CoreSceneBehaviour::ShowResult(bool win, bool leave) {
    // The flag is set by the first request, so whichever of the battle's end and the player's
    // leaving comes first decides the result.
    if (std::exchange(_hasResult, true))
        return false;
    // A battle that ends keeps its HUD under the window; one that is left lets it go, a second after the tap.
    _use.Views.Show(Window::CoreCompletedWindow, {.Argument = BattleResult{win, leave},
                                                  .BlockSwitchPanel = !leave,
                                                  .DelaySec = leave ? SecondsBeforeLeaving : 0.0f});
    return true;
}

void CoreSceneBehaviour::CustomTutorialAction(std::string_view action) {
    if (action == "Pause" || action == "Resume")
        SetPause(action == "Pause");
}

// Both names run the same search, so as long as the groups stay unchanged they give the two ends
// of one pair. With groups 3, 5 and 7, where only 7 and 3 can merge, "mergeFrom" gives the zone of
// 7 and "mergeTo" that of 3. No position is given for other names or when nothing can merge.
std::optional<TutorialPos> CoreSceneBehaviour::GetTutorialPos(std::string_view name) {
    const bool from = name == "mergeFrom";
    if (!from && name != "mergeTo")
        return std::nullopt;
    Battle& rules = _use.Rules;
    std::vector<std::pair<const DeploymentZone*, GroupPtr>> groups;
    for (const DeploymentZone& zone : rules.PlayerField.Zones()) {
        if (GroupPtr group = rules.Deployment.TryGetGroupOnZone(zone.Id))
            groups.emplace_back(&zone, std::move(group));
    }
    // The newest first: the drag takes the group that was just recruited onto one that stood there before.
    std::ranges::sort(groups, std::greater{}, [](const auto& entry) { return entry.second->Id; });
    for (const auto& [zone, group] : groups) {
        for (const auto& [otherZone, other] : groups) {
            if (other != group && rules.Merges.GroupsCanMerge(*group, *other))
                return TutorialPos{(from ? zone : otherZone)->SpawnPosition, 1.0f};
        }
    }
    return std::nullopt;
}

Task<> CoreSceneBehaviour::LoadVfx(VFXType type) {
    if (type == VFXType::None)
        co_return;
    Log::Info("Load vfx: {}", type);
    // Marked before the wait, so that LoadVfxs skips a type still on its way. A failed type stays
    // marked and is not tried again by LoadVfxs.
    _startLoadingVfxs.insert(type);
    try {
        const AssetHandle handle = co_await _use.Resources.LoadPrefabWithHandle(fmt::format("FX_{}", type));
        // Kept before the pool is made, so that the asset is released at tear-down even if making
        // the pool throws.
        _resourceHandlers.push_back(handle);
        _pools->CreateVfxPool(type, *handle.Result<NodeTemplate>());
        Log::Info("Loaded vfx: {}", type);
    } catch (const std::exception&) {
        Log::Error("Cant load: {}", type);
    }
}

Task<> CoreSceneBehaviour::LoadVfxs(std::vector<VFXType> types) {
    std::vector<Task<>> loads;
    for (const VFXType type : types) {
        if (!_startLoadingVfxs.contains(type))
            loads.push_back(LoadVfx(type));
    }
    return WhenAll(std::move(loads));
}

Task<> CoreSceneBehaviour::LoadEnemy(std::string templateName) {
    try {
        AssetHandle handle = co_await _use.Resources.LoadPrefabWithHandle(templateName);
        _resourceHandlers.push_back(std::move(handle));
    } catch (const std::exception&) {
        Log::Error("Cant load: {}", templateName);
    }
}

Task<> CoreSceneBehaviour::LoadEnemies() {
    [[maybe_unused]] const LocationModel* location = _use.Locations.CurrentLocationModel();
    co_await WhenAll(std::vector<Task<>>{});
}

void CoreSceneBehaviour::CheckMechanics(const LocationModel& location) {
    for (const MechanicUnlockModel& unlock : _use.Model.CoreModel.MechanicsUnlock) {
        // The unlocking location itself counts: a mechanic with index 3 is active from location 3
        // onwards.
        if (unlock.LocationIndex <= location.Index)
            GetLevelData().LevelState.ActiveMechanics.insert(unlock.Type);
    }
}

void CoreSceneBehaviour::OnUpdate(float) {
    if (_isStart && !_isPause)
        _use.Rules.Update();
}

void CoreSceneBehaviour::OnLateUpdate(float) {
    if (_isStart && !_isPause)
        _use.Rules.LateUpdate();
}

// The order is that in which everyone hears the battle's events. Above all the views hear of a new deployment before
// the next wave is spawned, and so clear away the old units and not the new.
void CoreSceneBehaviour::SetUpBattle() {
    // Checked before anything is registered, so a failure here leaves no half-built battle to tear
    // down.
    if (!_use.User.LevelData)
        throw std::logic_error("No level has been loaded for the battle");
    Battle& rules = _use.Rules;
    BattleStage& stage = _use.Stage;
    // This order is also the one in which GetService searches and the tear-down disposes: the
    // views and scene services first, then those of the rules.
    _services = {&stage.UnitViews, &stage.GroupViews, &_use.Drops, &_use.Deaths, &_use.Cameras, &_use.Effects};
    std::ranges::copy(rules.Services(), std::back_inserter(_services));

    rules.Prepare(_use.User.LevelData->LevelConfig);
    _parts.PlayerField.Bind(rules.PlayerField);
    _parts.EnemyField.Bind(rules.EnemyField);
    EventsManager& events = rules.Level.EventsManager;
    // The result waits in a task of its own, so the other listeners of this event are not held up.
    _battleEvents += events.BattleEnd.Subscribe([this](bool win) { Tasks().Run(ShowResultSoon(win)); });

    stage.UnitViews.Init(_parts.Characters);
    stage.GroupViews.Init(_parts.GroupView, GetNode());
    // The stage and this scene share one set of pools: the stage lends projectiles from it, and
    // LoadVfx adds effects to it.
    stage.Pools = _pools = GetNode().AddChild("Pools").Add<PoolManager>(_parts.Projectiles);
    rules.SpawnEnemies();

    _use.Deaths.Init();
    _use.Drops.Init(_parts.DropsCanvas, _parts.Drop);
    _use.Cameras.Init();
    _use.Effects.Init();
    _battleEvents += events.BattleStarted.Subscribe([this] {
        const LevelState& state = GetLevelData().LevelState;
        // Waves are counted from 0 in the state and from 1 in the statistics, so wave 0 is sent as
        // 1.
        SendStart("wave", state.Wave.Get() + 1, state.UnitsStataString);
    });
}

Task<> CoreSceneBehaviour::LoadResources() {
    const LocationModel* location = _use.Locations.CurrentLocationModel();
    if (!location)
        ThrowMissingKey(_use.Locations.CurrentLocationIndex(), "the locations");
    // The group has to be loaded before the location prefab is created from it. The effects come
    // last, and the scene counts as loaded only after them.
    co_await _use.Resources.LoadGroup(location->ResourceGroup, ResourceSource::Location).LoadingTask;
    _use.Resources.InstantiateGameObject(location->LocationPrefab, location->ResourceGroup, &_parts.LocationAnchor);
    co_await LoadVfxs(_parts.PreloadVfx);
}

Task<> CoreSceneBehaviour::ShowResultSoon(bool win) {
    co_await GetScheduler().Delay(SecondsBeforeResult);
    // If the player has left during the delay, a result is already set and this request is
    // refused.
    ShowResult(win, false);
}

// Shared by the level and wave records; the number is the try count for the one and the wave for
// the other. The level sent is the one after the last completed: 4 completed gives 5.
void CoreSceneBehaviour::SendStart(std::string category, int number, std::string deployment) const {
    _use.SendStatistics({.name1 = std::move(category),
                         .name2 = "start",
                         .uuid1 = GetLevelData().LevelState.Guid,
                         .int1 = _use.User.MaxCompletedLevel + 1,
                         .int2 = number,
                         .int3 = _use.Rules.Power.EnemyPowerRoundedUp(),
                         .str1 = std::move(deployment)});
}

// Whatever fails here, the rest is still ended: the same services fight the next battle.
void CoreSceneBehaviour::TearDownBattle() {
    // The service list doubles as the sign of an open battle. It is emptied below, so a second
    // call does nothing.
    if (_services.empty())
        return;
    // Comes first, because the node lives on until the end of the step and its updates must no
    // longer reach the rules.
    _isStart = false;
    _battleEvents.Clear();
    SceneEvents.Clear();
    // Each service is guarded by itself, so one that throws does not keep the following ones from
    // being disposed.
    for (BaseService* service : std::exchange(_services, {}))
        Log::Guard([service] { service->Dispose(); });
    _use.Rules.Dispose();
    // Released last, after the services and rules that may still use the assets have been
    // disposed.
    for (const AssetHandle& handle : std::exchange(_resourceHandlers, {}))
        IResourceManager::ReleaseHandle(handle);
}

} // namespace Ember
