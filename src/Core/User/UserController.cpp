/*
 * Loads or makes the player's state and turns save requests into writes that follow one another on
 * a worker. A request only raises a counter; ProcessQueue or Flush lowers it through TakeSave,
 * which turns the state into text before any worker is involved. The worker therefore touches the
 * file and the text, not the state. Init has to come first, because User throws until it has run.
 */
#include "Core/User/UserController.h"

#include "Core/User/StateValidController.h"
#include "Engine/Base/Guid.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Preferences.h"

namespace Ember {
namespace {

constexpr const char* DefaultStateFile = "state";
constexpr const char* OverlayFile = "fill_state";

} // namespace

UserController::UserController(std::filesystem::path saveFolder, int appVersion, Scheduler& scheduler,
                               Preferences& preferences, const EngineLogger& logger, UserControllerLinks links)
    : _saveFolder(std::move(saveFolder)),
      _appVersion(appVersion),
      _scheduler(scheduler),
      _preferences(preferences),
      _logger(logger),
      _links(std::move(links)),
      _file(_saveFolder) {
    _logger.Log("user logger created");
}

UserController::~UserController() {
    // The loop is stopped first, so that it does not resume while Flush empties the queue or after
    // the object is gone.
    _queueLoop.Cancel();
    Flush();
}

UserData& UserController::User() const {
    if (!_user)
        throw std::logic_error("The player's state is not loaded yet");
    return *_user;
}

void UserController::Init() {
    const std::string defaultText = _links.ReadDataFile(DefaultStateFile);
    if (defaultText.empty())
        throw std::runtime_error(fmt::format("The default state \"{}\" is missing", DefaultStateFile));
    // Parsed before the save is read, even if a save exists, so that a bad default throws while
    // `_user` is still unset.
    std::unique_ptr<UserData> newPlayer = ParseUserData(defaultText, DefaultStateFile);

    _logger.Log("State Path: {}", _file.Path().string());
    _user = _file.Read();
    _isFirstLoad = !_user;
    if (_isFirstLoad) {
        MakeNewPlayer(*newPlayer);
        _user = std::move(newPlayer);
    } else {
        _user->StateValidated = false;
        // Only marks the state. Version keeps its old value here, because ValidateState compares
        // it later.
        if (_user->Version < _appVersion) {
            _user->StateNeedValidate = true;
            _links.DropSoftUpdate();
        }
    }
    _user->UserCurrencyData.SetScheduler(_scheduler);
    // Subscribed last, so the set-up above queues no save.
    _saveOnChange = _user->Change.Subscribe([this] { RequestSave(); });
}

void UserController::MakeNewPlayer(UserData& user) const {
    user.Version = _appVersion;
    user.LanguagesData.LocaleVersion = _appVersion;
    user.StatisticData.installVersion = _appVersion;
    user.StatisticData.deviceId = Guid::New().ToString();
    user.StatisticData.UserId = Guid::New().ToString();
    user.StatisticData.installSoftVersion = _links.GetSoftUpdateVersion();
}

void UserController::FillState() {
    if (!_isFirstLoad)
        return;
    // A postfix of "_b" would give "fill_state_b". An empty text leaves the player as made.
    const std::string name = OverlayFile + _links.GetConfigPostfix(OverlayFile);
    if (const std::string text = _links.ReadDataFile(name); !text.empty())
        FillFromJson(text, *_user, name);
}

void UserController::ValidateState() {
    StateValidController(_appVersion).ValidateState(User(), _links.ReadDataFile(DefaultStateFile));
}

Task<> UserController::SaveUserData() {
    if (!_user || !_isSavingEnabled)
        return {};
    _logger.Log("create save task");
    ++_queuedSaves;
    _logger.Log("after create save task");
    // A running loop sees the raised counter on its next turn. A second loop could put two writes
    // on the file at once.
    if (!_queueLoop.IsDone())
        return {};
    return _queueLoop = ProcessQueue();
}

Task<> UserController::ProcessQueue() {
    while (_queuedSaves > 0) {
        const auto write = std::make_shared<std::packaged_task<void()>>(TakeSave());
        // Kept so that Flush can block on the write itself, without needing the loop to resume.
        _write = write->get_future();
        co_await _scheduler.RunOnWorker([write] { (*write)(); });
    }
}

std::function<void()> UserController::TakeSave() {
    --_queuedSaves;
    _logger.Log("saving start from queue");
    // The text is made when the save is taken, not when it was requested, so two waiting requests
    // each write the state as it is at their turn. The lambda holds `this`, so the controller must
    // outlive it.
    return [this, text = ToJson(*_user)] {
        try {
            _file.Write(text);
            _logger.Log("saving end from queue");
        } catch (const std::exception& error) {
            _logger.LogError("Failed to save user state: {}", error.what());
        }
    };
}

void UserController::Flush() {
    // SaveFile is for one thread at a time, so the worker's write must end before the rest are
    // written on this thread.
    if (_write.valid())
        _write.wait();
    while (_queuedSaves > 0)
        TakeSave()();
}

void UserController::DisableSaving() {
    _isSavingEnabled = false;
    // Drops only what is still queued; a write already handed to the worker goes on.
    _queuedSaves = 0;
}

void UserController::ClearState() {
    // Without this, a write still under way could put the save back after the folder is cleared.
    Flush();
    _file.ClearFolder();
    _links.ClearDownloads();
    _preferences.DeleteAll();
    Log::Info("Save files cleared.");
}

bool UserController::Reset() {
    const std::string text = _links.ReadDataFile(DefaultStateFile);
    if (text.empty())
        return false;
    // The old state is kept, not destroyed, so references that services got from User stay valid.
    // Parsing comes before the exchange, so a throw leaves `_user` in place.
    _replacedUsers.push_back(std::exchange(_user, ParseUserData(text, DefaultStateFile)));
    _user->UserCurrencyData.SetScheduler(_scheduler);
    // That subscription belonged to the old state. Changes to the new one queue no save by
    // themselves; it takes a call to SaveUserData.
    _saveOnChange.Reset();
    return true;
}

} // namespace Ember
