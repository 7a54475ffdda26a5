/*
 * Stands in for the machine under the game: a clock, a device, desktop facilities and outside
 * services that a test sets and reads through public fields. Calls from the game either return a
 * field or leave a readable text in a list, so a test can compare whole sequences with plain
 * strings. Callbacks from the outside services are stored instead of run, and the test decides
 * when and with what answer they fire. FakePlatform owns one of each fake and hands them out
 * together as the Platform that the game takes.
 */
#pragma once

#include "Engine/Net/HttpMessages.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Facilities.h"
#include "Engine/Platform/OutsideServices.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/WallClock.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace Ember {

/// Stands still until a test moves it.
struct FakeWallClock final : IWallClock {
    std::atomic<std::int64_t> Utc = 1'700'000'000'000;
    std::atomic<std::int64_t> Monotonic = 0;
    // Serves as both the current and the standard offset, so the fake zone has no summer time.
    std::atomic<int> ZoneSeconds = 0;

    // Moves both clocks by the same time, as real time passing would. To act out a player who
    // changes the system clock, set Utc alone and leave Monotonic. Each addition is atomic, but
    // the pair is not: another thread may read Utc already moved and Monotonic not yet.
    void Advance(std::chrono::milliseconds time) {
        Utc += time.count();
        Monotonic += time.count();
    }

    std::int64_t UtcMilliseconds() const override { return Utc; }
    std::int64_t MonotonicMilliseconds() const override { return Monotonic; }
    int UtcOffsetSeconds() const override { return ZoneSeconds; }
    int StandardUtcOffsetSeconds() const override { return ZoneSeconds; }
};

// Answers from its fields at each call, so a change made by the test shows at the next question.
// The fields are plain, not atomic as the clock's are.
struct FakeDevice final : IDevice {
    DeviceFacts Hardware;
    GraphicsFacts Adapter;
    std::string Language = "English";
    std::int64_t FreeMemory = 4096;
    std::int64_t FreeDisk = 10'000;
    bool HasNetwork = true;

    DeviceFacts Facts() const override { return Hardware; }
    GraphicsFacts Graphics() const override { return Adapter; }
    std::string SystemLanguage() const override { return Language; }
    std::int64_t FreeMemoryMegabytes() const override { return FreeMemory; }
    std::int64_t FreeDiskMegabytes() const override { return FreeDisk; }
    bool IsNetworkReachable() const override { return HasNetwork; }
};

/// Keeps what the game copied, opened and shook.
struct FakeFacilities final : IClipboard, ILinkOpener, IVibrator, IScreenSleep {
    std::string ClipboardText;
    /// False as on a desktop without an opener: nothing opens, and nothing is recorded.
    bool OpenerInstalled = true;
    std::vector<std::string> OpenedLinks;
    bool CanVibrate = true;
    std::vector<std::string> Vibrations;
    bool IsKeptAwake = false;

    void SetText(const std::string& text) override { ClipboardText = text; }
    bool HasOpener() const override { return OpenerInstalled; }
    bool Open(const std::string& url) override {
        if (OpenerInstalled)
            OpenedLinks.push_back(url);
        return OpenerInstalled;
    }
    bool OpenFile(const std::filesystem::path& page) override {
        if (OpenerInstalled)
            OpenedLinks.push_back(FileUrl(page));
        // File pages go into the same list as links, written as URLs, so the order in which both
        // were opened is kept.
        return OpenerInstalled;
    }
    bool HasVibrator() const override { return CanVibrate; }
    // Recorded whatever CanVibrate says, so a call made without a vibrator still shows.
    void Vibrate(std::int64_t milliseconds) override { Vibrations.push_back(fmt::format("{} ms", milliseconds)); }
    void VibratePattern(std::span<const std::int64_t> pattern, int repeat) override {
        // A pattern of 0, 100 and 50 with repeat -1 is recorded as "pattern 0,100,50 from -1".
        Vibrations.push_back(fmt::format("pattern {} from {}", fmt::join(pattern, ","), repeat));
    }
    void VibratePredefined(int effect) override { Vibrations.push_back(fmt::format("effect {}", effect)); }
    void Cancel() override { Vibrations.emplace_back("cancel"); }
    void KeepAwake(bool awake) override { IsKeptAwake = awake; }
};

/// All three outside services in one, so that the order of events across them shows.
struct FakeOutsideServices final : IAttributionPlugin, IAppEventsService, IAnalyticsService {
    std::vector<std::string> SetUp;
    std::vector<std::string> Events;
    AttributionCallbacks Callbacks;
    // Empty until the game calls Initialize; calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(bool)> FinishAppEventsStart;
    std::function<void(bool, const std::string&)> FinishAnalyticsCheck;

    void Init(const std::string& key, AttributionCallbacks callbacks) override {
        SetUp.push_back("key " + key);
        Callbacks = std::move(callbacks);
    }
    void SetIsDebug(bool debug) override { SetUp.push_back(fmt::format("debug {}", debug)); }
    void SetCustomerUserId(const std::string& id) override { SetUp.push_back("user " + id); }
    void WaitForCustomerUserId(bool wait) override { SetUp.push_back(fmt::format("wait {}", wait)); }
    void SetCustomerUserAndLogSession(const std::string& id) override { SetUp.push_back("session " + id); }
    void Start() override { SetUp.emplace_back("start"); }
    void SendEvent(const std::string& type, const std::optional<std::string>& data, int id) override {
        // Event 7 of type "login" gives "#7 login", and with the data "{}" it gives "#7 login {}".
        Events.push_back(fmt::format("#{} {}{}", id, type, data ? " " + *data : ""));
    }

    bool IsInitialized() const override { return false; }
    void Initialize(std::function<void(bool)> done) override { FinishAppEventsStart = std::move(done); }
    void ActivateApp() override { SetUp.emplace_back("activate"); }
    void CheckDependencies(std::function<void(bool, const std::string&)> done) override {
        FinishAnalyticsCheck = std::move(done);
    }
    void LogEvent(const std::string& name, const std::string& parameter, int value) override {
        Events.push_back(fmt::format("{} {}={}", name, parameter, value));
    }
};

/// A machine that a test controls and reads back.
struct FakePlatform {
    FakeWallClock WallClock;
    FakeDevice Device;
    FakeFacilities Facilities;
    FakeOutsideServices Outside;

    // Facilities fills four places and Outside three, one for each interface it implements. What
    // is handed out refers to these members, so this object must outlive the game that uses it.
    Platform Interfaces() {
        return {WallClock, Device, Facilities, Facilities, Facilities, Facilities, &Outside, Outside, Outside};
    }
};

} // namespace Ember
