/*
 * Follows the battle's events to keep a list of the player's groups, the tapped group and the
 * dragged one, and turns that state into marks on the panel in each late step of the deployment
 * phase. The events change only the records and the sell button; views are made, placed, scaled
 * and highlighted in OnLateUpdate. Positions come from the group's view in the world, through the
 * camera, into the panel's coordinates.
 */
#include "UI/GUI/Core/CharactersMarkSystem.h"

#include "Core/Cameras/VirtualCameraManager.h"
#include "Core/View/IViewManager.h"
#include "Game/Gameplay/Deployment/DeploymentField.h"
#include "Game/Gameplay/Deployment/Factories.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/View/DeploymentGroupViewService.h"
#include "Game/View/UnitViewService.h"
#include "UI/GUI/Core/CoreCharacterMarksPanel.h"

namespace Ember {
namespace {

// In reference pixels, so that they look the same in a window of any size.
constexpr Vec2 MarkOffset{0.0f, 30.0f};
// Added on top of MarkOffset, so the button stands 30 + 70 = 100 above the group's own point.
constexpr Vec2 SellButtonOffset{0.0f, 70.0f};

} // namespace

void CharactersMarkSystem::Start() {
    _subscriptions +=
        _use.Level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) { OnStateChanged(phase); });
    EventsManager& events = _use.Level.EventsManager;
    // The mark starts without a view, since the panel may not be there yet; OnLateUpdate fills it
    // in.
    _subscriptions += events.DeploymentGroupCreated.Subscribe([this](GroupPtr group) {
        if (group->Team == UnitTeam::Player)
            _marks.push_back({std::move(group), {}});
    });
    // The lambda may hold `group` by reference because RemoveMarks uses it before returning, and
    // `group` is a copy of its own, so erasing the mark does not release it midway.
    _subscriptions += events.DeploymentGroupRemoved.Subscribe(
        [this](GroupPtr group) { RemoveMarks([&](const Mark& mark) { return mark.Group == group; }); });
    _subscriptions += events.OnDeploymentGroupTapped.Subscribe(
        [this](GroupPtr group, bool isSelected) { OnGroupTapped(group, isSelected); });
    _subscriptions += events.OnDeploymentGroupDragged.Subscribe(
        [this](GroupPtr group, bool isDragged) { _draggedGroup = isDragged ? std::move(group) : nullptr; });
}

void CharactersMarkSystem::OnLateUpdate() {
    CoreCharacterMarksPanel* panel = Panel();
    if (!panel || !_use.Level.LevelState.IsIn(BattleState::Deploy))
        return;
    for (auto& [group, view] : _marks) {
        // The handle is also empty after the panel was destroyed together with its marks, so this
        // line rebuilds them under the new panel.
        if (!view)
            view = panel->AddToGroup(*group, DefinitionOf(_use.Model, group->Type, group->UnitId));
        // Repeated in each late step, because both the group and the camera can have moved since
        // the last one.
        view->MoveTo(MarkPosition(*panel, *group));
        view->FitBetween(Spacing(*panel, *group));
        view->SetHighlightActive(IsHighlighted(*group));
    }
    if (_tappedGroup)
        panel->SellButton().Show(MarkPosition(*panel, *_tappedGroup) + SellButtonOffset, _tappedGroup->SellPrice);
}

// Subscriptions go first, so that no event can add a mark or select a group while the rest is
// cleared.
void CharactersMarkSystem::Dispose() {
    _subscriptions.Clear();
    RemoveMarks([](const Mark&) { return true; });
    _tappedGroup = _draggedGroup = nullptr;
}

CoreCharacterMarksPanel* CharactersMarkSystem::Panel() const {
    return _use.Views.Get<CoreCharacterMarksPanel>(UiPanel::CoreCharacterMarksPanel);
}

// The reward phase empties the list itself, so marks return only for groups announced afterwards.
// Leaving deployment for another phase merely hides the panel and keeps the list.
void CharactersMarkSystem::OnStateChanged(BattleState phase) {
    if (phase == BattleState::RoundReward)
        RemoveMarks([](const Mark&) { return true; });
    if (CoreCharacterMarksPanel* panel = Panel())
        panel->SetVisible(phase == BattleState::Deploy);
}

// One tap can select a group and deselect another, in either order.
void CharactersMarkSystem::OnGroupTapped(const GroupPtr& group, bool isSelected) {
    // With A selected, a tap on B may report B selected and then A deselected. The second call
    // finds that A is no longer the tapped group and returns, so B keeps its button. In the other
    // order A is cleared first and B set after it.
    if (!isSelected && group != _tappedGroup)
        return;
    _tappedGroup = isSelected ? group : nullptr;
    CoreCharacterMarksPanel* panel = Panel();
    if (panel && isSelected)
        panel->SellButton().Init([this] { OnSellButtonClicked(); });
    else if (panel)
        panel->SellButton().Hide();
}

void CharactersMarkSystem::OnSellButtonClicked() {
    // The local copy keeps the group alive and known while the event's handlers run, as they may
    // change `_tappedGroup`. If they have already deselected it, the call below returns early.
    if (const GroupPtr group = _tappedGroup) {
        _use.Level.EventsManager.OnDeploymentGroupSellClicked.Raise(group);
        OnGroupTapped(group, false);
    }
}

// Views are destroyed before the entries are erased, since the entries hold the only handles kept
// here. `matches` is asked twice for marks with a view, so it must give the same answer both
// times.
void CharactersMarkSystem::RemoveMarks(const std::function<bool(const Mark&)>& matches) {
    for (const Mark& mark : _marks) {
        if (mark.View && matches(mark))
            mark.View->GetNode().Destroy();
    }
    std::erase_if(_marks, matches);
}

// During a drag, the dragged group and those it can merge with glow; otherwise any group with a
// partner does. The second search also pairs the group with itself, so it relies on GroupsCanMerge
// refusing that pair.
bool CharactersMarkSystem::IsHighlighted(const DeploymentGroup& group) const {
    if (_draggedGroup)
        return group == *_draggedGroup || _use.Merges.GroupsCanMerge(group, *_draggedGroup);
    return std::ranges::any_of(_marks,
                               [&](const Mark& other) { return _use.Merges.GroupsCanMerge(group, *other.Group); });
}

Vec2 CharactersMarkSystem::MarkPosition(const CoreCharacterMarksPanel& panel, const DeploymentGroup& group) const {
    const Vec3 position = _use.GroupViews.GetGroupView(group.Id).GetNode().Position();
    return panel.PositionOf(_use.Cameras.GetScreenPosition(position)) + MarkOffset;
}

// The player's rows are nearer the road as z grows, and there, farther from the camera, they stand closer together.
Vec2 CharactersMarkSystem::Spacing(const CoreCharacterMarksPanel& panel, const DeploymentGroup& group) const {
    const Vec3 position = _use.GroupViews.GetGroupView(group.Id).GetNode().Position();
    const auto seen = [&](Vec3 point) { return panel.PositionOf(_use.Cameras.GetScreenPosition(point)); };
    const Vec2 here = seen(position);
    return {std::abs(seen(position + Vec3(DeploymentHUD::ZoneSize, 0.0f, 0.0f)).x - here.x),
            std::abs(seen(position + Vec3(0.0f, 0.0f, DeploymentHUD::ZoneSize)).y - here.y)};
}

} // namespace Ember
