#pragma once

#include "Engine/Avoidance/Encounter.h"
#include "Engine/Avoidance/PointGrid.h"
#include "Engine/Avoidance/VelocityRegion.h"

#include <cstdint>
#include <vector>

namespace Ember {

/// A disc that walks on the plane. Lengths are world units, times seconds.
struct Walker {
    float Radius = 0.5f;
    float MaxSpeed = 1.0f;
    float Sight = 1.0f;     // others whose centre is farther away are ignored
    int MaxNeighbours = 10; // the nearest ones count; at most VelocityRegion::Capacity
    float Horizon = 1.0f;   // how long ahead it stays clear of them
    Vec2 Velocity{0.0f};
    Vec2 PreferredVelocity{0.0f};
};

/// Walkers that keep out of each other's way by optimal reciprocal collision avoidance: each takes the velocity
/// nearest to the one it prefers among those with which it does its half of avoiding every neighbour.
/// The same calls give the same positions, and a step allocates only when the crowd is larger than ever before.
class Crowd {
public:
    /// The id is valid until the walker is removed, and may be given out again after that. An id that is not in use
    /// is an error everywhere.
    int Add(Vec2 position, const Walker& walker);
    void Remove(int id);
    void Clear();
    std::size_t Size() const { return _ids.size(); }

    Vec2 Position(int id) const { return _positions[SlotOf(id)]; }
    void SetPosition(int id, Vec2 position) { _positions[SlotOf(id)] = position; }
    void SetPreferredVelocity(int id, Vec2 velocity) { _walkers[SlotOf(id)].PreferredVelocity = velocity; }

    /// Chooses every walker's velocity from the same snapshot, then moves them all. No time, no step.
    void Step(float timeStep);

private:
    std::size_t SlotOf(int id) const;
    Vec2 ChooseVelocity(std::uint32_t slot, float timeStep);
    const Avoidance* Recall(std::uint32_t slot, std::uint32_t other) const;

    // One slot per walker, without gaps.
    std::vector<Vec2> _positions;
    std::vector<Walker> _walkers;
    std::vector<int> _ids;
    std::vector<Vec2> _chosen;

    // The encounters that each walker worked out in this step with neighbours of later slots, Capacity a slot. A
    // neighbour that sees the same encounter takes the avoidance reversed rather than work it out again.
    std::vector<std::uint32_t> _metSlots;
    std::vector<Avoidance> _metAvoidances;
    std::vector<std::uint8_t> _metCounts;

    std::vector<int> _slotById; // -1 for an id that is free
    std::vector<int> _freeIds;
    PointGrid _grid;
};

} // namespace Ember
