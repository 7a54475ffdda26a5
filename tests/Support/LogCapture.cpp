/*
 * Gathers log entries through a listener into a list guarded by a mutex, so that a test can read,
 * count or clear them.
 */
#include "Support/LogCapture.h"

#include <algorithm>

namespace Ember {

LogCapture::LogCapture()
    : _listener([this](const LogEntry& entry) {
          const std::scoped_lock lock(_mutex);
          _entries.push_back(entry);
      }) {}

std::vector<std::string> LogCapture::Lines(LogKind lowest) const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> lines;
    for (const LogEntry& entry : _entries) {
        if (entry.Kind >= lowest)
            lines.push_back(entry.Text);
    }
    return lines;
}

int LogCapture::Count(std::string_view text) const {
    const auto contains = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // Lines() takes the mutex and returns a copy, so this must not hold the non-recursive mutex
    // itself.
    return static_cast<int>(std::ranges::count_if(Lines(), contains));
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _entries.clear();
}

} // namespace Ember
