#pragma once

#include <boost/describe/enum.hpp>

namespace Ember {

/// A set of assets that is loaded and released as a whole. The member name is the group's label in the catalog.
enum class ResourceGroup {
    none = 0,
    core = 1,
    gui = 2,
    configs = 3,
    core_icons = 4,
    cheat = 5,
    vfx = 6,
    gui_loader = 7,
    fonts = 8,
    levels = 9,
    locations_images = 10,
    locations_backgrounds = 11,
    default_sound = 12,
    heroes_icons = 13,
    fields = 14,
    core_entities = 15,
    portraits = 16,
    abilities = 17,
    location1 = 1001,
    location2 = 1002,
    location3 = 1003,
    location4 = 1004,
    location5 = 1005,
};
BOOST_DESCRIBE_ENUM(ResourceGroup, none, core, gui, configs, core_icons, cheat, vfx, gui_loader, fonts, levels,
                    locations_images, locations_backgrounds, default_sound, heroes_icons, fields, core_entities,
                    portraits, abilities, location1, location2, location3, location4, location5)

/// Who holds a group.
enum class ResourceSource { Constant = 0, MetaScene = 1, TDScene = 2, Levels = 3, Location = 4 };
BOOST_DESCRIBE_ENUM(ResourceSource, Constant, MetaScene, TDScene, Levels, Location)

} // namespace Ember
