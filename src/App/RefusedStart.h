#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Ember {

class FolderInUse;

/// A term of the content's own tables, read before the game is built, in the language that the player would see: the
/// one saved in their preferences, else the system's, else English. Either is a language's name or code, in any case.
/// Throws when the tables cannot be read, or English lacks the term.
std::string TranslateBeforeStart(const std::filesystem::path& contentFolder, std::string_view savedLanguage,
                                 std::string_view systemLanguage, std::string_view term);

/// What the box says when another copy of the game holds the player's folder: in their language, with what to do.
std::string FolderInUseText(const std::filesystem::path& contentFolder, const FolderInUse& refusal);

} // namespace Ember
