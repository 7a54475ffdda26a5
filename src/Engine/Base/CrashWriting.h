#pragma once

#include <ctime>

namespace Ember {

class LogFile;

/// While it lasts, a signal that would end the process first has the file write the lines that it still holds,
/// then one line that names the signal, and then ends the process as it would have. A fault on a second thread, or
/// a second signal, waits for that writing, for a few seconds at most. A file that may grow no more, or a pipe whose
/// reader has gone, ends nothing: the write fails, as on a full disk. The signal handlers are the process's: one at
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
};

} // namespace Ember
