/*
 * Keeps a view for each deployment group, keyed by group id, in step with the created and removed
 * events. A removed group's view is released from input, hidden, destroyed and then forgotten, in
 * that order.
 */
#include "Game/View/DeploymentGroupViewService.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"

namespace Ember {

void DeploymentGroupViewService::Init(NodeTemplate groupView, Node& parent) {
    _groupView = std::move(groupView);
    _parent = parent;
    EventsManager& events = _level.EventsManager;
    _subscriptions += events.DeploymentGroupCreated.Subscribe([this](GroupPtr group) { OnGroupCreated(group); });
    _subscriptions += events.DeploymentGroupRemoved.Subscribe([this](GroupPtr group) { DestroyGroupView(*group); });
}

void DeploymentGroupViewService::Dispose() {
    BaseService::Dispose();
    _views.clear();
    _groupView = {};
}

DeploymentGroupView& DeploymentGroupViewService::GetGroupView(int groupId) const {
    return *ValueAt(_views, groupId, "the group views");
}

void DeploymentGroupViewService::DestroyGroupView(const DeploymentGroup& group) {
    DeploymentGroupView& view = GetGroupView(group.Id);
    // Done while the view is still active and in the map, because ending a drag or selection
    // raises events whose handlers may look the view up.
    view.LetGo();
    // Out of the way of rays at once: a merged group's view may already stand on the same spot.
    view.GetNode().SetActive(false);
    view.GetNode().Destroy();
    _views.erase(group.Id);
}

void DeploymentGroupViewService::OnGroupCreated(const GroupPtr& group) {
    auto& view = _groupView.Instantiate(*_parent).Get<DeploymentGroupView>();
    view.Init(_level, _camera, _model, group);
    _views.insert_or_assign(group->Id, view);
}

} // namespace Ember
