#include "Support/BuiltProgram.h"
#include "Support/StalledReader.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The built game playing from `dataFolder`, with its errors in `errorFile`, and every signal as the system hands it
/// to a program started in the foreground.
pid_t StartGame(const std::filesystem::path& dataFolder, const std::filesystem::path& errorFile) {
    std::vector<std::string> arguments{BuiltProgram(), "--data-dir", dataFolder.string(), "--size", "90x200"};
    std::vector<std::string> environment = ProgramEnvironment();
    const std::vector<char*> argv = ExecList(arguments);
    const std::vector<char*> envp = ExecList(environment);
    const pid_t child = fork();
    if (child == 0) {
        const int errorOutput = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errorOutput < 0 || dup2(errorOutput, STDERR_FILENO) < 0 || !ActAsAForegroundJob())
            _exit(126);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return child;
}

/// The wait status once the game has ended, or nothing if it is still running after `time`.
std::optional<int> EndOf(pid_t game, std::chrono::milliseconds time) {
    for (const auto deadline = Clock::now() + time; Clock::now() < deadline; std::this_thread::sleep_for(5ms)) {
        int status = 0;
        if (waitpid(game, &status, WNOHANG) == game)
            return status;
    }
    return std::nullopt;
}

TEST(ProgramOnAHungLogDisk, AQuitAHangUpACrashAndATerminationEachEndTheGameInTime) {
    enum class Ending { BySignal, Failing, Cleanly };
    struct Case {
        const char* Name;
        int Signal;
        Ending Expected;
    };
    const Case cases[] = {
        {"Ctrl-\\", SIGQUIT, Ending::BySignal},
        {"a hang-up", SIGHUP, Ending::BySignal},
        // By that signal, or under a sanitiser by its report of it.
        {"a crash", SIGSEGV, Ending::Failing},
        // A quit, as the player's own.
        {"a termination", SIGTERM, Ending::Cleanly},
    };
    for (const Case& end : cases) {
        // The game's log is a pipe that nobody reads, full before the game starts, as a network folder that hangs.
        const TempFolder folder;
        const StalledReader reader(folder / "game.log");
        reader.Fill();
        const pid_t game = StartGame(folder.Path(), folder / "stderr");
        ASSERT_GT(game, 0);
        if (!HasSavedWithin(folder.Path())) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            FAIL() << end.Name << ": the game never saved";
        }

        const Clock::time_point sent = Clock::now();
        kill(game, end.Signal);
        const std::optional<int> status = EndOf(game, 3s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        if (!status) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            ADD_FAILURE() << "the game plays on after " << end.Name;
            continue;
        }
        const bool isBySignal = WIFSIGNALED(*status) && WTERMSIG(*status) == end.Signal;
        const bool isClean = WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
        EXPECT_TRUE(end.Expected == Ending::BySignal  ? isBySignal
                    : end.Expected == Ending::Failing ? isBySignal || !isClean
                                                      : isClean)
            << end.Name << ": " << *status << " after " << took.count() << " ms";
    }
}

} // namespace
} // namespace Ember
