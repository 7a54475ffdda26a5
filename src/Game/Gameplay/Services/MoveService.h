#pragma once

#include "Engine/Base/Math.h"
#include "Game/Gameplay/Model/BattleTypes.h"

namespace Ember {

class IBattleStage;
class TimeConfig;

/// Turns units about the vertical.
struct RotateService {
    /// By at most half a turn per second.
    static void RotateTo(Unit& unit, Vec3 point, float timeDelta);
    static void InstaRotateTo(Unit& unit, Vec3 point);
};

/// Moves a unit together with its view.
class MoveService {
public:
    MoveService(const TimeConfig& clock, IBattleStage& stage) : _clock(clock), _stage(stage) {}

    /// One frame of walking. True when the target is within reach.
    bool MoveTo(Unit& unit, Vec3 position, const Unit& target);
    /// A jump, after which the unit looks at the point.
    void MoveTo(Unit& unit, Vec3 position, Vec3 lookAt);

private:
    const TimeConfig& _clock;
    IBattleStage& _stage;
};

} // namespace Ember
