/*
 * Keeps one player's folder while the games on it come and go, and offers the waits, taps and
 * checks that the players are built on. Tap goes through WaitFor to Wait, which steps the game and
 * follows tutorials, so either may come up during a tap. The driver and its tutorial follower are
 * replaced together in Launch.
 */
#include "Session.h"

#include "Engine/Ui/Button.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ember {
namespace {

// Error lines that the game writes by design in a normal play, each with the reason. Keep this short: a line that
// belongs here is one that a player's ordinary path is meant to produce.
const std::vector<std::pair<std::string_view, std::string_view>> AllowedErrors = {};

// Matches any part of the line. With the list empty, every error line is refused.
bool IsAllowed(std::string_view line) {
    return std::ranges::any_of(
        AllowedErrors, [line](const auto& allowed) { return line.find(allowed.first) != std::string_view::npos; });
}

} // namespace

Session::Session(SessionOptions options) : _options(std::move(options)) {
    if (!_options.Screenshots.empty())
        std::filesystem::create_directories(_options.Screenshots);
    Launch();
}

// The clock and the tap count are read before the old game goes. The follower holds a reference to
// the driver, so it is destroyed first. The new clock is set before the game launches, and the
// seed moves with each restart: seed 1 gives 1, then 2, then 3.
void Session::Launch() {
    const std::int64_t utc = _game ? _game->Machine.WallClock.Utc.load() : 0;
    if (_tutor)
        _tutorialTaps += _tutor->Taps();
    _tutor.reset();
    _game.reset();
    // A fresh player: no consent given, the tutorials to come, nothing completed.
    _game = std::make_unique<GameDriver>(DriverOptions{.Seed = _options.Seed + static_cast<std::uint64_t>(_restarts),
                                                       .PlayerFolder = PlayerFolder(),
                                                       .SkipConsent = false,
                                                       .SkipTutorials = false});
    if (utc != 0)
        _game->Machine.WallClock.Utc = utc + 60'000; // a minute away from the game
    _tutor.emplace(*_game, _options.Verbose);
    _game->Launch();
}

std::filesystem::path Session::PlayerFolder() const {
    return _options.Folder.empty() ? _folder / "player" : _options.Folder;
}

void Session::Restart() {
    // Must come before Launch, which destroys the driver and the error lines it holds.
    CheckLog();
    _game->Quit();
    ++_restarts;
    Launch();
}

void Session::Wait(const std::function<bool()>& condition, float seconds, std::string_view what) {
    constexpr float Slice = 0.5f;
    // The condition is tested before each slice, so one that already holds costs no time. With 5
    // seconds it gets ten rounds and throws at the next failed test. A followed tutorial counts as
    // one slice, however long it ran.
    for (float waited = 0.0f; !condition(); waited += Slice) {
        if (waited >= seconds)
            throw Stalled(fmt::format("waited {} s for {}", seconds, what));
        if (!_tutor->Follow())
            static_cast<void>(_game->RunUntil(condition, Slice));
    }
}

void Session::WaitFor(std::string_view node, float seconds) {
    Wait([this, node] { return _game->IsShown(node); }, seconds, node);
}

void Session::Tap(std::string_view node, float settle) {
    WaitFor(node);
    _game->Tap(node);
    _game->Run(settle);
}

bool Session::TapIfShown(std::string_view node, float settle) {
    if (!_game->IsShown(node))
        return false;
    _game->Tap(node);
    _game->Run(settle);
    return true;
}

void Session::CheckLog() const {
    for (const std::string& line : _game->Errors()) {
        if (!IsAllowed(line))
            throw LoggedError(line);
    }
}

void Session::Milestone(std::string_view name) {
    // Comes first, so an error stops the run before the milestone is printed or pictured.
    CheckLog();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _began).count();
    fmt::print("  {:6.1f} s  {}\n", seconds, name);
    std::fflush(stdout);
    // The counter keeps the files in order, as in 001-consent.png.
    if (!_options.Screenshots.empty())
        _game->Screenshot(_options.Screenshots / fmt::format("{:03}-{}.png", ++_pictures, name));
}

// Returns the stall for the caller to throw. Only live, visible, interactable buttons are named,
// as those are what a player could still press.
Stall Session::Stalled(std::string_view what) {
    if (!_options.Screenshots.empty())
        _game->Screenshot(_options.Screenshots / "stall.png");
    std::vector<std::string> names;
    for (const Button* button : (*_game)->Engine.World.Root().FindAllInChildren<Button>()) {
        if (button->IsLive() && button->GetNode().IsActiveInHierarchy() && button->Interactable)
            names.push_back(button->GetNode().Name());
    }
    return Stall(fmt::format("{}; on the screen of {}, the buttons {}", what, EnumName(_game->CurrentScene()),
                             fmt::join(names, " ")));
}

} // namespace Ember
