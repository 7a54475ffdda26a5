/*
 * Lays out one team's grid of cells and keeps the state of its zones. CreateField sorts cells into
 * active zones, whose id is their index in the list, and inactive positions; the other methods
 * look zones up by that id. The views learn of changes through Changed.
 */
#include "Game/Gameplay/Deployment/DeploymentField.h"

#include "Game/Gameplay/Level/EventsManager.h"

#include <stdexcept>
#include <string>

namespace Ember {

DeploymentHUD::DeploymentHUD(EventsManager& events, UnitTeam team) : _team(team) {
    _subscriptions += events.BattleStarted.Subscribe([this] { Hide(); });
    _subscriptions += events.OnDeploymentGroupDragged.Subscribe([this](const GroupPtr&, bool started) {
        if (started)
            return;
        // Only the end of a drag is handled here; DeploymentService lights the zones when it
        // starts.
        for (const DeploymentZone& zone : _activeZones)
            SetHighlightActive(zone.Id, false);
    });
    Show();
}

void DeploymentHUD::Show() {
    // A visible field is left alone, which keeps its taken zones.
    if (_isActive)
        return;
    _isActive = true;
    CreateField({}, {});
}

void DeploymentHUD::Hide() {
    _isActive = false;
    Changed.Raise();
}

void DeploymentHUD::CreateField(FieldSize active, FieldSize total) {
    _activeZones.clear();
    _inactiveCells.clear();
    // The enemy's field is the player's, turned about the middle of the battlefield.
    const float scale = _team == UnitTeam::Player ? ZoneSize : -ZoneSize;
    // Doubled column numbers keep the middle test in integers. With 5 columns and 3 active, 2 are
    // spare and columns 1 to 3 pass; with 4 active, columns 1 to 4 pass.
    const int spareColumns = total.Columns - active.Columns;
    for (int row = 0; row < total.Rows; ++row) {
        for (int column = 0; column < total.Columns; ++column) {
            // Five player columns span x from -7 to 7, and row 0 lies at z -3.5.
            const Vec3 position(scale * 0.5f * static_cast<float>(2 * column - (total.Columns - 1)), 0.0f,
                                -scale * static_cast<float>(row + 1));
            if (row < active.Rows && 2 * column >= spareColumns && 2 * column < 2 * total.Columns - spareColumns) {
                _activeZones.push_back({.Id = static_cast<int>(_activeZones.size()),
                                        .SpawnPosition = position,
                                        .IsEnemyZone = _team == UnitTeam::Enemy});
            } else {
                _inactiveCells.push_back(position);
            }
        }
    }
    Changed.Raise();
}

DeploymentZone& DeploymentHUD::GetZoneById(int id) {
    // A negative id turns into a huge unsigned number, so one comparison catches both ends.
    if (static_cast<std::size_t>(id) >= _activeZones.size())
        throw std::out_of_range("The field has no zone " + std::to_string(id));
    return _activeZones[static_cast<std::size_t>(id)];
}

std::optional<int> DeploymentHUD::TryGetEmptyActiveZone(UnitType type) const {
    for (const DeploymentZone& zone : _activeZones) {
        if (!zone.IsTaken && zone.Type == type)
            return zone.Id;
    }
    return std::nullopt;
}

void DeploymentHUD::SetHighlightActive(int zoneId, bool isOn) {
    if (std::exchange(GetZoneById(zoneId).IsHighlighted, isOn) != isOn)
        Changed.Raise();
}

} // namespace Ember
