#pragma once

#include "Engine/Base/Math.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Ember {

struct Bitmap;

struct GameWindowOptions {
    std::string Title;
    /// By default the largest 9:20 window that fits the display. A larger one is fitted to the display, keeping its
    /// shape.
    std::optional<glm::ivec2> Size;
    /// Needs no display and shows nothing: for tests and benchmarks.
    bool IsOffscreen = false;
};

/// The largest size of the requested shape that fits the area; the requested size itself when it fits. Both in the
/// units of the system's window positions.
glm::ivec2 FitWindowSize(glm::ivec2 requested, glm::ivec2 area);

/// There is no display to show the game on: none is named, or the one named does not answer. Nor is there one for a
/// box that would say so.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The part of a window that shows the game, in pixels from the bottom left.
struct Viewport {
    glm::ivec2 Origin{0};
    glm::ivec2 Size{0};

    /// The largest centred area with a shape between 9:16 and 9:21. Bars fill the rest of the window.
    static Viewport Within(glm::ivec2 windowSize);
};

/// The game's window and its OpenGL ES 3 context. There is one at a time. It is shown with its first frame: never
/// empty, and with all that was set before, as its icon, already there when a person or a window manager first sees it.
class GameWindow {
public:
    /// Throws `NoDisplay` when there is no display, and otherwise, with the system's reason, when there is no OpenGL
    /// ES 3. SDL turns no signal into an event: until a frame loop runs, SIGINT and SIGTERM keep their usual effect.
    explicit GameWindow(const GameWindowOptions& options);
    ~GameWindow();

    /// Shows the text in a box that waits for the player, when there is a display for a person: none offscreen, and no
    /// attempt where none is named. Tells whether it was shown. Needs no window. The box goes when the program ends,
    /// however it ends.
    static bool Alert(const std::string& title, const std::string& text);

    /// In pixels.
    glm::ivec2 Size() const;
    Viewport View() const { return Viewport::Within(Size()); }
    /// From shares of the window, counted from its top left, to screen pixels: y up, within the viewport.
    Vec2 ToScreen(Vec2 share) const;
    /// In the units of the system's mouse positions, which are not pixels on every display.
    Vec2 LogicalSize() const;

    void SetIcon(const Bitmap& icon);
    /// Shows what has been drawn, and the window itself the first time.
    void Swap();

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace Ember
