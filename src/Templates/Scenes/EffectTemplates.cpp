/*
 * Paints the battle effects out of particle strokes. BuildEffect looks up the recipe of a type and
 * runs it once on an EffectBuilder, whose strokes add styles to a single ParticleSystem on the
 * effect's node. The recipes only describe particles, and a stroke's delay, not its place in the
 * recipe, sets when it starts. Heights count from the node, which for a projectile's hit is at the
 * height of its flight, so those recipes lower their rings by BelowFlight.
 */
#include "Templates/Scenes/EffectTemplates.h"

#include "Core/Utils/TransformFollower.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Base/Lookup.h"
#include "Engine/Render/ParticleSystem.h"
#include "Game/VFX/PooledViews.h"

namespace Ember {
namespace {

constexpr Color White = Color::White();
constexpr Color Lemon = Color::Hex(0xFFF27A);
constexpr Color Gold = Color::Hex(0xFFC531);
constexpr Color Flame = Color::Hex(0xFF7F24);
constexpr Color Soot = Color::Hex(0x4A4048);
constexpr Color Dust = Color::Hex(0xE9D3A4);
constexpr Color Earth = Color::Hex(0x8A5A38);
constexpr Color Violet = Color::Hex(0xA24BFF);
constexpr Color Orchid = Color::Hex(0xF0A6FF);
constexpr Color Sky = Color::Hex(0x6FE3FF);
constexpr Color Thunder = Color::Hex(0x4B3FA8);
constexpr Color Mint = Color::Hex(0x7DFFB0);
constexpr Color Emerald = Color::Hex(0x14C45C);

constexpr float GroundLevel = 0.1f; // clear of the tiles and the shadows
constexpr Vec3 OnGround{0.0f, GroundLevel, 0.0f};
// Grows past full size and keeps it to the end, for rings that fade while they widen. Pops shrinks
// to nothing instead, so the strokes that use it set no opacity curve.
constexpr Envelope Spreads{0.15f, 1.0f, 1.08f, 0.75f};
constexpr Envelope Pops{0.3f, 1.0f, 0.0f, 0.25f};
constexpr Envelope Fades{1.0f, 1.0f, 0.0f, 0.25f};
constexpr Envelope FadesInAndOut{0.0f, 1.0f, 0.0f, 0.3f};

/// The strokes that the effects are painted with. Heights are relative to the effect's node.
class EffectBuilder {
public:
    // Adds the ParticleSystem itself, so one builder serves one effect. It is needed only while
    // the recipe runs.
    EffectBuilder(Node& root, AssetSystem& assets) : _particles(root.Add<ParticleSystem>()), _assets(assets) {}

    void Add(std::string_view model, const ParticleStyle& style) { _particles.Add(_assets.Get<Model>(model), style); }

    /// A spiky flash with a white heart.
    void Flash(float radius, Color colour, float height = 0.0f) {
        // Two layers of the same burst: with a radius of 1.3 the white heart has 1.3 * 0.55 =
        // 0.715.
        for (const auto& [share, tint] : {std::pair(1.0f, colour), std::pair(0.55f, White)})
            Add("fx_burst", {.Lifetime = 0.22f,
                             .Offset = WorldUp * height,
                             .Facing = ParticleFacing::Tumble,
                             .Angle = {0, 360},
                             .Size = radius * share,
                             .Growth = {0.4f, 1.0f, 0.5f, 0.4f},
                             .From = tint.WithAlpha(0.95f),
                             .Opacity = Fades,
                             .Stage = DrawStage::Front});
    }

    // The default height suits effects whose node stands on the ground. Projectile hits pass a
    // negative one, since their node hangs in the air.
    void ShockWave(float radius, Color colour, float seconds, float height = GroundLevel, float delay = 0.0f) {
        Add("fx_ring", {.Delay = delay,
                        .Lifetime = seconds,
                        .Offset = WorldUp * height,
                        .Size = radius,
                        .Growth = Spreads,
                        .From = colour,
                        .Opacity = Fades,
                        .Stage = DrawStage::Ground});
    }

    /// A glow or a scorch mark.
    void Stain(float radius, Color colour, float seconds) {
        // The soft spot comes from Model and not from the assets by name, so this stroke goes past
        // Add.
        _particles.Add(Model::SoftSpot(), {.Lifetime = seconds,
                                           .Offset = OnGround,
                                           .Size = radius,
                                           .From = colour,
                                           .Opacity = {0.0f, 1.0f, 0.0f, 0.1f},
                                           .Stage = DrawStage::Shadow});
    }

    void Runes(float radius, Color colour, float seconds) {
        Add("fx_runes", {.Lifetime = seconds,
                         .Offset = OnGround,
                         .Spin = 90.0f,
                         .Size = radius,
                         .Growth = {0.4f, 1.0f, 1.0f},
                         .From = colour,
                         .Opacity = FadesInAndOut,
                         .Stage = DrawStage::Ground});
    }

    // The radius stretches the model in x and z and the height in y, so one model serves both slim
    // and wide columns.
    void Column(float radius, float height, Color colour, float seconds) {
        Add("fx_column", {.Lifetime = seconds,
                          .Stretch = {radius, height, radius},
                          .Growth = {0.3f, 1.0f, 0.8f},
                          .From = colour,
                          .Opacity = Fades,
                          .Glow = 0.3f});
    }

    /// Lumps of fire, smoke or dust that billow out to about `radius`.
    void Billows(int count, float radius, float size, Color from, Color to, Spread elevation, float delay = 0.0f) {
        // The radius sets both the start, within 0.2 of it, and the speed. Speed over drag gives 3
        // / 6 = 0.5 to 5.5 / 6 = 0.92 of the radius as the way still to go, which together comes
        // to roughly the radius asked for. A change to the drag therefore changes the reach of
        // every billow. The negative gravity lifts the puffs, where Splinters uses a positive one
        // to bring its shards down.
        Add("fx_puff", {.Delay = delay,
                        .Burst = count,
                        .Lifetime = {0.4f, 0.7f},
                        .Radius = radius * 0.2f,
                        .Speed = {radius * 3.0f, radius * 5.5f},
                        .Elevation = elevation,
                        .Gravity = -4.0f,
                        .Drag = 6.0f,
                        .Facing = ParticleFacing::Tumble,
                        .Spin = {-120, 120},
                        .Size = {size * 0.7f, size},
                        .Growth = Pops,
                        .From = from,
                        .To = to});
    }

    // Thrown steeply up and pulled down hard, so the shards fly in an arc. With the default radius
    // they all start at the centre; a larger one scatters the starting points, as Sweep does with
    // 2.5.
    void Splinters(int count, float speed, float size, Color colour, float radius = 0.0f) {
        Add("fx_shard", {.Burst = count,
                         .Lifetime = {0.45f, 0.7f},
                         .Radius = {0.0f, radius},
                         .Speed = {speed * 0.6f, speed},
                         .Elevation = {40, 75},
                         .Gravity = 24.0f,
                         .Facing = ParticleFacing::Tumble,
                         .Spin = {300, 700},
                         .Size = {size * 0.6f, size},
                         .Growth = {1.0f, 1.0f, 0.0f, 0.6f},
                         .From = colour});
    }

    /// Stars that fly apart.
    void Sparkles(int count, float speed, float size, Color from, Color to, float height = 0.0f) {
        // Drag and no gravity of its own: the stars shoot out, slow down and shrink away.
        Add("fx_star", {.Burst = count,
                        .Lifetime = {0.35f, 0.6f},
                        .Offset = WorldUp * height,
                        .Speed = {speed * 0.6f, speed},
                        .Elevation = {0, 70},
                        .Drag = 4.0f,
                        .Facing = ParticleFacing::Camera,
                        .Spin = {-240, 240},
                        .Size = {size * 0.6f, size},
                        .Growth = Pops,
                        .From = from,
                        .To = to});
    }

    /// Signs that drift up one after another.
    void Risers(std::string_view model, float perSecond, float size, Color from, Color to) {
        // Signs appear for 0.4 seconds only, so a rate of 8 gives about three of them. The last
        // can live until 0.4 + 0.8 = 1.2 seconds.
        Add(model, {.Rate = perSecond,
                    .Duration = 0.4f,
                    .Lifetime = {0.6f, 0.8f},
                    .Offset = WorldUp * 0.7f,
                    .Radius = {0.4f, 0.8f},
                    .Speed = {2.2f, 3.4f},
                    .Elevation = 88.0f,
                    .Facing = ParticleFacing::Camera,
                    .Size = {size * 0.7f, size},
                    .Growth = Pops,
                    .From = from,
                    .To = to});
    }

private:
    ParticleSystem& _particles;
    AssetSystem& _assets;
};

// A projectile's effect plays at the height of its flight.
constexpr float BelowFlight = -0.55f;

void MagicHit(EffectBuilder& effect) {
    effect.Flash(0.85f, Violet);
    // -0.55 + 0.1 puts the ring at -0.45, which is just above the ground under the flight.
    effect.ShockWave(1.2f, Orchid, 0.35f, BelowFlight + GroundLevel);
    effect.Sparkles(5, 7.0f, 0.7f, White, Violet);
}

void CannonHit(EffectBuilder& effect) {
    effect.Flash(1.3f, Gold);
    effect.ShockWave(2.0f, Dust, 0.4f, BelowFlight);
    effect.Billows(4, 0.9f, 0.6f, Gold, Flame, {10, 70});
    // The smoke starts 0.12 seconds after the fire, so that it seems to come out of it.
    effect.Billows(3, 1.1f, 0.5f, Soot, Dust, {30, 80}, 0.12f);
    effect.Splinters(4, 9.0f, 0.45f, Earth);
}

void HolyHit(EffectBuilder& effect) {
    effect.Flash(0.75f, Lemon);
    effect.ShockWave(1.0f, Lemon, 0.35f, BelowFlight);
    effect.Sparkles(5, 6.0f, 0.7f, White, Gold);
}

// No ring or stain here, so nothing depends on how high the arrow struck.
void GreatArrowHit(EffectBuilder& effect) {
    effect.Flash(0.9f, Mint);
    effect.Splinters(5, 8.0f, 0.5f, Emerald);
    effect.Sparkles(3, 7.0f, 0.7f, White, Mint);
}

/// Of radius 1.
void Blast(EffectBuilder& effect) {
    // The scorch mark outlasts the rest: the late smoke is gone after 0.14 + 0.7 = 0.84 seconds at
    // most, the mark after 2.4.
    effect.Stain(0.9f, Soot.WithAlpha(0.7f), 2.4f);
    effect.Flash(1.15f, Gold, 0.35f);
    effect.ShockWave(1.25f, Lemon, 0.4f);
    effect.Billows(8, 0.7f, 0.48f, Lemon, Flame, {5, 80});
    effect.Billows(5, 0.85f, 0.36f, Flame, Soot, {35, 85}, 0.14f);
    effect.Splinters(7, 6.0f, 0.26f, Soot);
}

void Blessing(EffectBuilder& effect) {
    effect.ShockWave(1.3f, Lemon, 0.5f);
    effect.Column(0.7f, 3.6f, Gold.WithAlpha(0.8f), 0.7f);
    effect.Risers("fx_star", 8.0f, 0.9f, White, Gold);
}

void Healing(EffectBuilder& effect) {
    effect.Runes(1.1f, Mint, 0.9f);
    effect.Column(0.75f, 2.6f, Mint.WithAlpha(0.7f), 0.7f);
    effect.Risers("fx_plus", 8.0f, 0.75f, Mint, Emerald);
}

/// Lasts until it is hidden.
void Whirlwind(EffectBuilder& effect) {
    constexpr float Forever = ParticleStyle::Forever;
    // Two whirls, the lower one wider. In each a new particle starts every 0.25 seconds and lives
    // 0.45, so they overlap, and the fade in and out hides the change. FollowsEmitter keeps them
    // around the node as it moves.
    for (const auto& [height, radius, tint] : {std::tuple(0.7f, 3.0f, White), std::tuple(1.5f, 2.3f, Lemon)})
        effect.Add("fx_whirl", {.Rate = 4.0f,
                                .Duration = Forever,
                                .Lifetime = 0.45f,
                                .Offset = WorldUp * height,
                                .FollowsEmitter = true,
                                .Angle = {0, 360},
                                .Spin = 900.0f,
                                .Size = radius,
                                .Growth = {0.7f, 1.0f, 1.05f},
                                .From = tint,
                                .Opacity = FadesInAndOut});
    effect.Add("fx_puff", {.Rate = 14.0f,
                           .Duration = Forever,
                           .Lifetime = 0.45f,
                           .Radius = {1.6f, 2.4f},
                           .Speed = 2.5f,
                           .Elevation = 25.0f,
                           .Facing = ParticleFacing::Tumble,
                           .Size = {0.25f, 0.42f},
                           .Growth = Pops,
                           .From = Dust});
}

/// It is given no heading, so it sweeps all the way round.
void Sweep(EffectBuilder& effect) {
    // Each slash turns 520 * 0.45 = 234 degrees in its life, more than the 120 between them, so
    // together they close the circle. At this spin a life below about 0.23 seconds would leave
    // gaps.
    for (const float angle : {0.0f, 120.0f, 240.0f})
        effect.Add("fx_slash", {.Lifetime = 0.45f,
                                .Offset = WorldUp * 0.9f,
                                .Angle = angle,
                                .Spin = 520.0f,
                                .Size = 4.2f,
                                .Growth = {0.4f, 1.0f, 1.05f, 0.6f},
                                .From = White,
                                .To = Gold,
                                .Opacity = Fades});
    effect.ShockWave(4.8f, Dust, 0.55f);
    effect.Billows(9, 3.4f, 0.6f, Dust, Dust, {0, 10});
    effect.Splinters(8, 10.0f, 0.6f, Earth, 2.5f);
}

/// Of radius 1.
void Thunderstorm(EffectBuilder& effect) {
    // Serves as the height of the clouds and as the size of the bolts, so the two change together
    // and the bolts keep reaching the clouds.
    constexpr float CloudHeight = 2.3f;
    effect.Stain(1.15f, Thunder.WithAlpha(0.6f), 1.2f);
    effect.Runes(1.0f, Sky, 1.1f);
    // The clouds live at least 0.85 seconds, longer than the bolts, the last of which is gone by
    // about 0.5 + 0.2 = 0.7.
    effect.Add("fx_puff", {.Burst = 6,
                           .Lifetime = {0.85f, 1.05f},
                           .Offset = WorldUp * CloudHeight,
                           .Radius = {0.15f, 0.5f},
                           .Speed = 0.15f,
                           .Angle = {0, 360},
                           .Size = {0.3f, 0.42f},
                           .Stretch = {1.0f, 0.6f, 1.0f},
                           .Growth = {0.0f, 1.0f, 0.0f, 0.35f},
                           .From = Thunder,
                           .To = Violet});
    // 14 a second for 0.5 seconds makes about seven bolts, which start up to 0.7 from the centre,
    // inside the effect's radius of 1.
    effect.Add("fx_bolt", {.Rate = 14.0f,
                           .Duration = 0.5f,
                           .Lifetime = 0.2f,
                           .Radius = {0.0f, 0.7f},
                           .Angle = {0, 360},
                           .Size = CloudHeight,
                           .From = White,
                           .To = Sky,
                           .Opacity = {0.99f, 0.99f, 0.0f, 0.5f}});
    effect.Flash(0.7f, Sky, 0.2f);
    effect.ShockWave(1.1f, White, 0.35f);
    // An echo of the first ring. The height is spelled out only because the delay comes after it.
    effect.ShockWave(1.1f, Sky, 0.35f, GroundLevel, 0.3f);
    effect.Sparkles(8, 4.0f, 0.35f, White, Sky, 0.2f);
}

/// Along +z.
void PiercingShot(EffectBuilder& effect) {
    // Used for the beam's stretch and for the reach of the stars, which must agree, or the stars
    // would end short of the beam or beyond it.
    constexpr float Length = 20.0f;
    constexpr float Height = 1.0f;
    // The white core is a third as wide as the blue beam and goes out 0.1 seconds earlier, so the
    // colour lingers.
    for (const auto& [width, tint, seconds] :
         {std::tuple(1.5f, Sky.WithAlpha(0.85f), 0.5f), std::tuple(0.5f, White, 0.4f)})
        effect.Add("fx_beam", {.Lifetime = seconds,
                               .Offset = WorldUp * Height,
                               .Stretch = {width, width, Length},
                               .Growth = {0.1f, 1.0f, 1.0f, 0.3f},
                               .From = tint,
                               .Opacity = Fades});
    effect.Flash(0.9f, Sky, Height);
    effect.Add("fx_star", {.Delay = 0.08f,
                           .Burst = 12,
                           .Lifetime = {0.4f, 0.7f},
                           .Offset = WorldUp * Height,
                           .Reach = {1.0f, Length},
                           .Speed = 1.2f,
                           .Elevation = 50.0f,
                           .Facing = ParticleFacing::Camera,
                           .Spin = {-200, 200},
                           .Size = {0.5f, 0.9f},
                           .Growth = Pops,
                           .From = White,
                           .To = Sky});
}

void Sale(EffectBuilder& effect) {
    effect.ShockWave(2.4f, White, 0.45f);
    effect.Billows(11, 1.5f, 0.85f, White, Dust, {0, 50});
    effect.Sparkles(8, 11.0f, 1.0f, Lemon, Flame, 1.0f);
}

} // namespace

// Every VFXType needs a recipe here: the battle scene lists all of them for preloading, and the
// lookup is given no fallback.
void BuildEffect(Node& root, VFXType type, AssetSystem& assets) {
    static const std::map<VFXType, void (*)(EffectBuilder&)> recipes{
        {VFXType::MagicBallExplosion, MagicHit},
        {VFXType::CannonBallExplosion, CannonHit},
        {VFXType::SuicideExplosion, Blast},
        {VFXType::MergeBuff, Blessing},
        {VFXType::ClericExplosion, HolyHit},
        {VFXType::HealOnce, Healing},
        {VFXType::SquirrelExplosion, GreatArrowHit},
        {VFXType::SwordWhirlwind, Whirlwind},
        {VFXType::BladeSweep, Sweep},
        {VFXType::Storm, Thunderstorm},
        {VFXType::SquirrelLaser, PiercingShot},
        {VFXType::Slam, Sale},
    };
    // The whirlwind lasts while its owner moves, so it alone gets a follower. The follower is
    // added first, because ParticleVfx takes its address.
    root.Add<ParticleVfx>(type == VFXType::SwordWhirlwind ? &root.Add<TransformFollower>() : nullptr);
    EffectBuilder effect(root, assets);
    ValueAt(recipes, type, "the effects")(effect);
}

} // namespace Ember
