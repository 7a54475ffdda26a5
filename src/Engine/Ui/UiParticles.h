#pragma once

#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Ui/UiElement.h"

#include <memory>

namespace Ember {

struct Sprite;

/// Sprites that spring from a node of a canvas. The style's ground plane is the screen, its lengths are reference
/// pixels, and its gravity pulls down the screen.
class UiParticles : public Graphic {
public:
    UiParticles(Node& node, std::shared_ptr<const Sprite> sprite, const ParticleStyle& style);

    /// While set, particles home in on it after `AttractAfter` of their life, and end when they reach it.
    Handle<RectTransform> Attractor;
    float AttractAfter = 0.3f;
    /// For each particle that reaches the attractor.
    Event<> Attracted;

    void Play() { _emitter.Play(); }
    /// The particles that are alive live on.
    void Stop() { _emitter.Stop(); }
    bool IsAlive() const { return _emitter.IsAlive(); }

    void Draw(Painter& painter) const override;

private:
    void OnLateUpdate(float deltaTime) override;
    /// Gives the number that arrived.
    std::size_t Attract(float deltaTime);

    std::shared_ptr<const Sprite> _sprite;
    ParticleEmitter _emitter;
};

} // namespace Ember
