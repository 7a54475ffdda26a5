"""The battlefield, its tiles and the village."""

import math

from mathutils import Vector

import nature
import props
import sight
from geometry import fade, join, patch, polygon
from palette import (BLUE, CREAM, EMBER, ENEMY, GOLD, GOLD_LIGHT, GRASS_DARK, GRASS_LIGHT, GREEN, NIGHT, PLAYER, RED,
                     RED_DARK, SAND, SAND_DARK, SAND_LIGHT, STONE, STONE_LIGHT, TEAL, WATER_LIGHT, WHITE, mix)
from scenery import TOP_OF_GROUND, Scenery

HEARTH = (0, 0.9, 3)


def _beyond_box(x, z, half_width, near, far, corner=5):
    """The signed distance to a rounded rectangle."""
    dx, dz = abs(x) - half_width + corner, abs(z - (near + far) / 2) - (far - near) / 2 + corner
    return math.hypot(max(dx, 0), max(dz, 0)) + min(max(dx, dz), 0) - corner


def _seen_from_the_south(face):
    """The camera never turns, so it cannot see what faces away from it, or down."""
    return any(
        face.normal.dot(Vector(view)) > 0 for view in ((0.4, 1, -0.3), (-0.4, 1, -0.3), (0.3, 0.4, -1), (-0.3, 0.4, -1))
    )


def _player_camp(land):
    land.blot(0, -21, 6, 3.2, mix(SAND, GRASS_LIGHT, 0.45), 1.5, 12)
    land.place(props.pavilion(PLAYER), -6.6, -21.5, -25, room=2.1)
    land.place(props.tent(PLAYER), 6.4, -21, 30, room=1.9)
    land.place(props.tent(PLAYER), 4.6, -25.5, 50, room=1.9)
    land.place(props.campfire(), 2.7, -19.6, size=0.9, shadow=False)
    land.place(props.archery_target(), -4.2, -25, -20)
    land.place(props.barrel(), -3.8, -19.4, room=0.5)
    land.place(props.crate(), 8.6, -18.2, 20, room=0.6)


def _enemy_camp(land):
    land.blot(0, 23, 8, 4.2, mix(SAND, GRASS_LIGHT, 0.3), 1.5, 14)
    for side in (-1, 1):
        land.place(props.palisade(6), side * 6.3, 18.2, side * 8, room=1.6)
        land.place(props.torch(), side * 2.9, 17.6, room=0.3, shadow=False)
    land.place(props.pavilion(ENEMY, NIGHT), -5.4, 23.6, -20, 1.25, 2.1)
    land.place(props.pavilion(ENEMY), 4.4, 28.5, 15, 1.1, 2.1)
    land.place(props.tent(RED_DARK), 6.2, 22.6, 35, room=1.9)
    land.place(props.tent(ENEMY), -5, 29.5, -30, room=1.9)
    land.place(props.watchtower(ENEMY), 10.2, 20.4, 15, room=1.6)
    land.place(props.campfire(), 2.6, 22.2, shadow=False)
    for x, z in ((-9.4, 20), (-8.8, 21), (8.4, 26)):
        land.place(props.barrel(), x, z, room=0.5)
    land.place(props.crate(), -2.8, 20.2, -20, room=0.6)


def battlefield():
    land = Scenery(4, lambda x, z: _beyond_box(x, z, 12.2, -27, 32, 7))
    rng = land.rng
    land.lay_grass([-150, -30, -19, -14, -10, -5, 0, 5, 10, 14, 19, 30, 150], [-90, -44, *range(-30, 41, 5), 52, 200])
    for x, z in land.free_spots(44, 12, (-26, 30), 0, lambda x, z: True):
        color = mix(land.grass_at(x, z), *rng.choice([(GRASS_LIGHT, 0.45), (GRASS_DARK, 0.14)]))
        land.blot(x, z, rng.uniform(1, 2.4), rng.uniform(0.8, 1.6), color, rng.uniform(0.5, 1.2), 8)
    land.path([(x, 0.35 * math.sin(x * 0.5) + x**3 / 2500) for x in range(-30, 31, 2)], 2.1)
    land.path([(math.sin(z * 0.3) - 0.4, z) for z in range(18, 54, 2)], 2.4)
    land.path([(math.sin(z * 0.3) - 0.8, z) for z in range(-18, -44, -2)], 2.2)
    for _ in range(22):
        size = rng.uniform(0.12, 0.3)
        land.blot(
            rng.uniform(-12, 12),
            rng.uniform(-0.7, 0.7),
            size * 1.3,
            size,
            rng.choice([SAND_LIGHT, mix(SAND, SAND_DARK, 0.5)]),
            4,
            5,
        )

    _player_camp(land)
    _enemy_camp(land)
    for side in (-1, 1):
        for cloth, direction in ((PLAYER, -1), (ENEMY, 1)):
            land.place_fence(props.fence(3), side * 9.7, direction * 3.6, 90 - 90 * direction)
            land.place_fence(props.fence(3), side * 9.7, direction * 10.6, 90 - 90 * direction)
            land.place(props.banner(cloth), side * 9.8, direction * 2.5 - 0.3, room=0.4, shadow=False)
        land.place_fence(props.fence(3), side * 3.2, -16.8, side * 90)
    for x, z, size in ((-11.4, 9.6, 1.5), (11.5, -9.4, 1.3), (11.6, 6, 1.1), (-10.6, -18, 1.4), (-11.5, 26, 1.9)):
        land.place(nature.rock(rng), x, z, rng.uniform(0, 360), size)
    land.place(nature.stump(), -10.9, -6, room=0.6)
    land.plant_forest(58, (-48, 88), 84, 230)
    land.sprinkle(14, (-27, 32), lambda x, z: abs(x) > 10.2 or abs(z) > 17, 1)
    for x, z in rng.sample(
        [(3.5 * i + 1.75, 3.5 * j + 1.75) for i in range(-3, 3) for j in (-5, -4, -3, -2, 1, 2, 3, 4)], 20
    ):
        land.place(nature.tuft(rng), x, z, size=0.8, room=0, shadow=False)  # where four tiles meet
    return land


def location_forest():
    return battlefield().baked(_seen_from_the_south).keep(sight.seen_in_battle())


def _rounded_square(half, corner):
    quarter = [(half, half - corner), (half - corner * 0.3, half - corner * 0.3), (half - corner, half)]
    return [(x * c - z * s, x * s + z * c) for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1)) for x, z in quarter]


def _frame(outer, inner, outer_paint, inner_paint, height):
    loop = list(zip(outer, inner))
    return join(
        polygon([(x, height, z) for x, z in (a, d, c, b)], [outer_paint, inner_paint, inner_paint, outer_paint])
        for (a, d), (b, c) in zip(loop, loop[1:] + loop[:1])
    )


def _tile(color):
    outer, inner = _rounded_square(1.65, 0.45), _rounded_square(1.56, 0.39)
    rim = fade(mix(color, WHITE, 0.72), 0.7)
    return _frame(outer, inner, rim, rim, TOP_OF_GROUND) + patch(
        inner, fade(mix(color, WHITE, 0.55), 0.2), TOP_OF_GROUND
    )


def tile_highlight():
    outer, inner, height = _rounded_square(1.7, 0.48), _rounded_square(1.52, 0.36), TOP_OF_GROUND + 0.02
    return _frame(outer, inner, fade(WHITE, 1), fade(GOLD_LIGHT, 1), height) + _frame(
        inner, _rounded_square(0.7, 0.3), fade(GOLD_LIGHT, 0.65), fade(GOLD_LIGHT, 0), height
    )


def _village_square(land):
    rng = land.rng
    land.blot(0, 0.5, 6.3, 8.4, mix(SAND, GRASS_LIGHT, 0.35), 2.5, 22)
    land.blot(0, 0.5, 5.8, 7.8, mix(SAND_LIGHT, SAND, 0.45), 3.5, 22)
    for radius, stones in ((2.6, 16), (3.45, 21)):
        for i in range(stones):
            angle = math.tau * i / stones
            land.blot(
                radius * math.cos(angle),
                HEARTH[2] + radius * math.sin(angle),
                0.43,
                0.4,
                mix(STONE_LIGHT, rng.choice([STONE, CREAM, SAND]), 0.4),
                4,
                6,
            )
    for _ in range(26):
        land.blot(rng.uniform(-4, 4), rng.uniform(-6, -1), 0.26, 0.2, rng.choice([SAND_LIGHT, SAND]), 4, 5)
    land.taken += [(0, z, 5.2) for z in (-3, 0, 3)]
    land.place(props.hearth(), 0, HEARTH[2])
    for side in (-1, 1):
        land.place(props.banner(PLAYER), side * 3.3, 17.2, size=1.15, shadow=False)
        land.place(props.torch(), side * 2.1, -8, size=0.8, shadow=False)
        land.place_fence(props.fence(2), side * 5.6, -7, side * 8)
    land.place(props.stall(RED), 5.6, 2.2, 35, room=1.4)
    land.place(props.well(TEAL), -5.5, 2, -25, room=1.2)


def _brook(land):
    rng = land.rng
    course = [(x, -11.2 + 0.7 * math.sin(x * 0.45)) for x in range(-30, 31)]
    land.stream(course, 2.4)
    land.place(props.bridge(), 0, -11.2, room=2, shadow=False)
    ripples_and_lily_pads = [(0.45, 0.06, WATER_LIGHT), (0.3, 0.05, WATER_LIGHT), (0.28, 0.24, GREEN)]
    for x, z in course[20:-20]:
        land.blot(x, z + rng.uniform(-0.8, 0.8), *rng.choice(ripples_and_lily_pads), 6, 7)
    for x, z, size in ((-2.4, -13.2, 0.6), (-3.1, -13, 0.35), (3.3, -9, 0.5), (2.6, -12.3, 0.45)):
        land.place(nature.rock(rng), x, z, rng.uniform(0, 360), size)


def hamlet():
    land = Scenery(11, lambda x, z: _beyond_box(x, z, 9 + max(z, 0) * 0.08, -18, 37))
    rng = land.rng
    land.lay_grass([-60, -30, *range(-16, 17, 4), 30, 60], [-40, *range(-24, 49, 4), 70, 130])
    land.path([(0.4 * math.sin(z * 0.5), z) for z in range(-26, 21, 2)], 2.4)
    _brook(land)
    _village_square(land)
    land.place(props.cottage(BLUE, 2.7, 2.9, 5), 0, 22, size=1.1, room=3.4)
    land.place(props.turret(BLUE), -4.3, 23.5, room=1.8)
    land.place(props.cottage(EMBER), -6, 9.4, -38, room=2.6)
    land.place(props.cottage(RED), 6.2, 10.4, 35, room=2.6)
    land.place(props.cottage(GOLD, 1.5), -8.2, 17.5, -50, room=2.5)
    land.place(props.cottage(TEAL, 1.5), 8, 18.5, 55, room=2.5)
    land.place(props.windmill(), 6.8, 30, 15, 1.15, 3)
    land.place(
        props.bunting((-4.6, 3.9, 7.8), (4.9, 3.9, 8.7), [RED, GOLD, BLUE, CREAM, GREEN], 13), 0, 0, shadow=False
    )
    for prop, x, z in (
        (props.barrel, -3.5, 11.6),
        (props.barrel, 3.2, 12.4),
        (props.crate, 3.6, 13.6),
        (props.crate, 6.1, -0.4),
        (props.haystack, 4.8, 24),
        (props.barrel, -6.1, -0.6),
    ):
        land.place(prop(), x, z, rng.uniform(-25, 25), room=0.7)
    for colors, x, z, size in (
        (nature.AUTUMN, -2.5, 34, 2.6),
        (nature.BLOSSOM, -8.4, 4.6, 1),
        (nature.AUTUMN, 8.8, 5.4, 1.1),
        (nature.AUTUMN, -7, -8.2, 0.8),
        (nature.BLOSSOM, 11, 25, 1.3),
        (nature.SUMMER, 7.2, -7.8, 0.8),
    ):
        land.place(nature.broadleaf(rng, colors), x, z, 0, size, 1.3)
    for x, z, size in ((-15, 66, 12), (3, 74, 15), (19, 67, 11), (-34, 72, 15), (37, 72, 14)):
        land.place(nature.mountain(rng), x, z, rng.uniform(0, 90), size, 0.8, shadow=False)
    land.plant_forest(45, (-24, 64), 90, 170)
    land.sprinkle(10, (-17, 30), lambda x, z: land.depth_in_forest(x, z) < 0, 1.6)
    return land


MODELS = {
    "location_forest": location_forest,
    "tile_player": lambda: _tile(PLAYER),
    "tile_enemy": lambda: _tile(ENEMY),
    "tile_highlight": tile_highlight,
    "village": lambda: hamlet().baked(_seen_from_the_south),
    "hearth_flame": lambda: props.fire(2.5),
}
