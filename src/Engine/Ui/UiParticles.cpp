/*
 * Keeps particles in the node's own space and draws each as a turned square of the sprite. A late
 * update first steers the particles towards the attractor and takes out those that arrive, then
 * steps the emitter, and last raises the event for the arrivals. Drawing only reads the result.
 */
#include "Engine/Ui/UiParticles.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Painter.h"

namespace Ember {
namespace {

// Stands the emitter's ground plane upright: with WorldRight as +x, the ground point (3, 0, 5)
// becomes (3, 5, 0).
const Mat4 GroundToCanvas = glm::rotate(Mat4(1.0f), -Pi / 2.0f, WorldRight);

ParticleStyle InCanvasSpace(ParticleStyle style) {
    style.FollowsEmitter = false; // they are kept in the node's own space, and so follow it anyway
    return style;
}

} // namespace

UiParticles::UiParticles(Node& node, std::shared_ptr<const Sprite> sprite, const ParticleStyle& style)
    : Graphic(node),
      _sprite(std::move(sprite)),
      _emitter(InCanvasSpace(style), std::hash<std::string>()(node.Path())) {}

void UiParticles::Draw(Painter& painter) const {
    if (_emitter.Particles().empty())
        return;
    for (const Particle& particle : _emitter.Particles()) {
        const Vec2 centre = particle.Position;
        // Half a side as a vector: size 10 at angle 0 gives right (5, 0) and up (0, 5).
        const Vec2 right = Vec2(std::cos(particle.Angle), std::sin(particle.Angle)) * _emitter.SizeOf(particle) / 2.0f;
        const Vec2 up(-right.y, right.x);
        const Color colour = _emitter.ColourOf(particle) * Tint;
        const Painter::Point corners[] = {{centre - right - up, {0.0f, 1.0f}, colour},
                                          {centre + right - up, {1.0f, 1.0f}, colour},
                                          {centre + right + up, {1.0f, 0.0f}, colour},
                                          {centre - right + up, {0.0f, 0.0f}, colour}};
        painter.AddFan(corners);
    }
    painter.Flush({.Picture = _sprite ? _sprite->Picture.get() : nullptr,
                   .Blend = _emitter.Style().Glow > 0.0f ? BlendMode::Additive : BlendMode::Alpha});
}

void UiParticles::OnLateUpdate(float deltaTime) {
    const std::size_t arrivals = Attractor ? Attract(deltaTime) : 0;
    _emitter.Step(deltaTime, GroundToCanvas);
    // Raised only after the step, when no loop over the particles is running that a handler could
    // disturb.
    for (std::size_t i = 0; i < arrivals; ++i)
        Attracted.Raise();
}

std::size_t UiParticles::Attract(float deltaTime) {
    if (_emitter.Particles().empty())
        return 0;
    const Vec3 goal(GetRect().ScreenToLocal(Attractor->ScreenPosition()), 0.0f);
    // Each covers this step's share of the way that is left, and so arrives as its life ends.
    const std::size_t arrivals = std::erase_if(
        _emitter.Particles(), [&](const Particle& particle) { return particle.Age + deltaTime >= particle.Lifetime; });
    for (Particle& particle : _emitter.Particles()) {
        // Those left have more than deltaTime to live, so the divisor is above zero. With 100
        // pixels to go and 0.5 s left the speed is 200. It is worked out anew in each step, so a
        // moving goal is followed.
        if (particle.Life() >= AttractAfter)
            particle.Velocity = (goal - particle.Position) / (particle.Lifetime - particle.Age);
    }
    return arrivals;
}

} // namespace Ember
