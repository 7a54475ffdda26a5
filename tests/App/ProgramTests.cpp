/*
 * Starts the built program as a child process, collects its stderr in a file and checks its exit
 * code, its messages and what it leaves in a player's folder. Program owns the child from its
 * constructor until Wait reaps it, and its destructor kills a child that was not waited for.
 */
#include "Engine/Data/Files.h"
#include "Support/BuiltProgram.h"
#include "Support/LogKeepers.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>

namespace Ember {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// The built program, run without a display or a sound device.
class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), BuiltProgram());
        std::vector<std::string> environment = ProgramEnvironment();
        const std::vector<char*> argv = ExecList(arguments);
        const std::vector<char*> envp = ExecList(environment);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _errorFile.c_str(), O_WRONLY | O_CREAT, 0600);
        // posix_spawn returns the error number itself, so that value, not errno, goes into the
        // exception.
        const int error = posix_spawn(&_id, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::system_error(error, std::generic_category(), arguments[0]);
    }

    ~Program() {
        if (_id != 0)
            Stop(SIGKILL);
    }

    /// The exit code; -1 after a death by signal.
    int Wait() {
        int status = 0;
        // Clearing the id as it is used tells the destructor that there is nothing left to kill.
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Must come before Wait: afterwards the id is 0, and kill would signal the caller's own
    // process group.
    int Stop(int signal) {
        kill(_id, signal);
        return Wait();
    }

    std::string ErrorOutput() const { return ReadFile(_errorFile); }

private:
    // Declared before _errorFile, whose initializer uses it.
    TempFolder _folder;
    std::filesystem::path _errorFile = _folder / "stderr";
    pid_t _id = 0;
};

TEST(ProgramTest, ABadStartIsOneLineAndTouchesNothing) {
    const TempFolder folder;
    for (const char* option : {"--size", "--content", "--settings"}) {
        Program program({"--data-dir", folder / "player", option, folder / "nonsense"});
        EXPECT_EQ(program.Wait(), 1);
        // The whole output must match, so a second line fails.
        EXPECT_THAT(program.ErrorOutput(), MatchesRegex("emberhollow: [^\n]*nonsense[^\n]*\n"));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(ProgramTest, RefusesASecondCopyAndQuitsCleanlyOnASignal) {
    const TempFolder folder;
    const std::vector<std::string> arguments{"--data-dir", folder.Path(), "--size", "90x200"};
    Program first(arguments);
    // The first save shows that the first copy is up before the second tries the same folder.
    ASSERT_TRUE(HasSavedWithin(folder.Path())) << first.ErrorOutput();

    Program second(arguments);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.ErrorOutput(), HasSubstr(folder.Path().string()));

    EXPECT_EQ(first.Stop(SIGTERM), 0) << first.ErrorOutput();
    EXPECT_THAT(KeptLogFile(folder / "game.log"), HasSubstr("Application Quit"));
}

} // namespace
} // namespace Ember
