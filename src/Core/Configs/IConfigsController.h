#pragma once

namespace Ember {

struct SystemModel;

/// Owns the configuration. The root keeps its address for the life of the game and is filled during the start-up.
class IConfigsController {
public:
    virtual ~IConfigsController() = default;

    virtual const Ember::SystemModel& SystemModel() const = 0;
    /// False until `Initialize` has read the root.
    virtual bool HasSystemModel() const = 0;
    virtual void SetSystemModel(const Ember::SystemModel& model) = 0;

    /// Reads the root file and the A/B table.
    virtual void Initialize() = 0;
    /// Reads every part, in the player's A/B variant.
    virtual void LoadConfigs() = 0;
    /// Links the level and merge rows to their units and heroes.
    virtual void PrepareConfigs() = 0;
};

} // namespace Ember
