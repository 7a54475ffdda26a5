/*
 * Turns finger input on a player's group into drag, drop, tap and sell events, and moves the view
 * along meanwhile. A press on the group claims one finger; its updates move the node over the
 * ground, and its release puts the node back on the group's own position before the drop is
 * reported. Selection runs beside this through taps. Both end in LetGo, which also cuts the finger
 * input.
 */
#include "Game/View/DeploymentGroupView.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/View/DeploymentFieldView.h"

namespace Ember {
namespace {

/// A circle of arm's length would hide under the group.
float RangeCircleDiameter(float attackRange) {
    // Used as the scale of a ring that is 1 across, so it is a diameter: range 4 gives 8, while
    // range 1 gives 3 instead of 2.
    return attackRange <= 1.0f ? 3.0f : 2.0f * attackRange;
}

} // namespace

void DeploymentGroupView::Init(LevelData& level, Camera& camera, const SystemModel& model, GroupPtr group) {
    _level = &level;
    _camera = camera;
    _group = std::move(group);
    MoveGroupToZone();

    const bool isPlayers = _group->Team == UnitTeam::Player;
    _parts.DeploymentHud.SetActive(isPlayers);
    _parts.SellLayout.SetActive(false);
    _parts.Highlight.SetActive(false);
    _parts.AttackRange.SetActive(false);
    if (isPlayers) {
        ShowPlayerHud(model);
        ListenToFingers();
    }
    Keep(level.EventsManager.BattleStarted.Subscribe([this] {
        LetGo();
        _parts.DeploymentHud.SetActive(false);
        _parts.Highlight.SetActive(false);
    }));
}

void DeploymentGroupView::MoveGroupToZone() {
    GetNode().SetPosition(_group->CenterPosition);
}

void DeploymentGroupView::SetHighlightActive(bool isActive) {
    _parts.Highlight.SetActive(isActive);
}

// Input goes first, so no finger can start a new drag while the old one is ended. A second call
// raises nothing: no finger is active and the selection is already off.
void DeploymentGroupView::LetGo() {
    _fingerEvents.Clear();
    if (_activeFinger)
        EndDrag(std::nullopt);
    SetSelected(false);
}

void DeploymentGroupView::OnLateUpdate(float) {
    if (_camera)
        _parts.Hud.SetRotation(_camera->GetNode().Rotation());
}

void DeploymentGroupView::ShowPlayerHud(const SystemModel& model) {
    const bool isHero = _group->Type == UnitType::Hero;
    // Just the chosen branch is evaluated, so a hero's id need not be in UnitsConfigs.
    _parts.LevelIcon.Picture =
        isHero ? _parts.HeroSprite
               : _parts.SpritesForLevels(_group->MergeLevel, model.UnitsConfigs.Configs.At(_group->UnitId).Rarity);
    _parts.LevelText.SetText(DigitExtensions::FormatNumber(_group->MergeLevel));
    _parts.LevelText.GetNode().SetActive(!isHero);
    _parts.SellPrice.SetText(DigitExtensions::FormatNumber(_group->SellPrice));
    Keep(_parts.SellButton.Clicked.Subscribe(
        [this] { _level->EventsManager.OnDeploymentGroupSellClicked.Raise(_group); }));
    _parts.AttackRange.SetLocalScale(RangeCircleDiameter(_group->Stats.AttackRange));
}

// Each player group's view hears every finger, which is why the handlers test the finger's id or
// what it points at.
void DeploymentGroupView::ListenToFingers() {
    const Input& input = GetWorld().System<Input>();
    _fingerEvents += input.FingerDown.Subscribe([this](const Finger& finger) { OnFingerDown(finger); });
    _fingerEvents += input.FingerUpdate.Subscribe([this](const Finger& finger) { OnFingerUpdate(finger); });
    _fingerEvents += input.FingerUp.Subscribe([this](const Finger& finger) { OnFingerUp(finger); });
    _fingerEvents += input.FingerTap.Subscribe([this](const Finger& finger) { OnFingerTap(finger); });
}

void DeploymentGroupView::OnFingerDown(const Finger& finger) {
    if (_activeFinger || !IsFingerOnGroup(finger))
        return;
    _activeFinger = finger.Id;
    _level->EventsManager.OnDeploymentGroupDragged.Raise(_group, true);
}

void DeploymentGroupView::OnFingerUpdate(const Finger& finger) {
    if (_activeFinger != finger.Id)
        return;
    // Once past 10 pixels it stays a drag, even if the finger returns to where it started.
    _isDragging = _isDragging || glm::distance(finger.Position, finger.StartPosition) > DragThreshold;
    if (!_isDragging)
        return;
    if (const std::optional<RayHit> ground = HitUnder(finger, MaskOf(DeploymentLayer)))
        GetNode().SetPosition(ground->Point);
}

void DeploymentGroupView::OnFingerUp(const Finger& finger) {
    if (_activeFinger != finger.Id)
        return;
    const std::optional<RayHit> hit = HitUnder(finger, MaskOf(DeploymentLayer));
    const auto* zone = hit ? hit->Collider->GetNode().Find<DeploymentZoneView>() : nullptr;
    // A miss, bare ground or an enemy zone gives no id, so the group stays where EndDrag puts it
    // back.
    EndDrag(zone && !zone->IsEnemyZone ? std::optional(zone->Id) : std::nullopt);
}

void DeploymentGroupView::OnFingerTap(const Finger& finger) {
    // A tap while selected clears the selection, also one on the group itself; while unselected,
    // the tap has to hit the group.
    if (!_isDragging)
        SetSelected(!_isSelected && IsFingerOnGroup(finger));
}

void DeploymentGroupView::EndDrag(std::optional<int> zoneId) {
    // State is cleared before the events go out, so a handler that calls LetGo does not end the
    // same drag twice.
    _activeFinger.reset();
    _isDragging = false;
    MoveGroupToZone(); // the rules carry it on if they take the move
    if (zoneId)
        _level->EventsManager.DeploymentGroupMoved.Raise(_group, *zoneId);
    _level->EventsManager.OnDeploymentGroupDragged.Raise(_group, false);
}

void DeploymentGroupView::SetSelected(bool isSelected) {
    if (std::exchange(_isSelected, isSelected) == isSelected)
        return;
    _level->EventsManager.OnDeploymentGroupTapped.Raise(_group, isSelected);
    _parts.AttackRange.SetActive(isSelected);
}

bool DeploymentGroupView::IsFingerOnGroup(const Finger& finger) const {
    if (finger.StartedOverUi)
        return false;
    const std::optional<RayHit> hit = HitUnder(finger, AllLayers);
    return hit && hit->Collider == &_parts.Collider;
}

std::optional<RayHit> DeploymentGroupView::HitUnder(const Finger& finger, LayerMask mask) const {
    return Raycast(GetWorld(), _camera->ScreenPointToRay(finger.Position), mask);
}

} // namespace Ember
