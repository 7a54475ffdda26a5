#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Data/JsonValue.h"

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>

// Reads and writes records that list their members with BOOST_DESCRIBE_STRUCT.
//
// Reading fills an existing object, so a second document can be laid over a first:
// - a key finds its member by exact name, then in any letter case; other keys are ignored, other members are kept;
// - a list is appended to, and a map's entries are replaced one by one;
// - null empties an optional, a pointer, a text, a list or a map, and leaves a record as it is;
// - an enumeration is a number or a member's name. It is written as a number, but as a name when it is a map's key;
// - a record's `AfterRead()`, if it has one, runs last.
//
// A record with a form of its own declares plain ReadJson and WriteJson overloads beside itself. So does a large one,
// to have its reader compiled once: ReadMembers and WriteMembers are what it then calls.
namespace Ember {

namespace JsonDetail {

struct Enumerator {
    std::string_view Name;
    std::int64_t Value;
};

template <class E>
inline constexpr auto Enumerators = []<template <class...> class List, class... D>(List<D...>) {
    return std::array{Enumerator{D::name, static_cast<std::int64_t>(D::value)}...};
}(boost::describe::describe_enumerators<E>{});

struct Member {
    std::string_view Name;
    void (*Read)(const JsonValue& json, void* record);
};

// The loops and the error paths are compiled once, here, and not once per record.
using ItemReader = void (*)(const JsonValue& json, void* list);
using EntryReader = void (*)(const std::string& key, const JsonValue& json, void* map);
void ReadObject(const JsonValue& json, void* record, std::span<const Member> members);
void ReadItems(const JsonValue& json, void* list, ItemReader read);
void ReadEntries(const JsonValue& json, void* map, EntryReader read);
void ReadDocument(std::string_view text, std::string_view source, void* target, ItemReader read);
std::int64_t ReadInteger(const JsonValue& json, std::int64_t lowest, std::int64_t highest);
std::int64_t ReadEnum(const JsonValue& json, std::span<const Enumerator> enumerators);
std::string EnumKey(std::int64_t value, std::span<const Enumerator> enumerators);

template <class T>
using MembersOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = requires(T list) { list.emplace_back(); };

template <class T>
concept Nullable = requires(T holder) {
    holder.reset();
    *holder;
};

} // namespace JsonDetail

void ReadJson(const JsonValue& json, bool& value);
void ReadJson(const JsonValue& json, float& value);
void ReadJson(const JsonValue& json, double& value);
void ReadJson(const JsonValue& json, std::string& value);
void ReadJson(const JsonValue& json, JsonValue& value);
void ReadJson(const JsonValue& json, Vec2& value);
void ReadJson(const JsonValue& json, Vec3& value);
JsonValue WriteJson(const Vec2& value);
JsonValue WriteJson(const Vec3& value);

template <class T>
void ReadJson(const JsonValue& json, T& value);
template <class T>
JsonValue WriteJson(const T& value);

/// A new object read from `json`.
template <class T>
T JsonAs(const JsonValue& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

/// The same, for a record that is held through its base.
template <class T>
std::shared_ptr<T> ReadShared(const JsonValue& json) {
    return std::make_shared<T>(JsonAs<T>(json));
}

template <class T>
void ReadMembers(const JsonValue& json, T& record) {
    static constexpr auto Members = []<template <class...> class List, class... D>(List<D...>) {
        return std::array<JsonDetail::Member, sizeof...(D)>{
            JsonDetail::Member{D::name, [](const JsonValue& value, void* self) {
                                   ReadJson(value, static_cast<T*>(self)->*D::pointer);
                               }}...};
    }(JsonDetail::MembersOf<T>{});
    JsonDetail::ReadObject(json, &record, Members);
    if constexpr (requires { record.AfterRead(); })
        record.AfterRead();
}

template <class T>
JsonValue WriteMembers(const T& record) {
    JsonValue object = JsonValue::Object{};
    boost::mp11::mp_for_each<JsonDetail::MembersOf<T>>(
        [&](auto member) { object.Set(member.name, WriteJson(record.*member.pointer)); });
    return object;
}

/// Reads one member by hand, by the same rules. Returns whether the object has the key.
template <class T>
bool ReadMember(const JsonValue& object, std::string_view key, T& value) {
    const JsonDetail::Member member{key,
                                    [](const JsonValue& json, void* self) { ReadJson(json, *static_cast<T*>(self)); }};
    JsonDetail::ReadObject(object, &value, {&member, 1});
    return object.IsObject() && object.FindAnyCase(key) != nullptr;
}

/// Calls `read(item)` for each item of an array. With ReadShared and a switch, this reads records chosen by a type key.
template <class Reader>
void ForEachItem(const JsonValue& array, Reader read) {
    JsonDetail::ReadItems(array, &read, [](const JsonValue& item, void* self) { (*static_cast<Reader*>(self))(item); });
}

/// Calls `read(key, value)` for each member of an object.
template <class Reader>
void ForEachEntry(const JsonValue& object, Reader read) {
    JsonDetail::ReadEntries(object, &read, [](const std::string& key, const JsonValue& value, void* self) {
        (*static_cast<Reader*>(self))(key, value);
    });
}

template <class T>
void ReadJson(const JsonValue& json, T& value) {
    if constexpr (JsonDetail::Record<T>) {
        ReadMembers(json, value);
    } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        value = static_cast<T>(JsonDetail::ReadEnum(json, JsonDetail::Enumerators<T>));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(std::in_range<std::int64_t>(std::numeric_limits<T>::max()), "JSON integers are signed 64-bit");
        value =
            static_cast<T>(JsonDetail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if (json.IsNull()) {
        value = T{};
    } else if constexpr (JsonDetail::Nullable<T>) {
        if constexpr (requires { value.emplace(); })
            ReadJson(json, value ? *value : value.emplace());
        else
            ReadJson(json, value ? *value : *(value = std::make_unique<typename T::element_type>()));
    } else if constexpr (JsonDetail::Map<T>) {
        ForEachEntry(json, [&value](const std::string& key, const JsonValue& entry) {
            auto id = JsonAs<typename T::key_type>(key);
            if constexpr (requires { value.Set(id, {}); })
                value.Set(id, JsonAs<typename T::mapped_type>(entry));
            else
                value.insert_or_assign(id, JsonAs<typename T::mapped_type>(entry));
        });
    } else {
        static_assert(JsonDetail::List<T>, "Describe this type, or give it a ReadJson overload");
        ForEachItem(json, [&value](const JsonValue& item) { ReadJson(item, value.emplace_back()); });
    }
}

template <class T>
JsonValue WriteJson(const T& value) {
    if constexpr (JsonDetail::Record<T>) {
        return WriteMembers(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (JsonDetail::Nullable<T>) {
        return value ? WriteJson(*value) : JsonValue();
    } else if constexpr (JsonDetail::Map<T>) {
        using Key = typename T::key_type;
        JsonValue object = JsonValue::Object{};
        for (const auto& [key, entry] : value) {
            if constexpr (std::is_enum_v<Key>)
                object.Set(JsonDetail::EnumKey(static_cast<std::int64_t>(key), JsonDetail::Enumerators<Key>),
                           WriteJson(entry));
            else
                object.Set(JsonValue(key).AsText(), WriteJson(entry));
        }
        return object;
    } else if constexpr (JsonDetail::List<T>) {
        JsonValue array = JsonValue::Array{};
        for (const auto& item : value)
            array.Append(WriteJson(item));
        return array;
    } else {
        return JsonValue(value);
    }
}

/// Lays a document over `target`. A JsonError names `source` (the file) and the key.
template <class T>
void FillFromJson(std::string_view text, T& target, std::string_view source = {}) {
    JsonDetail::ReadDocument(text, source, &target,
                             [](const JsonValue& json, void* self) { ReadJson(json, *static_cast<T*>(self)); });
}

template <class T>
T FromJson(std::string_view text, std::string_view source = {}) {
    T value{};
    FillFromJson(text, value, source);
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(value).Dump();
}

} // namespace Ember
