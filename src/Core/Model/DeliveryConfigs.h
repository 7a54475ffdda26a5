#pragma once

#include "Core/Resource/ResourceGroup.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

// Which content a player is given: A/B variants and remote packs.
namespace Ember {

struct ABTestGroupModel {
    int slot = 0;                      // the byte of the user id that decides the branch
    std::vector<std::string> configs;  // the files that the test changes
    std::vector<std::string> branches; // a file name postfix for each branch but the control
};
BOOST_DESCRIBE_STRUCT(ABTestGroupModel, (), (slot, configs, branches))

struct ABTestModel {
    std::vector<ABTestGroupModel> activeTests;
};
BOOST_DESCRIBE_STRUCT(ABTestModel, (), (activeTests))

struct ExpansionModel {
    ResourceGroup ExpansionId{};
    bool AutoLoadToMemory = false;
    int LevelTrigger = 2;
    int RemoveAfter = -1;
};
BOOST_DESCRIBE_STRUCT(ExpansionModel, (), (ExpansionId, AutoLoadToMemory, LevelTrigger, RemoveAfter))

struct ExpansionsModel {
    std::vector<ExpansionModel> Expansions;
};
BOOST_DESCRIBE_STRUCT(ExpansionsModel, (), (Expansions))

} // namespace Ember
