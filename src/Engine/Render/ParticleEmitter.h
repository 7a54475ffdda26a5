#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Base/Random.h"
#include "Engine/Render/RenderQueue.h"

#include <limits>
#include <vector>

namespace Ember {

/// A value that each particle draws for itself.
struct Spread {
    Spread(float value = 0.0f) : Min(value), Max(value) {}
    Spread(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

/// A value over a particle's life: it rushes from `Start` to `Peak`, lingers, and falls away to `End`.
struct Envelope {
    float Start = 1.0f;
    float Peak = 1.0f;
    float End = 1.0f;
    float PeakAt = 0.2f; // share of the life

    float At(float life) const;
};

enum class ParticleFacing {
    Upright,    // as the emitter, turned about its y axis
    Tumble,     // about an axis of its own
    Camera,     // its xy plane parallel to the screen
    CameraFlat, // its xz plane parallel to the screen
    Velocity,   // its z axis along its flight
};

/// How one kind of particle is born, moves and fades. Lengths are the emitter's, angles degrees, times seconds.
struct ParticleStyle {
    static constexpr float Forever = std::numeric_limits<float>::infinity();

    float Delay = 0.0f;
    int Burst = 1;         // born at once, after the delay
    float Rate = 0.0f;     // born each second from then on,
    float Duration = 0.0f; // for this long
    Spread Lifetime = 1.0f;

    Vec3 Offset{0.0f};
    Spread Reach;     // ahead of the offset, along z
    Spread Radius;    // from there, in a random direction on the ground plane
    Spread Speed;     // in that same direction,
    Spread Elevation; // raised by this angle
    float Gravity = 0.0f;
    float Drag = 0.0f; // share of the speed lost each second
    bool FollowsEmitter = false;

    ParticleFacing Facing = ParticleFacing::Upright;
    Spread Angle;
    Spread Spin; // each second
    Spread Size = 1.0f;
    Vec3 Stretch{1.0f};
    Envelope Growth;

    Color From;
    Color To = From;
    Envelope Opacity;
    float Glow = 0.0f;
    DrawStage Stage = DrawStage::Air;
};

struct Particle {
    Vec3 Position; // in the world, or in the emitter when it follows that
    Vec3 Velocity;
    Vec3 Axis;
    float Age;
    float Lifetime;
    float Size;
    float Angle; // radians
    float Spin;

    float Life() const { return Age / Lifetime; }
};

/// Simulates the particles of one style. It has its own random numbers: effects never change who wins.
class ParticleEmitter {
public:
    ParticleEmitter(const ParticleStyle& style, std::uint64_t seed) : _style(style), _random(seed) {}

    /// Starts from the beginning; particles that are alive stay.
    void Play();
    /// No more particles are born.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    void Step(float seconds, const Mat4& emitterToWorld);

    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    /// Seconds from `Play` until the last particle is gone at the latest.
    float Duration() const { return _style.Delay + _style.Duration + _style.Lifetime.Max; }
    const ParticleStyle& Style() const { return _style; }
    std::vector<Particle>& Particles() { return _particles; }
    const std::vector<Particle>& Particles() const { return _particles; }

    float SizeOf(const Particle& particle) const { return particle.Size * _style.Growth.At(particle.Life()); }
    Color ColourOf(const Particle& particle) const;

private:
    void Spawn(const Mat4& emitterToWorld);
    float Draw(Spread spread);

    ParticleStyle _style;
    Random _random;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _time = 0.0f;
    int _born = 0;
};

} // namespace Ember
