#include "App/GameContent.h"
#include "App/RefusedStart.h"
#include "Core/User/UserData.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Platform/PlayerFolders.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::HasSubstr;

TEST(RefusedStart, SpeaksTheSavedLanguageElseTheSystemsElseEnglish) {
    struct Case {
        const char* Saved;
        const char* System;
        const char* Says;
    };
    for (const auto& [saved, system, says] : {
             Case{"Japanese", "English", "閉じて"},
             Case{"ja", "Portuguese", "閉じて"}, // the settings save a code
             Case{"", "Portuguese", "Feche"},
             Case{"", "Japanese", "閉じて"},
             Case{"ENGLISH", "Japanese", "Close"},
             Case{"Klingon", "Portuguese", "Feche"},
             Case{"", "German", "Close"},
             Case{"", "Unknown", "Close"},
         }) {
        EXPECT_THAT(TranslateBeforeStart(GameContent::BuiltFolder(), saved, system, "Loader_folderInUse"),
                    HasSubstr(says))
            << saved << ", on a system in " << system;
    }
}

TEST(RefusedStart, NamesTheFolderAndSaysWhatToDo) {
    const TempFolder folder;
    Preferences(folder / "preferences.json").SetString(UserData::LanguagePrefName, "Portuguese");
    const std::string text = FolderInUseText(GameContent::BuiltFolder(), FolderInUse(folder.Path()));
    EXPECT_THAT(text, HasSubstr(folder.Path().string()));
    EXPECT_THAT(text, HasSubstr("Feche essa janela"));
    // Content that cannot be read still leaves the reason, as the terminal has it.
    EXPECT_EQ(FolderInUseText(folder.Path(), FolderInUse(folder.Path())),
              "Another copy of the game is using " + folder.Path().string());
}

} // namespace
} // namespace Ember
