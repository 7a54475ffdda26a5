#include "Support/FileDamage.h"

#include "Engine/Data/JsonValue.h"
#include "Support/FaultRounds.h"

#include <fmt/format.h>

namespace Ember {
namespace {

constexpr Damage Damages[] = {Damage::Truncated, Damage::BitsFlipped, Damage::Junk, Damage::WrongType,
                              Damage::DeepNesting};
constexpr const char* DamageNames[] = {"truncated", "bits flipped", "junk", "wrong type", "deep nesting"};

/// The document with one of its values, chosen by `countdown`, swapped for a value of another kind.
JsonValue Retyped(const JsonValue& value, int& countdown, std::mt19937_64& random) {
    if (countdown-- == 0) {
        const JsonValue others[] = {JsonValue(),
                                    JsonValue(true),
                                    JsonValue(-1),
                                    JsonValue(1e300),
                                    JsonValue("\xff"),
                                    JsonValue::Array{JsonValue(1)},
                                    JsonValue::Object{{"x", JsonValue(1)}}};
        JsonValue other = value;
        while (other.IsArray() == value.IsArray() && other.IsObject() == value.IsObject() &&
               other.IsString() == value.IsString() && other.IsNumber() == value.IsNumber())
            other = others[std::uniform_int_distribution<std::size_t>(0, std::size(others) - 1)(random)];
        return other;
    }
    if (value.IsArray()) {
        JsonValue::Array items;
        for (const JsonValue& item : value.AsArray())
            items.push_back(Retyped(item, countdown, random));
        return items;
    }
    if (value.IsObject()) {
        JsonValue::Object members;
        for (const auto& [key, member] : value.AsObject())
            members.emplace_back(key, Retyped(member, countdown, random));
        return members;
    }
    return value;
}

int CountValues(const JsonValue& value) {
    int count = 1;
    if (value.IsArray())
        for (const JsonValue& item : value.AsArray())
            count += CountValues(item);
    if (value.IsObject())
        for (const auto& [key, member] : value.AsObject())
            count += CountValues(member);
    return count;
}

} // namespace

std::string Damaged(const std::string& good, Damage damage, bool packed, std::mt19937_64& random) {
    const auto any = [&random](std::size_t highest) {
        return std::uniform_int_distribution<std::size_t>(0, highest)(random);
    };
    std::string bad = good;
    switch (damage) {
    case Damage::Truncated:
        bad.resize(any(good.size() - 1));
        break;
    case Damage::BitsFlipped:
        for (std::size_t flips = 1 + any(7); flips > 0; --flips)
            bad[any(bad.size() - 1)] ^= static_cast<char>(1 << any(7));
        break;
    case Damage::Junk:
        bad.resize(any(4096));
        for (char& byte : bad)
            byte = static_cast<char>(any(255));
        break;
    case Damage::WrongType:
        if (packed)
            return std::string(1, static_cast<char>(any(0x7f))); // a bare number
        else {
            const JsonValue document = JsonValue::Parse(good);
            int countdown = static_cast<int>(any(static_cast<std::size_t>(CountValues(document)) - 1));
            return Retyped(document, countdown, random).Dump();
        }
    case Damage::DeepNesting:
        bad = packed ? std::string(100'000, '\x91') + '\xc0' : std::string(100'000, '[') + std::string(100'000, ']');
        break;
    }
    return bad;
}

void ForEachDamage(const std::string& good, bool packed,
                   const std::function<void(const std::string&, const std::string&)>& check) {
    std::mt19937_64 random(std::hash<std::string>()(good));
    for (int round = 0; round < FaultRounds(); ++round) {
        for (std::size_t kind = 0; kind < std::size(Damages); ++kind) {
            const std::string bad = Damaged(good, Damages[kind], packed, random);
            check(bad, fmt::format("{}, round {}", DamageNames[kind], round));
        }
    }
}

} // namespace Ember
