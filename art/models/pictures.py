"""The rendered sprites: portraits, chests, locations and the loader's key art."""

import random

import numpy as np
from mathutils import Vector

import nature
import props
import studio
import world
from geometry import Shape, ball, fine_detail, glow, join, lathe
from heroes import HEROES
from palette import (BLUE, CREAM, EMBER, ENEMY, GRASS, GRASS_DARK, PINK_LIGHT, PLAYER, PURPLE, SAND, SKY, SKY_LIGHT,
                     WHITE, WOOD, WOOD_DARK, mix, to_linear)
from rig import Pose
from units import UNITS

CAST = UNITS | HEROES
_LOADER_SIZE = (900, 2000)


def portrait(name):
    with fine_detail():
        character = CAST[name]()
    raised_hands = Pose(Head=(-4, -8, -4), ArmR=(-28, 0, 0), HandR=(20, 0, 6), ArmL=(-28, 0, 0), HandL=(22, 0, -4))
    shape = character.posed(extra=raised_hands + character.portrait).scale(1 / character.size)
    shape = shape.turn(y=-12).turn(x=5)
    # Cut off at the belt, and nowhere else.
    bottom = character.joints["Body"][1] + 0.06
    xs, ys, _ = zip(*(point for point in shape.points if point.y > bottom))
    size = max(max(xs) - min(xs) + 0.09, max(ys) - bottom + 0.05, 1.45)
    camera = studio.orbit(((max(xs) + min(xs)) / 2, bottom + size / 2, 0.2), size, pitch=0, field_of_view=5)
    return studio.outlined(studio.render(camera, (320, 320), polished=shape, samples=40, contours=1.5), 4)


def chest(make, is_open):
    with fine_detail():
        shape = make(is_open)
    camera = studio.orbit((0, 0.98, 0), 3.35, yaw=-22, pitch=17, field_of_view=24)
    return studio.outlined(studio.render(camera, (512, 512), polished=shape, samples=32, contours=1.6), 6)


def _island(things):
    rock = lathe(
        [(0, -5), (3, -4), (5.6, -2), (6.3, -0.7), (6.7, -0.6), (6.6, 0), (0, 0)],
        [WOOD_DARK, WOOD_DARK, WOOD, GRASS_DARK, GRASS_DARK, GRASS],
        12,
        caps=False,
    )
    land = nature.lumpy(rock, (0.5, 0, 0.5), random.Random(3))
    shape = (
        land + lathe([(2.7, 0), (2.6, 0.03)], SAND, 9).move(z=-2) + join(thing.move(x, 0, z) for thing, x, z in things)
    )
    camera = studio.orbit((0, 1.5, 0), 15, yaw=180, pitch=24)
    return studio.outlined(studio.render(camera, (512, 512), shape, samples=32), 5)


def forest_island():
    rng = random.Random(1)
    return _island(
        [
            (nature.pine(rng).scale(1.35), -0.6, 3.6),
            (nature.pine(rng), -4.2, 1.6),
            (nature.pine(rng), 4.6, 1),
            (nature.broadleaf(rng, nature.AUTUMN).scale(1.15), 2.4, 3.6),
            (props.pavilion(PLAYER), -1.6, -0.2),
            (props.campfire(), 1, -2.8),
            (props.banner(PLAYER), 2.4, -0.4),
            (nature.rock(rng), 4.2, -2.6),
            (nature.bush(rng), -4.4, -2.2),
            (nature.toadstool().scale(1.4), -3, -4),
        ]
    )


def village_island():
    rng = random.Random(2)
    return _island(
        [
            (props.cottage(EMBER).turn(y=-25), -2.6, 1),
            (props.turret(BLUE, 4.2).scale(0.85), 1.2, 3.4),
            (nature.broadleaf(rng, nature.BLOSSOM).scale(0.9), 4.2, 1.2),
            (nature.bush(rng), -4, -3),
            ((props.hearth() + props.fire(2.5).move(y=0.9)).scale(0.75), 1, -2.4),
            (props.barrel(), 4.2, -2.2),
        ]
    )


def _actor(name, x, z, yaw=0, clip="Idle", phase=0.0, y=0.0, side=PLAYER):
    """A character on the set; at a yaw of 0 it looks along -z."""
    with fine_detail():
        character = CAST[name]()
    return studio.tinted(character.posed(clip, phase), side).turn(y=180 + yaw).move(x, y, z)


def _hazy(shape, camera, haze):
    """Fades a landscape into the distance."""
    tint = Vector((*to_linear(haze), 1))

    def veil(point):
        return min(max((point - Vector(camera.position)).length - 30, 0) / 170, 0.7)

    return Shape(
        face._replace(colors=tuple(Vector(c).lerp(tint, veil(p)) for c, p in zip(face.colors, face.points)))
        for face in shape.faces
    )


def _cloud(x, y, size, shade):
    with fine_detail():
        puffs = join(
            ball(radius, glow(WHITE)).move(dx, radius * 0.5)
            for dx, radius in ((-1.6, 0.55), (-0.7, 0.9), (0.4, 1.15), (1.5, 0.7), (2.2, 0.4))
        )
    return puffs.gradient(shade, WHITE).scale(size, size * 0.75, size).move(x, y, 150)


def _key_art(camera, land, extras, actors, zenith, horizon):
    # The ground is lit here, unlike in the game, so that it takes the actors' shadows.
    ground = Shape(face._replace(material="Solid") for face in land.ground.scale(1, 0.15, 1).faces)
    scenery = _hazy(ground + join(land.things), camera, horizon) + extras
    scenery += join(_cloud(*spot, mix(horizon, zenith, 0.15)) for spot in ((-22, 30, 5), (24, 42, 4.5), (-26, 53, 3.5)))
    image = studio.render(camera, _LOADER_SIZE, scenery, actors, samples=24, contours=2)
    descent = np.clip(np.linspace(-0.1, 2.4, _LOADER_SIZE[1]), 0, 1)[:, None, None]
    return studio.on_color(image, np.array(zenith) * (1 - descent) + np.array(horizon) * descent)


def defenders():
    """The army, drawn up in the village square."""
    actors = join(
        [
            _actor("warden", -0.05, -2.4, -6),
            _actor("archmage", -1.95, 0.9, -14, y=0.9),
            _actor("ranger", 2.25, 0.4, 14),
            _actor("swordsman", -1.35, -5, -16),
            _actor("apprentice", 1.5, -4.7, 18),
            _actor("slinger", 0.05, -5.9, 4),
        ]
    )
    camera = studio.Camera((0, 4.7, -15.5), (0, 2.7, 0), 52)
    land = world.hamlet()
    land.things = [thing for thing in land.things if min(point.z for point in thing.points) > -7]
    return _key_art(camera, land, props.fire(3.2).move(*world.HEARTH), actors, mix(SKY, BLUE, 0.6), SKY_LIGHT)


def ambush():
    """Raiders, caught at the gate of their camp."""
    actors = join(
        [
            _actor("treant", 0.9, 16.5, 5),
            _actor("berserker", -1, 9.2, -22, "Run", 0.25),
            _actor("assassin", -1.1, 5.4, -35, "Run", 0.75),
            _actor("stormcaller", 0.7, 11.5, 10, y=4.5),
            _actor("bomber", 1, 5.2, -28, "Run", 0.25, side=ENEMY),
        ]
    )
    camera = studio.Camera((0, 4.2, -4), (0, 2.55, 10), 52)
    peaks = join(nature.mountain(random.Random(x)).scale(size).move(x, 0, 110) for x, size in ((-14, 20), (15, 16)))
    land = world.battlefield()
    land.things.append(peaks)
    rng = random.Random(3)
    for x, z in land.free_spots(70, 4, (2, 16), 0.1, lambda x, z: True):
        land.place(rng.choice([nature.tuft(rng), nature.tuft(rng), nature.flower(WHITE)]), x, z, size=0.5, room=0.3)
    return _key_art(camera, land, Shape(), actors, mix(BLUE, PURPLE, 0.3), mix(CREAM, PINK_LIGHT, 0.45))
