#pragma once

#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Gameplay/Services/BaseService.h"
#include "Game/View/DeploymentGroupView.h"

#include <map>

namespace Ember {

/// Makes and destroys the views of groups as the groups come and go.
class DeploymentGroupViewService : public BaseService {
public:
    DeploymentGroupViewService(LevelData& level, Camera& camera, const SystemModel& model)
        : _level(level), _camera(camera), _model(model) {}

    void Init(NodeTemplate groupView, Node& parent);
    /// The views go with the scene.
    void Dispose() override;

    /// For both, a group without a view is an error.
    DeploymentGroupView& GetGroupView(int groupId) const;
    void DestroyGroupView(const DeploymentGroup& group);

    const std::map<int, Handle<DeploymentGroupView>>& Views() const { return _views; }

private:
    void OnGroupCreated(const GroupPtr& group);

    LevelData& _level;
    Camera& _camera;
    const SystemModel& _model;
    NodeTemplate _groupView;
    Handle<Node> _parent;
    std::map<int, Handle<DeploymentGroupView>> _views;
};

} // namespace Ember
