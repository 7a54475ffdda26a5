// The player's save: a damaged one is refused with an error, and one that reads is written whole and reads back the
// same, but for the order of a map's entries, which reading lays over the new player's.
#include "Core/User/UserData.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/JsonValue.h"
#include "Fuzz/FuzzInput.h"

#include <algorithm>
#include <cstdio>

namespace {

Ember::JsonValue Sorted(const Ember::JsonValue& value) {
    if (value.IsArray()) {
        Ember::JsonValue::Array items;
        for (const Ember::JsonValue& item : value.AsArray())
            items.push_back(Sorted(item));
        return items;
    }
    if (!value.IsObject())
        return value;
    Ember::JsonValue::Object members;
    for (const auto& [key, member] : value.AsObject())
        members.emplace_back(key, Sorted(member));
    std::ranges::sort(members, {}, &std::pair<std::string, Ember::JsonValue>::first);
    return members;
}

std::string Written(const Ember::UserData& user) {
    return Sorted(Ember::JsonValue::Parse(Ember::ToJson(user))).Dump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<Ember::UserData> user;
    try {
        user = Ember::ParseUserData(Ember::FuzzText(data, size), "state.json");
    } catch (const std::runtime_error&) {
        return 0;
    }
    Ember::FuzzRequire(user != nullptr, "a save read as nothing");
    const std::string written = Written(*user);
    const std::string rewritten = Written(*Ember::ParseUserData(Ember::ToJson(*user), "state.json"));
    if (rewritten != written)
        std::fprintf(stderr, "Written:\n%s\nRead back and written again:\n%s\n", written.c_str(), rewritten.c_str());
    Ember::FuzzRequire(rewritten == written, "a written save reads back otherwise");
    return 0;
}
