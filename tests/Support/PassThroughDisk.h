#pragma once

#include "Engine/Data/Files.h"
#include "Support/ExecList.h"
#include "Support/HelperProgram.h"
#include "Support/TempFolder.h"

#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace Ember {

/// A disk of the tests' own in user space, mounted on a temporary folder, that passes every call through to another
/// and can be stopped: then every call to it waits, as on a network folder whose server has gone away, until it goes
/// on. Where the system offers no such disk, it is not mounted and `Refusal()` says why. Whatever happens, it ends
/// unmounted: on its destruction, or, should the test's process die first, through FUSE's own unmounting.
class PassThroughDisk {
public:
    /// While it lives, the disk answers nothing.
    class Stopped : public StoppedHelperProgram {
    public:
        /// Returns once the disk's program has stopped.
        explicit Stopped(const PassThroughDisk& disk)
            : StoppedHelperProgram(disk._id, "disk in user space", std::chrono::seconds(5)) {}
    };

    PassThroughDisk() {
        std::filesystem::create_directory(_passedTo);
        std::filesystem::create_directory(_mount);
        // Built beside every test binary.
        const std::filesystem::path program =
            std::filesystem::canonical("/proc/self/exe").parent_path() / "passthrough_disk";
        if (!std::filesystem::exists(program)) {
            _refusal = "the build has no " + program.filename().string() + ": it needs libfuse3-dev";
            return;
        }
        if (access("/dev/fuse", R_OK | W_OK) != 0) {
            _refusal = "/dev/fuse: " + std::generic_category().message(errno);
            return;
        }
        Start(program);
    }

    PassThroughDisk(const PassThroughDisk&) = delete;
    PassThroughDisk& operator=(const PassThroughDisk&) = delete;

    ~PassThroughDisk() { End(); }

    /// Empty once mounted.
    const std::string& Refusal() const { return _refusal; }

    const std::filesystem::path& Path() const { return _mount; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _mount / name; }

private:
    void End() {
        if (_id > 0) {
            kill(_id, SIGCONT);
            kill(_id, SIGTERM);
            if (!HasEndedWithin(std::chrono::seconds(5))) {
                kill(_id, SIGKILL);
                waitpid(_id, nullptr, 0);
            }
        }
        // FUSE unmounts the disk once its program has gone, but on its own time; the temporary folder can only go
        // once it has.
        using Clock = std::chrono::steady_clock;
        for (const auto deadline = Clock::now() + std::chrono::seconds(5); IsMounted() && Clock::now() < deadline;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (IsMounted() && umount2(_mount.c_str(), MNT_DETACH) != 0)
            Unmount();
        _id = 0;
    }

    void Start(const std::filesystem::path& program) {
        // One thread answers, and FUSE unmounts the disk should its program be killed.
        std::vector<std::string> arguments{program.string(), _passedTo.string(), _mount.string(), "-s", "-o",
                                           "auto_unmount"};
        _id = StartHelperProgram(arguments, _errorFile);
        using Clock = std::chrono::steady_clock;
        for (const auto deadline = Clock::now() + std::chrono::seconds(10); !IsMounted();
             std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            int status = 0;
            if (waitpid(_id, &status, WNOHANG) == _id) {
                _id = 0;
                // Most often the system refused the mount.
                _refusal = "it could not be mounted: " + ReadFile(_errorFile);
                while (_refusal.ends_with('\n'))
                    _refusal.pop_back();
                return;
            }
            if (Clock::now() >= deadline) {
                End();
                throw std::runtime_error("the disk in user space was not mounted in time: " + ReadFile(_errorFile));
            }
        }
    }

    bool HasEndedWithin(std::chrono::milliseconds time) {
        using Clock = std::chrono::steady_clock;
        for (const auto deadline = Clock::now() + time; Clock::now() < deadline;
             std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            if (waitpid(_id, nullptr, WNOHANG) == _id)
                return true;
        }
        return false;
    }

    /// From the system's list, which never asks the disk itself.
    bool IsMounted() const {
        std::ifstream mounts("/proc/self/mountinfo");
        for (std::string line; std::getline(mounts, line);) {
            std::istringstream fields(line);
            std::string field, mountPoint;
            for (int index = 0; index < 5 && fields >> field; ++index)
                mountPoint = field;
            if (mountPoint == _mount.string())
                return true;
        }
        return false;
    }

    /// Where the test may not unmount it itself.
    void Unmount() const {
        std::vector<std::string> arguments{"fusermount3", "-u", "-z", _mount.string()};
        const std::vector<char*> argv = ExecList(arguments);
        pid_t unmounting = 0;
        if (posix_spawnp(&unmounting, argv[0], nullptr, nullptr, argv.data(), environ) == 0)
            waitpid(unmounting, nullptr, 0);
    }

    TempFolder _folder;
    std::filesystem::path _passedTo = _folder / "passed-to";
    std::filesystem::path _mount = std::filesystem::canonical(_folder.Path()) / "disk";
    std::filesystem::path _errorFile = _folder / "errors";
    std::string _refusal;
    pid_t _id = 0;
};

} // namespace Ember
