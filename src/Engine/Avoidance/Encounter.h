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

/// The least change of the closing velocity that keeps two discs clear: Correction along Normal, which has length 1.
/// The other disc sees the same change with the normal reversed, exactly, so one of the two can work it out for both.
struct Avoidance {
    Vec2 Normal;
    float Correction;

    Avoidance Reversed() const { return {-Normal, Correction}; }
    /// The velocities with which one whose velocity it is does its half.
    HalfPlane ShareFor(Vec2 ownVelocity) const { return {Normal, glm::dot(Normal, ownVelocity) + 0.5f * Correction}; }
};

/// What keeps the two clear of each other for `horizon` seconds. Discs that overlap already are asked to part within
/// one step.
Avoidance AvoidanceOf(const Encounter& encounter, float horizon, float timeStep);

/// The velocities with which we do our half of staying clear of the other.
inline HalfPlane ShareOfAvoidance(const Encounter& encounter, float horizon, float timeStep) {
    return AvoidanceOf(encounter, horizon, timeStep).ShareFor(encounter.OwnVelocity);
}

} // namespace Ember
