#pragma once

#include <boost/describe/enum.hpp>

// The enumerations that describe a unit. Their numbers are in saves and their names in configuration files.
namespace Ember {

/// Starts at 1: a reward without a rarity has the unnamed value 0.
enum class Rarity { Common = 1, Uncommon, Rare, Epic, Legend, Myth };
BOOST_DESCRIBE_ENUM(Rarity, Common, Uncommon, Rare, Epic, Legend, Myth)

enum class UnitType { Unit, Hero };
BOOST_DESCRIBE_ENUM(UnitType, Unit, Hero)

enum class AttackType { Melee, Range };
BOOST_DESCRIBE_ENUM(AttackType, Melee, Range)

/// The class of a unit: which in-battle upgrade track strengthens it.
enum class UpgradeType { Melee, Ranged, Magic };
BOOST_DESCRIBE_ENUM(UpgradeType, Melee, Ranged, Magic)

/// How the units of a group stand on their zone.
enum class CellPosition {
    CenterSingle,
    HorizontalLine,
    VerticalLine,
    Cross,
    TwoHorizontalLines,
    TwoVerticalLines,
    HForm,
    Full
};
BOOST_DESCRIBE_ENUM(CellPosition, CenterSingle, HorizontalLine, VerticalLine, Cross, TwoHorizontalLines,
                    TwoVerticalLines, HForm, Full)

enum class ProjectileType {
    Default = 1,
    Bullet = 2,
    Fireball = 16,
    Stone = 20,
    Mage,
    Slime,
    FireGolem,
    Arrow,
    SlimeRed,
    OrcWarlock,
    Shuriken,
    Rage,
    IceIce,
    Cannonball,
    MagicBall,
    StormMagicBall,
    ClericBall,
    SquirrelArrow,
};
BOOST_DESCRIBE_ENUM(ProjectileType, Default, Bullet, Fireball, Stone, Mage, Slime, FireGolem, Arrow, SlimeRed,
                    OrcWarlock, Shuriken, Rage, IceIce, Cannonball, MagicBall, StormMagicBall, ClericBall,
                    SquirrelArrow)

/// An effect's template is named "FX_" and the member's name.
enum class VFXType {
    None,
    MagicBallExplosion,
    CannonBallExplosion,
    SuicideExplosion,
    MergeBuff,
    ClericExplosion,
    HealOnce,
    SquirrelExplosion,
    SwordWhirlwind,
    BladeSweep,
    Storm,
    SquirrelLaser,
    Slam,
};
BOOST_DESCRIBE_ENUM(VFXType, None, MagicBallExplosion, CannonBallExplosion, SuicideExplosion, MergeBuff,
                    ClericExplosion, HealOnce, SquirrelExplosion, SwordWhirlwind, BladeSweep, Storm, SquirrelLaser,
                    Slam)

} // namespace Ember
