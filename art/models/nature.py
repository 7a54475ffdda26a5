"""Trees, rocks and small growing things. Each stands on the origin; `rng` makes no two alike."""

from mathutils import Vector, noise

from geometry import Shape, ball, cone, join, lathe, patch, polygon, star
from palette import (CREAM, EMBER, EMBER_DARK, GOLD, GOLD_LIGHT, GRASS_DARK, GRASS_LIGHT, LEAF, LEAF_DARK, LEAF_LIGHT,
                     PINK, PINK_LIGHT, RED, SAND_LIGHT, STONE_DARK, STONE_LIGHT, TEAL_DARK, WHITE, WOOD, WOOD_DARK, mix)

# The colours of a crown, underneath and on top.
SUMMER = (mix(LEAF, LEAF_DARK, 0.4), mix(LEAF_LIGHT, GOLD_LIGHT, 0.15))
AUTUMN = (EMBER_DARK, GOLD)
BLOSSOM = (PINK, PINK_LIGHT)


def lumpy(shape, amount, rng):
    """Nudges the corners by up to `amount`, a number or one for each axis. Faces that share a corner stay joined."""
    amount = Vector(amount) if isinstance(amount, tuple) else amount
    seed = noise.cell_vector((rng.randrange(999), 0, 0)) * 50
    return Shape(
        face._replace(points=tuple(p + noise.noise_vector(p * 1.7 + seed) * amount for p in face.points))
        for face in shape.faces
    )


def pine(rng, tiers=3):
    dark = mix(LEAF_DARK, TEAL_DARK, rng.random() * 0.5)
    light = mix(LEAF, LEAF_LIGHT, rng.random() * 0.8)
    step = 3.3 / tiers
    boughs = join(
        cone(1.75 - 0.38 * step * i, 1.2 + step, LEAF, 6)
        .gradient(mix(dark, light, 0.2 * i), light)
        .turn(y=30 * i)
        .move(y=0.8 + step * i)
        for i in range(tiers)
    )
    return boughs + cone(0.34, 3, WOOD_DARK, 4) if tiers > 2 else boughs.move(y=-0.6)


def broadleaf(rng, colors=SUMMER, lobes=3):
    spots = [(0, 3.1, 0, 1.65), (1.15, 2.3, -0.4, 1.1), (-1.05, 2.45, -0.5, 1.0)][:lobes]
    crown = join(
        ball(radius, LEAF, 5 if x else 7)
        .scale(1, 0.85, 1)
        .turn(x=rng.uniform(-25, 25), y=rng.uniform(0, 90))
        .move(x, y, z)
        for x, y, z, radius in spots
    )
    return lumpy(crown, 0.18, rng).gradient(*colors) + lathe([(0.4, 0), (0.2, 2.2)], WOOD, 5, caps=False)


def bush(rng, colors=SUMMER):
    return lumpy(lathe([(0.75, 0), (0.8, 0.45), (0.45, 0.9), (0, 1)], LEAF, 5, caps=False), 0.12, rng).gradient(*colors)


def rock(rng):
    stone = lathe([(0.85, -0.1), (0.8, 0.5), (0.42, 0.95)], STONE_DARK, 5).scale(1, rng.uniform(0.7, 1.2), 0.8)
    return lumpy(stone, 0.22, rng).gradient(mix(STONE_DARK, STONE_LIGHT, 0.35), STONE_LIGHT)


def mountain(rng):
    peak = lathe([(1, 0), (0.6, 0.55), (0.27, 1.05), (0, 1.45)], [LEAF_DARK, STONE_DARK, WHITE], 7, caps=False)
    return lumpy(peak, 0.1, rng)


def stump():
    return lathe([(0.6, 0), (0.45, 0.55), (0, 0.56)], [WOOD, SAND_LIGHT], 6, caps=False)


def toadstool():
    cap = lathe([(0.42, 0.36), (0.3, 0.6), (0, 0.68)], RED, 5, caps=False)
    spot = polygon([(-0.07, 0.44, 0.36), (0.07, 0.44, 0.36), (0.06, 0.55, 0.315), (-0.06, 0.55, 0.315)], WHITE)
    return cone(0.18, 0.66, CREAM, 4) + cap + spot.around(5)


def tuft(rng):
    """Three blades of grass that face the camera."""
    return join(
        polygon(
            [(x + 0.11, 0, 0), (x - 0.11, 0, 0), (x * 2.4, rng.uniform(0.4, 0.65) - abs(x), 0.2)],
            [GRASS_DARK, GRASS_DARK, GRASS_LIGHT],
        )
        for x in (-0.14, 0, 0.14)
    )


def flower(color):
    heart = EMBER if color == GOLD_LIGHT else GOLD
    return patch(star(0.2, 0.17, 3), color, 0.14) + patch([(0, 0.09), (0.08, -0.05), (-0.08, -0.05)], heart, 0.16)
