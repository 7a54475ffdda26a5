#pragma once

#include "Engine/Data/JsonValue.h"

/// The bytes behind JsonValue and MessagePack.h. The one source file that pays for the JSON library.
namespace Ember::JsonSyntax {

JsonValue ParseText(std::string_view text);
JsonValue ParsePacked(std::string_view bytes);
std::string Pack(const JsonValue& value);
/// Bytes that are not UTF-8 become U+FFFD: whatever is written can be read again.
void AppendQuoted(std::string& out, const std::string& text);

} // namespace Ember::JsonSyntax
