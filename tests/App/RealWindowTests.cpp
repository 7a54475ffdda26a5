#include "Support/EngineWait.h"
#include "Support/GameOnATerminal.h"
#include "Support/SignalMasks.h"
#include "Support/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>

#include <fstream>

// Last: it defines macros with common names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The system call that the process's main thread is in, and its first arguments, as the system shows them to a parent;
/// "running" outside of one, and empty where it shows nothing.
std::vector<std::string> CallOfMainThread(pid_t game) {
    std::ifstream file("/proc/" + std::to_string(game) + "/task/" + std::to_string(game) + "/syscall");
    std::vector<std::string> call;
    for (std::string field; call.size() < 4 && file >> field;)
        call.push_back(field);
    return call;
}

/// Whether the process's main thread is in a wait without end for a single descriptor, as a client waits for the
/// answer of a display that has stopped: a poll with no timeout, not the look without waiting that takes the events.
bool WaitsWithoutEnd(pid_t game) {
    const std::vector<std::string> call = CallOfMainThread(game);
    if (call.size() < 4)
        return false;
#ifdef SYS_poll
    if (call[0] == std::to_string(SYS_poll))
        return call[2] == "0x1" && call[3] == "0xffffffff"; // -1 ms
#endif
    return call[0] == std::to_string(SYS_ppoll) && call[2] == "0x1" && call[3] == "0x0"; // no time given
}

/// Whether a signal has been sent to the process and not yet taken by any of its threads.
bool IsPending(pid_t game, int signal) {
    const std::filesystem::path process = "/proc/" + std::to_string(game);
    std::error_code gone;
    bool isPending = IsInMask(process / "status", "ShdPnd:", signal);
    for (const auto& thread : std::filesystem::directory_iterator(process / "task", gone))
        isPending = isPending || IsInMask(thread.path() / "status", "SigPnd:", signal);
    return isPending;
}

/// Stands as the window manager of a display, so that a window is shown only once it lets it be shown. As SDL waits
/// for that before it goes on, what a window has when it asks is what it has when it is first seen.
class WindowManager {
public:
    explicit WindowManager(const std::string& display) : _display(XOpenDisplay(display.c_str())) {
        if (!_display)
            throw std::runtime_error("cannot reach the display " + display);
        XSelectInput(_display, DefaultRootWindow(_display), SubstructureRedirectMask);
        XSync(_display, False);
    }
    ~WindowManager() { XCloseDisplay(_display); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    /// Whether the first window that asks to be shown within `time` has an icon as it asks; nothing if none asks.
    std::optional<bool> FirstShownHasIcon(std::chrono::seconds time) {
        const auto deadline = Clock::now() + time;
        for (XEvent event; NextEvent(event, deadline);) {
            if (event.type == ConfigureRequest) {
                const XConfigureRequestEvent& request = event.xconfigurerequest;
                XWindowChanges changes{.x = request.x,
                                       .y = request.y,
                                       .width = request.width,
                                       .height = request.height,
                                       .border_width = request.border_width,
                                       .sibling = request.above,
                                       .stack_mode = request.detail};
                XConfigureWindow(_display, request.window, static_cast<unsigned>(request.value_mask), &changes);
            } else if (event.type == MapRequest) {
                const bool hasIcon = HasIcon(event.xmaprequest.window);
                XMapWindow(_display, event.xmaprequest.window);
                XSync(_display, False);
                return hasIcon;
            }
        }
        return std::nullopt;
    }

private:
    bool NextEvent(XEvent& event, Clock::time_point deadline) {
        while (XPending(_display) == 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd reading{.fd = ConnectionNumber(_display), .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&reading, 1, static_cast<int>(left.count())) < 0)
                return false;
        }
        XNextEvent(_display, &event);
        return true;
    }

    bool HasIcon(Window window) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* value = nullptr;
        const Atom icon = XInternAtom(_display, "_NET_WM_ICON", False);
        const bool isRead = XGetWindowProperty(_display, window, icon, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                                               &after, &value) == Success;
        if (value)
            XFree(value);
        return isRead && type == XA_CARDINAL && count > 0;
    }

    Display* _display;
};

// A window manager or a panel may read the icon once, as the window comes: it is there from the start.
TEST(RealWindow, IsShownWithItsIcon) {
    const VirtualDisplay display;
    if (!display.Refusal().empty())
        GTEST_SKIP() << "no display of the tests' own: " << display.Refusal();
    WindowManager manager(display.Name());
    const TempFolder folder;
    GameOnATerminal game(folder.Path(), {.VideoDriver = "x11", .Display = display.Name()});
    const std::optional<bool> hasIcon = manager.FirstShownHasIcon(120s);
    ASSERT_TRUE(hasIcon) << "no window was shown\n" << game.ErrorOutput();
    EXPECT_TRUE(*hasIcon) << "the window was shown before it had its icon";
}

// The first is still a quit, read between frames; a frame held by the display never reads it, and the second must not
// be lost the same way.
TEST(RealWindow, ASecondCtrlCOrSIGTERMEndsAGameWhoseDisplayHangsInPlayByItsSignal) {
    struct Case {
        const char* Name;
        int Signal;
        // Returns once the signal has been sent.
        bool (*Send)(GameOnATerminal&);
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM,
         [](GameOnATerminal& game) {
             game.Send(SIGTERM);
             return true;
         }},
        {"Ctrl-C", SIGINT,
         [](GameOnATerminal& game) {
             game.Type("\x03");
             return game.Shows("^C", 30s);
         }},
    };
    for (const Case& end : cases) {
        const VirtualDisplay display;
        if (!display.Refusal().empty())
            GTEST_SKIP() << "no display of the tests' own: " << display.Refusal();
        const TempFolder folder;
        GameOnATerminal game(folder.Path(), {.VideoDriver = "x11", .Display = display.Name()});
        ASSERT_TRUE(HasSavedWithin(folder.Path())) << end.Name << "\n" << game.ErrorOutput();
        if (CallOfMainThread(game.Id()).empty())
            GTEST_SKIP() << "the system does not show a test what the game's threads wait for";

        const VirtualDisplay::Hung hung(display);
        ASSERT_TRUE(Within(60s, [&] { return WaitsWithoutEnd(game.Id()); }))
            << end.Name << ": the game does not wait for its display";
        ASSERT_TRUE(end.Send(game)) << end.Name << ": the terminal did not take the key";
        ASSERT_TRUE(Within(30s, [&] { return !IsPending(game.Id(), end.Signal); })) << end.Name;
        ASSERT_TRUE(Within(30s, [&] { return WaitsWithoutEnd(game.Id()); }))
            << end.Name << ": the first signal has not left the game waiting for its display";

        ASSERT_TRUE(end.Send(game)) << end.Name << ": the terminal did not take the key";
        if (const std::optional<int> status = game.End(30s)) {
            EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == end.Signal) << end.Name << ": " << *status;
        } else {
            ADD_FAILURE() << end.Name << ": the game plays on with its display hung";
        }
    }
}

} // namespace
} // namespace Ember
