#include "App/GameContent.h"
#include "App/RefusedStart.h"
#include "Core/User/UserData.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Platform/PlayerFolders.h"
#include "Engine/Text/Utf8.h"
#include "Support/GameOnATerminal.h"
#include "Support/LogKeepers.h"
#include "Support/TempFolder.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// An X display on loopback, at 127.0.0.1:6000 + its number, that shows nothing. Either it lets a client connect and
/// never answers, as a forwarded display whose far end hangs, or it turns every client away with a reason, which the
/// client's X library prints, or it refuses the connection itself, as where no server runs any longer.
class DeafDisplay {
public:
    enum class Kind { NeverAnswers, TurnsAway, Refuses };
    static constexpr std::string_view Reason = "this display lets nobody in";

    explicit DeafDisplay(Kind kind) {
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        for (_number = 100; _number < 400; ++_number) {
            sockaddr_in address{
                .sin_family = AF_INET, .sin_port = htons(6000 + _number), .sin_addr = {}, .sin_zero = {}};
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            // Bound but not listening, the port is kept from others and refuses every connection.
            if (bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                (kind == Kind::Refuses || listen(_socket, 8) == 0))
                break;
        }
        if (_number == 400)
            throw std::runtime_error("no free X display number on loopback");
        if (kind == Kind::TurnsAway)
            _turningAway = std::thread([this] { TurnAway(); });
    }

    ~DeafDisplay() {
        _isOpen = false;
        if (_turningAway.joinable())
            _turningAway.join();
        for (const int connection : _held)
            close(connection);
        close(_socket);
    }

    DeafDisplay(const DeafDisplay&) = delete;
    DeafDisplay& operator=(const DeafDisplay&) = delete;

    std::string Name() const { return fmt::format("127.0.0.1:{}", _number); }

    /// Whether a client has connected within `time`: from then on it waits for an answer that never comes.
    bool IsReachedWithin(std::chrono::milliseconds time) {
        pollfd waiting{.fd = _socket, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, static_cast<int>(time.count())) != 1)
            return false;
        _held.push_back(accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC));
        return true;
    }

    /// Clients that have been turned away.
    int Knocks() const { return _knocks; }

private:
    // A failed connection setup, in the client's byte order (little-endian here): status 0, the reason's length, the
    // protocol version 11.0, then the reason in 4-byte words.
    void TurnAway() {
        std::string reply(8, '\0');
        reply[1] = static_cast<char>(Reason.size());
        reply[2] = 11;
        reply += Reason;
        reply.resize((reply.size() + 3) / 4 * 4, '\0');
        reply[6] = static_cast<char>((reply.size() - 8) / 4);
        while (_isOpen) {
            pollfd waiting{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, 20) != 1)
                continue;
            const int connection = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            ++_knocks;
            // As a server, it answers once the client has spoken, and hears it out, so that its close resets nothing.
            std::array<char, 256> request{};
            const auto hears = [&] {
                pollfd reading{.fd = connection, .events = POLLIN, .revents = 0};
                return poll(&reading, 1, 2000) == 1 && read(connection, request.data(), request.size()) > 0;
            };
            if (hears() && write(connection, reply.data(), reply.size()) > 0) {
                while (hears()) {
                }
            }
            close(connection);
        }
    }

    int _socket = -1;
    int _number = 0;
    std::vector<int> _held;
    std::atomic<bool> _isOpen = true;
    std::atomic<int> _knocks = 0;
    std::thread _turningAway;
};

TEST(RefusedStart, CtrlCOrSIGTERMEndAStartHeldUpByTheDisplayAtOnceAndAGameThatPlaysWithAQuit) {
    struct Case {
        const char* Name;
        void (*End)(GameOnATerminal&);
        int Signal;
    };
    const Case cases[] = {
        {"Ctrl-C", [](GameOnATerminal& game) { game.Type("\x03"); }, SIGINT},
        {"SIGTERM", [](GameOnATerminal& game) { game.Send(SIGTERM); }, SIGTERM},
    };
    for (const Case& end : cases) {
        {
            const TempFolder folder;
            DeafDisplay display(DeafDisplay::Kind::NeverAnswers);
            GameOnATerminal game(folder.Path(), {.VideoDriver = "", .Display = display.Name()});
            ASSERT_TRUE(display.IsReachedWithin(60s)) << end.Name << "\n" << game.ErrorOutput();
            ASSERT_FALSE(game.End(100ms)) << end.Name << ": " << game.ErrorOutput();

            end.End(game);
            if (const std::optional<int> status = game.End(2s)) {
                EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == end.Signal) << end.Name << ": " << *status;
            } else {
                ADD_FAILURE() << end.Name << ": the start is still held up by the display";
            }
            EXPECT_FALSE(std::filesystem::exists(folder / "files/state.json")) << end.Name;
        }
        // Once it plays, the same signal is a pause and a quit, as closing the window is.
        const TempFolder folder;
        GameOnATerminal game(folder.Path());
        ASSERT_TRUE(HasSavedWithin(folder.Path())) << end.Name << "\n" << game.ErrorOutput();
        end.End(game);
        if (const std::optional<int> status = game.End(10s)) {
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << end.Name << ": " << *status;
        } else {
            ADD_FAILURE() << end.Name << ": the game plays on";
        }
        EXPECT_THAT(KeptLogFile(folder / "game.log"), testing::EndsWith("Info: [CoreApplication] Application Quit\n"))
            << end.Name;
    }
}

TEST(RefusedStart, ADisplayThatTurnsTheGameAwayIsAskedOnceAndNotAgainForABox) {
    const TempFolder folder;
    const DeafDisplay display(DeafDisplay::Kind::TurnsAway);
    GameOnATerminal game(folder.Path(), {.VideoDriver = "", .Display = display.Name()});
    const std::optional<int> status = game.End(60s);
    ASSERT_TRUE(status) << "the game plays on";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    EXPECT_EQ(display.Knocks(), 1);
    const std::string errors = game.ErrorOutput();
    EXPECT_THAT(errors, testing::EndsWith(fmt::format("emberhollow: Cannot reach the display: there is no display to "
                                                      "show the game on (DISPLAY={} does not answer)\n",
                                                      display.Name())));
    // Its X library prints the reason each time it is turned away.
    std::size_t printed = 0;
    for (std::size_t at = errors.find(DeafDisplay::Reason); at != std::string::npos;
         at = errors.find(DeafDisplay::Reason, at + 1))
        ++printed;
    EXPECT_EQ(printed, 1u) << errors;
}

// The system's libraries for displays that are not named (Wayland's, with no runtime folder, as under `env -i`) are
// not asked, and have nothing to say before the game's own line.
TEST(RefusedStart, ADisplayThatRefusesTheConnectionLeavesOnlyTheGamesOwnLine) {
    const TempFolder folder;
    const DeafDisplay display(DeafDisplay::Kind::Refuses);
    const std::string refused = fmt::format("DISPLAY={} does not answer", display.Name());
    for (const bool isSecondCopy : {false, true}) {
        std::optional<GameOnATerminal> first;
        if (isSecondCopy) {
            first.emplace(folder.Path());
            ASSERT_TRUE(HasSavedWithin(folder.Path())) << first->ErrorOutput();
        }
        GameOnATerminal game(folder.Path(), {.VideoDriver = "", .Display = display.Name()});
        const std::optional<int> status = game.End(60s);
        ASSERT_TRUE(status) << "the game plays on";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
        // A second copy tries its box, which finds no display either.
        EXPECT_EQ(game.ErrorOutput(),
                  isSecondCopy
                      ? fmt::format("emberhollow: another copy of the game is using {}\n", folder.Path().string())
                      : fmt::format("emberhollow: Cannot reach the display: there is no display to show the "
                                    "game on ({})\n",
                                    refused));
    }
}

TEST(RefusedStart, ASecondCopyWithNoDisplayNamedSaysSoInOneLineAndTriesNoBox) {
    const TempFolder folder;
    GameOnATerminal first(folder.Path());
    ASSERT_TRUE(HasSavedWithin(folder.Path())) << first.ErrorOutput();

    GameOnATerminal second(folder.Path(), {.VideoDriver = ""});
    const std::optional<int> status = second.End(60s);
    ASSERT_TRUE(status) << "the second copy plays on";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    EXPECT_EQ(second.ErrorOutput(),
              fmt::format("emberhollow: another copy of the game is using {}\n", folder.Path().string()));
}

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

// However long the folder, the box shows it on lines of its own that end after a "/", and no line runs wider than the
// box, in each language the game speaks.
TEST(RefusedStart, ALongFolderStandsOnItsOwnLinesBrokenOnlyAfterASlash) {
    const TempFolder root;
    const std::filesystem::path folder =
        root / "a-rather-long-folder-name-for-this-player" / "and.another.level.with.dots" / "emberhollow-save-folder";
    std::filesystem::create_directories(folder);
    for (const char* language : {"English", "Japanese", "Portuguese"}) {
        Preferences(folder / "preferences.json").SetString(UserData::LanguagePrefName, language);
        const std::string text = FolderInUseText(GameContent::BuiltFolder(), FolderInUse(folder));
        std::vector<std::string> lines;
        for (std::size_t begin = 0; begin <= text.size();) {
            const std::size_t end = std::min(text.find('\n', begin), text.size());
            lines.push_back(text.substr(begin, end - begin));
            begin = end + 1;
        }
        const auto first = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with('/'); });
        ASSERT_NE(first, lines.end()) << language << ":\n" << text;
        std::string joined;
        for (auto line = first; line != lines.end() && joined.size() < folder.string().size(); ++line) {
            EXPECT_TRUE(joined.empty() || joined.ends_with('/')) << language << ": " << *line;
            joined += *line;
        }
        EXPECT_EQ(joined, folder.string()) << language << ":\n" << text;
        for (const std::string& line : lines)
            EXPECT_LE(DecodeUtf8(line).size(), 66u) << language << ": " << line;
    }
}

} // namespace
} // namespace Ember
