#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

// Records of the save's family that no part of the game makes: a siege placed by the older run mode, and the
// social network's answer about an install, which the game never asks for.
namespace Ember {

struct DeployedSiegeData {
    std::string UnitId;
    int ZoneId = 0;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(DeployedSiegeData, (), (UnitId, ZoneId, Level))

struct FacebookAttribution {
    std::int64_t ad_id = 0;
    std::int64_t adgroup_id = 0;
    std::int64_t campaign_id = 0;
    std::int64_t campaign_group_id = 0;
    std::int64_t account_id = 0;
    std::string ad_objective_name;
    std::string adgroup_name;
    std::string campaign_name;
    std::string campaign_group_name;
    std::string publisher_platform;
    std::string platform_position;
    bool is_instagram = false;
};
BOOST_DESCRIBE_STRUCT(FacebookAttribution, (),
                      (ad_id, adgroup_id, campaign_id, campaign_group_id, account_id, ad_objective_name, adgroup_name,
                       campaign_name, campaign_group_name, publisher_platform, platform_position, is_instagram))

} // namespace Ember
