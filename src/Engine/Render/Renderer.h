#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/FrameStats.h"
#include "Engine/Render/RenderQueue.h"

#include <memory>

namespace Ember {

class Camera;
class GameWindow;

/// Everything that a frame shows. Gathering it needs no GL and changes nothing in the world.
struct FrameContents {
    Color Background;
    RenderQueue Models;
    DrawList WorldCanvases{DrawList::Space::World};
    DrawList ScreenCanvases{DrawList::Space::Screen};

    /// What the camera sees of its world, and the screen canvases.
    void Gather(const Camera& camera);
};

/// Draws one game into a window, which must outlive it. Only this needs GL: a game runs as well without.
class Renderer {
public:
    explicit Renderer(GameWindow& window);
    ~Renderer();

    /// Gathers and draws. `GameWindow::Swap` then shows the frame.
    FrameStats Draw(const Camera& camera);
    FrameStats Draw(const FrameContents& frame);

    /// Draws a frame and reads it back, without the bars around it.
    Bitmap Capture(const Camera& camera);
    /// Waits until the driver has finished drawing.
    void Finish();

private:
    struct Passes;

    GameWindow& _window;
    FrameContents _frame;
    std::unique_ptr<Passes> _passes;
};

} // namespace Ember
