#pragma once

#include "Engine/Scene/TemplateRegistry.h"

namespace Ember {

class DeploymentHUD;

/// The layer of what a dragged finger is tested against: the zones and the ground around them.
inline constexpr int DeploymentLayer = 3;

/// Shows one zone, and tells a ray that hits its node which zone that is.
class DeploymentZoneView : public Component {
public:
    DeploymentZoneView(Node& node, Node& highlight) : Component(node), _highlight(highlight) {}

    int Id = 0;
    bool IsEnemyZone = false;

    void SetHighlightActive(bool isActive) { _highlight.SetActive(isActive); }

private:
    Node& _highlight;
};

/// Keeps a zone's view on every zone of a field, for as long as the field is shown.
class DeploymentFieldView : public Component {
public:
    DeploymentFieldView(Node& node, NodeTemplate zone) : Component(node), _zoneTemplate(std::move(zone)) {}

    void Bind(const DeploymentHUD& field);

private:
    void Refresh(const DeploymentHUD& field);

    NodeTemplate _zoneTemplate;
    std::vector<Handle<DeploymentZoneView>> _zones; // by id
};

} // namespace Ember
