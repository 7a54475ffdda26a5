#pragma once

#include "App/Composition/GameInstaller.h"
#include "Engine/Render/Bitmap.h"
#include "Support/FakePlatform.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "Support/TestContent.h"

namespace Ember {

class GameWindow;
class Renderer;

/// How many pixels of a rectangle of the screen differ between two frames by more than a rounding.
int DifferingPixels(const Bitmap& first, const Bitmap& second, const Rect& screen);

/// The screens that the game is laid out for: 9:16, the default 9:20 and a taller one, 9:21, and a landscape window
/// that shows the game between bars.
inline const glm::ivec2 EveryScreen[]{{540, 960}, {459, 1020}, {540, 1200}, {480, 1120}, {1200, 800}};
/// The languages that the game speaks, as the system names them.
inline const char* const EveryLanguage[]{"English", "Japanese", "Portuguese"};

struct DriverOptions {
    std::uint64_t Seed = 1;
    /// The player's folder, kept after the driver ends; a fresh one inside the driver's own temporary folder if empty.
    std::filesystem::path PlayerFolder;
    /// Starts as a player who has given consent.
    bool SkipConsent = true;
    /// Switches the tutorials off and marks them all as done, so that battles are not scripted either.
    bool SkipTutorials = true;
    /// Levels that a new player starts with. With none the game opens on the first battle, else on the home screen.
    int CompletedLevels = 0;
    /// Changes a new player's state, before the game's services have seen it.
    std::function<void(UserData&)> EditNewPlayer;
    std::function<void(Settings&)> EditSettings;
    /// Puts empty scenes and panels in place of the battle and the home screen, for tests of what lies around them.
    bool BlankScenes = false;
    /// The same for the home screen alone.
    bool BlankHome = false;
    /// Called with each composed game just before it starts: the moment to subscribe, or to add a template.
    std::function<void(GameInstaller&)> BeforeStart;
    /// Draws after every step. Screenshots work without it.
    bool Draw = false;
    /// Of the window. Beyond 9:16 and 9:21 the game keeps to the part between its bars, as in a real window.
    glm::ivec2 ScreenSize{540, 1200};
};

/// Plays the real game on a temporary folder, with a stepped clock and a machine that the test controls.
///
///     GameDriver game({.CompletedLevels = 1});
///     game.Start();
///     game.Tap("PlayButton");
///     game.WaitForScene(Scene::Core);
///     EXPECT_THAT(game.Errors(), IsEmpty());
///
/// A node is given by its name, or by names such as "Shop/Price", each below the one before; only active nodes count.
/// Whatever cannot be done throws, which fails the test with the reason.
class GameDriver {
    TempFolder _folder;

public:
    explicit GameDriver(DriverOptions options = {});
    ~GameDriver();

    // These may be changed before any start.
    DriverOptions Options;
    TestContent Content;
    FakePlatform Machine;

    const PlayerFolders Folders;
    /// The lines since the launch.
    LogCapture Logs;

    /// Launches, and runs until the first scene is on screen.
    void Start();
    /// Composes the game and begins the start-up, without taking a step. Clears the log.
    void Launch();
    /// Runs until the start-up has ended, one way or the other.
    Runner::Status FinishStartUp();
    /// As when the window is closed.
    void Quit();
    /// Ends the game without a pause or a quit.
    void Kill();
    /// Quits and starts again on the same folder.
    void Restart();

    GameInstaller& Game() const;
    GameInstaller* operator->() const { return &Game(); }
    UserData& User() const { return Game().Core.Users.User(); }
    const SystemModel& Configs() const { return Game().Core.Configs.SystemModel(); }
    Scene CurrentScene() const { return Game().View.SceneFlow.CurrentScene(); }

    void Step(int steps = 1);
    void Run(float seconds);
    /// Steps until the condition holds, and tells whether it did in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30.0f);
    /// Steps until the task is done, and gives its result or throws its failure.
    template <class T>
    T Await(const Task<T>& task) {
        Require(RunUntil([&task] { return task.IsDone(); }), "the task never ended");
        return task.Result();
    }
    /// Until that scene is open and the loader has gone.
    void WaitForScene(Scene scene);
    Node& WaitFor(std::string_view node, float seconds = 30.0f);

    /// Null when there is none.
    Node* Find(std::string_view node) const;
    Node& Get(std::string_view node) const;
    bool IsShown(std::string_view node) const { return Find(node) != nullptr; }
    /// The text on the node, or the first one below it.
    std::string Text(std::string_view node) const;
    /// Every text on or below the node; on the whole screen by default.
    std::vector<std::string> Texts(std::string_view node = {}) const;

    /// Screen pixels: the middle of a UI node, or where the camera shows any other.
    Vec2 PointOf(const Node& node) const;
    Vec2 PointOf(std::string_view node) const { return PointOf(Get(node)); }
    Vec2 PointOf(Vec3 world) const;

    // These go through the hit test: whatever lies on top gets the press.
    void Tap(std::string_view node) { Tap(PointOf(node)); }
    /// A tap, then the time that what it starts takes: a window's opening, a panel's slide.
    void TapAndRun(std::string_view node, float seconds = 0.5f) {
        Tap(node);
        Run(seconds);
    }
    void Tap(Vec2 point);
    void Drag(std::string_view from, std::string_view to) { Drag(PointOf(from), PointOf(to)); }
    void Drag(Vec2 from, Vec2 to, int steps = 10);
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Type(std::string text);

    std::vector<std::string> Errors() const { return Logs.Errors(); }

    /// The save as it is on the disk, once the queued writes are through. Null when there is none.
    std::unique_ptr<UserData> ReadSave();

    /// Draws the present frame.
    Bitmap Capture();
    /// Draws the present frame into a PNG file.
    void Screenshot(const std::filesystem::path& file);
    /// The same, as NAME.png in the folder that EMBER_SCREENSHOTS names, for a person to look at; nothing without it.
    void ScreenshotIfAsked(const std::string& name);

private:
    void Require(bool holds, std::string_view problem) const;
    void PreparePlayer();
    Renderer& GetRenderer();

    LogSession _logSession{{.ErrorsToStderr = false}};
    std::unique_ptr<GameWindow> _window;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<GameInstaller> _game;
    Subscriptions _hooks;
    Vec2 _pointer{0.0f};
    std::int64_t _steps = 0;
};

} // namespace Ember
