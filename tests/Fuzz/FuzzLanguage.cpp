// A language table in MessagePack: a damaged one is refused with a JsonError, and one that reads packs back the same.
#include "Core/Locale/LanguageSource.h"
#include "Engine/Data/JsonValue.h"
#include "Fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ember::LanguageSource table;
    try {
        table = Ember::LanguageSource::Unpack(Ember::FuzzText(data, size));
    } catch (const Ember::JsonError&) {
        return 0;
    }
    const std::string packed = table.Pack();
    Ember::FuzzRequire(Ember::LanguageSource::Unpack(packed).Pack() == packed, "a packed table reads back otherwise");
    return 0;
}
