/*
 * Keeps stat values in a list under text keys, where a StatName is found by a linear search for
 * its enum name. Look-ups, additions and merges all rest on IndexOf, which answers the size of the
 * list when a key is missing. Reading JSON turns known keys into enum names first, so that later
 * look-ups match them.
 */
#include "Core/Model/StatName.h"

#include "Engine/Base/Lookup.h"
#include "Engine/Data/Json.h"

#include <algorithm>

namespace Ember {

bool StatTable::Contains(StatName stat) const {
    return IndexOf(EnumName(stat)) < _entries.size();
}

Observable<float>& StatTable::At(StatName stat) {
    return _entries[ExistingIndexOf(stat)].Value;
}

float StatTable::Get(StatName stat) const {
    return _entries[ExistingIndexOf(stat)].Value.Get();
}

void StatTable::Set(StatName stat, float value) {
    Set(EnumName(stat), value);
}

void StatTable::AddMissing(const StatTable& defaults) {
    // A stat that both tables have keeps the value of this one, even when that is 0.
    for (const Entry& entry : defaults._entries) {
        if (IndexOf(entry.Key) == _entries.size())
            Set(entry.Key, entry.Value.Get());
    }
}

std::size_t StatTable::IndexOf(std::string_view key) const {
    return static_cast<std::size_t>(std::ranges::find(_entries, key, &Entry::Key) - _entries.begin());
}

std::size_t StatTable::ExistingIndexOf(StatName stat) const {
    if (!Contains(stat))
        ThrowMissingKey(stat, "the base stats");
    return IndexOf(EnumName(stat));
}

void StatTable::Set(const std::string& key, float value) {
    const std::size_t index = IndexOf(key);
    // A new entry lands exactly at the index just computed, so no second search is needed. Growing
    // a deque at its end leaves references handed out by At valid.
    if (index == _entries.size())
        _entries.emplace_back().Key = key;
    _entries[index].Value.Set(value);
}

void ReadJson(const JsonValue& json, StatTable& table) {
    ForEachEntry(json, [&table](std::string key, const JsonValue& entry) {
        for (const StatName stat : EnumValues<StatName>()) {
            // Both "damage" and "1" become "Damage", while "7" matches no stat and is kept as it
            // stands.
            if (SameKeyInAnyCase(key, EnumName(stat)) || key == std::to_string(static_cast<int>(stat)))
                key = EnumName(stat);
        }
        float value = 0;
        ReadMember(entry, "Value", value);
        table.Set(key, value);
    });
}

JsonValue WriteJson(const StatTable& table) {
    JsonValue object = JsonValue::Object{};
    for (const StatTable::Entry& entry : table._entries)
        object.Set(entry.Key, JsonValue::Object{{"Value", entry.Value.Get()}});
    return object;
}

} // namespace Ember
