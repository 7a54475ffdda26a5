#include "App/GameContent.h"
#include "Engine/Data/Files.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>

namespace Ember {
namespace {

/// The sentences of a page as a reader meets them: a heading, an item or a paragraph ends one, and a file name or a
/// path in code is no word of the prose.
std::vector<std::string> Sentences(std::string page) {
    page = std::regex_replace(page, std::regex("<code>[^<]*</code>"), "");
    page = std::regex_replace(page, std::regex("</?(p|li|ul|h1|h2|div|header|footer|title)[^>]*>"), ". ");
    page = std::regex_replace(page, std::regex("<[^>]*>"), " ");
    std::vector<std::string> sentences;
    const std::regex end("[.;:?!]+\\s+");
    for (std::sregex_token_iterator at(page.begin(), page.end(), end, -1), last; at != last; ++at)
        sentences.push_back(at->str());
    return sentences;
}

std::size_t Letters(std::string_view word) {
    return static_cast<std::size_t>(std::ranges::count_if(word, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// A long word twice in one sentence reads as a repeat, as "o seu computador ... para fora do seu computador" did.
TEST(DocumentWords, NoSentenceOfThePortugueseDocumentsSaysALongWordTwice) {
    const std::regex word("[A-Za-z\\x80-\\xFF-]+");
    for (const char* page : {"privacy-policy.html", "terms-of-service.html"}) {
        for (const std::string& sentence : Sentences(ReadFile(GameContent::BuiltFolder() / "documents/pt" / page))) {
            std::map<std::string, int> counts;
            for (std::sregex_iterator at(sentence.begin(), sentence.end(), word), last; at != last; ++at) {
                std::string found = at->str();
                std::ranges::transform(found, found.begin(),
                                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                if (Letters(found) >= 7)
                    ++counts[found];
            }
            for (const auto& [found, count] : counts)
                EXPECT_EQ(count, 1) << page << ": \"" << found << "\" in: " << sentence;
        }
    }
}

} // namespace
} // namespace Ember
