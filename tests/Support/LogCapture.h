#pragma once

#include "Engine/Base/Log.h"

#include <mutex>
#include <vector>

namespace Ember {

/// Collects the log lines that are written while it exists.
class LogCapture {
public:
    LogCapture();

    /// The texts of every line, or of those of at least that kind.
    std::vector<std::string> Lines(LogKind lowest = LogKind::Info) const;
    std::vector<std::string> Errors() const { return Lines(LogKind::Error); }
    /// How many lines contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    LogListener _listener;
};

} // namespace Ember
