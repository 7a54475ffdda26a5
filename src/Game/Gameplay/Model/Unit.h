#pragma once

#include "Core/Model/Abilities.h"
#include "Core/Model/UnitConfigs.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Math.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <memory>
#include <string>

namespace Ember {

class IUnitStateMachine;
class UnitAttackMachine;

/// Who a new unit is and where it stands.
struct UnitPlacement {
    std::string Id;
    int GroupId = 0;
    UnitTeam Team = UnitTeam::Player;
    Vec3 Position{0.0f};
};

/// One fighter, for one wave. The level keeps it, dead or alive, until the next deployment; whoever may need it for
/// longer keeps a UnitPtr and looks at IsDisposed.
class Unit : public std::enable_shared_from_this<Unit> {
public:
    /// Starts at full health, facing the other side's field.
    Unit(UnitPlacement placement, UnitType type, const IUnit& definition, IUnitStats stats,
         UnitMergeConfig mergeConfig);
    ~Unit();

    Vec3 Forward() const { return Rotation * Vec3(0.0f, 0.0f, 1.0f); }
    bool HasLivingTarget() const { return Target != nullptr && !Target->Died; }
    /// For the service of the ability's kind.
    template <class Kind>
    const Kind& AbilityAs() const {
        return dynamic_cast<const Kind&>(*Ability);
    }

    void SetDefaultMachine(std::shared_ptr<UnitAttackMachine> machine);
    /// Lets an ability drive the unit. The regular attack stands still until ReturnDefaultMachine.
    void SetStateMachine(std::shared_ptr<IUnitStateMachine> machine);
    void ReturnDefaultMachine();
    /// Moves the regular attack on. Does nothing while an ability drives the unit.
    void ChangeAttackState(AttackState state);
    AttackState CurrentAttackState() const;

    /// Ends whatever the unit was doing and raises Killed.
    void Kill();
    void Dispose();

    // What every frame reads comes first.
    Vec3 Position;
    float Radius;
    UnitTeam Team;
    bool Died = false;
    bool TargetReached = false;
    bool CanAttack = true;
    bool CanMove = true;
    bool CanFindTarget = false;
    bool IsAttacking = true;
    bool IsDisposed = false;
    Unit* Target = nullptr;          // of the same wave, so it lives as long as this unit is not disposed
    float TargetDistance = 0.0f;     // on the ground, beyond reach; 0 or less is within reach
    float TargetLockTime = 0.0f;     // engine time
    float TargetLockDuration = 1.0f; // engine time
    float LastShootTime = 0.0f;      // engine time
    int AgentId = 0;
    Quat Rotation;
    std::unique_ptr<IAbility> Ability; // the unit's own copy, if it has one
    IUnitStats Stats;

    std::string Id; // repeats from group to group
    int GroupId;
    UnitType Type;
    Ember::UpgradeType UpgradeType;
    Ember::AttackType AttackType;
    Ember::ProjectileType ProjectileType;
    VFXType AttackVfx;
    UnitMergeConfig MergeConfig;

    Event<Unit&, Unit&> TargetChanged; // this unit and its new target
    Event<Unit&> Damaged;
    Event<> Killed;

private:
    void DisposeMachines();

    std::shared_ptr<UnitAttackMachine> _defaultMachine;
    std::shared_ptr<IUnitStateMachine> _abilityMachine;
};

} // namespace Ember
