#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Math.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Systems/SystemsManager.h"

namespace Ember {

class CoreCharacterMarksPanel;
class DeploymentGroupViewService;
class DeploymentMergeService;
class GroupInfoView;
class IViewManager;
class VirtualCameraManager;
struct SystemModel;

/// Keeps a mark on each of the player's groups and the sell button on the selected one, during deployment.
///
/// The round's banner replaces the panel, so nothing here relies on the one it saw last: a mark that is missing is
/// made in the next late step.
class CharactersMarkSystem : public ISystem {
public:
    struct Dependencies {
        LevelData& Level;
        const SystemModel& Model;
        IViewManager& Views;
        const VirtualCameraManager& Cameras;
        const DeploymentGroupViewService& GroupViews;
        const DeploymentMergeService& Merges;
    };

    explicit CharactersMarkSystem(const Dependencies& use) : _use(use) {}

    void Start() override;
    void OnLateUpdate() override;
    void Dispose() override;

private:
    struct Mark {
        GroupPtr Group;
        Handle<GroupInfoView> View;
    };

    CoreCharacterMarksPanel* Panel() const;
    void OnStateChanged(BattleState phase);
    void OnGroupTapped(const GroupPtr& group, bool isSelected);
    void OnSellButtonClicked();
    void RemoveMarks(const std::function<bool(const Mark&)>& matches);
    bool IsHighlighted(const DeploymentGroup& group) const;
    Vec2 MarkPosition(const CoreCharacterMarksPanel& panel, const DeploymentGroup& group) const;
    /// How far apart the squares beside the group's and before it stand in the panel.
    Vec2 Spacing(const CoreCharacterMarksPanel& panel, const DeploymentGroup& group) const;

    Dependencies _use;
    std::vector<Mark> _marks;
    GroupPtr _tappedGroup;
    GroupPtr _draggedGroup;
    Subscriptions _subscriptions;
};

} // namespace Ember
