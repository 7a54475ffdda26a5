/*
 * Keeps the online flag and an estimate of the server's time, both fed by requests to one address
 * on the static host. A loop started by the constructor repeats the check, and
 * `CheckInternetAsync` and `CheckServerTime` run the same check on demand. Accepted times go
 * through `SetClock`, which ranks their sources. From `OnInit` on, a second loop copies the
 * resulting times into the user's data.
 */
#include "Core/Server/ServerController.h"

#include "Core/Server/TimeSyncController.h"
#include "Core/User/IUserController.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Platform/Device.h"

#include <sstream>

namespace Ember {
namespace {

constexpr float WatchSeconds = 5;
constexpr float CopySeconds = 1;
constexpr std::int64_t LatestTimestamp = 253'402'300'799'999; // the end of the year 9999

constexpr FailurePrefixes CheckFailure{
    .Timeout = "check internet: check internet: ",
    .Http = "check internet ошибка HTTP-запроса: ",
    .Cancelled = "check internet был отменен: ",
    .Unexpected = "check internet неожиданная ошибка: ",
};

/// A decimal integer that fits, with nothing around it but white space.
template <class Integer>
std::optional<Integer> ParseWhole(const std::string& text) {
    // "42 " gives 42, while "42x", an empty text and a number too large for the type give none.
    // The classic locale keeps the result independent of the global one.
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    Integer value = 0;
    char extra = 0;
    return stream >> value && !(stream >> extra) ? std::optional(value) : std::nullopt;
}

} // namespace

// With an address the game counts as online until the first check says otherwise. The address must
// be declared before the flag, which is derived from it.
ServerController::ServerController(ServerContext context, const IDevice& device, IUserController& users,
                                   const EngineLogger& logger)
    : _context(std::move(context)),
      _device(device),
      _users(users),
      _logger(logger),
      _httpClient(_context.Http, _context.Settings.StaticTimeout),
      _serverUrl(_context.StaticUrl(_context.Version.IsReleaseVersion() ? "/timeChecker.php"
                                                                        : "/softupdates/timeChecker.php")),
      _isOnline(!_serverUrl.empty()),
      _serverTimestamp(_context.Clock.UtcMilliseconds()),
      _stopwatch(_context.Clock) {
    if (!_serverUrl.empty())
        _tasks.Run(CheckInternetLoop());
}

// Defined here because `TimeSyncController` is only forward-declared in the header, and the
// `unique_ptr` needs the whole type to delete it.
ServerController::~ServerController() = default;

void ServerController::ApplicationStart() {
    // Has no effect once a server answer has set the clock, since the device is the lowest source.
    SetClock(_context.Clock.UtcMilliseconds(), TimeSource::Device);
}

void ServerController::OnInit() {
    _timeSync = std::make_unique<TimeSyncController>(*this, _users, _context.Scheduler, _context.Clock,
                                                     [this] { UpdateLocalTime(); });
    // The preference is in minutes: "90" becomes 5,400,000 ms, and text that is no whole number
    // counts as 0. The 64-bit factor prevents overflow above 35,791 minutes.
    _cheatOffset = ParseWhole<int>(_context.Prefs.GetString("serverTimeOffset")).value_or(0) * std::int64_t{60'000};
    _tasks.Run(UpdateLocalTimeLoop());
    TrySyncTime();
}

void ServerController::OnApplicationFocus() {
    TrySyncTime();
}

void ServerController::TrySyncTime() {
    if (_timeSync && !_serverUrl.empty())
        _timeSync->Restart();
}

Task<std::optional<std::int64_t>> ServerController::CheckTask() {
    if (_serverUrl.empty())
        co_return std::nullopt;
    try {
        const UniResponse reply = co_await _httpClient.GetAsync(_serverUrl);
        // Online depends on the status alone. A successful reply with an unreadable or
        // out-of-range time still means online, but gives no time and leaves the clock alone.
        _isOnline = reply.IsSuccess();
        const auto time = ParseWhole<std::int64_t>(reply.Text());
        if (reply.IsSuccess() && time && *time >= 0 && *time <= LatestTimestamp) {
            SetClock(*time, TimeSource::AnyCheck);
            co_return time;
        }
    } catch (const std::runtime_error& error) {
        _logger.LogWarn("{}", CheckFailure.Describe(error));
        _isOnline = false;
    }
    co_return std::nullopt;
}

Task<> ServerController::CheckInternetLoop() {
    while (true) {
        const bool wasOnline = _isOnline;
        co_await CheckTask();
        try {
            if (_isOnline && InternetReturn) {
                _logger.Log("internet return");
                // The handler is cleared before it runs, so it is not called twice even if it
                // throws, and it may set a new one.
                std::exchange(InternetReturn, nullptr)();
            }
            if (_isOnline != wasOnline)
                InternetStateChanged.Raise(!wasOnline);
        } catch (const std::exception& error) {
            _logger.LogError("{}", error.what());
            continue;
        }
        co_await _context.Scheduler.Delay(WatchSeconds, Clock::Engine);
    }
}

Task<bool> ServerController::CheckInternetAsync() {
    if (_device.IsNetworkReachable())
        co_await CheckTask();
    else
        _isOnline = false;
    // Answers with the flag, not with the time, which can be missing although the host replied.
    co_return CheckInternet();
}

Task<bool> ServerController::CheckServerTime() {
    const std::optional<std::int64_t> time = co_await CheckTask();
    if (!time)
        co_return false;
    // `CheckTask` has already offered this time as an ordinary check. Setting it again at the
    // highest rank stops later ordinary checks from moving the clock.
    SetClock(*time, TimeSource::Synchronisation);
    if (_timeSync)
        _timeSync->SetTimeZoneOffset();
    co_return true;
}

void ServerController::SetClock(std::int64_t time, TimeSource source) {
    // Relies on the order of the enumerators. An equal source passes, so a newer synchronisation
    // replaces an older one.
    if (source < _timeSource)
        return;
    _serverTimestamp = time;
    _timeSource = source;
    // Must go with the new timestamp; otherwise the time elapsed since the previous one would be
    // added to it.
    _stopwatch.Restart();
}

UserTimeSync ServerController::GetServerTimeInMilliseconds() const {
    // A timestamp of 1,000,000 with 2,500 ms elapsed and an offset of 60,000 gives 1,062,500.
    const std::int64_t now = _serverTimestamp + _stopwatch.ElapsedMilliseconds() + _cheatOffset;
    return {
        .ServerTime = now,
        .ServerLocalTime = now + (_timeSync ? _timeSync->TimeZoneOffset() : 0),
        .LocalTime = _context.Clock.UtcMilliseconds(),
        .IsSync = _timeSync && _timeSync->IsSync(),
    };
}

UserTimeSync ServerController::GetServerTimeInSeconds() const {
    const UserTimeSync time = GetServerTimeInMilliseconds();
    return {time.ServerTime / 1000, time.ServerLocalTime / 1000, time.LocalTime / 1000, time.IsSync};
}

Task<> ServerController::UpdateLocalTimeLoop() {
    while (true) {
        UpdateLocalTime();
        co_await _context.Scheduler.Delay(CopySeconds, Clock::Engine);
    }
}

void ServerController::UpdateLocalTime() {
    const UserTimeSync time = GetServerTimeInMilliseconds();
    UserData& user = _users.User();
    user.LocalTime = time.LocalTime;
    user.ServerTime = time.ServerTime;
    user.ServerLocalTime = time.ServerLocalTime;
}

} // namespace Ember
