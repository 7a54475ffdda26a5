/*
 * Makes damaged copies of a good file, to see how its reader copes. ForEachDamage goes through the
 * kinds of damage for each round, has Damaged make the bytes and passes them to the check with a
 * name for the failure message. Damage to JSON values goes through SwapOne, which walks the
 * document twice: once to count the candidates and once to replace the chosen one. A single random
 * generator runs through everything, so the seed and the order of draws together decide each
 * result.
 */
#include "Support/FileDamage.h"

#include "Engine/Data/JsonValue.h"
#include "Support/FaultRounds.h"

#include <fmt/format.h>

#include <cstdlib>
#include <limits>
#include <optional>

namespace Ember {
namespace {

// DamageNames is read with the same index, so both lists must keep the same order and length.
constexpr Damage Damages[] = {Damage::Truncated, Damage::BitsFlipped, Damage::Junk,
                              Damage::WrongType, Damage::OutOfRange,  Damage::DeepNesting};
constexpr const char* DamageNames[] = {"truncated",  "bits flipped", "junk",
                                       "wrong type", "out of range", "deep nesting"};

using Swap = std::function<std::optional<JsonValue>(const JsonValue&)>;

/// The document with the value that `countdown` counts to, among those that `swap` takes, swapped for what it gives.
JsonValue Swapped(const JsonValue& value, int& countdown, const Swap& swap) {
    // The countdown falls only at values that `swap` takes, and a container is offered before its
    // contents. With integers taken and a countdown of 1, [5, 6] passes 5 (1 to 0) and replaces 6.
    // After the hit it is negative, so no later value matches.
    if (const auto other = swap(value); other && countdown-- == 0)
        return *other;
    if (value.IsArray()) {
        JsonValue::Array items;
        for (const JsonValue& item : value.AsArray())
            items.push_back(Swapped(item, countdown, swap));
        return items;
    }
    if (value.IsObject()) {
        JsonValue::Object members;
        for (const auto& [key, member] : value.AsObject())
            members.emplace_back(key, Swapped(member, countdown, swap));
        return members;
    }
    return value;
}

/// Swaps one of the values that `swap` takes, chosen at random.
std::string SwapOne(const std::string& good, const Swap& swap, std::mt19937_64& random) {
    const JsonValue document = JsonValue::Parse(good);
    int count = 0;
    // The counting pass gives back nothing for any value, so nothing is replaced, no branch is cut
    // short and `count` is changed by the lambda alone, although it is also passed as the
    // countdown.
    Swapped(document, count, [&count, &swap](const JsonValue& value) {
        if (swap(value))
            ++count;
        return std::optional<JsonValue>();
    });
    // Without candidates the range would be 0 to -1, which the distribution does not allow. The
    // countdown is then 0, no value is taken, and the document comes out with its values
    // unchanged.
    int countdown = count ? std::uniform_int_distribution(0, count - 1)(random) : 0;
    return Swapped(document, countdown, swap).Dump();
}

/// A value of another kind than this one.
JsonValue OfAnotherKind(const JsonValue& value, std::mt19937_64& random) {
    const JsonValue others[] = {JsonValue(),
                                JsonValue(true),
                                JsonValue(-1),
                                JsonValue(1e300),
                                JsonValue("\xff"),
                                JsonValue::Array{JsonValue(1)},
                                JsonValue::Object{{"x", JsonValue(1)}}};
    // Starting from the value itself makes the loop draw at least once. Booleans need no test of
    // their own: they answer no to all five questions, so true is drawn again for a boolean.
    JsonValue other = value;
    while (other.IsArray() == value.IsArray() && other.IsObject() == value.IsObject() &&
           other.IsString() == value.IsString() && other.IsNumber() == value.IsNumber() &&
           other.IsNull() == value.IsNull())
        other = others[std::uniform_int_distribution<std::size_t>(0, std::size(others) - 1)(random)];
    return other;
}

} // namespace

std::string Damaged(const std::string& good, Damage damage, bool packed, std::mt19937_64& random) {
    const auto any = [&random](std::size_t highest) {
        return std::uniform_int_distribution<std::size_t>(0, highest)(random);
    };
    std::string bad = good;
    switch (damage) {
    case Damage::Truncated:
        // The new length is 0 to size - 1, so at least one byte is lost. `good` must not be empty,
        // or size - 1 wraps round.
        bad.resize(any(good.size() - 1));
        break;
    case Damage::BitsFlipped:
        // One to eight flips. Two may hit the same bit and cancel out, so a check must also accept
        // bytes that are still good.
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
        return SwapOne(good, [&random](const JsonValue& value) { return OfAnotherKind(value, random); }, random);
    case Damage::OutOfRange: {
        if (packed)
            return std::string(1, static_cast<char>(0xd3)) + std::string(8, '\x7f'); // the largest integer
        const std::int64_t odd[] = {-1, 99, std::numeric_limits<int>::max(), std::numeric_limits<std::int64_t>::min()};
        // Drawn once, before the swap, so that both passes of SwapOne see the same number.
        const std::int64_t pick = odd[any(std::size(odd) - 1)];
        return SwapOne(
            good,
            [pick](const JsonValue& value) {
                return value.IsInteger() ? std::optional<JsonValue>(pick) : std::nullopt;
            },
            random);
    }
    case Damage::DeepNesting:
        // In MessagePack 0x91 opens an array of one item and 0xc0 is nil. Both forms are closed
        // properly, so depth is the only thing wrong with them.
        bad = packed ? std::string(100'000, '\x91') + '\xc0' : std::string(100'000, '[') + std::string(100'000, ']');
        break;
    }
    return bad;
}

void ForEachDamage(const std::string& good, bool packed,
                   const std::function<void(const std::string&, const std::string&)>& check) {
    // The same damages at every quick check, whatever ids and times the file holds; EMBER_FAULT_SEED picks others.
    const char* seed = std::getenv("EMBER_FAULT_SEED");
    std::mt19937_64 random(seed ? std::strtoull(seed, nullptr, 10) : good.size());
    // The generator is not seeded again between rounds, so a later round draws other damages than
    // the first.
    for (int round = 0; round < FaultRounds(); ++round) {
        for (std::size_t kind = 0; kind < std::size(Damages); ++kind) {
            const std::string bad = Damaged(good, Damages[kind], packed, random);
            check(bad, fmt::format("{}, round {}", DamageNames[kind], round));
        }
    }
}

} // namespace Ember
