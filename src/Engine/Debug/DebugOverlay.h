#pragma once

#include <filesystem>
#include <memory>

union SDL_Event;

namespace Ember {

class DebugConsole;
class GameWindow;

/// Draws the developer console over the game, in the window's GL context, and takes the input meant for it.
class DebugOverlay {
public:
    /// The font must be TrueType with outlines; without one the console draws with its own small font.
    DebugOverlay(GameWindow& window, DebugConsole& console, const std::filesystem::path& fontFile = {});
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;
    ~DebugOverlay();

    /// True when the event was the console's: the game must not see it then.
    bool Take(const SDL_Event& event);
    /// After the game's frame, before the window shows it.
    void Draw();

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace Ember
