#pragma once

#include "App/GameContent.h"
#include "Support/ExecList.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Ember {

/// The game as the build makes it.
inline std::filesystem::path BuiltProgram() {
    return GameContent::BuiltFolder().parent_path() / "emberhollow";
}

/// What the built game runs with in a test: no display for a person and no sound device, unless another video driver
/// is named. An empty name names none, as a player's environment does; nor does it name a display.
inline std::vector<std::string> ProgramEnvironment(std::string_view videoDriver = "offscreen") {
    // The graphics driver keeps memory until the process ends, and that is no leak of ours.
    std::vector<std::string> environment{"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                         "MESA_SHADER_CACHE_DISABLE=true"};
    if (!videoDriver.empty())
        environment.push_back("SDL_VIDEODRIVER=" + std::string(videoDriver));
    return environment;
}

/// In a child forked to run the game, before its exec: every signal as a shell hands it to a job that it starts in
/// the foreground, and no core dump, which SIGQUIT would leave in the test's folder. The test itself may have been
/// started in the background, where SIGINT and SIGQUIT come ignored, or with other signals ignored. Only system
/// calls, as after a fork.
inline bool ActAsAForegroundJob() {
    struct sigaction byDefault{};
    byDefault.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        sigaction(signal, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit noCore{0, 0};
    return setrlimit(RLIMIT_CORE, &noCore) == 0;
}

/// Whether a game playing from `dataFolder` has saved its state within `time`, as it does once it is under way; given
/// the time of an earlier save, whether it has saved since.
inline bool HasSavedWithin(const std::filesystem::path& dataFolder,
                           std::optional<std::filesystem::file_time_type> since = std::nullopt,
                           std::chrono::seconds time = std::chrono::seconds(120)) {
    using Clock = std::chrono::steady_clock;
    const std::filesystem::path save = dataFolder / "files/state.json";
    const auto hasSaved = [&] {
        std::error_code missing;
        const std::filesystem::file_time_type written = std::filesystem::last_write_time(save, missing);
        return !missing && (!since || written != *since);
    };
    for (const auto deadline = Clock::now() + time; !hasSaved();
         std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        if (Clock::now() >= deadline)
            return false;
    }
    return true;
}

} // namespace Ember
