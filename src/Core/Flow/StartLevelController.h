#pragma once

#include "Core/Utils/Logger.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"

#include <optional>
#include <string>

namespace Ember {

class ABTestController;
class IConfigsController;
class IResourceManager;
class IUserController;
class Scheduler;
struct LevelFile;

/// Reads the level of the next battle into the player state, where the battle scene finds it. A load that fails leaves
/// the state as it was.
class StartLevelController {
public:
    /// Players who have won every level replay this one.
    static constexpr int LastLevel = 9;

    StartLevelController(IResourceManager& resources, IUserController& user, const IConfigsController& configs,
                         const ABTestController& abTests, Scheduler& scheduler, const EngineLogger& logger);

    Event<> LevelLoading;
    Event<> LevelLoaded;

    /// The first level that the player has not won.
    Task<bool> LoadNextLevel();
    /// The level of the location with that index.
    Task<> LoadLevelByIndex(int levelIndex);
    /// A built-in level, or any file when given an absolute path. Logs a failure and gives false.
    Task<bool> TryLoadLevelByNameOrPath(std::string levelName);

    /// The file of that name, else of a name with fewer "_" suffixes, else of the index.
    Task<std::optional<std::string>> GetLevelSource(std::string levelUrl, int levelIndex);
    static std::shared_ptr<LevelFile> GetLevelData(std::string_view levelSource, std::string_view name = "level");
    const std::string& LoadedLevel() const { return _loadedLevel; }

    /// The name with the player's A/B postfix for levels.
    std::string CheckABTest(const std::string& levelName) const;
    std::string HasDiffusionLevel(const std::string& levelName) const { return CheckABTest(levelName) + ".json"; }

private:
    Task<> Load(std::string levelName, int levelIndex);
    Task<std::optional<std::string>> FindText(std::string name);
    Task<std::optional<std::string>> ReadLevelFile(std::string path);

    IResourceManager& _resourceManager;
    IUserController& _userController;
    const IConfigsController& _configsController;
    const ABTestController& _abTestController;
    Scheduler& _scheduler;
    TypedLogger<StartLevelController> _logger;
    std::string _loadedLevel;
};

} // namespace Ember
