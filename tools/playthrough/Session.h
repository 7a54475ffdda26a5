#pragma once

#include "Support/GameDriver.h"
#include "TutorialFollower.h"

#include <chrono>
#include <optional>

namespace Ember {

/// The game stood still where a player would have seen something happen.
struct Stall : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The log has an error line that nothing in the game calls for.
struct LoggedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    std::uint64_t Seed = 1;
    /// Where the milestones' pictures go; none if empty.
    std::filesystem::path Screenshots;
    /// Says what the tutorials were answered with.
    bool Verbose = false;
    /// The player's folder, kept after the end so that the real game can open it; a temporary one if empty.
    std::filesystem::path Folder;
};

/// One player's folder, played by one started game after another, as a player who closes the game and comes back.
class Session {
public:
    explicit Session(SessionOptions options);

    GameDriver& Game() const { return *_game; }
    GameDriver* operator->() const { return _game.get(); }
    TutorialFollower& Tutor() { return *_tutor; }

    /// Closes the game as the window would, and starts a new one on the same folder, its clock going on.
    void Restart();
    /// Steps until the condition holds, following any tutorial on the way, or throws a stall that names what is
    /// awaited.
    void Wait(const std::function<bool()>& condition, float seconds, std::string_view what);
    void WaitFor(std::string_view node, float seconds = 10.0f);
    /// Taps a node that must be showing, then lets the screen answer.
    void Tap(std::string_view node, float settle = 0.4f);
    /// Taps the node if it shows, and tells whether it did.
    bool TapIfShown(std::string_view node, float settle = 0.4f);

    /// Throws on an error line that is not allowed.
    void CheckLog() const;
    /// Checks the log, and keeps a picture of the screen under the name.
    void Milestone(std::string_view name);

    int Restarts() const { return _restarts; }
    int TutorialTaps() const { return _tutorialTaps + _tutor->Taps(); }
    /// A stall that says what was awaited and which buttons the screen offers, with a picture of it.
    Stall Stalled(std::string_view what);

private:
    void Launch();
    std::filesystem::path PlayerFolder() const;

    SessionOptions _options;
    TempFolder _folder;
    std::unique_ptr<GameDriver> _game;
    std::optional<TutorialFollower> _tutor;
    int _restarts = 0;
    int _tutorialTaps = 0; // of the games before this one
    int _pictures = 0;
    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
};

} // namespace Ember
