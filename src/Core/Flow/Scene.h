#pragma once

#include <boost/describe/enum.hpp>

namespace Ember {

/// The game's screens: `Meta` is the home screen and `Core` the battle. A member's name is its template's name.
enum class Scene { NONE = 0, Meta = 1, Core = 2, BattleSimulation = 3 };
BOOST_DESCRIBE_ENUM(Scene, NONE, Meta, Core, BattleSimulation)

} // namespace Ember
