#pragma once

#include <string>

namespace Ember {

class Image;
class IResourceManager;
struct SystemModel;

/// The three pictures that make a unit's or a hero's card: its portrait between the background and the rim of its
/// rarity.
struct CardFrame {
    Image& Background;
    Image& Portrait;
    Image& Rim;

    /// Throws when the configuration lacks a row. When the rarity's colour cannot be read it changes nothing and
    /// answers false.
    bool Show(const std::string& unitId, const SystemModel& model, IResourceManager& resources) const;
};

} // namespace Ember
