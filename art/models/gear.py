"""Weapons and shields. Each is modelled around its grip and points up, or along +z if it shoots."""

from bisect import bisect

from geometry import TEAM, ball, blade, box, crystal, flat, glow, is_fine, lathe, polygon, slab, star, symmetric, tube
from palette import (CREAM, EMBER, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT, NIGHT_LIGHT, RED, STEEL, STEEL_LIGHT, WOOD,
                     WOOD_DARK, WOOD_LIGHT)


def pole(bottom, top, paint=WOOD, radius=0.035):
    return tube([(0, bottom, 0, radius), (0, top, 0, radius)], paint, 3)


def sword(length=1.0, width=0.13, steel=STEEL_LIGHT, guard=GOLD):
    edge = blade(symmetric([(width * 0.7, 0.14), (width, length * 0.8), (0, length)]), 0.11, steel, (0, length * 0.7))
    hilt = box(width * 3.2, 0.08, 0.1, guard).move(y=0.09)
    if is_fine():
        hilt += pole(-0.14, 0.1, WOOD_DARK) + ball(0.055, guard).move(y=-0.16)
    return edge + hilt


def dagger():
    return blade([(-0.05, 0.06), (0.07, 0.06), (0.15, 0.36), (-0.02, 0.7)], 0.07, STEEL_LIGHT) + crystal(
        0.04, 0.3, GOLD
    ).turn(z=90).move(0.16, 0.1)


def axe():
    bit = blade(
        [(0, 0.52), (0.16, 0.5), (0.24, 0.3), (0.42, 0.46), (0.45, 0.72), (0.3, 0.94), (0.16, 0.74), (0, 0.72)],
        0.12,
        STEEL_LIGHT,
        (0.18, 0.62),
    )
    socket = box(0.13, 0.26, 0.13, GOLD).move(y=0.49)
    spike = crystal(0.07, 0.3, STEEL).turn(z=90).move(y=0.62)
    return pole(-0.2, 0.84, WOOD_DARK, 0.045) + bit + socket + spike


def buckler(radius=0.25):
    return lathe([(radius, 0), (radius * 0.78, 0.06), (radius * 0.3, 0.08), (0, 0.15)], [STEEL, TEAM, GOLD], 6).turn(
        x=90
    )


def shield(right_half, rim, emblem):
    outline = symmetric(right_half)
    field = flat([(x * 0.8, y * 0.84) for x, y in outline], TEAM, 0.052)
    badge = blade(emblem, 0.1, GOLD).keep(lambda face: face.normal.z > 0).move(z=0.056)
    return slab(outline, 0.09, rim) + field + field.scale(1, 1, -1) + badge


def bow(reach=0.7, paint=WOOD, thickness=0.05):
    limb = [(0, reach * 0.45, -0.03, thickness), (0, reach * 0.85, -0.2, thickness * 0.7), (0, reach * 1.08, -0.16, 0)]
    stave = tube([(x, -y, z, r) for x, y, z, r in reversed(limb)] + limb, paint, 3).move(z=0.04)
    if is_fine():
        return stave + pole(-reach * 0.86, reach * 0.86, CREAM, 0.009).move(z=-0.18)
    return (
        stave
        + polygon(
            [(-0.02, -reach * 0.86, -0.18), (0.02, -reach * 0.86, -0.18), (0, reach * 0.86, -0.18)], CREAM
        ).two_sided()
    )


def quiver(feathers=CREAM):
    fletching = blade([(0, 0.2), (0.12, 0.5), (0, 0.44), (-0.12, 0.5)], 0.1, feathers, (0, 0.38))
    return tube([(0, -0.25, 0, 0.07), (0, 0.27, 0, 0.09)], WOOD_DARK) + fletching


def slingshot():
    prong = tube([(0, 0.22, 0, 0.055), (0.19, 0.42, 0, 0.05), (0.22, 0.74, 0, 0.045)], WOOD_LIGHT, 3)
    band = polygon([(0.22, 0.62, 0), (0.22, 0.72, 0), (0, 0.58, -0.2), (0, 0.5, -0.2)], RED).two_sided()
    return pole(-0.12, 0.27, WOOD_LIGHT, 0.055) + (prong + band).pair()


def crossbow():
    stock = box(0.15, 0.9, 0.13, WOOD_LIGHT).turn(x=90).move(z=-0.2)
    limbs = tube(
        [(-0.56, 0, 0.3, 0.03), (-0.3, 0, 0.54, 0.055), (0.3, 0, 0.54, 0.055), (0.56, 0, 0.3, 0.03)], WOOD_DARK, 3
    )
    string = polygon([(0.54, 0.02, 0.31), (0, 0.07, 0.02), (0, 0.07, 0.11)], CREAM).two_sided().pair()
    return stock + limbs + string + crystal(0.06, 0.7, STEEL_LIGHT).turn(x=-90).move(0, 0.09, 0.92)


def cannon():
    profile = [(0, -0.46), (0.22, -0.32), (0.18, 0.4), (0.26, 0.43), (0.25, 0.58), (0.17, 0.58), (0, 0.42)]
    barrel = lathe(profile, [NIGHT, NIGHT_LIGHT, GOLD_DARK, GOLD, GOLD, INK], 6)
    if is_fine():
        barrel += lathe([(0.23, -0.16), (0.225, -0.06)], GOLD, 6)
    return barrel.turn(x=90)


def flame(size):
    tongue = tube([(0, 0, 0, 0), (0, 0.25, 0, 0.36), (0.06, 0.62, 0, 0.23), (-0.08, 1.15, 0, 0)], glow(EMBER), 5)
    heat = (GOLD_LIGHT, GOLD, EMBER, RED)
    return tongue.recolor(lambda point: heat[bisect((0.15, 0.45, 0.9), point.y)]).scale(size)


def spark(radius):
    return blade(star(radius, radius * 0.4, 4), radius, glow(GOLD_LIGHT))


def lightning(height, paint):
    outline = [(0, 0), (0.3, 0.58), (0.08, 0.56), (0.26, 1), (-0.08, 1), (-0.24, 0.4), (0.02, 0.42)]
    return slab(outline, 0.09, paint, glow(GOLD)).scale(height)
