"""What people have built: camps, fences and the houses of the village. Fronts look along -z, at the camera."""

import gear
from geometry import (Shape, ball, box, cone, crystal, flat, glow, join, lathe, oval, patch, polygon, slab, star,
                      symmetric, tube)
from palette import (CREAM, EMBER, EMBER_DARK, EMBER_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, INK, NIGHT, PARCHMENT,
                     RED, SAND_LIGHT, STEEL_DARK, STONE, STONE_DARK, STONE_LIGHT, WATER, WHITE, WOOD, WOOD_DARK,
                     WOOD_LIGHT, mix)


def _facade(outline, paint, distance):
    """A flat detail on a front wall."""
    return flat(outline, paint, distance).scale(1, 1, -1)


def _rectangle(half_width, bottom, top):
    return symmetric([(half_width, bottom), (half_width, top)])


def _arch(half_width, height):
    return symmetric([(half_width, 0), (half_width, height * 0.72), (half_width * 0.5, height)])


def _pennant(paint):
    return gear.pole(0, 1.1, WOOD_DARK, 0.04) + flat([(0, 0.6), (0.95, 0.8), (0, 1.1)], paint).two_sided()


def _stripes(shape, paint):
    """Repaints every other gore of something round."""
    painted = shape.recolor(lambda _: paint)
    return Shape(pair[i % 2] for i, pair in enumerate(zip(shape.faces, painted.faces)))


def pavilion(cloth, stripe=CREAM):
    wall = _stripes(lathe([(1.7, 0), (1.55, 1.5)], cloth, 10, caps=False), stripe)
    roof = _stripes(lathe([(1.9, 1.3), (1.9, 1.6), (0.65, 2.5), (0, 3.5)], cloth, 10, caps=False), stripe)
    return wall + roof + _facade([(-0.55, 0), (0.55, 0), (0, 1.4)], INK, 1.68) + _pennant(cloth).move(y=3.3)


def tent(cloth):
    canvas = slab([(-1.4, 0), (1.4, 0), (0, 1.9)], 2.6, PARCHMENT, cloth)
    poles = tube([(-0.35, 1.4, -1.33, 0.06), (0.3, 2.35, -1.33, 0.06)], WOOD, 3).pair()
    return canvas + poles + _facade([(-0.55, 0), (0.55, 0), (0, 1.4)], INK, 1.32)


def banner(cloth):
    flag = _facade(symmetric([(0, 1.75), (0.55, 1.3), (0.55, 3.2)]), cloth, 0.14).two_sided()
    frame = gear.pole(0, 3.4, WOOD_DARK, 0.08) + gear.pole(-0.75, 0.75, WOOD, 0.07).turn(z=90).move(0, 3.2, -0.1)
    return frame + flag + _facade(star(0.36, 0.15, 4), GOLD, 0.16).move(y=2.5) + crystal(0.13, 0.5, GOLD).move(y=3.35)


def fence(spans, span=1.75):
    """Runs along +z."""
    posts = join(
        box(0.28, 1.05, 0.28, WOOD_LIGHT, 0.85).turn(y=i * 37 % 30, z=i * 7 % 9 - 4).move(z=i * span)
        for i in range(spans + 1)
    )
    return posts + join(tube([(0, y, -0.2, 0.085), (0, y, spans * span + 0.2, 0.085)], WOOD, 3) for y in (0.38, 0.76))


def palisade(stakes):
    """Runs along x, centred."""

    def stake(height):
        return lathe([(0.3, 0), (0.3, height), (0, height + 0.6)], [WOOD, SAND_LIGHT], 4, caps=False).turn(y=45)

    return join(stake(1.6 + i % 3 * 0.2).move(x=(i - stakes / 2 + 0.5) * 0.72) for i in range(stakes))


def barrel():
    return lathe(
        [(0.38, 0), (0.48, 0.42), (0.48, 0.56), (0.38, 1), (0, 1)], [WOOD, STEEL_DARK, WOOD, WOOD_LIGHT], 6, caps=False
    )


def crate():
    brace = _facade([(-0.45, 0), (-0.28, 0), (0.45, 0.9), (0.28, 0.9)], WOOD, 0.46)
    return box(0.9, 0.9, 0.9, WOOD_LIGHT) + brace + brace.mirror().move(z=-0.01)


def fire(size):
    """A tall tongue of flame among three small ones."""
    return gear.flame(size) + gear.flame(size * 0.6).turn(x=20).move(z=size * 0.24).around(3)


def campfire():
    logs = tube([(0, 0.08, 0.75, 0.13), (0, 0.4, 0.1, 0.11)], WOOD_DARK, 3).around(4)
    return cone(0.3, 0.3, STONE, 4).move(z=0.95).around(8) + patch(oval(0.9), NIGHT, 0.05) + logs + fire(1.4)


def torch():
    return (
        gear.pole(0, 1.7, WOOD_DARK, 0.08)
        + lathe([(0.1, 1.55), (0.27, 1.9)], STEEL_DARK, 5)
        + gear.flame(0.9).move(y=1.8)
    )


def archery_target():
    rings = join(
        _facade(oval(radius, sides=8), paint, 0.1 + 0.01 * i)
        for i, (radius, paint) in enumerate(((0.75, CREAM), (0.52, RED), (0.34, CREAM), (0.17, GOLD)))
    )
    legs = tube([(0.6, -1.1, 0, 0.07), (0.1, 0.6, 0.1, 0.07)], WOOD_DARK, 3).pair()
    return (rings + legs).turn(x=15).move(y=1.1)


def watchtower(cloth):
    leg = tube([(1, 0, 1, 0.14), (0.75, 4.7, 0.75, 0.1)], WOOD_DARK, 3).around(4)
    brace = tube([(-0.95, 0.4, -0.98, 0.07), (0.85, 2.7, -0.86, 0.07)], WOOD, 3).pair()
    deck = box(2, 0.9, 2, WOOD_LIGHT, 1.12).move(y=2.7)
    return leg + brace + deck + cone(1.35, 1.3, cloth, 4).move(y=4.6) + _pennant(cloth).move(y=5.7)


def _window():
    return (
        _facade(_rectangle(0.36, -0.4, 0.4), WOOD_DARK, 0.02)
        + _facade(_rectangle(0.27, -0.3, 0.31), glow(GOLD_LIGHT), 0.04)
        + _facade(_rectangle(0.03, -0.3, 0.31), WOOD_DARK, 0.06)
        + _facade(_rectangle(0.3, -0.03, 0.03), WOOD_DARK, 0.06)
    )


def cottage(roof, half_width=1.7, wall=2.1, depth=3.8):
    """Half-timbered, with its gable to the front."""
    peak, front = wall + half_width * 1.15, depth / 2
    house = slab(symmetric([(half_width * 0.94, 0), (half_width, wall), (0, peak)]), depth, CREAM)
    house += box(half_width * 2, 0.4, depth + 0.14, STONE)
    beams = box(0.22, wall, 0.22, WOOD_DARK).move(half_width - 0.08, 0, 0.06 - front).pair()
    beams += box(half_width * 2, 0.2, 0.2, WOOD_DARK).move(0, wall - 0.1, 0.04 - front)
    slope = (half_width**2 + (peak - wall) ** 2) ** 0.5 + 0.55
    shingles = join(
        box(slope / 3 + 0.12, 0.2, depth + 0.8 - 0.08 * row, mix(roof, INK, 0.09 * row))
        .turn(z=7)
        .move(x=(row + 0.5) * slope / 3)
        for row in range(3)
    )
    house += shingles.turn(z=-49).move(y=peak).pair() + box(0.34, 0.3, depth + 1, WOOD).move(y=peak - 0.05)
    door = _facade(_arch(0.58, 1.65), WOOD_DARK, front + 0.09) + _facade(_arch(0.44, 1.5), WOOD_LIGHT, front + 0.11)
    side_windows = join(_window().move(x, 1.3, -half_width).turn(y=90) for x in (-depth / 4.5, depth / 4.5)).pair()
    if half_width > 2:
        door += _window().move(half_width * 0.6, 1.4, -front).pair()
    chimney = box(0.65, 1.9, 0.65, STONE, 0.85) + box(0.75, 0.22, 0.75, STONE_LIGHT).move(y=1.8)
    chimney += patch(_rectangle(0.22, -0.22, 0.22), INK, 2.04)
    return (
        house
        + beams
        + door
        + side_windows
        + _window().move(0, wall + 0.7, -front)
        + chimney.move(half_width * 0.55, peak - 1.3, 0.7)
    )


def turret(roof, height=6):
    tower = lathe(
        [(1.45, 0), (1.25, height - 0.9), (1.55, height - 0.6), (1.55, height)],
        [STONE_LIGHT, STONE, WOOD],
        8,
        caps=False,
    )
    cap = lathe([(1.95, height - 0.1), (0.9, height + 1.3), (0, height + 3.3)], roof, 8, caps=False)
    return tower + cap + _window().move(0, height - 2, -1.3) + _pennant(GOLD).scale(1.3).move(y=height + 3.1)


def windmill():
    tower = lathe([(2, 0), (1.9, 0.8), (1.3, 5.2), (1.7, 5.1), (0, 7.2)], [STONE, CREAM, WOOD_DARK, EMBER_DARK], 8)
    sail = gear.pole(0, 3.9, WOOD_DARK, 0.09) + slab([(0.08, 0.9), (0.9, 1), (1.1, 3.8), (0.08, 3.8)], 0.05, WHITE)
    sails = join(sail.turn(z=25 + 90 * i) for i in range(4)) + ball(0.35, WOOD)
    return tower + sails.move(0, 5.2, -2) + _facade(_arch(0.5, 1.5), WOOD_DARK, 1.98)


def well(roof):
    basin = lathe(
        [(0.9, 0), (0.9, 0.75), (0.65, 0.75), (0.65, 0.5), (0, 0.5)], [STONE, STONE_LIGHT, STONE_DARK, WATER], 8
    )
    return (
        basin
        + box(0.16, 2, 0.16, WOOD_DARK).move(x=0.78).pair()
        + slab([(-0.85, 1.8), (0.85, 1.8), (0, 2.55)], 2.1, WOOD, roof).turn(y=90)
    )


def stall(cloth):
    awning = join(box(0.42, 0.1, 1.7, (cloth, CREAM)[i % 2]).move(x=(i - 2) * 0.42) for i in range(5))
    wares = join(
        ball(0.2, paint, 5).move(x, 0.95, -0.35) for x, paint in ((-0.6, RED), (-0.2, GOLD), (0.2, GREEN), (0.6, EMBER))
    )
    posts = join(box(0.12, 2.1, 0.12, WOOD_DARK).move(0.9, 0, z) for z in (-0.55, 0.6)).pair()
    return box(1.9, 0.8, 1.2, WOOD_LIGHT) + wares + posts + awning.turn(x=-16).move(0, 2.2, 0.2)


def haystack():
    return lathe([(0.9, 0), (0.95, 0.7), (0.55, 1.4), (0, 1.75)], GOLD, 7, caps=False).gradient(GOLD_DARK, GOLD_LIGHT)


def hearth():
    """The village's great fire bowl; its flame is a model of its own."""
    steps = lathe([(2, 0), (2, 0.22), (1.5, 0.22), (1.5, 0.44), (0.9, 0.44)], [STONE, STONE_LIGHT] * 2, 10, caps=False)
    bowl = lathe(
        [(0.8, 0.44), (1.25, 0.95), (1.28, 1.15), (1.05, 1.15), (0.9, 0.95), (0, 1)],
        [STONE_DARK, GOLD_DARK, GOLD, glow(EMBER_DARK), glow(EMBER_LIGHT)],
        10,
        caps=False,
    )
    return steps + bowl


def bridge():
    """Crosses along z."""

    def rise(z):
        return 0.55 - z * z * 0.11

    planks = join(
        box(2.6, 0.14, 0.5, mix(WOOD_LIGHT, WOOD, i % 2 * 0.35)).turn(x=z * 12).move(0, rise(z), z)
        for i, z in enumerate(0.53 * step for step in range(-4, 5))
    )
    rail = tube([(1.25, rise(z) + 0.8, z, 0.08) for z in (-2.1, -0.8, 0.8, 2.1)], WOOD)
    rail += join(box(0.22, 1.05, 0.22, WOOD_DARK).move(1.25, rise(z), z) for z in (-2, 0, 2))
    return planks + rail.pair()


def bunting(start, end, colors, flags=9):
    """A string of little flags between two points."""

    def at(t, drop=0):
        x, y, z = (a + (b - a) * t for a, b in zip(start, end))
        return x, y - 3 * t * (1 - t) - drop, z

    return join(
        polygon([at(i / flags), at((i + 1) / flags), at((i + 0.5) / flags, 0.7)], colors[i % len(colors)]).two_sided()
        for i in range(flags)
    )
