#pragma once

#include "Core/Model/UnitKinds.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Math.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <optional>
#include <vector>

namespace Ember {

struct EventsManager;

/// A place for one group.
struct DeploymentZone {
    int Id = 0;
    Vec3 SpawnPosition{0.0f};
    UnitType Type = UnitType::Unit;
    bool IsEnemyZone = false;
    bool IsTaken = false;
    bool IsHighlighted = false;
};

/// Columns and rows of a field.
struct FieldSize {
    int Columns = 5;
    int Rows = 4;
};

/// One team's field. Zones are numbered row by row from the front, left to right as the team sees them. They are built
/// anew at each deployment, so keep their ids. The scene draws what it finds here.
class DeploymentHUD {
public:
    static constexpr float ZoneSize = 3.5f;

    DeploymentHUD(EventsManager& events, UnitTeam team);

    /// A field that was hidden comes back with every zone free.
    void Show();
    /// The field hides itself when a wave starts.
    void Hide();
    bool IsActive() const { return _isActive; }

    /// The active cells are the front rows of the middle columns.
    void CreateField(FieldSize active, FieldSize total);

    const std::vector<DeploymentZone>& Zones() const { return _activeZones; }
    const std::vector<Vec3>& InactiveCells() const { return _inactiveCells; }
    /// An id that the field does not have is an error.
    DeploymentZone& GetZoneById(int id);
    /// The free zone with the lowest id.
    std::optional<int> TryGetEmptyActiveZone(UnitType type = UnitType::Unit) const;
    void SetHighlightActive(int zoneId, bool isOn);

    /// It was shown, hidden or rebuilt, or a highlight changed.
    Event<> Changed;

private:
    UnitTeam _team;
    bool _isActive = false;
    std::vector<DeploymentZone> _activeZones;
    std::vector<Vec3> _inactiveCells;
    Subscriptions _subscriptions;
};

} // namespace Ember
