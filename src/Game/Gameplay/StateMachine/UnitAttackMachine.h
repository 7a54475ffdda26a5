#pragma once

#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/StateMachine/StateMachine.h"

namespace Ember {

class AttackService;
class EngineLogger;
class IBattleStage;

/// What a unit acts through, in its regular attack and in its ability.
struct CombatServices {
    LevelData& Level;
    TimerService& Timers;
    AttackService& Attacks;
    IBattleStage& Stage;
    const EngineLogger& Logger;
};

/// How far ahead of a unit the effect of its blow stands, and for how long an effect usually shows.
inline constexpr float EffectAhead = 2.0f;
inline constexpr float EffectDuration = 2.0f;

/// A unit's regular attack: wind up, hit, count down, and again while the target lives. Targeting and navigation
/// bring it as far as the first wind-up.
class UnitAttackMachine : public StateMachine<AttackState> {
public:
    UnitAttackMachine(Unit& unit, const CombatServices& services);

private:
    void Look();
    void Chase();
    void WindUp();
    void Hit();
    void Rest();

    Unit& _unit;
    CombatServices _services;
};

} // namespace Ember
