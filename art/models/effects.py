"""Projectiles, which fly along +z, and the white meshes that effects colour, scale and fade."""

import math
import random

import nature
from geometry import (ball, blade, cone, cross, crystal, fade, flat, glow, hoop, join, lathe, patch, polygon, star,
                      symmetric, tube)
from palette import (CREAM, EMBER, GOLD_LIGHT, GREEN, GREEN_LIGHT, ICE, ICE_DARK, LEAF, NIGHT, NIGHT_LIGHT, PINK_LIGHT,
                     PURPLE, PURPLE_LIGHT, RED, STEEL_DARK, STEEL_LIGHT, STONE_LIGHT, TEAL_LIGHT, WHITE, WOOD,
                     WOOD_DARK, WOOD_LIGHT)


def _forwards(shape):
    return shape.turn(x=90)


def _trail(radius, length, color):
    """A tail that fades away below the origin."""
    tail = cone(radius, length, fade(color, 1), 4).turn(x=180)
    return tail.recolor(lambda point: fade(color, 0.75 * max(1 + point.y / length, 0)))


def _arrow(length, shaft, head, feathers):
    vane = flat(symmetric([(0, -0.42), (0.13, -0.55), (0.11, -0.32), (0, -0.2)]), feathers).two_sided()
    rod = lathe([(0.03, -0.45), (0.03, 0.25)], shaft, 3, caps=False)
    return _forwards(rod + crystal(0.075, 0.36, head).move(y=0.17) + vane).scale(length)


def _orb(radius, core, rim, extra):
    return _forwards(ball(radius, glow(core), 5).gradient(rim, core) + _trail(radius * 0.8, radius * 5, rim) + extra)


def _leaves():
    return blade([(0, 0), (0.12, 0.2), (0, 0.42), (-0.12, 0.2)], 0.05, LEAF).turn(x=125).move(z=0.15).around(3)


PROJECTILES = {
    "arrow": lambda: _arrow(1.1, WOOD_LIGHT, STEEL_LIGHT, CREAM),
    "crossbow_bolt": lambda: _arrow(0.9, WOOD_DARK, STEEL_DARK, RED).scale(1.5, 1.5, 1),
    "great_arrow": lambda: _arrow(1.7, WOOD, glow(GOLD_LIGHT), GREEN_LIGHT) + _forwards(_trail(0.12, 2, GREEN_LIGHT)),
    "stone": lambda: nature.lumpy(ball(0.19, STONE_LIGHT, 5), 0.05, random.Random(1))
    + _forwards(_trail(0.1, 0.7, WHITE)),
    "cannonball": lambda: ball(0.3, NIGHT).gradient(NIGHT, NIGHT_LIGHT) + _forwards(_trail(0.2, 1.2, CREAM)),
    "fireball": lambda: _orb(0.26, GOLD_LIGHT, EMBER, cone(0.1, 0.6, glow(RED), 3).turn(x=170).move(z=0.14).around(3)),
    "holy_orb": lambda: _orb(0.2, WHITE, GOLD_LIGHT, blade(star(0.42, 0.12, 4), 0.1, glow(WHITE))),
    "ice_shard": lambda: _forwards(
        crystal(0.14, 0.9, glow(ICE)).gradient(ICE_DARK, WHITE).move(y=-0.4) + _trail(0.14, 1.3, ICE)
    ),
    "storm_orb": lambda: _orb(0.22, WHITE, PURPLE_LIGHT, blade(star(0.48, 0.14, 5), 0.1, glow(GOLD_LIGHT))),
    "arcane_orb": lambda: _orb(0.34, PINK_LIGHT, PURPLE, hoop(0.48, 0.04, glow(TEAL_LIGHT))),
    "leaf_orb": lambda: _orb(0.26, GOLD_LIGHT, GREEN, _leaves()),
}


def _white(alpha=1):
    return fade(WHITE, alpha)


def _sheet(rows):
    """A surface through a grid of (point, opacity), seen from both sides."""
    cells = (
        [a, d, c, b]
        for row, following in zip(rows, rows[1:])
        for a, b, c, d in zip(row, row[1:], following[1:], following)
    )
    return join(polygon([point for point, _ in cell], [_white(alpha) for _, alpha in cell]) for cell in cells)


def _polar(radius, degrees, y=0):
    return radius * math.sin(math.radians(degrees)), y, radius * math.cos(math.radians(degrees))


def _rings(*stops, steps=24):
    """Concentric bands through stops of (radius, opacity), from the inside out."""
    return _sheet([[(_polar(radius, 360 * i / steps), alpha) for i in range(steps + 1)] for radius, alpha in stops])


def _crescent(degrees, width, steps=12):
    def row(inset, alpha):
        return [
            (_polar(1 - inset * (0.02 + math.sin(math.pi * i / steps)), degrees * (i / steps - 0.5)), alpha)
            for i in range(steps + 1)
        ]

    return _sheet([row(width, 0), row(width * 0.35, 0.9), row(0, 1)])


def _runes():
    glyph = patch([(0, 0.71), (0.06, 0.8), (0, 0.89), (-0.06, 0.8)], _white()).around(12)
    return _rings((0.93, 1), (1, 1)) + _rings((0.63, 1), (0.67, 1)) + glyph + patch(star(0.6, 0.2, 4), _white(0.6))


def _beam():
    ribbon = _sheet(
        [
            [((x, 0, z), alpha * end) for x, alpha in ((-0.5, 0), (-0.14, 1), (0.14, 1), (0.5, 0))]
            for z, end in ((0, 0), (0.04, 1), (0.88, 1), (1, 0))
        ]
    )
    return (ribbon + ribbon.turn(z=90)).two_sided()


def _column():
    return _sheet(
        [[(_polar(1, 30 * i, y), alpha) for i in range(13)] for y, alpha in ((0, 0.8), (0.35, 0.35), (1, 0))]
    ).two_sided()


def _bolt():
    trunk = [
        (0, 0, 0, 0.004),
        (0.07, 0.2, 0, 0.018),
        (-0.05, 0.33, 0, 0.022),
        (0.08, 0.58, 0.02, 0.026),
        (-0.06, 0.7, 0, 0.028),
        (0.03, 1, 0, 0.02),
    ]
    fork = [(-0.05, 0.68, 0, 0.016), (-0.2, 0.52, 0, 0.013), (-0.15, 0.44, 0, 0.01), (-0.27, 0.26, 0, 0)]
    return tube(trunk, _white(), 3) + tube(fork, _white(), 3)


def _burst():
    spike = cone(0.2, 1, _white(), 3)
    return spike + spike.turn(x=48).scale(0.85).around(5) + spike.turn(x=86, y=25).around(7)


EFFECTS = {
    "fx_ring": lambda: _rings((0.55, 0), (0.9, 0.65), (0.93, 1), (1, 1)),
    "fx_disc": lambda: _rings((0.01, 1), (0.55, 0.8), (1, 0), steps=14),
    "fx_runes": _runes,
    "fx_slash": lambda: _crescent(170, 0.5).two_sided(),
    "fx_whirl": lambda: _crescent(125, 0.4, 8).turn(z=9).around(3).two_sided(),
    "fx_beam": _beam,
    "fx_column": _column,
    "fx_bolt": _bolt,
    "fx_burst": _burst,
    "fx_puff": lambda: nature.lumpy(ball(1, WHITE, 6), 0.15, random.Random(2)),
    "fx_shard": lambda: _forwards(crystal(0.2, 1, WHITE, 3).move(y=-0.5)),
    "fx_star": lambda: flat(star(0.5, 0.15, 4), _white()).two_sided(),
    "fx_plus": lambda: flat(cross(0.5, 0.17), _white()).two_sided(),
}
