/*
 * Simulates particles on the CPU, without drawing them. Each step first moves, ages and removes
 * the living ones, then works out how many should have been born since `Play` and spawns the
 * difference, so a newborn is not moved until the next step. Births stop by themselves once the
 * duration has passed.
 */
#include "Engine/Render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace Ember {

// A cubic rise, then a quadratic fall. From 0 to a peak of 1 at 0.2, a life of 0.1 leaves half the
// way, cubed 0.125, and gives 0.875.
float Envelope::At(float life) const {
    if (life < PeakAt) {
        const float left = 1.0f - life / PeakAt;
        return glm::mix(Peak, Start, left * left * left);
    }
    // A peak at the very end of life would divide by zero here, so the value then stays at `Peak`.
    const float gone = PeakAt < 1.0f ? (life - PeakAt) / (1.0f - PeakAt) : 0.0f;
    return glm::mix(Peak, End, gone * gone);
}

void ParticleEmitter::Play() {
    _isEmitting = true;
    _time = 0.0f;
    _born = 0;
}

void ParticleEmitter::Step(float seconds, const Mat4& emitterToWorld) {
    // Held at 0, so that a long step stops a particle instead of turning it round.
    const float kept = std::max(0.0f, 1.0f - _style.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Velocity *= kept;
        particle.Velocity.y -= _style.Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

    if (!_isEmitting) {
        return;
    }
    _time += seconds;
    const float running = _time - _style.Delay;
    if (running < 0.0f) {
        return;
    }
    // Counted from the total time, not step by step, so that fractions of a particle are not lost:
    // a burst of 1 and a rate of 10 make 3 due after 0.25 seconds.
    const int due = _style.Burst + static_cast<int>(std::min(running, _style.Duration) * _style.Rate);
    for (; _born < due; ++_born) {
        Spawn(_style.FollowsEmitter ? Mat4(1.0f) : emitterToWorld);
    }
    // Tested after the births, because a style with a duration of 0 must still release its burst.
    _isEmitting = running < _style.Duration;
}

Color ParticleEmitter::ColourOf(const Particle& particle) const {
    Color colour = Lerp(_style.From, _style.To, particle.Life());
    colour.A *= _style.Opacity.At(particle.Life());
    return colour;
}

void ParticleEmitter::Spawn(const Mat4& emitterToWorld) {
    // Successive particles are a golden angle apart: even a handful of them leave in all directions.
    const float heading = static_cast<float>(_born) * 2.39996f + Draw({0.0f, 1.0f});
    const Vec3 outwards(std::sin(heading), 0.0f, std::cos(heading));
    const float elevation = glm::radians(Draw(_style.Elevation));
    const Vec3 direction = outwards * std::cos(elevation) + Vec3(0.0f, std::sin(elevation), 0.0f);

    Vec3 position = _style.Offset + outwards * Draw(_style.Radius);
    position.z += Draw(_style.Reach);
    // A w of 1 gives the position the matrix's translation; a w of 0 keeps it out of the velocity.
    // The axis has a horizontal part of length 1 before it is normalized, so it is never zero.
    _particles.push_back({
        .Position = emitterToWorld * Vec4(position, 1.0f),
        .Velocity = emitterToWorld * Vec4(direction * Draw(_style.Speed), 0.0f),
        .Axis = glm::normalize(Vec3(outwards.z, Draw({-1.0f, 1.0f}), -outwards.x)),
        .Age = 0.0f,
        .Lifetime = Draw(_style.Lifetime),
        .Size = Draw(_style.Size) * glm::length(Vec3(emitterToWorld[0])),
        .Angle = glm::radians(Draw(_style.Angle)),
        .Spin = glm::radians(Draw(_style.Spin)),
    });
}

float ParticleEmitter::Draw(Spread spread) {
    return _random.Range(spread.Min, spread.Max);
}

} // namespace Ember
