#pragma once

#include <boost/describe.hpp>

#include <memory>

namespace Ember {

class Unit;
struct DeploymentGroup;
class LevelData;

using UnitPtr = std::shared_ptr<Unit>;
using GroupPtr = std::shared_ptr<DeploymentGroup>;

enum class UnitTeam { Player, Enemy };
BOOST_DESCRIBE_ENUM(UnitTeam, Player, Enemy)

/// The member name is the name of the clip.
enum class UnitAnimationType { Idle, Run, Attack, Die, Skill };
BOOST_DESCRIBE_ENUM(UnitAnimationType, Idle, Run, Attack, Die, Skill)

enum class AttackState { None, SearchTarget, HasTarget, PreAttack, PostAttack, Countdown };

/// The phase of a battle.
enum class BattleState { Deploy = 0, Battle = 1, RoundReward = 3, Win = 4, Loose = 5 };

constexpr UnitTeam Opponent(UnitTeam team) {
    return team == UnitTeam::Player ? UnitTeam::Enemy : UnitTeam::Player;
}

} // namespace Ember
