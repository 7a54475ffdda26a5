#pragma once

#include "Engine/Data/JsonValue.h"

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>

namespace Ember {

/// Small flags and counters by key. Every change is on the disk when its call returns, so there is nothing to flush
/// and a kill loses nothing. A failed write is logged and the value lives on in memory. Safe from any thread.
class Preferences {
public:
    /// Kept in memory only.
    Preferences() = default;
    /// A missing or unreadable file gives an empty store.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    /// The getters give the fallback for a missing key and for a value of the other kind, or beyond an int.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    using Values = std::map<std::string, JsonValue, std::less<>>;

    void Set(std::string_view key, const JsonValue& value);
    void Change(const std::function<void(Values&)>& change);

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    Values _values;
    std::string _written; // spares the disk a write that changes nothing
};

} // namespace Ember
