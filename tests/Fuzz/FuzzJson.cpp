// A JSON document, as the settings and the preferences are read: whatever parses writes back to the same value.
#include "Core/Flow/Settings.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/JsonValue.h"
#include "Fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Ember::FuzzText(data, size);
    Ember::JsonValue value;
    try {
        value = Ember::JsonValue::Parse(text);
    } catch (const Ember::JsonError&) {
        return 0;
    }
    const std::string written = value.Dump();
    Ember::FuzzRequire(Ember::JsonValue::Parse(written).Dump() == written, "a written document reads back otherwise");
    try {
        Ember::FromJson<Ember::Settings>(text, "settings.json");
    } catch (const Ember::JsonError&) {
    }
    return 0;
}
