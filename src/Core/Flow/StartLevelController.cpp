/*
 * Finds the JSON text of a level, parses it into a LevelFile and stores that in the user's
 * LevelData. LoadNextLevel and LoadLevelByIndex both go through Load, which asks GetLevelSource
 * for the text and throws when there is none. TryLoadLevelByNameOrPath takes its own route, with
 * no fallback names, and reports a missing or unparsable level as false. On each route LevelData
 * is assigned only after GetLevelData has returned.
 */
#include "Core/Flow/StartLevelController.h"

#include "Core/Configs/ABTestController.h"
#include "Core/Configs/IConfigsController.h"
#include "Core/Model/LevelConfig.h"
#include "Core/Model/SystemModel.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Resource/ResourceHelper.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Files.h"

namespace Ember {

StartLevelController::StartLevelController(IResourceManager& resources, IUserController& user,
                                           const IConfigsController& configs, const ABTestController& abTests,
                                           Scheduler& scheduler, const EngineLogger& logger)
    : _resourceManager(resources),
      _userController(user),
      _configsController(configs),
      _abTestController(abTests),
      _scheduler(scheduler),
      _logger(logger) {}

Task<bool> StartLevelController::LoadNextLevel() {
    // The number of completed levels serves directly as the index: 4 loads level "4", while 12 is
    // capped to 9.
    const int levelIndex = std::min(_userController.User().MaxCompletedLevel, LastLevel);
    const std::string levelName = std::to_string(levelIndex);
    _logger.Log("Try to load next level : currentLevel = {} levelName = {}", levelIndex, levelName);
    co_await Load(levelName, levelIndex);
    // Reached only when Load did not throw, so the name of the last success survives a failure.
    // The other two loading methods leave it alone.
    _loadedLevel = levelName;
    _logger.Log("Level loaded");
    co_return true;
}

Task<> StartLevelController::LoadLevelByIndex(int levelIndex) {
    const LocationModel* location = _configsController.SystemModel().LocationsModel.GetModelByIndex(levelIndex);
    if (!location)
        throw std::out_of_range(fmt::format("There is no location {}", levelIndex));
    // The configured name is tried first; the index goes along as the last fallback in
    // GetLevelSource.
    co_await Load(location->LevelConfig, levelIndex);
}

Task<bool> StartLevelController::TryLoadLevelByNameOrPath(std::string levelName) {
    // Only a ".json" extension counts: "boss" becomes "boss.json", and "boss.v2" becomes
    // "boss.v2.json".
    if (!SameKeyInAnyCase(std::filesystem::path(levelName).extension().string(), ".json"))
        levelName += ".json";

    std::optional<std::string> text;
    // ReadLevelFile logs its own failures, so only the built-in branch logs here.
    if (std::filesystem::path(levelName).is_absolute())
        text = co_await ReadLevelFile(levelName);
    else if (text = co_await FindText(levelName); !text)
        _logger.LogError("Can't find build-in level '{}'", levelName);
    if (!text)
        co_return false;

    // GetLevelData throws for a level without waves as well as for bad JSON, and both end as
    // false.
    try {
        _userController.User().LevelData = GetLevelData(*text, levelName);
        co_return true;
    } catch (const std::exception& error) {
        _logger.LogError("Can't parse level file '{}'. {}", levelName, error.what());
        co_return false;
    }
}

Task<std::optional<std::string>> StartLevelController::GetLevelSource(std::string levelUrl, int levelIndex) {
    // The first lookup takes the name as given, while the shortened names and the index get
    // ".json" appended. The first text found ends the search.
    auto text = co_await FindText(levelUrl);
    for (auto name = ResourceHelper::ShortenName(levelUrl); !text && name; name = ResourceHelper::ShortenName(*name))
        text = co_await FindText(*name + ".json");
    if (!text)
        text = co_await FindText(std::to_string(levelIndex) + ".json");
    co_return text;
}

std::shared_ptr<LevelFile> StartLevelController::GetLevelData(std::string_view levelSource, std::string_view name) {
    auto level = std::make_shared<LevelFile>();
    FillFromJson(levelSource, *level, name);
    if (level->LevelConfig.Waves.empty())
        throw JsonError("the level has no waves").InSource(name);
    return level;
}

std::string StartLevelController::CheckABTest(const std::string& levelName) const {
    return levelName + _abTestController.GetConfigPostfix("levels");
}

// Takes the name by value so that the coroutine owns it across the suspension; the error text and
// the parse below still need it.
Task<> StartLevelController::Load(std::string levelName, int levelIndex) {
    const auto text = co_await GetLevelSource(levelName, levelIndex);
    if (!text)
        throw std::runtime_error("There is no file for level " + levelName);
    _userController.User().LevelData = GetLevelData(*text, "level " + levelName);
}

Task<std::optional<std::string>> StartLevelController::FindText(std::string name) {
    // The callback parses the text only for its exceptions and drops the result; the caller parses
    // again to get the level.
    return _resourceManager.GetConfigAsync(std::move(name), [](std::string_view text) { GetLevelData(text); });
}

Task<std::optional<std::string>> StartLevelController::ReadLevelFile(std::string path) {
    // The overload with an error code does not throw, so a path that cannot be examined counts as
    // missing.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        _logger.LogError("Can't find level file '{}'", path);
        co_return std::nullopt;
    }
    try {
        // The lambda carries its own copy of the path to the worker.
        co_return co_await _scheduler.RunOnWorker([path] { return ReadTextFile(path); });
    } catch (const std::system_error& error) {
        _logger.LogError("Can't read level file '{}'. {}", path, error.what());
        co_return std::nullopt;
    }
}

} // namespace Ember
