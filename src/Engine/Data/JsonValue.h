#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Ember {

/// A document that does not parse or does not fit its record. Reads like "units: Configs.archer.Radius: ...".
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem) : JsonError({}, {}, problem) {}

    /// The same error, seen from one level further out.
    [[nodiscard]] JsonError UnderKey(std::string_view key) const;
    [[nodiscard]] JsonError UnderIndex(std::size_t index) const;
    [[nodiscard]] JsonError InSource(std::string_view source) const;

private:
    JsonError(std::string_view source, std::string path, std::string problem);

    std::string _path;
    std::string _problem;
};

/// A JSON document in memory. Objects keep the order of their members.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    /// Documents nested deeper than this are refused, so that no file can exhaust the stack.
    static constexpr std::size_t MaxDepth = 64;

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    JsonValue(std::int64_t value);
    template <std::integral T>
    JsonValue(T value) : JsonValue(static_cast<std::int64_t>(value)) {}
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(std::string value);
    JsonValue(std::string_view value);
    JsonValue(const char* value);
    JsonValue(Array items);
    JsonValue(Object members);

    // Out of line, to spare every reader of a record the variant's code.
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    /// Accepts comments and a byte-order mark. Throws JsonError.
    static JsonValue Parse(std::string_view text);
    /// Compact UTF-8, with every real number in the shortest form that reads back the same.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each of these throws JsonError for a value of another kind. Numbers may also be given as text, and an integer
    // as a real number without a fraction.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    /// A string as it is; a number or a flag as it would be written.
    std::string AsText() const;

    /// The member of exactly that name, or null. This value must be an object.
    const JsonValue* Find(std::string_view key) const;
    /// The member of that name, else the first that differs only in letter case.
    const JsonValue* FindAnyCase(std::string_view key) const;
    const JsonValue& At(std::string_view key) const;

    /// Replaces or appends a member of this object.
    void Set(std::string_view key, JsonValue value);
    /// Appends to this array.
    void Append(JsonValue item);

    bool operator==(const JsonValue& other) const;

private:
    void DumpTo(std::string& out) const;
    [[noreturn]] void Expected(std::string_view kind) const;

    std::variant<std::nullptr_t, bool, std::int64_t, float, double, std::string, Array, Object> _value;
};

/// Compares two keys without regard to the case of ASCII letters.
bool SameKeyInAnyCase(std::string_view a, std::string_view b);

} // namespace Ember
