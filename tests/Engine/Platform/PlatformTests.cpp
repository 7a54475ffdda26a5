#include "Engine/Platform/DesktopPlatform.h"
#include "Engine/Platform/GameWindow.h"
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
        EXPECT_THROW(FolderLock{folders.Root}, FolderInUse);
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

TEST(GameWindow, ASizeLargerThanTheDisplayIsFittedToItInItsShape) {
    using Size = glm::ivec2;
    const Size area(1920, 1032); // a 1080-pixel display less the title bar
    for (const auto& [requested, fitted] : {
             std::pair(Size(540, 960), Size(540, 960)),     // fits
             std::pair(Size(1920, 1032), Size(1920, 1032)), // fits exactly
             std::pair(Size(720, 1280), Size(580, 1032)),   // too tall
             std::pair(Size(1080, 2400), Size(464, 1032)),  // too tall, and too wide were it not shrunk
             std::pair(Size(2400, 1000), Size(1920, 800)),  // too wide
             std::pair(Size(4000, 1100), Size(1920, 528)),  // both, the width more
             std::pair(Size(1, 5000), Size(1, 1032)),       // never narrower than a pixel
         }) {
        const Size size = FitWindowSize(requested, area);
        EXPECT_EQ(fmt::format("{}x{}", size.x, size.y), fmt::format("{}x{}", fitted.x, fitted.y))
            << "asked for " << requested.x << "x" << requested.y;
    }
}

} // namespace
} // namespace Ember
