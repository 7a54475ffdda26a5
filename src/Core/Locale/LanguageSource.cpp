/*
 * Converts a language table to and from MessagePack. The root is an array of terms and languages,
 * a term is an array of its texts and Term, and a language is an array of Code and Name. Fields
 * are known by position alone, so Pack and Unpack must keep the same order.
 */
#include "Core/Locale/LanguageSource.h"

#include "Engine/Data/MessagePack.h"

namespace Ember {
namespace {

/// A short record lacks its last fields, and a newer writer may add more.
const JsonValue& Field(const JsonValue& record, std::size_t index) {
    // Static, because the function returns a reference to it.
    static const JsonValue missing;
    const JsonValue::Array& fields = record.AsArray();
    return index < fields.size() ? fields[index] : missing;
}

std::optional<std::string> TextOf(const JsonValue& value) {
    // Null and "" stay apart here, since a lookup treats a missing text and an empty one
    // differently.
    return value.IsNull() ? std::nullopt : std::optional(value.AsString());
}

TermData UnpackTerm(const std::string& key, const JsonValue& record) {
    TermData term{.Term = TextOf(Field(record, 1)).value_or("")};
    for (const JsonValue& text : Field(record, 0).AsArray())
        term.Languages.push_back(TextOf(text));
    // Merging reads the first text of each term, so a term without one must not get through.
    if (term.Languages.empty())
        throw JsonError("the term has no text").UnderKey(key);
    return term;
}

std::optional<LanguageData> UnpackLanguage(const JsonValue& record) {
    // A null record keeps its slot, so the languages after it keep their index.
    if (record.IsNull())
        return std::nullopt;
    return LanguageData{TextOf(Field(record, 0)).value_or(""), TextOf(Field(record, 1)).value_or("")};
}

} // namespace

LanguageSource LanguageSource::Unpack(std::string_view bytes) {
    const JsonValue root = FromMessagePack(bytes);
    LanguageSource table;
    for (const auto& [key, term] : Field(root, 0).AsObject())
        table.Dictionary.emplace(key, UnpackTerm(key, term));
    for (const JsonValue& language : Field(root, 1).AsArray())
        table.Languages.push_back(UnpackLanguage(language));
    // A null slot counts as an entry here; a caller that needs the first language must check that
    // slot itself.
    if (table.Languages.empty())
        throw JsonError("the table names no language");
    return table;
}

std::string LanguageSource::Pack() const {
    JsonValue::Object terms;
    for (const auto& [key, term] : Dictionary) {
        JsonValue::Array texts;
        for (const auto& text : term.Languages)
            texts.push_back(text ? JsonValue(*text) : JsonValue());
        terms.emplace_back(key, JsonValue::Array{std::move(texts), term.Term});
    }
    JsonValue::Array languages;
    for (const auto& language : Languages)
        languages.push_back(language ? JsonValue(JsonValue::Array{language->Code, language->Name}) : JsonValue());
    return ToMessagePack(JsonValue::Array{std::move(terms), std::move(languages)});
}

} // namespace Ember
