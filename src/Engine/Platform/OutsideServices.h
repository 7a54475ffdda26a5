#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Ember {

// The three outside services that hear of the game's milestones. Each calls back on the main thread.

struct AttributionCallbacks {
    std::function<void(const std::string& data)> OnConversionDataSuccess;
    std::function<void(const std::string& error)> OnConversionDataFail;
    std::function<void(const std::string& data)> OnAppOpenAttribution;
    std::function<void(const std::string& error)> OnAttributionFailure;
    std::function<void(int id)> OnEventSuccess;
    std::function<void(int id, int status, const std::string& cause)> OnEventError;
};

/// Tells where an install came from.
class IAttributionPlugin {
public:
    virtual ~IAttributionPlugin() = default;

    virtual void Init(const std::string& key, AttributionCallbacks callbacks) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void WaitForCustomerUserId(bool wait) = 0;
    virtual void SetCustomerUserAndLogSession(const std::string& id) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& type, const std::optional<std::string>& data, int id) = 0;
};

class IAppEventsService {
public:
    virtual ~IAppEventsService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void(bool succeeded)> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    /// `status` names what is wrong when the service is not available.
    virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
};

} // namespace Ember
