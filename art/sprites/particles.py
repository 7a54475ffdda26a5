"""Particle sprites: white, so that the effect that uses one gives it its colour."""

from functools import partial

import numpy as np

import motifs as m
from canvas import Canvas
from palette import WHITE
from shapes import box, circle, path, sparkle, stroke, union

SHADE = (0.8, 0.8, 0.84)


def _canvas(size=128):
    return Canvas(size, size, size / 100)


def _falloff(c, power):
    return np.clip(1 - (c.x ** 2 + c.y ** 2) / 49 ** 2, 0, 1) ** power


def soft(power, size=128):
    c = _canvas(size)
    c.cover(_falloff(c, power), WHITE)
    return c


def crisp(shape, halo=0.0, shaded=None):
    c = _canvas()
    if halo:
        c.fill(shape, WHITE, halo, blur=14)
    c.fill(shape, WHITE)
    if shaded:
        c.fill(shaded, SHADE, within=shape)
    return c


def rays():
    c = _canvas(512)
    beams = np.clip(np.cos(np.arctan2(c.y, c.x) * 12) * 4 + 0.5, 0, 1)
    c.cover(np.maximum(beams * _falloff(c, 1.6) * 0.8, _falloff(c, 9)), WHITE)
    return c


def streak():
    c = _canvas()
    c.cover(_falloff(c, 1) * np.exp(-(c.y / 6) ** 2), WHITE)
    return c


PUFF = union(circle(*blob) for blob in ((0, 2, 30), (-25, 8, 19), (25, 8, 20), (-13, -19, 20), (15, -17, 18),
                                        (2, 22, 19)))
SNOWFLAKE = (stroke("M0,0 L0,-41", 7) | stroke("M0,-22 L11,-33", 6).mirrored()).around(6)

SPRITES = {
    "fx_glow": partial(soft, 3, 256),
    "fx_shadow": partial(soft, 1.2),
    "fx_rays": rays,
    "fx_streak": streak,
    "fx_dot": partial(crisp, circle(0, 0, 38), 0.6),
    "fx_spark": partial(crisp, sparkle(0, 0, 44), 0.5),
    "fx_star": partial(crisp, m.STAR.at(scale=0.9), 0.4),
    "fx_smoke": partial(crisp, PUFF, shaded=PUFF - PUFF.at(-5, -10)),
    "fx_flame": partial(crisp, m.FLAME.at(scale=0.9), 0.5),
    "fx_ring": partial(crisp, circle(0, 0, 39).edge(6), 0.6),
    "fx_slash": partial(crisp, circle(0, 6, 42) - circle(0, 24, 46), 0.5),
    "fx_bolt": partial(crisp, m.BOLT.at(scale=0.92), 0.5),
    "fx_plus": partial(crisp, m.PLUS, 0.5),
    "fx_shard": partial(crisp, path("M0,-46 L20,-6 L4,46 L-18,8"), shaded=path("M0,-46 L30,-6 L4,46")),
    "fx_leaf": partial(crisp, m.LEAF_BLADE, shaded=box(25, 0, 50, 100)),
    "fx_snowflake": partial(crisp, SNOWFLAKE, 0.3),
    "fx_confetti": partial(crisp, box(0, 0, 44, 80, 8)),
}
