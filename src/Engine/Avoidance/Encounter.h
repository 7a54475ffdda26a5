#pragma once

#include "Engine/Avoidance/VelocityRegion.h"

namespace Ember {

/// Two discs that may meet, as one of them sees it.
struct Encounter {
    Vec2 Offset; // from us to the other
    Vec2 OwnVelocity;
    Vec2 OtherVelocity;
    float Reach;   // the two radii together
    Vec2 Tiebreak; // where we step if nothing else tells us apart; the other's is the opposite
};

/// The velocities with which we do our half of staying clear of the other for `horizon` seconds. Discs that overlap
/// already are asked to part within one step.
HalfPlane ShareOfAvoidance(const Encounter& encounter, float horizon, float timeStep);

} // namespace Ember
