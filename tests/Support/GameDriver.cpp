/*
 * Runs the whole game inside a test, under a clock that moves only when the driver steps it.
 * Launch builds a game over the test's folders and fake machine, prepares the player and starts
 * it; FinishStartUp then steps until the start-up ends. Waiting, tapping and dragging all come
 * down to Step, which moves the fake clock and the world together. Nodes are found by name among
 * those that are active, and their places are turned into screen points for the pointer. A broken
 * expectation goes through Require, which throws with the logged errors.
 */
#include "Support/GameDriver.h"

#include "Core/Model/SystemModel.h"
#include "Core/View/AcceptPolicy.h"
#include "Core/View/BaseViewerController.h"
#include "Core/View/Loader/LoaderWindow.h"
#include "Engine/Data/Files.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"

#include <cstdlib>
#include <thread>

namespace Ember {
namespace {

using namespace std::chrono_literals;

// Real time granted to a server's answer, however fast the stepped clock runs; see RunUntil.
constexpr auto NetworkPatience = 40s;

/// Does only what the scene flow asks of a scene.
class BlankScene final : public BaseViewerController {
public:
    BlankScene(Node& node, ISceneFlowManager& flow) : BaseViewerController(node), _flow(flow) {}

    // Ends the loading at once, as there is nothing to prepare.
    Task<> Show() override { return _flow.EndLoadAsync(_flow.OpeningScene()); }
    Task<> Hide() override {
        GetNode().Destroy();
        return {};
    }

private:
    ISceneFlowManager& _flow;
};

// Registers the empty scene under the scene's own name, with an empty controller for each panel
// the scene needs, so the scene flow finds all it asks for. The template refers to `game`, which
// must outlive it.
void AddBlankScene(GameInstaller& game, Scene scene) {
    game.Engine.Templates.Add(EnumName(scene), [&game](Node& root) { root.Add<BlankScene>(game.View.SceneFlow); });
    for (const UiPanel panel : ViewConfig::GetNeededPanels(scene))
        game.Engine.Templates.Add(EnumName(panel), [](Node& root) { root.Add<BaseUIController>(); });
}

// Searches depth first and skips inactive or doomed nodes with all that is below them. Each part
// of the path may lie at any depth under the one before: "Shop/Buy" finds Shop anywhere, then Buy
// anywhere inside it. If that Shop holds no Buy, the search for the full path goes on within it
// and then among its siblings.
Node* FindActive(const Node& parent, std::string_view path) {
    const auto slash = path.find('/');
    for (Node* child : parent.Children()) {
        if (!child->IsActive() || child->IsDoomed())
            continue;
        Node* found = nullptr;
        if (child->Name() == path.substr(0, slash))
            found = slash == std::string_view::npos ? child : FindActive(*child, path.substr(slash + 1));
        if (!found)
            found = FindActive(*child, path);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

GameDriver::GameDriver(DriverOptions options)
    : Options(std::move(options)),
      Content(_folder.Path() / "content"),
      Folders{Options.PlayerFolder.empty() ? _folder.Path() / "player" : Options.PlayerFolder} {
    Folders.Create();
}

// Defined here, where GameWindow and Renderer are complete types, as deleting them through a
// unique_ptr requires.
GameDriver::~GameDriver() = default;

void GameDriver::Start() {
    Launch();
    Require(FinishStartUp() == Runner::Status::Started, "the game did not start");
}

void GameDriver::Launch() {
    // Any earlier game goes first, so two never run over the same player folder, and the log then
    // starts empty for the new one.
    Kill();
    Logs.Clear();
    GameContent content = GameContent::Open(Content.Folder());
    // Must come before the game is made, since the content is moved into it.
    if (Options.EditSettings)
        Options.EditSettings(content.Settings);
    _logSession.SetVerbose(content.Settings.IsLogEnabled);

    _game = std::make_unique<GameInstaller>(
        GameEnvironment{std::move(content), Folders, Machine.Interfaces(), Options.Seed});
    // The game is laid out in the window's view, as the frame loop does: a landscape window pillar-boxes it.
    _game->Engine.World.System<Screen>().Size = Viewport::Within(Options.ScreenSize).Size;
    // Calls GetRenderer only when a picture is taken, so a test that takes none and does not draw
    // needs no window.
    _game->Engine.World.System<ScreenCapture>().SetSource(
        [this] { return GetRenderer().Capture(Game().Boot.Cameras.MainCamera()); });
    PreparePlayer();
    if (Options.BlankScenes)
        AddBlankScene(*_game, Scene::Core);
    if (Options.BlankScenes || Options.BlankHome)
        AddBlankScene(*_game, Scene::Meta);
    // Runs after the driver's own preparations, so a test can still change them, and before Start.
    if (Options.BeforeStart)
        Options.BeforeStart(*_game);
    _game->Start();
}

void GameDriver::PreparePlayer() {
    EngineServices& engine = _game->Engine;
    // Preferences are set at each launch, also over an existing save, unlike the changes to a new
    // player below.
    if (Options.SkipConsent)
        engine.Preferences.SetString(AcceptPolicy::Key, "Accept");
    if (Options.SkipTutorials)
        engine.Preferences.SetInt("TutorialEnabled", 0);
    // A player already saved is left as is, so progress survives Restart, and a test may bring its
    // own state in PlayerFolder.
    if (std::filesystem::exists(Folders.Files() / "state.json"))
        return;

    _hooks += _game->BeforeGameControllers.Subscribe([this] {
        User().MaxCompletedLevel = Options.CompletedLevels;
        if (Options.SkipTutorials) {
            for (const auto& tutorial : Configs().TutorialModel.Tutorials)
                User().CompletedTutorials.push_back(tutorial.id);
        }
        if (Options.EditNewPlayer)
            Options.EditNewPlayer(User());
    });
}

Runner::Status GameDriver::FinishStartUp() {
    const Runner& runner = Game().StartUp;
    // Any status other than Starting ends the wait, a failure too. Start then insists on Started,
    // while a test of a failing start can call Launch and this and look at the status.
    Require(RunUntil([&runner] { return runner.GetStatus() != Runner::Status::Starting; }), "the start-up never ended");
    return runner.GetStatus();
}

// Leaves as a player does, with the pause and the quit that let the game finish its work. Kill
// alone drops the game without either, like a process that is ended.
void GameDriver::Quit() {
    Game().SetPaused(true);
    Game().Quit();
    Kill();
}

void GameDriver::Kill() {
    // The hooks are subscribed to an event of the game, so they are let go while it still exists.
    _hooks.Clear();
    _game.reset();
}

void GameDriver::Restart() {
    Quit();
    Start();
}

GameInstaller& GameDriver::Game() const {
    Require(_game != nullptr, "the game is not running");
    return *_game;
}

void GameDriver::Step(int steps) {
    const auto milliseconds = [](std::int64_t step) { return std::chrono::milliseconds(step * 1000 / StepsPerSecond); };
    for (int step = 0; step < steps; ++step, ++_steps) {
        // Takes the difference of two rounded totals, so that rounding does not add up. At 60
        // steps a second the steps would last 16, 17 and 17 ms, which makes 50 ms after three;
        // rounding each alone would give 48. For this `_steps` counts on across calls.
        Machine.WallClock.Advance(milliseconds(_steps + 1) - milliseconds(_steps));
        Game().Engine.Scheduler.JoinWorkers();
        Game().Engine.World.Step();
        if (Options.Draw)
            GetRenderer().Draw(Game().Boot.Cameras.MainCamera());
    }
}

void GameDriver::Run(float seconds) {
    // Rounds to the nearest step, so a product just below a whole number does not lose one.
    Step(static_cast<int>(std::lround(seconds * StepsPerSecond)));
}

// Tests the condition before the first step and after each one, so nothing moves if it holds
// already, and 0 seconds offline is a single look.
bool GameDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // A server answers in real time, which the stepped clock would outrun.
    const Settings& settings = Game().Engine.Settings;
    const bool isOnline = !(settings.StaticHost + settings.ApiHost + settings.StatisticsHost).empty();
    const auto deadline = std::chrono::steady_clock::now() + (isOnline ? NetworkPatience : 0s);
    for (auto stepsLeft = std::lround(seconds * StepsPerSecond); !condition(); --stepsLeft) {
        // Gives up only when the steps are used up and the deadline has passed. Offline the
        // deadline is already reached, so the steps alone decide; online the game may be stepped
        // well beyond `seconds` while an answer is awaited.
        if (stepsLeft <= 0 && std::chrono::steady_clock::now() >= deadline)
            return false;
        if (isOnline)
            std::this_thread::sleep_for(2ms);
        Step();
    }
    return true;
}

void GameDriver::WaitForScene(Scene scene) {
    const auto isOpen = [this, scene] {
        // The scene can be current while the loader still covers it, so the loader must be hidden
        // as well before a test taps anything.
        return CurrentScene() == scene && !Game().View.SceneFlow.GetLoader()->GetNode().IsActive();
    };
    Require(RunUntil(isOpen), fmt::format("the scene {} never opened", scene));
}

Node& GameDriver::WaitFor(std::string_view node, float seconds) {
    Require(RunUntil([&] { return IsShown(node); }, seconds), fmt::format("{} never appeared", node));
    return Get(node);
}

Node* GameDriver::Find(std::string_view node) const {
    return FindActive(Game().Engine.World.Root(), node);
}

Node& GameDriver::Get(std::string_view node) const {
    Node* found = Find(node);
    Require(found != nullptr, fmt::format("{} is not shown", node));
    return *found;
}

std::string GameDriver::Text(std::string_view node) const {
    const auto texts = Texts(node);
    Require(!texts.empty(), fmt::format("{} has no text", node));
    return texts.front();
}

std::vector<std::string> GameDriver::Texts(std::string_view node) const {
    std::vector<std::string> texts;
    // An empty name stands for everything on show. Labels that are not live are left out, so Text
    // gives the first live one.
    for (const TextLabel* label :
         (node.empty() ? Game().Engine.World.Root() : Get(node)).FindAllInChildren<TextLabel>()) {
        if (label->IsLive())
            texts.push_back(label->GetText());
    }
    return texts;
}

// Gives the point to tap for a node. Without a canvas it is the node's position seen through the
// camera. On a canvas it is the middle of its rectangle, wherever the pivot lies; a screen canvas
// already counts in screen points, while any other goes through the camera.
Vec2 GameDriver::PointOf(const Node& node) const {
    const Canvas* canvas = node.FindInParents<Canvas>();
    if (!canvas)
        return PointOf(node.Position());
    const RectFrame frame = FrameOf(node);
    const Vec4 middle = frame.Matrix * Vec4(frame.Area.Center(), 0.0f, 1.0f);
    return canvas->GetSpace() == Canvas::Space::Screen ? Vec2(middle) : PointOf(Vec3(middle));
}

Vec2 GameDriver::PointOf(Vec3 world) const {
    return Game().Boot.Cameras.MainCamera().WorldToScreen(world);
}

// Press and release take a step each, so the game sees them in separate frames.
void GameDriver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void GameDriver::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    // Starts at 1, as the press was already at `from`, and ends exactly at `to`. With 4 steps the
    // pointer stops at 0.25, 0.5, 0.75 and 1 of the way, in 6 steps of the world counting press
    // and release.
    for (int step = 1; step <= steps; ++step)
        MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Release();
}

void GameDriver::Press(Vec2 point) {
    // Keeps the point in `_pointer`, because Release lets go wherever the pointer was last put.
    Game().Engine.World.System<Input>().Press(Input::MouseId, _pointer = point);
    Step();
}

void GameDriver::MoveTo(Vec2 point) {
    Game().Engine.World.System<Input>().Move(Input::MouseId, _pointer = point);
    Step();
}

void GameDriver::Release() {
    Game().Engine.World.System<Input>().Release(Input::MouseId, _pointer);
    Step();
}

void GameDriver::Type(std::string text) {
    Game().Engine.World.System<Input>().TypeText(std::move(text));
    Step();
}

std::unique_ptr<UserData> GameDriver::ReadSave() {
    // A running game is flushed first, so that the file holds its latest save. After Kill the file
    // is read as it was left. Null means that nothing has been saved.
    if (_game)
        _game->Core.Users.Flush();
    const auto file = Folders.Files() / "state.json";
    return std::filesystem::exists(file) ? ParseUserData(ReadTextFile(file), "the save") : nullptr;
}

// Counts the pixels of a screen rectangle that differ visibly. The upper edges are excluded, and
// the rectangle must lie within both pictures.
int DifferingPixels(const Bitmap& first, const Bitmap& second, const Rect& screen) {
    int differing = 0;
    // The screen's rows count up from its bottom, a picture's down from its top.
    for (int y = static_cast<int>(screen.Min.y); y < static_cast<int>(screen.Max.y); ++y) {
        for (int x = static_cast<int>(screen.Min.x); x < static_cast<int>(screen.Max.x); ++x) {
            // Each picture is turned by its own height: screen row 0 is row 99 of a picture 100
            // high.
            const Bitmap::Pixel a = first.At(x, first.Height - 1 - y), b = second.At(x, second.Height - 1 - y);
            // The differences of the first three channels are added up: 4 + 4 + 4 = 12 still
            // counts as equal, 13 does not.
            differing += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 12;
        }
    }
    return differing;
}

Bitmap GameDriver::Capture() {
    return GetRenderer().Capture(Game().Boot.Cameras.MainCamera());
}

void GameDriver::Screenshot(const std::filesystem::path& file) {
    Capture().SavePng(file);
}

void GameDriver::ScreenshotIfAsked(const std::string& name) {
    // Without the variable nothing is drawn, so calls can stay in the tests.
    if (const char* folder = std::getenv("EMBER_SCREENSHOTS"))
        Screenshot(std::filesystem::path(folder) / (name + ".png"));
}

void GameDriver::Require(bool holds, std::string_view problem) const {
    if (!holds)
        throw std::runtime_error(fmt::format("{}. Errors in the log:\n{}", problem, fmt::join(Errors(), "\n")));
}

Renderer& GameDriver::GetRenderer() {
    // Made at first use and kept through Kill and Restart, so later games share them. The renderer
    // is built on the window, which therefore comes first.
    if (!_renderer) {
        _window = std::make_unique<GameWindow>(GameWindowOptions{.Size = Options.ScreenSize, .IsOffscreen = true});
        _renderer = std::make_unique<Renderer>(*_window);
    }
    return *_renderer;
}

} // namespace Ember
