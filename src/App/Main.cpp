/*
 * Turns a command line into a running game and an exit code. Control goes from `main` through
 * `Run`, which answers the simple requests and loads the content, and `Play`, which takes the
 * player's folder and opens the log, to `PlayInWindow`, which builds the game and runs its frames.
 * Errors come back the same way: `Play` logs them and `Run` reports them.
 */
#include "App/CommandLine.h"
#include "App/Composition/GameInstaller.h"
#include "App/GameContent.h"
#include "App/RefusedStart.h"
#include "Core/Extensions/StringExtensions.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Debug/DebugConsole.h"
#include "Engine/Debug/DebugOverlay.h"
#include "Engine/Platform/DesktopPlatform.h"
#include "Engine/Platform/FrameLoop.h"
#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Render/Sprite.h"

#include <cstdlib>

namespace Ember {
namespace {

// The order of the locals matters, since they are destroyed in reverse: the audio output uses the
// game's mixer and must go before the game, and the game goes before the platform and the window.
void PlayInWindow(const CommandLine& line, GameContent content, const PlayerFolders& folders) {
    GameWindow window({.Title = "Emberhollow", .Size = line.WindowSize});
    Renderer renderer(window);
    DesktopPlatform platform(folders);
    // Taken here because `content` is moved into the game on the next line.
    const std::filesystem::path consoleFont = content.Folder / "fonts" / "text_fallback.ttf";
    GameInstaller game({std::move(content), folders, platform.Interfaces(), line.Seed.value_or(Random::NewSeed())});
    AudioOutput audio(game.Sound.Mixer);
    Log::Guard([&] { window.SetIcon(game.Engine.Assets.Get<Sprite>("window_icon")->Picture->Decode()); });

    FrameLoop loop(window, game.Engine.World);
    game.Engine.World.System<ScreenCapture>().SetSource(
        [&] { return renderer.Capture(game.Boot.Cameras.MainCamera()); });
    // Stays null when cheats are off; then the loop gets no filter and the frame callback skips
    // the overlay.
    std::unique_ptr<DebugOverlay> console;
    if (game.Engine.Version.IsCheatsEnabled()) {
        console = std::make_unique<DebugOverlay>(window, game.Engine.World.System<DebugConsole>(), consoleFont);
        loop.InputFilter = [&console](const SDL_Event& event) { return console->Take(event); };
    }
    // Declared after all that its callbacks capture, and filled before `Start`, so that a quit
    // requested during the start-up already reaches the loop.
    Subscriptions hooks;
    hooks += loop.PauseChanged.Subscribe([&](bool isPaused) {
        audio.SetPaused(isPaused);
        game.SetPaused(isPaused);
    });
    hooks += loop.FocusChanged.Subscribe([&game](bool hasFocus) { game.SetFocus(hasFocus); });
    hooks += game.QuitRequested.Subscribe([&loop] { loop.Stop(); });
    game.Start();
    loop.Run([&] {
        renderer.Draw(game.Boot.Cameras.MainCamera());
        if (console)
            console->Draw();
    });
    // Reached only when the loop returns normally; an exception skips it.
    game.Quit();
}

void Play(const CommandLine& line, GameContent content) {
    const PlayerFolders folders{line.DataFolder.empty() ? PlayerFolders::DefaultRoot() : line.DataFolder};
    folders.Create();
    // Locked before the log is opened, so that a second copy is refused without touching the log
    // of the first.
    const FolderLock lock(folders.Root);
    const LogSession log(
        {.File = folders.LogFile(), .IsVerbose = content.Settings.IsLogEnabled, .WritesOnCrash = true});
    try {
        PlayInWindow(line, std::move(content), folders);
    } catch (const std::exception& error) {
        // The terminal and the box hear of it once the log is closed; the log keeps it too.
        log.WriteToFile(LogKind::Error, error.what());
        // Rethrown with its type intact, because `Run` chooses its answer by that type.
        throw;
    }
}

void Complain(std::string_view reason) {
    fmt::print(stderr, "emberhollow: {}\n", reason);
}

int Run(const CommandLine& line) {
    if (!line.Help.empty()) {
        fmt::print("{}", line.Help);
        return EXIT_SUCCESS;
    }
    // Everything that can be refused is read before the player's folder is touched.
    auto content = GameContent::Open(line.ContentFolder.empty() ? GameContent::BuiltFolder() : line.ContentFolder,
                                     line.SettingsFile);
    // The version is kept in the settings, so this answer needs readable content, unlike the help.
    if (line.ShowVersion) {
        fmt::print("Emberhollow {}\n", content.Settings.Version);
        return EXIT_SUCCESS;
    }
    // A copy for the handlers below, as `content` has been moved from by the time they run.
    const std::filesystem::path contentFolder = content.Folder;
    try {
        Play(line, std::move(content));
        return EXIT_SUCCESS;
    } catch (const NoDisplay& refusal) {
        // Nor is there a display for a box, and one that does not answer could hold it up for good.
        Complain(refusal.what());
        return EXIT_FAILURE;
    } catch (const FolderInUse& refusal) {
        // Handlers are tried in order, so this one and `NoDisplay` must stand before the general
        // one.
        Complain(refusal.what());
        GameWindow::Alert("Emberhollow", FolderInUseText(contentFolder, refusal));
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // A game started from a menu has no terminal to read: the player sees the reason in a box as well.
        Complain(error.what());
        GameWindow::Alert("Emberhollow", StringExtensions::ToUpperFirstLetter(error.what()));
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace Ember

int main(int argc, char** argv) {
    try {
        // What the parser or `GameContent::Open` throws lands here and is told to the terminal
        // only.
        return Ember::Run(Ember::CommandLine::Parse({argv, argv + argc}));
    } catch (const std::exception& error) {
        Ember::Complain(error.what());
        return EXIT_FAILURE;
    }
}
