#include "Engine/Platform/DesktopPlatform.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace Ember {
namespace {

TEST(PlayerFolders, OnlyOneGameHoldsAFolderAtATime) {
    const TempFolder temp;
    const PlayerFolders folders{temp.Path() / "player"};
    EXPECT_THROW(FolderLock{folders.Root}, std::system_error);
    folders.Create();
    {
        const FolderLock first(folders.Root);
        EXPECT_THROW(FolderLock{folders.Root}, std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock{folders.Root});
}

TEST(DesktopDevice, NamesTheLanguageOfALocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja_JP.UTF-8", "Japanese"}, {"pt-BR", "Portuguese"}, {"C.UTF-8", "English"},
        {"xx", "Unknown"},           {"", "Unknown"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(DesktopDevice, DescribesTheMachineWithoutAWindow) {
    const TempFolder temp;
    const DesktopDevice device(temp.Path());
    EXPECT_EQ(device.Facts().OperatingSystemFamily, "Linux");
    EXPECT_GT(device.FreeMemoryMegabytes(), 0);
    EXPECT_GT(device.FreeDiskMegabytes(), 0);
}

TEST(DesktopLinkOpener, RefusesAnythingButAWebAddressOrAFile) {
    for (const char* link : {"", "--help", "/bin/sh", "file:///etc/passwd"})
        EXPECT_FALSE(DesktopLinkOpener().Open(link)) << link;
    const TempFolder temp;
    for (const std::filesystem::path& page : {temp.Path(), temp.Path() / "missing.html"})
        EXPECT_FALSE(DesktopLinkOpener().OpenFile(page)) << page;
}

} // namespace
} // namespace Ember
