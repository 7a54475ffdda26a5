#pragma once

#include "Core/User/IUserController.h"
#include "Core/User/SaveFile.h"
#include "Core/Utils/Logger.h"

#include <functional>
#include <future>

namespace Ember {

class Preferences;
class Scheduler;

/// What UserController needs of services that themselves depend on it. Each may be left out.
struct UserControllerLinks {
    /// The text of a data file, such as "state"; empty when there is none.
    std::function<std::string(const std::string& name)> ReadDataFile = [](const std::string&) { return std::string(); };
    /// The player's A/B postfix for a data file.
    std::function<std::string(const std::string& name)> GetConfigPostfix = [](const std::string&) {
        return std::string();
    };
    std::function<int()> GetSoftUpdateVersion = [] { return 0; };
    std::function<void()> DropSoftUpdate = [] {};
    /// Deletes the downloaded language tables and content packs.
    std::function<void()> ClearDownloads = [] {};
};

/// Owns the player's state: loads it or makes a new player, and saves it, one write after another, off the main thread.
class UserController final : public IUserController {
public:
    UserController(std::filesystem::path saveFolder, int appVersion, Scheduler& scheduler, Preferences& preferences,
                   const EngineLogger& logger, UserControllerLinks links);
    /// Writes what is still queued.
    ~UserController() override;

    bool HasUser() const override { return _user != nullptr; }
    UserData& User() const override;
    Task<> SaveUserData() override;

    // The start-up calls these three, in this order.
    /// Loads the save, or makes a player from the default state. Throws, touching nothing, when that file is bad.
    void Init();
    /// Lays "fill_state" over a player who was made in this run. Call it once the A/B slots are known.
    void FillState();
    /// Migrates a save of an older version.
    void ValidateState();

    /// Returns when every queued save is on the disk. For a pause or a quit, after which no frame may come.
    void Flush();
    /// No further save is written. For a start-up that has failed.
    void DisableSaving();

    /// Deletes everything that is stored about the player. The state in memory stays.
    void ClearState();
    /// Swaps in a bare default state, if there is one. Services keep what they hold of the old state, so the game has
    /// to quit after saving it.
    bool Reset();

    const std::filesystem::path& GetSaveFilesPath() const { return _saveFolder; }

private:
    void MakeNewPlayer(UserData& user) const;
    Task<> ProcessQueue();
    /// Takes a save off the queue and the text of the state as it is now. The result writes it, on any thread.
    std::function<void()> TakeSave();

    std::filesystem::path _saveFolder;
    int _appVersion;
    Scheduler& _scheduler;
    Preferences& _preferences;
    TypedLogger<IUserController> _logger;
    UserControllerLinks _links;

    std::unique_ptr<UserData> _user;
    std::vector<std::unique_ptr<UserData>> _replacedUsers;
    bool _isFirstLoad = false;
    Subscription _saveOnChange;

    // The worker has the file to itself until `_write` is ready.
    SaveFile _file;
    std::future<void> _write;
    int _queuedSaves = 0;
    bool _isSavingEnabled = true;
    Task<> _queueLoop;
};

} // namespace Ember
