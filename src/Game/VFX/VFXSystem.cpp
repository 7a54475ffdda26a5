/*
 * Turns requests for effects into pooled copies in the scene. VFXService answers deployment events
 * by adding requests to the level's VFXManager, and VFXSystem hears them there, places a copy and
 * keeps it in its live list. OnUpdate closes a copy when its time is up or its key is asked for,
 * and the copy returns to its pool once it calls back. Leaving the battle phase returns them all
 * at once, without a closing sequence.
 */
#include "Game/VFX/VFXSystem.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Scene/BattleStage.h"
#include "Game/VFX/PoolManager.h"

#include <cmath>

namespace Ember {
namespace {

constexpr float DeploymentEffectSeconds = 2.0f;

} // namespace

void VFXSystem::Start() {
    _subscriptions += _level.VFXManager.VFX.Subscribe([this](const VfxData& request) { AddVfx(request); });
    _subscriptions += _level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) {
        if (phase != BattleState::Battle)
            HideAll();
    });
}

void VFXSystem::OnUpdate() {
    // The keys are taken and the list emptied, so a key that matches no live effect is forgotten
    // after this update.
    const std::vector<VfxHideData> keys = std::exchange(_level.VFXManager.VFXToHide, {});
    // Closing waits until the loop is done, because an effect that calls back at once is erased
    // from the live list, which must not happen during the iteration.
    std::vector<Handle<BaseVfx>> due;
    for (LiveEffect& live : _live) {
        // With steps of 0.5, an effect of 2 seconds counts down for four updates and closes in the
        // fifth. One closed early by its key may still count down, and IsClosing keeps it from
        // being closed twice.
        if (live.TimeLeft > 0.0f && std::ranges::find(keys, live.Key) == keys.end())
            live.TimeLeft -= _level.TimeConfig.GetTimeDelta();
        else if (!std::exchange(live.IsClosing, true))
            due.push_back(live.Effect);
    }
    for (const Handle<BaseVfx>& effect : due)
        Close(*effect);
}

void VFXSystem::Dispose() {
    _subscriptions.Clear();
    _live.clear();
}

// A missing effect must not disturb the blow that asked for it.
void VFXSystem::AddVfx(const VfxData& request) {
    if (request.Type == VFXType::None)
        return;
    try {
        CreateVfx(request);
    } catch (const std::exception& failure) {
        _logger.LogWarn("Cannot show the effect {}: {}", request.Type, failure.what());
    }
}

void VFXSystem::CreateVfx(const VfxData& request) {
    // The view is looked up before an effect is taken, so a failure here costs the pool nothing.
    Node* target = request.Unit ? &_stage.UnitViews.GetView(*request.Unit).GetNode() : nullptr;
    BaseVfx& effect = _stage.Pools->GetVfx(request.Type);
    Node& node = effect.GetNode();
    node.SetPosition(request.Position);
    if (target)
        effect.Init(*target);
    // Only the heading counts: (1, 0, 0) turns the effect 90 degrees about the up axis, and y is
    // ignored. A zero direction keeps the rotation of the copy's last use.
    if (request.Direction != Vec3(0.0f))
        node.SetRotation(glm::angleAxis(std::atan2(request.Direction.x, request.Direction.z), WorldUp));
    if (request.Scale > 0.0f)
        node.SetLocalScale(node.LocalScale() * request.Scale);
    // Activation comes last because it starts the effect, which must already be placed, turned and
    // scaled.
    node.SetActive(true);
    _live.push_back({effect, {request.Id, request.Type, request.Position}, request.HideDuration});
}

void VFXSystem::Close(BaseVfx& effect) {
    try {
        effect.Hide([this, &effect] { HideVfx(effect); });
    } catch (const std::exception& failure) {
        _logger.LogError("cant hide vfx: {}", failure.what());
        _logger.LogError("{}", effect.GetNode().Name());
    }
}

void VFXSystem::HideVfx(BaseVfx& effect) {
    // A callback that comes after HideAll finds no entry, so the copy is not put into its pool a
    // second time.
    if (std::erase_if(_live, [&](const LiveEffect& live) { return live.Effect == &effect; }) > 0)
        _stage.Pools->ReturnVfx(effect);
}

void VFXSystem::HideAll() {
    _level.VFXManager.VFXToHide.clear();
    for (const LiveEffect& live : std::exchange(_live, {}))
        _stage.Pools->ReturnVfx(*live.Effect);
}

void VFXService::Init() {
    EventsManager& events = _level.EventsManager;
    _subscriptions += events.GroupMerged.Subscribe([this](GroupPtr group) { Celebrate(*group); });
    _subscriptions += events.FullGroupCreated.Subscribe([this](GroupPtr group) { Celebrate(*group); });
    _subscriptions += events.GroupSold.Subscribe([this](GroupPtr group) {
        Play({.Type = VFXType::Slam, .Position = group->CenterPosition, .HideDuration = DeploymentEffectSeconds});
    });
}

void VFXService::Play(const VfxData& request) {
    _level.VFXManager.AddVFX(request);
}

void VFXService::Celebrate(const DeploymentGroup& group) {
    // No unit is named in the request, so the effect stays where the unit stands now and does not
    // follow it.
    for (const UnitPtr& unit : group.Units)
        Play({.Type = VFXType::MergeBuff, .Position = unit->Position, .HideDuration = DeploymentEffectSeconds});
}

} // namespace Ember
