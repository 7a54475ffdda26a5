/*
 * Keeps a sorted map of values in memory and mirrors it to a file as one JSON object. The
 * constructor loads the file, the getters read the map under the mutex, and all setters and
 * deleters pass through Change, which edits the map and writes it out whole.
 */
#include "Engine/Data/Preferences.h"

#include "Engine/Base/Log.h"
#include "Engine/Data/Files.h"

namespace Ember {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    try {
        if (!std::filesystem::exists(_file))
            return;
        const JsonValue document = JsonValue::Parse(ReadFile(_file));
        // AsObject throws before anything is inserted if the document is not an object. Of
        // repeated keys, the first is kept.
        _values.insert(document.AsObject().begin(), document.AsObject().end());
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot read the preferences in {}: {}", _file.string(), error.what());
    }
}

bool Preferences::HasKey(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    return _values.contains(key);
}

// The kind is tested first because AsInteger would also convert the text "5" or the real 5.0. With
// a 32-bit int, a stored 3000000000 gives the fallback.
int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    // A number that a damaged or edited file holds beyond an int is no more an int than a text is.
    if (found == _values.end() || !found->second.IsInteger() || !std::in_range<int>(found->second.AsInteger()))
        return fallback;
    return static_cast<int>(found->second.AsInteger());
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    // The result is copied out while the lock is still held.
    return found != _values.end() && found->second.IsString() ? found->second.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    Change([key](Values& values) { values.erase(std::string(key)); });
}

void Preferences::DeleteAll() {
    Change([](Values& values) { values.clear(); });
}

void Preferences::Set(std::string_view key, const JsonValue& value) {
    Change([&](Values& values) { values.insert_or_assign(std::string(key), value); });
}

void Preferences::Change(const std::function<void(Values&)>& change) {
    // The lock is gone before the failure is logged: a listener of the log may well read a preference.
    try {
        // Held during the write as well, so files land in the order of the changes. The mutex is
        // not recursive: the change must not call a public method.
        const std::scoped_lock lock(_mutex);
        change(_values);
        std::string text = JsonValue(JsonValue::Object(_values.begin(), _values.end())).Dump();
        if (_file.empty() || text == _written)
            return;
        ReplaceFile(_file, text);
        // Set only after success, so after a failed write the next change tries again, even if it
        // alters nothing.
        _written = std::move(text);
    } catch (const std::system_error& error) {
        Log::Error("Cannot save the preferences: {}", error.what());
    }
}

} // namespace Ember
