// The player's save: a damaged one is refused with a JsonError, and one that reads is written whole and reads back.
#include "Core/User/UserData.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/JsonValue.h"
#include "Fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<Ember::UserData> user;
    try {
        user = Ember::ParseUserData(Ember::FuzzText(data, size), "state.json");
    } catch (const Ember::JsonError&) {
        return 0;
    }
    Ember::FuzzRequire(user != nullptr, "a save read as nothing");
    const std::string written = Ember::ToJson(*user);
    const auto again = Ember::ParseUserData(written, "state.json");
    Ember::FuzzRequire(Ember::ToJson(*again) == written, "a written save reads back otherwise");
    return 0;
}
