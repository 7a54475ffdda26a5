#pragma once

#include "Engine/Base/TakenSignals.h"

#include <ctime>
#include <thread>

namespace Ember {

class LogFile;

/// While it lasts, a write beyond a file-size limit (`ulimit -f`), or into a pipe or a socket whose reader has gone,
/// fails (EFBIG, EPIPE) as on a full disk, where by default its signal (SIGXFSZ, SIGPIPE) would end the process in the
/// middle of the write: the log mends its lines, a save reports its failure, and a line for the terminal is lost. A
/// program that the game starts begins with both signals at their default. A handler that the program had before
/// stays.
class HarmlessWriteSignals {
public:
    HarmlessWriteSignals();

private:
    TakenSignals _taken;
};

/// While it lasts, a signal that would end the process first has the file write the lines that it still holds,
/// then one line that names the signal, and then ends the process as it would have. A fault on a second thread, or
/// a second signal, waits for that writing, for a few seconds at most. The signal handlers are the process's: one at
/// a time.
class CrashWriting {
public:
    explicit CrashWriting(LogFile& file);
    ~CrashWriting();
    CrashWriting(const CrashWriting&) = delete;
    CrashWriting& operator=(const CrashWriting&) = delete;

    /// Follows the local time's offset from UTC, which stamps the last line and which a signal handler cannot look
    /// up. Cheap enough for every line: it looks once a minute.
    void FollowLocalTime();

private:
    std::time_t _nextLook = 0;
    std::thread _watchdog;
};

} // namespace Ember
