/*
 * Holds the untyped half of JSON reading, where targets are void pointers that a passed-in
 * function casts back to their type. Objects go through ReadEntries and arrays through ReadItems;
 * records look up each key in a member table and ignore those it lacks. A JsonError gains a key or
 * an index at each level it leaves, and the source's name at the top.
 */
#include "Engine/Data/Json.h"

#include <algorithm>

namespace Ember {
namespace {

template <class Named>
const Named* FindByName(std::span<const Named> table, std::string_view name) {
    // The exact pass runs over the whole table first, so with rows "ID" and "id" the name "id"
    // finds the second. Only then does letter case stop counting, and the first row that fits
    // wins.
    auto found = std::ranges::find(table, name, &Named::Name);
    if (found == table.end())
        found = std::ranges::find_if(table, [name](const Named& row) { return SameKeyInAnyCase(row.Name, name); });
    return found == table.end() ? nullptr : &*found;
}

} // namespace

void JsonDetail::ReadObject(const JsonValue& json, void* record, std::span<const Member> members) {
    ForEachEntry(json, [&](const std::string& key, const JsonValue& value) {
        if (const Member* member = FindByName(members, key))
            member->Read(value, record);
    });
}

void JsonDetail::ReadItems(const JsonValue& json, void* list, ItemReader read) {
    const JsonValue::Array& items = json.AsArray();
    for (std::size_t index = 0; index < items.size(); ++index) {
        try {
            read(items[index], list);
        } catch (const JsonError& error) {
            throw error.UnderIndex(index);
        }
    }
}

void JsonDetail::ReadEntries(const JsonValue& json, void* map, EntryReader read) {
    // Null has no entries, so the record or map that is being filled keeps what it holds.
    if (json.IsNull())
        return;
    for (const auto& [key, value] : json.AsObject()) {
        try {
            read(key, value, map);
        } catch (const JsonError& error) {
            throw error.UnderKey(key);
        }
    }
}

void JsonDetail::ReadDocument(std::string_view text, std::string_view source, void* target, ItemReader read) {
    try {
        read(JsonValue::Parse(text), target);
    } catch (const JsonError& error) {
        throw error.InSource(source);
    }
}

std::int64_t JsonDetail::ReadInteger(const JsonValue& json, std::int64_t lowest, std::int64_t highest) {
    const std::int64_t value = json.AsInteger();
    // Checked before the caller narrows the value: 300 for an 8-bit unsigned member throws instead
    // of becoming 44.
    if (value < lowest || value > highest)
        throw JsonError(std::to_string(value) + " is out of range");
    return value;
}

std::int64_t JsonDetail::ReadEnum(const JsonValue& json, std::span<const Enumerator> enumerators) {
    if (json.IsString()) {
        const std::string& name = json.AsString();
        if (const Enumerator* enumerator = FindByName(enumerators, name))
            return enumerator->Value;
        // EnumKey writes a value without a name as digits, so text such as "-7" has to get past
        // this check and be read as a number.
        if (name.find_first_not_of("-0123456789") != std::string::npos)
            throw JsonError("\"" + name + "\" is not a known name");
    }
    // The limits are those of int, whatever type lies under the enumeration; a number within them
    // needs no matching enumerator.
    return ReadInteger(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::string JsonDetail::EnumKey(std::int64_t value, std::span<const Enumerator> enumerators) {
    // Where several enumerators share a value, the first one listed gives the name.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::Value);
    return found == enumerators.end() ? std::to_string(value) : std::string(found->Name);
}

void ReadJson(const JsonValue& json, bool& value) {
    value = json.AsBool();
}

void ReadJson(const JsonValue& json, float& value) {
    value = static_cast<float>(json.AsNumber());
}

void ReadJson(const JsonValue& json, double& value) {
    value = json.AsNumber();
}

void ReadJson(const JsonValue& json, std::string& value) {
    value = json.IsNull() ? std::string() : json.AsText();
}

void ReadJson(const JsonValue& json, JsonValue& value) {
    value = json;
}

// A missing coordinate keeps its old value, so {"y": 5} laid over (1, 2) gives (1, 5).
void ReadJson(const JsonValue& json, Vec2& value) {
    ReadMember(json, "x", value.x);
    ReadMember(json, "y", value.y);
}

void ReadJson(const JsonValue& json, Vec3& value) {
    ReadMember(json, "x", value.x);
    ReadMember(json, "y", value.y);
    ReadMember(json, "z", value.z);
}

JsonValue WriteJson(const Vec2& value) {
    return JsonValue::Object{{"x", value.x}, {"y", value.y}};
}

JsonValue WriteJson(const Vec3& value) {
    return JsonValue::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

} // namespace Ember
