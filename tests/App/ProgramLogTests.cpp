#include "Engine/Data/Files.h"
#include "Support/BuiltProgram.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <optional>
#include <thread>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

/// The built program, started as a shell starts it from a terminal window: the leader of a session of its own, with
/// a pseudo-terminal for its controlling terminal, its input and its output. Its errors go to a file.
class GameOnATerminal {
public:
    explicit GameOnATerminal(const std::filesystem::path& dataFolder, const char* videoDriver = "offscreen") {
        _terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        std::array<char, 128> name{};
        if (_terminal < 0 || grantpt(_terminal) != 0 || unlockpt(_terminal) != 0 ||
            ptsname_r(_terminal, name.data(), name.size()) != 0)
            throw std::system_error(errno, std::generic_category(), "a pseudo-terminal");

        // Everything the child uses is made before the fork: after it, only system calls.
        std::vector<std::string> arguments{BuiltProgram(), "--data-dir", dataFolder.string(), "--size", "90x200"};
        std::vector<std::string> environment = ProgramEnvironment(videoDriver);
        // A login gives a session a runtime folder; without one the system's Wayland library adds a line of its own.
        if (!*videoDriver)
            environment.push_back("XDG_RUNTIME_DIR=" + _folder.Path().string());
        const std::vector<char*> argv = ExecList(arguments);
        const std::vector<char*> envp = ExecList(environment);
        const std::string errors = _errorFile.string();

        _id = fork();
        if (_id < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        if (_id == 0) {
            const int slave = setsid() < 0 ? -1 : open(name.data(), O_RDWR | O_NOCTTY);
            const int errorOutput = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (slave < 0 || errorOutput < 0 || ioctl(slave, TIOCSCTTY, 0) != 0 || dup2(slave, STDIN_FILENO) < 0 ||
                dup2(slave, STDOUT_FILENO) < 0 || dup2(errorOutput, STDERR_FILENO) < 0 || !ActAsAForegroundJob())
                _exit(126);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }

    ~GameOnATerminal() {
        if (_id > 0) {
            kill(_id, SIGKILL);
            waitpid(_id, nullptr, 0);
        }
        if (_terminal >= 0)
            close(_terminal);
    }

    /// Keys typed on the terminal.
    void Type(std::string_view keys) {
        ASSERT_EQ(write(_terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    /// As when its window is closed: the terminal hangs up.
    void Close() { close(std::exchange(_terminal, -1)); }

    /// The wait status once the program has ended, or nothing if it is still running after `time`.
    std::optional<int> End(std::chrono::milliseconds time) {
        for (const auto deadline = Clock::now() + time; Clock::now() < deadline; std::this_thread::sleep_for(5ms)) {
            Drain();
            int status = 0;
            if (waitpid(_id, &status, WNOHANG) == _id) {
                _id = 0;
                return status;
            }
        }
        return std::nullopt;
    }

    std::string ErrorOutput() const { return ReadFile(_errorFile); }

private:
    /// What the program writes to the terminal, and its echo of what was typed, read so that it never waits.
    void Drain() {
        std::array<char, 4096> block{};
        while (_terminal >= 0 && read(_terminal, block.data(), block.size()) > 0) {
        }
    }

    TempFolder _folder;
    std::filesystem::path _errorFile = _folder / "stderr";
    int _terminal = -1;
    pid_t _id = 0;
};

TEST(ProgramLogTest, CtrlBackslashAndAHangUpEndTheGameAndItsLogKeepsItsLines) {
    struct Case {
        const char* Name;
        void (*End)(GameOnATerminal&);
        int Signal;
    };
    const Case cases[] = {
        {"Ctrl-\\", [](GameOnATerminal& game) { game.Type("\x1c"); }, SIGQUIT},
        {"a hang-up", [](GameOnATerminal& game) { game.Close(); }, SIGHUP},
    };
    for (const Case& end : cases) {
        const TempFolder folder;
        GameOnATerminal game(folder.Path());
        ASSERT_TRUE(HasSavedWithin(folder.Path())) << end.Name << "\n" << game.ErrorOutput();

        end.End(game);
        const std::optional<int> status = game.End(3s);
        if (!status) {
            ADD_FAILURE() << "the game plays on after " << end.Name;
            continue;
        }
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == end.Signal) << end.Name << ": " << *status;
        const std::string log = ReadFile(folder / "game.log");
        EXPECT_THAT(log, HasSubstr("Info: [IUserController] user logger created\n")) << end.Name;
        EXPECT_THAT(log, testing::EndsWith("\n")) << end.Name;
    }
}

TEST(ProgramLogTest, AStartRefusedOnceTheLogIsOpenLeavesItsReasonThere) {
    struct Case {
        const char* Name;
        const char* VideoDriver;
        const char* Reason;
    };
    // With no driver named and no display, SDL would settle on its offscreen driver and play on unseen.
    const std::array cases{
        Case{"a driver that does not exist", "no-such-display", "Cannot reach the display[^\n]*"},
        Case{"no display at all", "",
             "Cannot reach the display: there is no display to show the game on \\(neither DISPLAY nor "
             "WAYLAND_DISPLAY is set\\)"},
    };
    for (const Case& start : cases) {
        const TempFolder folder;
        GameOnATerminal game(folder.Path(), start.VideoDriver);
        const std::optional<int> status = game.End(60s);
        ASSERT_TRUE(status) << start.Name << ": the game plays on";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << start.Name << ": " << *status;
        EXPECT_THAT(game.ErrorOutput(), testing::MatchesRegex(fmt::format("emberhollow: {}\n", start.Reason)))
            << start.Name;
        EXPECT_THAT(ReadFile(folder / "game.log"), testing::ContainsRegex(fmt::format("Error: {}", start.Reason)))
            << start.Name;
        EXPECT_FALSE(std::filesystem::exists(folder / "files/state.json")) << start.Name;
    }
}

} // namespace
} // namespace Ember
