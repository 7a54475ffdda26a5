/*
 * Implements the in-memory JSON tree, the errors raised about it and its compact text form. A
 * value is a variant; the accessors check its kind, convert where that loses no meaning, and
 * otherwise throw through Expected. Such an error starts without a path, and each caller further
 * out can wrap it in a copy with one more key or index in front. Parsing and the quoting of
 * strings are left to JsonSyntax, while DumpTo walks the tree itself.
 */
#include "Engine/Data/JsonValue.h"

#include "Engine/Data/JsonSyntax.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace Ember {
namespace {

// Empty parts leave no stray colon: "units", "archer.Radius" and "is missing" give "units:
// archer.Radius: is missing", and without source and path only the problem remains.
std::string Describe(std::string_view source, const std::string& path, const std::string& problem) {
    std::string text;
    for (const std::string_view part : {source, std::string_view(path)}) {
        if (!part.empty())
            text.append(part).append(": ");
    }
    return text + problem;
}

// An index follows its array without a dot: "Units" and "[2]" give "Units[2]", while "archer" and
// "Radius" give "archer.Radius".
std::string JoinPath(std::string outer, const std::string& inner) {
    if (!inner.empty() && inner.front() != '[')
        outer += '.';
    return outer + inner;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be the number. "12" passes, but "12px" and "12 " stop before the end,
    // and std::from_chars accepts neither a leading space nor a plus sign.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

// The type matters: the shortest form of the float 0.1 is "0.1", but widened to double first it
// would come out as 0.10000000149011612.
template <std::floating_point T>
void AppendReal(std::string& out, T value) {
    // JSON has no such numbers; as texts they read back, so one bad float cannot spoil a whole save.
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? R"("NaN")" : value > 0 ? R"("Infinity")" : R"("-Infinity")";
        return;
    }
    std::array<char, 32> buffer{};
    const std::string_view digits(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value).ptr);
    out += digits;
    // A real without a fraction must stay a real when read again, so 3 is written as "3.0". A form
    // with an exponent, such as 1e+30, already reads as one.
    if (digits.find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

} // namespace

// The base class is initialized before the fields, so Describe sees the path and the problem
// before they are moved away.
JsonError::JsonError(std::string_view source, std::string path, std::string problem)
    : std::runtime_error(Describe(source, path, problem)), _path(std::move(path)), _problem(std::move(problem)) {}

JsonError JsonError::UnderKey(std::string_view key) const {
    // The source is not carried over, so InSource has to be the last step, after all keys and
    // indexes.
    return {{}, JoinPath(std::string(key), _path), _problem};
}

JsonError JsonError::UnderIndex(std::size_t index) const {
    // The brackets tell JoinPath to leave out the dot. An error at "Radius" becomes "[2].Radius"
    // here, and "Units[2].Radius" after UnderKey("Units").
    return UnderKey("[" + std::to_string(index) + "]");
}

JsonError JsonError::InSource(std::string_view source) const {
    return {source, _path, _problem};
}

// The variant starts as its first alternative, so a new value is null. Set and Append refuse such
// a value; it must be given an Object or Array first.
JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool value) : _value(value) {}
JsonValue::JsonValue(std::int64_t value) : _value(value) {}
JsonValue::JsonValue(float value) : _value(value) {}
JsonValue::JsonValue(double value) : _value(value) {}
JsonValue::JsonValue(std::string value) : _value(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : _value(std::string(value)) {}
JsonValue::JsonValue(const char* value) : _value(std::string(value)) {}
JsonValue::JsonValue(Array items) : _value(std::move(items)) {}
JsonValue::JsonValue(Object members) : _value(std::move(members)) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;
// Kinds are compared before contents: the integer 1 differs from the real 1.0, and a float from a
// double of equal value. Objects are equal only with their members in the same order.
bool JsonValue::operator==(const JsonValue& other) const = default;

JsonValue JsonValue::Parse(std::string_view text) {
    return JsonSyntax::ParseText(text);
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

// All levels append to the one string, so nested values need no texts of their own.
void JsonValue::DumpTo(std::string& out) const {
    if (const auto* members = std::get_if<Object>(&_value)) {
        out += '{';
        for (const auto& member : *members) {
            // Only the first member has the address of the vector's data, so a comma precedes all
            // the others.
            if (&member != members->data())
                out += ',';
            JsonSyntax::AppendQuoted(out, member.first);
            out += ':';
            member.second.DumpTo(out);
        }
        out += '}';
    } else if (const auto* items = std::get_if<Array>(&_value)) {
        out += '[';
        for (const JsonValue& item : *items) {
            if (&item != items->data())
                out += ',';
            item.DumpTo(out);
        }
        out += ']';
    } else if (const auto* text = std::get_if<std::string>(&_value)) {
        JsonSyntax::AppendQuoted(out, *text);
    } else if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        out += std::to_string(*integer);
    } else if (const auto* narrow = std::get_if<float>(&_value)) {
        AppendReal(out, *narrow);
    } else if (const auto* wide = std::get_if<double>(&_value)) {
        AppendReal(out, *wide);
    } else {
        // Only null and bool are left here, so AsBool cannot throw.
        out += IsNull() ? "null" : AsBool() ? "true" : "false";
    }
}

bool JsonValue::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(_value);
}

bool JsonValue::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool JsonValue::IsInteger() const {
    return std::holds_alternative<std::int64_t>(_value);
}

bool JsonValue::IsNumber() const {
    return IsInteger() || std::holds_alternative<float>(_value) || std::holds_alternative<double>(_value);
}

bool JsonValue::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool JsonValue::IsArray() const {
    return std::holds_alternative<Array>(_value);
}

bool JsonValue::IsObject() const {
    return std::holds_alternative<Object>(_value);
}

// The texts "true" and "false" count in any letter case. Numbers do not, so 1 throws.
bool JsonValue::AsBool() const {
    if (IsBool())
        return std::get<bool>(_value);
    if (IsString() && (SameKeyInAnyCase(AsString(), "true") || SameKeyInAnyCase(AsString(), "false")))
        return SameKeyInAnyCase(AsString(), "true");
    Expected("true or false");
}

std::int64_t JsonValue::AsInteger() const {
    if (IsInteger())
        return std::get<std::int64_t>(_value);
    if (IsString()) {
        // A text must be a whole number in digits: "3" gives 3, but "3.0" leaves ".0" unread and
        // throws.
        if (const auto value = ParseNumber<std::int64_t>(AsString()))
            return *value;
    } else if (IsNumber()) {
        const double value = AsNumber();
        // 0x1p63 is one above the largest int64, so the strict limit keeps the cast in range. 3.0
        // gives 3 and 3.5 throws; NaN fails the first test and infinity the second.
        if (value == std::trunc(value) && std::abs(value) < 0x1p63)
            return static_cast<std::int64_t>(value);
    }
    Expected("an integer");
}

double JsonValue::AsNumber() const {
    if (const auto* wide = std::get_if<double>(&_value))
        return *wide;
    if (const auto* narrow = std::get_if<float>(&_value))
        return *narrow;
    // Beyond 2^53 a double cannot hold every integer: 9007199254740993 comes out as
    // 9007199254740992.
    if (IsInteger())
        return static_cast<double>(AsInteger());
    // std::from_chars also knows "NaN", "Infinity" and "-Infinity", which is how the texts written
    // by AppendReal become numbers again.
    if (const auto value = IsString() ? ParseNumber<double>(AsString()) : std::nullopt)
        return *value;
    Expected("a number");
}

const std::string& JsonValue::AsString() const {
    if (!IsString())
        Expected("a text");
    return std::get<std::string>(_value);
}

const JsonValue::Array& JsonValue::AsArray() const {
    if (!IsArray())
        Expected("an array");
    return std::get<Array>(_value);
}

const JsonValue::Object& JsonValue::AsObject() const {
    if (!IsObject())
        Expected("an object");
    return std::get<Object>(_value);
}

std::string JsonValue::AsText() const {
    return IsNumber() || IsBool() ? Dump() : AsString();
}

// Searches from the front, so the first of several equal keys wins. The pointer leads into the
// member vector and may dangle once Set adds a member.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const auto& [name, value] : AsObject()) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

const JsonValue* JsonValue::FindAnyCase(std::string_view key) const {
    // The exact search covers the whole object first: among "radius" and "Radius", the key
    // "Radius" finds the second, although the first also matches without case.
    if (const JsonValue* exact = Find(key))
        return exact;
    for (const auto& [name, value] : AsObject()) {
        if (SameKeyInAnyCase(name, key))
            return &value;
    }
    return nullptr;
}

const JsonValue& JsonValue::At(std::string_view key) const {
    if (const JsonValue* value = Find(key))
        return *value;
    throw JsonError("is missing").UnderKey(key);
}

void JsonValue::Set(std::string_view key, JsonValue value) {
    if (!IsObject())
        Expected("an object");
    auto& members = std::get<Object>(_value);
    const auto found = std::ranges::find(members, key, &Object::value_type::first);
    // A replaced member keeps its position; a new one goes to the end.
    if (found == members.end())
        members.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
}

void JsonValue::Append(JsonValue item) {
    if (!IsArray())
        Expected("an array");
    std::get<Array>(_value).push_back(std::move(item));
}

void JsonValue::Expected(std::string_view kind) const {
    // Containers are only named, as their full text could swamp the message. Other values are
    // shown as JSON, as in: expected an integer, found "abc".
    const std::string found = IsObject() ? "an object" : IsArray() ? "an array" : Dump();
    throw JsonError("expected " + std::string(kind) + ", found " + found);
}

bool SameKeyInAnyCase(std::string_view a, std::string_view b) {
    // Only A to Z are folded, whatever the locale; bytes of other UTF-8 letters must match
    // exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace Ember
