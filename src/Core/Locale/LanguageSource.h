#pragma once

#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

struct LanguageData {
    std::string Code; // "en"
    std::string Name; // "English", as the device names its language
};
BOOST_DESCRIBE_STRUCT(LanguageData, (), (Code, Name))

struct TermData {
    /// One text per language of the table. An empty text stands for the English one; a missing one shows nothing.
    std::vector<std::optional<std::string>> Languages;
    std::string Term;
};

using TermMap = std::map<std::string, TermData, std::less<>>;

/// A language table. One that is built in or downloaded holds a single language; the service merges them into one.
struct LanguageSource {
    TermMap Dictionary;
    std::vector<std::optional<LanguageData>> Languages;

    /// Reads the MessagePack form, in which each record is an array of its fields. Throws unless the table names a
    /// language and every term has a text, so that what it returns can be merged whole.
    static LanguageSource Unpack(std::string_view bytes);
    std::string Pack() const;
};

} // namespace Ember
