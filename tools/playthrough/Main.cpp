/*
 * Runs the whole playthrough from the command line. Play starts a session, then alternates home
 * visits and battles until the save holds the wanted number of levels, restarting the game after
 * each battle to check what was saved. PrintPoints instead goes only as far as the first
 * deployment and prints where to click. Failures travel as exceptions to main, which turns them
 * into exit codes. Session::Restart replaces the driver, so references to it are taken anew in
 * each round.
 */
#include "BattlePlayer.h"
#include "HomePlayer.h"
#include "Support/ShippedContent.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Ember {
namespace {

// At one level, beyond which the campaign is not winnable for a sensible player. This player is plainer than most: it
// changes its deck once, and on one seed in ten it needed eleven attempts at level 8.
constexpr int MostAttempts = 15;

// The values here are the defaults of the command line. An empty Screenshots keeps no pictures,
// and an empty Folder plays in a temporary one.
struct Options {
    std::uint64_t Seed = 1;
    int Levels = ShippedContent::LevelCount;
    std::filesystem::path Screenshots;
    bool Points = false;
    bool Verbose = false;
    std::filesystem::path Folder;
};

/// Through the consent window, until the first scene is on the screen.
void StartUp(Session& session) {
    GameDriver& game = session.Game();
    const auto status = [&game] { return game->StartUp.GetStatus(); };
    // Ends on either event, so it serves a first start that stops at the consent as well as a
    // start that never shows it.
    session.Wait([&] { return status() != Runner::Status::Starting || game.IsShown("AcceptPolicy/AcceptButton"); },
                 60.0f, "the start-up");
    if (game.IsShown("AcceptPolicy/AcceptButton")) {
        session.Milestone("consent");
        session.Tap("AcceptPolicy/AcceptButton", 0.5f);
    }
    session.Wait([&] { return status() != Runner::Status::Starting; }, 60.0f, "the start-up to end");
    // The wait above also ends when the start-up fails, so leaving Starting does not yet mean
    // Started.
    if (status() != Runner::Status::Started)
        throw Stall("the game did not start");
}

/// Where a player clicks, in a window of the driver's size and from its top left corner, to accept the consent and to
/// roll and start the first wave.
int PrintPoints(const Options& options) {
    // Only the seed is passed on, so this plays in a temporary folder and leaves any --data-dir
    // alone.
    Session session({.Seed = options.Seed});
    GameDriver& game = session.Game();
    const auto print = [&game](std::string_view name, std::string_view node) {
        const Vec2 point = game.PointOf(node); // from the bottom left
        // Flips y to count from the top: in a window 1000 high, a point 200 above the bottom
        // prints as 800.
        fmt::print("{} {} {}\n", name, std::lround(point.x), std::lround(game.Options.ScreenSize.y - point.y));
    };
    session.WaitFor("AcceptPolicy/AcceptButton", 60.0f);
    // Printed before the tap, while the button is still on the screen. StartUp then waits for the
    // rest of the start.
    print("consent", "AcceptPolicy/AcceptButton");
    session.Tap("AcceptPolicy/AcceptButton");
    StartUp(session);
    BattlePlayer(session).WaitForDeployment();
    print("roll", "RollButton");
    print("start", "StartButton");
    return 0;
}

int Play(const Options& options) {
    const auto began = std::chrono::steady_clock::now();
    Session session({.Seed = options.Seed,
                     .Screenshots = options.Screenshots,
                     .Verbose = options.Verbose,
                     .Folder = options.Folder});
    StartUp(session);
    HomeRecord home;
    std::vector<int> attempts;
    int waves = 0;

    while (session.Game().User().MaxCompletedLevel < options.Levels) {
        GameDriver& game = session.Game();
        const int level = game.User().MaxCompletedLevel;
        // When the game starts straight in a battle there is no home to visit, and the round goes
        // on to the battle.
        if (game.CurrentScene() == Scene::Meta) {
            HomePlayer player(session, home);
            player.Visit();
            player.Play();
        }
        // One counter for each level. A new level appends a zero and a repeated one changes
        // nothing, so a first level won at once and a second won on the second try give {1, 2}.
        // The save check below lets the level stay or rise by one, so this never shrinks the list.
        attempts.resize(static_cast<std::size_t>(level) + 1);
        // Throws as the sixteenth attempt would begin, before it is played.
        if (++attempts.back() > MostAttempts)
            throw Stall(fmt::format("level {} not won in {} attempts", level + 1, MostAttempts));

        BattlePlayer battle(session);
        const bool won = battle.Play();
        waves += battle.Waves();
        fmt::print("level {}: {} in {} waves, {} heroes summoned\n", level + 1, won ? "won" : "lost", battle.Waves(),
                   battle.Heroes());
        // Back another time: the save must hold what was won.
        session.Restart();
        StartUp(session);
        // Asks the session again, because the restart destroyed the driver that game refers to.
        const int saved = session.Game().User().MaxCompletedLevel;
        if (saved != level + (won ? 1 : 0))
            throw LoggedError(fmt::format("after a restart the save holds {} levels, not {}", saved, level + won));
    }
    HomePlayer last(session, home);
    last.Visit();
    if (options.Levels == ShippedContent::LevelCount)
        last.PlayPastTheEnd();
    // Restart checks the log of the game it closes; the game of this last visit is not restarted,
    // so its log is checked here.
    session.CheckLog();

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print("Won {} levels in {} attempts ({}), {} waves; {} chests, {} card upgrades, {} deck changes, {} track "
               "rewards, {} tutorial taps, {} restarts; {:.1f} s\n",
               options.Levels, std::accumulate(attempts.begin(), attempts.end(), 0), fmt::join(attempts, " "), waves,
               home.ChestsOpened, home.CardUpgrades, home.DeckChanges, home.TrackRewards, session.TutorialTaps(),
               session.Restarts(), seconds);
    return 0;
}

} // namespace
} // namespace Ember

int main(int argc, char** argv) {
    Ember::Options options;
    CLI::App app("Plays the shipped game from a fresh folder through taps and drags, and fails on a stall or an error "
                 "in the log.");
    app.add_option("--seed", options.Seed)->capture_default_str();
    app.add_option("--levels", options.Levels, "How many levels to win")
        ->check(CLI::Range(1, Ember::ShippedContent::LevelCount))
        ->capture_default_str();
    app.add_option("--screenshots", options.Screenshots, "A folder for a picture at each milestone");
    // The path must not exist yet, so a run cannot start on an earlier player's save.
    app.add_option("--data-dir", options.Folder,
                   "A new player's folder to play in and keep, for the game to open with its own --data-dir")
        ->check(CLI::NonexistentPath);
    app.add_flag("--verbose", options.Verbose, "Say how each tutorial was followed");
    app.add_flag("--points", options.Points,
                 "Print where the consent's button, Roll and Start stand on a new player's screen, and end");
    CLI11_PARSE(app, argc, argv);
    // Exit codes: 0 for a finished run, 2 for a stall, 3 for a logged error or a save that does
    // not match, 1 for other exceptions. Stall and LoggedError derive from std::runtime_error, so
    // their handlers must stand before the general one.
    try {
        return options.Points ? Ember::PrintPoints(options) : Ember::Play(options);
    } catch (const Ember::Stall& stall) {
        fmt::print(stderr, "Stall: {}\n", stall.what());
        return 2;
    } catch (const Ember::LoggedError& error) {
        fmt::print(stderr, "Error in the log: {}\n", error.what());
        return 3;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
