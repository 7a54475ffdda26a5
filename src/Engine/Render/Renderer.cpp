/*
 * Turns a camera's view of its world into a frame in two halves: gathering fills plain lists, and
 * drawing sends them to GL. Models go into an offscreen scene of the view's size, which is
 * presented in the window; world canvases and then screen canvases are drawn over it. The result
 * stays unswapped, which lets `Capture` read it back.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Base/Log.h"
#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Detail/CanvasPass.h"
#include "Engine/Render/Detail/ModelPass.h"
#include "Engine/Render/Detail/SceneTarget.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Ui/UiSystem.h"

#include <GLES3/gl3.h>

namespace Ember {

void FrameContents::Gather(const Camera& camera) {
    World& world = camera.GetWorld();
    Background = camera.Background;
    // Must come before the drawables, which test themselves against this view and take its
    // rotation.
    Models.Begin(camera.ViewProjection(), camera.GetNode().Rotation());
    for (const Drawable* drawable : world.System<Roster<Drawable>>().Members) {
        if (camera.Draws(drawable->GetNode().Layer()))
            Log::Guard([&] { drawable->Draw(Models); });
    }

    UiSystem& ui = world.System<UiSystem>();
    WorldCanvases.Clear();
    ScreenCanvases.Clear();
    // World canvases depend on the camera's layers; screen canvases are drawn whatever it shows.
    if (camera.Draws(Layers::UI))
        Log::Guard([&] { ui.Draw(WorldCanvases, Canvas::Space::World); });
    Log::Guard([&] { ui.Draw(ScreenCanvases, Canvas::Space::Screen); });
}

struct Renderer::Passes {
    Gl::ModelPass Models;
    Gl::CanvasPass Canvases;
    std::optional<Gl::SceneTarget> Scene;
};

Renderer::Renderer(GameWindow& window) : _window(window), _passes(std::make_unique<Passes>()) {}

// Defaulted here because the unique pointer needs the complete `Passes` to delete it.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw(const Camera& camera) {
    _frame.Gather(camera);
    return Draw(_frame);
}

FrameStats Renderer::Draw(const FrameContents& frame) {
    const Viewport view = _window.View();
    FrameStats stats;

    // `glClear` ignores the viewport, so this also blackens the bars around the view.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    std::optional<Gl::SceneTarget>& scene = _passes->Scene;
    // Made at the first frame, and again whenever the view changes size.
    if (!scene || scene->Size() != view.Size)
        scene.emplace(view.Size);
    scene->Begin(frame.Background);
    _passes->Models.Draw(frame.Models, stats);
    scene->Present(view.Origin, stats);

    // One unit is one pixel, from the bottom left. The wide depth range keeps canvas parts with a
    // z offset from being clipped.
    const Mat4 screenProjection = glm::ortho(0.0f, Vec2(view.Size).x, 0.0f, Vec2(view.Size).y, -1e5f, 1e5f);
    _passes->Canvases.Draw(frame.WorldCanvases, frame.Models.ViewProjection(), view.Origin, stats);
    _passes->Canvases.Draw(frame.ScreenCanvases, screenProjection, view.Origin, stats);
    return stats;
}

Bitmap Renderer::Capture(const Camera& camera) {
    Draw(camera);

    const auto [origin, size] = _window.View();
    std::vector<Bitmap::Pixel> bottomUp(static_cast<std::size_t>(size.x * size.y));
    // Four bytes to a pixel keep each row in line with GL's default pack alignment of 4, so the
    // rows arrive without padding.
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Bitmap picture{size.x, size.y};
    // GL returns the bottom row first. Walking back from the end flips the picture: of three rows,
    // 2 is copied first, then 1 and 0.
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= size.x)
        picture.Pixels.insert(picture.Pixels.end(), rowEnd - size.x, rowEnd);
    // The alpha read back is no measure of the picture's opacity, so every pixel is made opaque.
    for (Bitmap::Pixel& pixel : picture.Pixels)
        pixel[3] = 255;
    return picture;
}

void Renderer::Finish() {
    glFinish();
}

} // namespace Ember
