#pragma once

#include "App/Composition/ServerServices.h"
#include "Core/Flow/Settings.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Data/Preferences.h"
#include "Support/EngineWait.h"
#include "Support/FakePlatform.h"
#include "Support/Fixture.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackServer.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Ember {

/// A release build, a player's folder and a server, without the rest of the game.
struct OnlineFixture : testing::Test {
    LogSession Session{{.ErrorsToStderr = false}};
    LogCapture Logged;
    EngineLogger Logger;
    TempFolder Temp;
    PlayerFolders Folders{Temp.Path()};
    LoopbackServer Server;
    FakePlatform Machine;
    VersionOrigin Version{"3.0.0"};
    Preferences Prefs;
    FixtureUsers Users;
    Ember::Scheduler Scheduler;
    HttpClient Http{Scheduler};
    // Both addresses are the same loopback server. The members passed in are declared above, so
    // they are built before this one and destroyed after it.
    ServerContext Context{{Server.Url(), Server.Url()}, Version, Http, Scheduler, Machine.WallClock, Prefs};

    template <class T>
    T Await(const Task<T>& task) {
        return Finish(Scheduler, task);
    }

    template <class Condition>
    [[nodiscard]] bool StepUntil(Condition condition) {
        // The condition is tried before each step, so one that already holds steps nothing; the
        // comma yields false after a step, to try again.
        return Eventually([&] { return condition() || (Scheduler.Step(), false); });
    }

    void StepFor(double seconds) {
        // A fraction of a step counts as a whole one: a product of 2.5 runs three steps.
        for (int step = 0; step < seconds * StepsPerSecond; ++step)
            Scheduler.Step();
    }
};

/// An online flag that the test sets.
struct SwitchedServer final : IServerController {
    std::atomic<bool> IsOnline = true;

    bool CheckInternet() const override { return IsOnline; }
    Task<bool> CheckInternetAsync() override { co_return CheckInternet(); }
    void ApplicationStart() override {}
    UserTimeSync GetServerTimeInSeconds() const override { return {}; }
    UserTimeSync GetServerTimeInMilliseconds() const override { return {}; }
    Task<bool> CheckServerTime() override { co_return false; }
    void TrySyncTime() override {}
};

} // namespace Ember
