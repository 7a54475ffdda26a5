#pragma once

#include "Engine/Platform/OutsideServices.h"

namespace Ember {

// A desktop has none of the outside services: what would go to them is written to the log.

class DesktopAttributionPlugin final : public IAttributionPlugin {
public:
    // The callbacks are dropped, so none of them is ever called, not even after `SendEvent`.
    void Init(const std::string&, AttributionCallbacks) override {}
    void SetIsDebug(bool) override {}
    void SetCustomerUserId(const std::string&) override {}
    void WaitForCustomerUserId(bool) override {}
    void SetCustomerUserAndLogSession(const std::string&) override {}
    void Start() override;
    void SendEvent(const std::string& type, const std::optional<std::string>& data, int id) override;
};

class DesktopAppEventsService final : public IAppEventsService {
public:
    bool IsInitialized() const override { return true; }
    // Runs `done` before returning, so the caller's state must be ready beforehand; an empty
    // function would throw.
    void Initialize(std::function<void(bool)> done) override { done(true); }
    void ActivateApp() override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
};

class DesktopAnalyticsService final : public IAnalyticsService {
public:
    void CheckDependencies(std::function<void(bool, const std::string&)> done) override { done(true, "Available"); }
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
};

} // namespace Ember
