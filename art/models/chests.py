"""The shop's two chests. Being seen only as pictures, they spare no triangles. The lock is on the +z side."""

import math
import random

from geometry import ball, blade, box, flat, glow, hoop, join, lathe, oval, slab, star, symmetric
from palette import (BLUE, BLUE_LIGHT, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, INK, PINK, PURPLE, PURPLE_DARK, RED,
                     STEEL, TEAL, WHITE, WOOD, WOOD_LIGHT, mix)

_HALF_WIDTH, _HALF_DEPTH, _HEIGHT = 1.0, 0.68, 0.9


def _vault(radius, width, paint, ends, first=0, last=180):
    """A slice of the lid's half barrel, which lies along x."""
    angles = [math.radians(first + (last - first) * i / 12) for i in range(13)]
    outline = [(radius * math.cos(a), radius * 0.88 * math.sin(a)) for a in angles]
    return slab(outline + [(0, 0)] * (last - first < 180), width, ends, paint).turn(y=90)


def _rim(y, metal):
    long_side = box(2 * _HALF_WIDTH + 0.2, 0.17, 0.2, metal).move(0, y, _HALF_DEPTH)
    short_side = box(0.2, 0.17, 2 * _HALF_DEPTH - 0.2, metal).move(_HALF_WIDTH, y)
    return (long_side + short_side).around(2)


def _body(boards, metal):
    planks = join(box(2 * _HALF_WIDTH, 0.23, 2 * _HALF_DEPTH, boards[i % 2]).move(y=0.06 + 0.25 * i) for i in range(3))
    corner = box(0.27, _HEIGHT - 0.1, 0.27, metal).move(_HALF_WIDTH - 0.06, 0.01, _HALF_DEPTH - 0.06)
    corner += box(0.36, 0.26, 0.36, metal, 0.9).move(_HALF_WIDTH - 0.04, -0.08, _HALF_DEPTH - 0.04)
    corner += join(ball(0.05, CREAM).move(_HALF_WIDTH - 0.06, y, _HALF_DEPTH + 0.08) for y in (0.34, 0.58))
    handle = hoop(0.17, 0.04, metal).turn(z=80).move(_HALF_WIDTH + 0.07, 0.45)
    return planks + corner.pair().around(2) + _rim(_HEIGHT - 0.17, metal) + handle.pair()


def _lid(boards, metal, ornament):
    """Modelled around its hinge."""
    staves = join(
        _vault(_HALF_DEPTH, 2 * _HALF_WIDTH, boards[i % 2], boards[1], 36 * i + 1, 36 * i + 35) for i in range(5)
    )
    strap = _vault(_HALF_DEPTH + 0.08, 0.3, metal, metal).move(x=_HALF_WIDTH - 0.2)
    strap += join(
        ball(0.05, CREAM).move(_HALF_WIDTH - 0.2, 0.67 * math.sin(a), 0.76 * math.cos(a)) for a in (0.45, 1, 1.55)
    )
    lining = box(2 * _HALF_WIDTH - 0.1, 0.05, 2 * _HALF_DEPTH - 0.1, mix(boards[1], GOLD, 0.25)).move(y=0.06)
    return ((staves + strap.pair()).move(y=0.12) + lining + _rim(0.02, metal) + ornament).move(z=_HALF_DEPTH)


def _treasure(cards):
    rng = random.Random(5)
    heap = ball(1, glow(GOLD)).scale(0.92, 0.24, 0.6).gradient(GOLD_DARK, GOLD_LIGHT).move(y=_HEIGHT - 0.08)
    coin = lathe([(0.14, 0), (0.14, 0.05)], GOLD)
    coins = join(
        coin.turn(x=rng.uniform(0, 55), z=rng.uniform(-30, 30)).move(
            rng.uniform(-0.8, 0.8), _HEIGHT + rng.uniform(0.04, 0.14), rng.uniform(0, 0.5)
        )
        for _ in range(30)
    )
    fan = join(
        (
            box(0.62, 0.86, 0.03, glow(WHITE))
            + box(0.52, 0.76, 0.05, paint).move(y=0.05)
            + blade(star(0.2, 0.1), 0.12, glow(GOLD_LIGHT)).move(0, 0.46, 0.02)
        )
        .move(y=0.85)
        .turn(x=-6, z=roll)
        .move(0, 0.22, 0.02 - abs(roll) / 200)
        for paint, roll in zip(cards, (24, 0, -24))
    )
    glints = join(
        flat(star(size, size * 0.25, 4), glow(WHITE)).move(x, y, 0.7)
        for x, y, size in ((-0.95, 1.75, 0.2), (0.8, 2.1, 0.16), (0.45, 1.2, 0.13))
    )
    return heap + coins + fan + glints


def _chest(boards, metal, ornament, cards, is_open):
    lid = _lid(boards, metal, ornament).turn(x=-100 if is_open else 0).move(0, _HEIGHT, -_HALF_DEPTH)
    plate = slab(symmetric([(0, -0.36), (0.27, -0.18), (0.3, 0.2)]), 0.14, GOLD, GOLD_DARK)
    plate += flat(oval(0.085), INK, 0.075) + flat([(-0.06, -0.2), (0.06, -0.2), (0, 0.05)], INK, 0.078)
    chest = _body(boards, metal) + lid + plate.move(0, 0.68, _HALF_DEPTH + 0.12)
    return chest + _treasure(cards) if is_open else chest


def unit_chest(is_open):
    clasp = box(0.3, 0.3, 0.12, GOLD, 0.8).move(0, 0.01, _HALF_DEPTH + 0.1)
    return _chest(
        (WOOD_LIGHT, mix(WOOD, WOOD_LIGHT, 0.3)), mix(STEEL, BLUE_LIGHT, 0.45), clasp, (GREEN, BLUE, PURPLE), is_open
    )


def hero_chest(is_open):
    crown = slab(symmetric([(0.34, 0), (0.5, 0.58), (0.2, 0.38), (0, 0.74)]), 0.12, GOLD, GOLD_DARK)
    crown += join(ball(0.07, CREAM).move(x, y) for x, y in ((-0.5, 0.6), (0, 0.77), (0.5, 0.6)))
    crown += blade([(0, 0.06), (0.15, 0.25), (0, 0.46), (-0.15, 0.25)], 0.24, RED).move(z=0.06)
    return _chest(
        (PURPLE, mix(PURPLE, PURPLE_DARK, 0.5)),
        GOLD,
        crown.turn(x=-10).move(0, 0.03, _HALF_DEPTH + 0.12),
        (TEAL, RED, PINK),
        is_open,
    )
