#pragma once

#include "Engine/Base/Log.h"
#include "Support/StalledReader.h"
#include "Support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace Ember {

/// A log session whose file is on a disk that takes a write every `period`: a pipe that the system holds this
/// process's writes to, and that is read that often.
class SlowLogDisk {
public:
    explicit SlowLogDisk(std::chrono::milliseconds period) {
        _reader.Fill();
        _session.emplace(LogOptions{.File = _folder / "game.log", .ErrorsToStderr = false});
        _reader.HoldUpWrites();
        _answering = _reader.AnswerEvery(period, _text, _answered);
    }
    ~SlowLogDisk() { Close(); }
    SlowLogDisk(const SlowLogDisk&) = delete;
    SlowLogDisk& operator=(const SlowLogDisk&) = delete;

    /// How often the disk has answered.
    int Answered() const { return _answered; }

    /// Ends the session, and returns what reached the disk.
    const std::string& Close() {
        _session.reset();
        if (_answering.joinable()) {
            _answering.request_stop();
            _answering.join();
        }
        return _text;
    }

private:
    TempFolder _folder;
    StalledReader _reader{_folder / "game.log"};
    std::string _text;
    std::atomic<int> _answered = 0;
    std::optional<LogSession> _session;
    std::jthread _answering;
};

} // namespace Ember
