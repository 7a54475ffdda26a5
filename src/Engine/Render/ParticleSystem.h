#pragma once

#include "Engine/Render/ModelRenderer.h"
#include "Engine/Render/ParticleEmitter.h"

#include <memory>
#include <vector>

namespace Ember {

/// Particles in the world, each a small model, in any number of styles. It runs on engine time, starts when it becomes
/// live, and forgets its particles when it stops being live.
class ParticleSystem : public Drawable {
public:
    using Drawable::Drawable;

    bool PlaysWhenEnabled = true;

    ParticleSystem& Add(std::shared_ptr<const Model> shape, const ParticleStyle& style);

    void Play();
    /// The particles that are alive live on.
    void Stop();
    bool IsAlive() const;
    /// Seconds from `Play` until the last particle is gone at the latest.
    float Duration() const;

    void Draw(RenderQueue& queue) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Stream {
        std::shared_ptr<const Model> Shape;
        ParticleEmitter Emitter;
    };

    void OnLateUpdate(float deltaTime) override;

    std::vector<Stream> _streams;
};

} // namespace Ember
