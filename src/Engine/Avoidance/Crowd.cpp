/*
 * Moves a crowd in steps: find each walker's nearest neighbours through a grid, cut the velocities
 * that would not avoid them from a region, and take what is nearest to the preferred velocity.
 * Walkers lie in parallel arrays indexed by slot, without gaps, while callers hold ids that
 * `_slotById` maps to slots. Slots are worked through in rising order, which lets a later walker
 * reuse the encounters that an earlier one stored.
 */
#include "Engine/Avoidance/Crowd.h"

#include <stdexcept>
#include <string>

namespace Ember {
namespace {

// The few nearest of the neighbours offered, nearest first.
class Shortlist {
public:
    struct Entry {
        float SquaredDistance;
        std::uint32_t Slot;
    };

    explicit Shortlist(int limit)
        : _limit(std::min(static_cast<std::size_t>(std::max(limit, 0)), VelocityRegion::Capacity)) {}

    void Offer(Entry entry) {
        // Insertion from the far end. With a limit of 2 and squared distances 1 and 4 held, an
        // offer of 3 pushes the 4 into the spare place, while an offer of 9 lands there itself. On
        // a tie the one offered first stays ahead.
        std::size_t place = _count;
        for (; place > 0 && _entries[place - 1].SquaredDistance > entry.SquaredDistance; --place)
            _entries[place] = _entries[place - 1];
        _entries[place] = entry;
        _count = std::min(_count + 1, _limit);
    }

    std::span<const Entry> Entries() const { return {_entries.data(), _count}; }

private:
    std::array<Entry, VelocityRegion::Capacity + 1> _entries; // the spare takes whoever drops off the end
    std::size_t _limit;
    std::size_t _count = 0;
};

} // namespace

int Crowd::Add(Vec2 position, const Walker& walker) {
    // A new id is made only when none is free, so `_slotById` grows no longer than the largest
    // number of walkers held at once since the last `Clear`.
    if (_freeIds.empty()) {
        _freeIds.push_back(static_cast<int>(_slotById.size()));
        _slotById.push_back(-1);
    }
    const int id = _freeIds.back();
    _freeIds.pop_back();
    // The slot that the pushes below are about to fill.
    _slotById[static_cast<std::size_t>(id)] = static_cast<int>(_ids.size());
    _positions.push_back(position);
    _walkers.push_back(walker);
    _ids.push_back(id);
    return id;
}

void Crowd::Remove(int id) {
    const std::size_t slot = SlotOf(id);
    // The last walker moves into the gap, so its slot changes but its id does not.
    _positions[slot] = _positions.back();
    _walkers[slot] = _walkers.back();
    _ids[slot] = _ids.back();
    _slotById[static_cast<std::size_t>(_ids[slot])] = static_cast<int>(slot);
    // Has to follow the line above: when the removed walker is itself the last, that line has just
    // written its slot back under this id.
    _slotById[static_cast<std::size_t>(id)] = -1;
    _positions.pop_back();
    _walkers.pop_back();
    _ids.pop_back();
    _freeIds.push_back(id);
}

void Crowd::Clear() {
    _positions.clear();
    _walkers.clear();
    _ids.clear();
    // Ids start from 0 again, so one from before the clearing may come to name a new walker.
    _slotById.clear();
    _freeIds.clear();
}

void Crowd::Step(float timeStep) {
    if (timeStep <= 0.0f)
        return;

    float sight = 0.0f;
    for (const Walker& walker : _walkers)
        sight = std::max(sight, walker.Sight);
    // Built for the longest sight in the crowd, because each walker searches the same grid with
    // its own.
    _grid.Rebuild(_positions, sight);

    _chosen.resize(Size());
    _metSlots.resize(Size() * VelocityRegion::Capacity);
    _metAvoidances.resize(Size() * VelocityRegion::Capacity);
    _metCounts.resize(Size());
    // The order matters: `Recall` reads the entries of lower slots, which must already belong to
    // this step.
    for (std::uint32_t slot = 0; slot < Size(); ++slot)
        _chosen[slot] = ChooseVelocity(slot, timeStep);
    // A separate loop, as moving a walker earlier would show those after it a changed position and
    // velocity.
    for (std::size_t slot = 0; slot < Size(); ++slot) {
        _walkers[slot].Velocity = _chosen[slot];
        _positions[slot] += _chosen[slot] * timeStep;
    }
}

std::size_t Crowd::SlotOf(int id) const {
    // A negative id turns into a huge index and fails the range check.
    const auto index = static_cast<std::size_t>(id);
    if (index >= _slotById.size() || _slotById[index] < 0)
        throw std::out_of_range("No walker with id " + std::to_string(id));
    return static_cast<std::size_t>(_slotById[index]);
}

Vec2 Crowd::ChooseVelocity(std::uint32_t slot, float timeStep) {
    const Walker& self = _walkers[slot];
    Shortlist neighbours(self.MaxNeighbours);
    _grid.ForEachWithin(_positions[slot], self.Sight, [&](std::uint32_t other, float squaredDistance) {
        // The grid holds this walker as well, and it must not avoid itself.
        if (other != slot)
            neighbours.Offer({squaredDistance, other});
    });

    VelocityRegion region(self.MaxSpeed);
    const std::size_t metFirst = slot * VelocityRegion::Capacity;
    std::uint8_t& metCount = _metCounts[slot];
    metCount = 0;
    for (const auto& neighbour : neighbours.Entries()) {
        const Walker& other = _walkers[neighbour.Slot];
        // Both look as far ahead, so the other worked out the same encounter.
        const Avoidance* known =
            neighbour.Slot < slot && other.Horizon == self.Horizon ? Recall(neighbour.Slot, slot) : nullptr;
        // Nothing is recalled if the other had no room for us on its shortlist or could not see
        // this far; the encounter is then worked out here.
        if (known) {
            region.Cut(known->Reversed().ShareFor(self.Velocity));
            continue;
        }

        // The tiebreak has opposite signs for the two: of slots 3 and 7, the first gets -1 and the
        // second 1. Two walkers on one spot with equal velocities are so sent apart, not the same
        // way.
        const Encounter encounter{.Offset = _positions[neighbour.Slot] - _positions[slot],
                                  .OwnVelocity = self.Velocity,
                                  .OtherVelocity = other.Velocity,
                                  .Reach = self.Radius + other.Radius,
                                  .Tiebreak = Vec2(slot < neighbour.Slot ? -1.0f : 1.0f, 0.0f)};
        const Avoidance avoidance = AvoidanceOf(encounter, self.Horizon, timeStep);
        // Lower slots have already chosen and won't ask. The shortlist's limit keeps the count
        // within this slot's share of the arrays.
        if (neighbour.Slot > slot) {
            _metSlots[metFirst + metCount] = neighbour.Slot;
            _metAvoidances[metFirst + metCount] = avoidance;
            ++metCount;
        }
        region.Cut(avoidance.ShareFor(self.Velocity));
    }
    return region.NearestTo(self.PreferredVelocity);
}

const Avoidance* Crowd::Recall(std::uint32_t slot, std::uint32_t other) const {
    const std::size_t first = slot * VelocityRegion::Capacity;
    // Only the counted entries are looked at, as those behind them may be left from an earlier
    // step. The pointer holds until the arrays are next resized.
    for (std::size_t i = first; i < first + _metCounts[slot]; ++i) {
        if (_metSlots[i] == other)
            return &_metAvoidances[i];
    }
    return nullptr;
}

} // namespace Ember
