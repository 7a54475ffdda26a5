/*
 * Runs a list of streams, each a model paired with its own emitter. The late update steps the
 * emitters, and `Draw` turns each particle into one copy of the stream's model in the render
 * queue, which batches them. Becoming live starts the streams if wanted; ceasing to be live stops
 * and empties them.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>

namespace Ember {
namespace {

/// Gives every stream of a world its own seed, the same in every run.
struct ParticleSeeds : WorldSystem {
    // Streams take their seeds in the order they are added, so an extra stream shifts the seeds of
    // those added after it.
    Random Source{0};
};

Quat RotationOf(const Particle& particle, ParticleFacing facing, const Quat& emitter, const Quat& view) {
    switch (facing) {
    case ParticleFacing::Upright:
        break;
    case ParticleFacing::Tumble:
        return glm::angleAxis(particle.Angle, particle.Axis);
    case ParticleFacing::Camera:
        return view * glm::angleAxis(particle.Angle, WorldForward);
    case ParticleFacing::CameraFlat:
        // Read from the right: a quarter turn tips the xz plane upright, the particle's angle
        // spins it there, and the view turns it to the screen.
        return view * glm::angleAxis(particle.Angle, WorldForward) * glm::angleAxis(-Pi / 2.0f, WorldRight);
    // The particle's angle plays no part in this case.
    case ParticleFacing::Velocity:
        return LookRotation(particle.Velocity);
    }
    return emitter * glm::angleAxis(particle.Angle, WorldUp);
}

} // namespace

ParticleSystem& ParticleSystem::Add(std::shared_ptr<const Model> shape, const ParticleStyle& style) {
    _streams.push_back({std::move(shape), {style, GetWorld().System<ParticleSeeds>().Source.NextBits()}});
    // `OnEnable` has already passed for a live system, so a late stream must be started here; the
    // others wait for it.
    if (IsLive() && PlaysWhenEnabled)
        _streams.back().Emitter.Play();
    return *this;
}

void ParticleSystem::Play() {
    for (Stream& stream : _streams)
        stream.Emitter.Play();
}

void ParticleSystem::Stop() {
    for (Stream& stream : _streams)
        stream.Emitter.Stop();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(_streams, &ParticleEmitter::IsAlive, &Stream::Emitter);
}

float ParticleSystem::Duration() const {
    // Without streams this stays 0; a single stream that lasts `Forever` makes it infinite.
    float longest = 0.0f;
    for (const Stream& stream : _streams)
        longest = std::max(longest, stream.Emitter.Duration());
    return longest;
}

void ParticleSystem::Draw(RenderQueue& queue) const {
    const Node& node = GetNode();
    const Quat rotation = node.Rotation();
    const float scale = glm::length(Vec3(node.WorldMatrix()[0]));
    for (const auto& [shape, emitter] : _streams) {
        const ParticleStyle& style = emitter.Style();
        for (const Particle& particle : emitter.Particles()) {
            // Particles that follow are stored in the emitter's space and take the node's position
            // and scale here. The others got both at birth, so scaling them again would count it
            // twice: at a node scale of 2, a size of 1 becomes 2 either way.
            const BonePose pose{style.FollowsEmitter ? node.TransformPoint(particle.Position) : particle.Position,
                                RotationOf(particle, style.Facing, rotation, queue.ViewRotation()),
                                style.Stretch * emitter.SizeOf(particle) * (style.FollowsEmitter ? scale : 1.0f)};
            queue.Add(*shape, pose.Matrix(),
                      {.Tint = emitter.ColourOf(particle), .Glow = style.Glow, .Stage = style.Stage});
        }
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (PlaysWhenEnabled)
        Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // `Stop` alone would leave living particles frozen until the system is enabled again.
    for (Stream& stream : _streams) {
        stream.Emitter.Stop();
        stream.Emitter.Clear();
    }
}

void ParticleSystem::OnLateUpdate(float deltaTime) {
    for (Stream& stream : _streams) {
        // A stopped stream is still stepped until its last particle is gone.
        if (stream.Emitter.IsAlive())
            stream.Emitter.Step(deltaTime, GetNode().WorldMatrix());
    }
}

} // namespace Ember
