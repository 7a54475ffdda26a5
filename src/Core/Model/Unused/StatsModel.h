#pragma once

#include "Core/Model/StatName.h"

#include <boost/describe.hpp>

#include <vector>

namespace Ember {

/// A list of stats that a configuration may carry; the game reads none of it.
struct Stat {
    Ember::StatName StatName{};
};
BOOST_DESCRIBE_STRUCT(Stat, (), (StatName))

struct StatsModel {
    std::vector<Stat> Stats;
};
BOOST_DESCRIBE_STRUCT(StatsModel, (), (Stats))

} // namespace Ember
