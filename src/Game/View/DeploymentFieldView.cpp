/*
 * Mirrors a field's zones into views, once in Bind and again on each change the field reports.
 * Views are added as zones appear and switched off, not destroyed, when there are fewer zones.
 */
#include "Game/View/DeploymentFieldView.h"

#include "Game/Gameplay/Deployment/DeploymentField.h"

namespace Ember {

void DeploymentFieldView::Bind(const DeploymentHUD& field) {
    Keep(field.Changed.Subscribe([this, &field] { Refresh(field); }));
    Refresh(field);
}

void DeploymentFieldView::Refresh(const DeploymentHUD& field) {
    const std::vector<DeploymentZone>& zones = field.Zones();
    while (_zones.size() < zones.size())
        _zones.emplace_back(_zoneTemplate.Instantiate(GetNode()).Get<DeploymentZoneView>());

    for (std::size_t id = 0; id < _zones.size(); ++id) {
        DeploymentZoneView& view = *_zones[id];
        view.GetNode().SetActive(field.IsActive() && id < zones.size());
        // With five views and three zones, ids 3 and 4 are hidden and stop here, since zones[3]
        // would be out of range.
        if (id >= zones.size())
            continue;
        view.Id = zones[id].Id;
        view.IsEnemyZone = zones[id].IsEnemyZone;
        view.GetNode().SetPosition(zones[id].SpawnPosition);
        view.SetHighlightActive(zones[id].IsHighlighted);
    }
}

} // namespace Ember
