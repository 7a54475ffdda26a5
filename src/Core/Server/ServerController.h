#pragma once

#include "Core/Flow/BaseController.h"
#include "Core/Server/IServerController.h"
#include "Core/Server/ServerContext.h"
#include "Core/Server/UniHttpClient.h"
#include "Core/Utils/Logger.h"
#include "Engine/Platform/WallClock.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace Ember {

class IDevice;
class IUserController;
class TimeSyncController;

/// Asks the static host for the time every few seconds: an answer means online. Without a host it is offline for good.
class ServerController final : public BaseController, public IServerController {
public:
    /// Sends the first check.
    ServerController(ServerContext context, const IDevice& device, IUserController& users, const EngineLogger& logger);
    ~ServerController() override;

    /// Called once, when the watch loop next finds the game online.
    std::function<void()> InternetReturn;

    void OnInit() override;
    void OnApplicationFocus();

    void ApplicationStart() override;
    bool CheckInternet() const override { return _isOnline; }
    Task<bool> CheckInternetAsync() override;
    UserTimeSync GetServerTimeInSeconds() const override;
    UserTimeSync GetServerTimeInMilliseconds() const override;
    Task<bool> CheckServerTime() override;
    void TrySyncTime() override;

private:
    enum class TimeSource { Device, AnyCheck, Synchronisation };

    Task<std::optional<std::int64_t>> CheckTask();
    Task<> CheckInternetLoop();
    Task<> UpdateLocalTimeLoop();
    void UpdateLocalTime();
    /// A less trusted source never overrides a more trusted one.
    void SetClock(std::int64_t time, TimeSource source);

    ServerContext _context;
    const IDevice& _device;
    IUserController& _users;
    TypedLogger<ServerController> _logger;
    UniHttpClient _httpClient;
    const std::string _serverUrl;
    std::atomic<bool> _isOnline;

    // The server's time is `_serverTimestamp` plus the stopwatch, so changing the device's clock does not move it.
    std::int64_t _serverTimestamp;
    Stopwatch _stopwatch;
    TimeSource _timeSource = TimeSource::Device;
    std::int64_t _cheatOffset = 0;

    std::unique_ptr<TimeSyncController> _timeSync; // from `OnInit` on
    TaskScope _tasks;
};

} // namespace Ember
