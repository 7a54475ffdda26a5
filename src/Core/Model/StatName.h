#pragma once

#include "Engine/Base/Observable.h"
#include "Engine/Data/JsonValue.h"

#include <boost/describe/enum.hpp>

#include <deque>
#include <string>

namespace Ember {

enum class StatName { Damage = 1, MaxHealth = 2, Protection = 3, KnockBackReduction = 31 };
BOOST_DESCRIBE_ENUM(StatName, Damage, MaxHealth, Protection, KnockBackReduction)

/// Observable values by stat, saved as {"Damage": {"Value": 10.0}}. A key that names no StatName is carried along
/// untouched, so a save passes through this version without losing what another version put there.
class StatTable {
public:
    bool Contains(StatName stat) const;
    /// The value keeps its address for the life of the table. Throws when the table lacks the stat.
    Observable<float>& At(StatName stat);
    float Get(StatName stat) const;
    /// Adds the stat when it is missing.
    void Set(StatName stat, float value);
    /// Takes over the stats that only `defaults` has.
    void AddMissing(const StatTable& defaults);

    friend void ReadJson(const JsonValue& json, StatTable& table);
    friend JsonValue WriteJson(const StatTable& table);

private:
    struct Entry {
        std::string Key;
        Observable<float> Value;
    };

    std::size_t IndexOf(std::string_view key) const;
    std::size_t ExistingIndexOf(StatName stat) const;
    void Set(const std::string& key, float value);

    std::deque<Entry> _entries;
};

} // namespace Ember
