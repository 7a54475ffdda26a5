#pragma once

#include "Engine/Data/JsonSyntax.h"

namespace Ember {

/// Reads one MessagePack value. Map keys must be texts. Throws JsonError.
inline JsonValue FromMessagePack(std::string_view bytes) {
    return JsonSyntax::ParsePacked(bytes);
}

inline std::string ToMessagePack(const JsonValue& value) {
    return JsonSyntax::Pack(value);
}

} // namespace Ember
