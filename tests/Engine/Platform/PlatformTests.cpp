/*
 * Checks the desktop platform code on the real machine: the folder lock, language names, device
 * facts, the link opener and the fitting of window sizes. Files live in TempFolders that each test
 * makes for itself. The last opener test swaps PATH for the whole process, so that a small script
 * takes the place of xdg-open; the script writes its argument to a file, which the test polls for.
 */
#include "Engine/Data/Files.h"
#include "Engine/Net/HttpMessages.h"
#include "Engine/Platform/DesktopPlatform.h"
#include "Engine/Platform/GameWindow.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace Ember {
namespace {

TEST(PlayerFolders, OnlyOneGameHoldsAFolderAtATime) {
    const TempFolder temp;
    const PlayerFolders folders{temp.Path() / "player"};
    // The lock does not make the folder itself: before Create there is nothing to lock.
    EXPECT_THROW(FolderLock{folders.Root}, std::system_error);
    folders.Create();
    {
        const FolderLock first(folders.Root);
        // A second lock is refused even within the same process.
        EXPECT_THROW(FolderLock{folders.Root}, FolderInUse);
    }
    // The first lock ended with its block, which frees the folder.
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
    // The expected name is fixed, so this test passes on Linux alone.
    EXPECT_EQ(device.Facts().OperatingSystemFamily, "Linux");
    EXPECT_GT(device.FreeMemoryMegabytes(), 0);
    EXPECT_GT(device.FreeDiskMegabytes(), 0);
}

TEST(DesktopLinkOpener, RefusesAnythingButAWebAddressOrAFile) {
    // Passed on as an argument, "--help" could be read as an option and not as a link.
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
        // Both sides shrink by the tighter ratio and fractions are dropped: 720x1280 scales by
        // 1032/1280 to 580.5x1032, giving 580. For 1x5000 the width would come to 0, so it is held
        // at 1.
        const Size size = FitWindowSize(requested, area);
        EXPECT_EQ(fmt::format("{}x{}", size.x, size.y), fmt::format("{}x{}", fitted.x, fitted.y))
            << "asked for " << requested.x << "x" << requested.y;
    }
}

/// Sets `PATH` for as long as it lives, as the player's desktop would have it.
class SearchPathOf {
public:
    // _old is initialised before this body runs, so it holds the value from before the change.
    explicit SearchPathOf(const std::string& path) { setenv("PATH", path.c_str(), /*overwrite*/ 1); }
    // A copy would put PATH back a second time, perhaps while another value is meant to hold.
    SearchPathOf(const SearchPathOf&) = delete;
    SearchPathOf& operator=(const SearchPathOf&) = delete;
    ~SearchPathOf() {
        // An unset PATH is not the same as an empty one, so it is unset again.
        if (_old)
            setenv("PATH", _old->c_str(), 1);
        else
            unsetenv("PATH");
    }

private:
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    std::optional<std::string> _old =
        std::getenv("PATH") ? std::optional<std::string>(std::getenv("PATH")) : std::nullopt;
};

/// What the opener at `folder` was given, once it has written it: it runs apart from the game.
std::string OpenedBy(const std::filesystem::path& folder) {
    // After 20 seconds the result is an empty string, which fails the caller's comparison and does
    // not hang the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string opened;
    // The shell creates the file before printf fills it, so an empty read means trying again.
    for (std::error_code none; opened.empty() && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (std::filesystem::exists(folder / "opened", none))
            opened = ReadFile(folder / "opened");
    }
    return opened;
}

TEST(DesktopLinkOpener, HandsAPageToTheOpenerOnThePathAndOpensNothingWithoutOne) {
    const TempFolder opener, empty, notRunnable;
    // The script strips its own name from $0 to write "opened" beside itself, with no newline
    // after the argument.
    WriteFile(opener / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"${0%/*}/opened\"\n");
    std::filesystem::permissions(opener / "xdg-open", std::filesystem::perms::owner_all);
    WriteFile(notRunnable / "xdg-open", "#!/bin/sh\n");
    std::filesystem::create_directory(empty / "bin");
    // A folder usually has its execute bit set, so a check of that bit alone would take this for a
    // program.
    std::filesystem::create_directory(empty / "bin/xdg-open");
    const std::filesystem::path page = opener / "page.html";
    WriteFile(page, "<p>page</p>");

    for (const std::string& path :
         {std::string(), empty.Path().string() + ":" + notRunnable.Path().string() + ":" + (empty / "bin").string()}) {
        const SearchPathOf search(path);
        EXPECT_FALSE(DesktopLinkOpener().HasOpener()) << path;
        EXPECT_FALSE(DesktopLinkOpener().Open("https://example.org/")) << path;
        EXPECT_FALSE(DesktopLinkOpener().OpenFile(page)) << path;
    }
    {
        // The double colon leaves an empty entry in the middle; the search must go on past it to
        // the last folder.
        const SearchPathOf search(empty.Path().string() + "::" + opener.Path().string());
        EXPECT_TRUE(DesktopLinkOpener().HasOpener());
        EXPECT_TRUE(DesktopLinkOpener().Open("https://example.org/a b"));
        EXPECT_EQ(OpenedBy(opener.Path()), "https://example.org/a b");
        // Without this the next OpenedBy would return the earlier link at once.
        std::filesystem::remove(opener / "opened");
        EXPECT_TRUE(DesktopLinkOpener().OpenFile(page));
        EXPECT_EQ(OpenedBy(opener.Path()), FileUrl(page));
    }
}

} // namespace
} // namespace Ember
