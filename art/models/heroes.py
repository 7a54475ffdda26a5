"""The six heroes: the same doll as the units, but larger, rounder and richly dressed."""

import gear
import motions
from figure import (PARTED, Figure, back_hair, beard, dome, eyes, face, fringe, hood, moustache, skull, tresses,
                    wizard_hat)
from geometry import (TEAM, TEAM_DARK, ball, bead, blade, box, cone, crystal, decal, glow, hoop, is_fine, join, lathe,
                      oval, star, tube)
from motions import clips
from palette import (BLUE, CREAM, EMBER, EMBER_DARK, GOLD, GOLD_LIGHT, GREEN, GREEN_DARK, GREEN_LIGHT, INK, LEAF,
                     LEAF_DARK, LEAF_LIGHT, PINK, PINK_LIGHT, PURPLE, PURPLE_DARK, PURPLE_LIGHT, SKIN, SKIN_DARK, STEEL,
                     STEEL_DARK, STEEL_LIGHT, STONE_LIGHT, TEAL_LIGHT, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, mix)
from rig import Pose

_SIZE = 1.55


def _leaf(length, paint):
    return blade([(0, 0), (0.32, 0.45), (0, 1), (-0.32, 0.45)], 0.16, paint).scale(length)


def _pauldron(paint, rim):
    return (
        lathe([(0.23, -0.05), (0.22, 0.02), (0.15, 0.14), (0, 0.18)], [rim, paint, paint], 7, soft=True)
        .turn(z=-32)
        .move(0.1, 0.02)
    )


def warden():
    doll = Figure(girth=1.3, lift=0.12, sides=8)
    doll.tunic(STEEL_LIGHT, TEAM, GOLD)
    doll.legs(STEEL)
    doll.arms(STEEL_DARK, GOLD, 0.1)
    doll.cape(0.76, 0.52, hem=GOLD)
    doll.attach_pair("Arm", _pauldron(TEAM, GOLD))
    doll.attach("Body", blade(star(0.12, 0.05, 4), 0.1, GOLD).move(0, 0.32, 0.27))
    wing = join(
        _leaf(length, WHITE).scale(0.7, 1, 1).turn(z=roll) for roll, length in ((-14, 0.6), (-40, 0.5), (-68, 0.38))
    )
    plume = tube([(0, 0.4, 0.05, 0.05), (0, 0.68, -0.05, 0.13), (0, 0.66, -0.36, 0.16), (0, 0.2, -0.6, 0)], TEAM, 6)
    cheek = box(0.07, 0.3, 0.3, STEEL_LIGHT).move(0.37, -0.24, 0.04)
    doll.head(
        face(mouth=None, frown=1, iris=BLUE),
        moustache(WOOD, 0.09),
        dome(GOLD, STEEL_LIGHT),
        back_hair(STEEL, 0.26),
        (wing.move(0.36, 0.14, 0) + cheek).pair(),
        plume,
        crystal(0.07, 0.34, TEAM).move(0, 0.14, 0.37),
    )
    doll.attach("HandR", (gear.sword(1.4, 0.17) + bead(0.07, glow(TEAL_LIGHT)).move(y=0.14)).turn(x=12, z=-18))
    kite = gear.shield([(0, -0.52), (0.28, -0.2), (0.36, 0.32), (0, 0.42)], GOLD, star(0.22, 0.1))
    doll.attach("HandL", kite.turn(y=-25).move(-0.04, 0.02, 0.18))
    return doll.character(
        clips(motions.SLASH, motions.SWEEP),
        size=_SIZE,
        portrait=Pose(HandR_grow=(-0.2,) * 3, HandL_move=(0.12, -0.04, 0.05)),
    )


def berserker():
    doll = Figure(girth=1.5, lift=0.08, sides=8)
    doll.torso([(0.29, -0.1), (0.24, 0.08), (0.25, 0.18), (0.3, 0.4), (0.16, 0.56)], [TEAM, WOOD_DARK, SKIN, SKIN])
    doll.legs()
    doll.arms(SKIN, SKIN, 0.12)
    doll.cape(0.62, 0.5)
    doll.attach_pair("Arm", _pauldron(TEAM, STONE_LIGHT), cone(0.06, 0.2, CREAM).turn(z=-35).move(0.19, 0.15))
    horn = tube(
        [(0.3, 0.24, 0, 0.11), (0.56, 0.32, 0, 0.1), (0.68, 0.56, 0.04, 0.065), (0.58, 0.82, 0.08, 0)], CREAM, 6
    )
    braid = tube(
        [(0.2, -0.2, 0.27, 0.08), (0.24, -0.44, 0.36, 0.06), (0.24, -0.5, 0.37, 0.07), (0.25, -0.66, 0.38, 0)],
        [EMBER, GOLD, EMBER],
    )
    doll.head(
        face(mouth=None, frown=1.4, brow=EMBER_DARK, iris=BLUE),
        dome(TEAM, STEEL),
        back_hair(EMBER),
        (horn + braid).pair(),
        beard(EMBER, 0.42, 0.29),
        moustache(EMBER_DARK, -0.08, 1.15),
        cone(0.07, 0.2, STEEL).move(0, 0.44, -0.12),
    )
    doll.attach_pair("Hand", gear.axe().turn(x=8, y=-10, z=-16))
    return doll.character(
        clips(motions.SMASH, motions.spin),
        size=_SIZE,
        portrait=Pose(HandR=(0, 0, 16), HandL=(0, 0, -16), HandR_grow=(-0.25,) * 3, HandL_grow=(-0.25,) * 3),
    )


def ranger():
    doll = Figure(girth=1.05, lift=0.1, sides=8)
    doll.tunic(GREEN_DARK, TEAM)
    doll.legs()
    doll.arms(GREEN, WOOD_DARK)
    doll.attach(
        "Body",
        lathe([(0.4, 0.3), (0.2, 0.54)], TEAM, 8),
        bead(0.06, GOLD).move(0, 0.38, 0.34),
        gear.quiver(GOLD).turn(z=35).move(-0.2, 0.35, -0.3),
    )
    head = skull(EMBER)
    muzzle = tube([(0, -0.16, 0.16, 0.19), (0, -0.15, 0.36, 0.11), (0, -0.12, 0.48, 0.04)], CREAM, 6)
    ruff = tube([(0.1, -0.17, 0.14, 0.15), (0.3, -0.17, 0.14, 0.12), (0.54, -0.2, 0.08, 0)], CREAM, 5)
    ear = tube([(0.22, 0.24, 0, 0.17), (0.33, 0.54, 0, 0.12), (0.4, 0.8, 0, 0)], [EMBER, WOOD_DARK], 5).scale(1, 1, 0.6)
    ear += _leaf(0.34, CREAM).turn(z=-18).move(0.25, 0.3, 0.09)
    doll.head(
        head,
        eyes(head, GREEN, 1, WOOD_DARK, 0.02),
        muzzle,
        ball(0.052, INK, 5).move(0, -0.1, 0.49),
        (ruff + ear).pair(),
        dome(TEAM, GOLD).move(0, 0.03, -0.02),
    )
    doll.attach(
        "Cape",
        tube(
            [
                (0, -0.42, 0.05, 0.07),
                (0.12, -0.42, -0.3, 0.2),
                (0.26, -0.1, -0.52, 0.27),
                (0.34, 0.25, -0.52, 0.2),
                (0.4, 0.56, -0.66, 0),
            ],
            [EMBER, EMBER, EMBER, CREAM],
            7,
        ),
    )
    leaves = _leaf(0.3, LEAF_LIGHT).turn(y=90, z=-40).move(0, 0.4, 0.04)
    great_bow = gear.bow(0.9, GOLD, 0.07) + leaves + leaves.scale(1, -1, 1)
    doll.attach("HandL", great_bow.turn(y=-65).turn(z=10).move(-0.04, 0.2, 0.05))
    return doll.character(clips(motions.SHOOT, motions.POWER_SHOT), size=_SIZE)


def archmage():
    doll = Figure(girth=1.15, lift=0.16, sides=8)
    doll.robe(PURPLE, GOLD)
    doll.arms(PURPLE_DARK, SKIN, 0.1)
    doll.cape(0.8, 0.55, hem=GOLD)
    doll.attach_pair("Arm", _pauldron(TEAM, GOLD).scale(0.85))
    badge = blade(star(0.13, 0.06), 0.08, glow(GOLD_LIGHT))
    doll.head(
        face(mouth=None, frown=0.9, brow=WHITE, iris=PURPLE),
        back_hair(WHITE, 0.4),
        beard(WHITE, 0.62),
        moustache(STEEL_LIGHT, -0.06, 1.2),
        wizard_hat(PURPLE, TEAM, 0.66, 0.78, 10),
        hoop(0.63, 0.045, TEAM, 10).move(y=-0.03).turn(x=-17).move(0, 0.2, -0.02),
        badge.turn(x=-28).move(0, 0.52, 0.19),
        badge.scale(0.8).move(-0.38, 0.82, -0.33),
    )
    orb = ball(0.15, glow(PINK), 7).gradient(PURPLE, PINK_LIGHT) + hoop(0.23, 0.035, GOLD, 8).turn(x=90)
    doll.attach("HandR", (gear.pole(-0.55, 0.75, WOOD_DARK, 0.04) + orb.move(y=0.95)).turn(x=14, z=-20))
    page = (box(0.24, 0.03, 0.34, TEAM_DARK) + box(0.21, 0.07, 0.3, CREAM)).move(x=0.115).turn(z=18)
    doll.attach(
        "HandL", (page.pair().turn(x=-25) + crystal(0.05, 0.2, glow(PURPLE_LIGHT)).move(y=0.18)).move(-0.06, 0.14, 0.1)
    )
    return doll.character(clips(motions.CAST, motions.INVOKE, floats=True), size=_SIZE)


def druid():
    skin = mix(SKIN, SKIN_DARK, 0.45)
    doll = Figure(girth=1.05, lift=0.14, sides=8)
    doll.robe(CREAM, GREEN_DARK)
    doll.arms(GREEN, skin)
    doll.cape(0.76, 0.5, hem=LEAF_LIGHT)
    doll.attach("Body", _leaf(0.36, LEAF).turn(x=125).move(0, 0.52, 0.14).around(8))
    antler = tube([(0.2, 0.3, 0, 0.06), (0.42, 0.52, 0, 0.055), (0.66, 0.66, 0, 0.045), (0.74, 0.96, 0, 0)], CREAM)
    antler += tube([(0.38, 0.48, 0, 0.045), (0.34, 0.7, 0.03, 0.04), (0.4, 0.9, 0.05, 0)], CREAM)
    antler += tube([(0.6, 0.62, 0, 0.04), (0.88, 0.66, 0, 0)], CREAM)
    blossom = blade(star(0.12, 0.075), 0.06, PINK_LIGHT) + bead(0.04, GOLD).move(z=0.03)
    doll.head(
        face(skin, frown=-0.4, brow=LEAF_DARK, iris=GREEN),
        hood(TEAM, GOLD),
        antler.scale(0.88).pair(),
        tresses(LEAF_LIGHT),
        fringe(LEAF_LIGHT, PARTED),
        blossom.turn(x=-20, y=20).move(0.24, 0.3, 0.33),
    )
    crook = tube(
        [
            (0, -0.55, 0, 0.035),
            (0.03, 0.2, 0, 0.045),
            (-0.02, 0.6, 0, 0.05),
            (0.2, 0.78, 0, 0.05),
            (0.2, 1.04, 0, 0.045),
            (-0.02, 1.14, 0, 0.04),
            (-0.16, 1, 0, 0),
        ],
        WOOD,
    )
    crook += ball(0.12, glow(GREEN_LIGHT)).gradient(GREEN, GOLD_LIGHT).move(0.02, 0.9)
    crook += _leaf(0.26, LEAF_LIGHT).turn(z=-60).move(0.2, 1.02)
    doll.attach("HandR", crook.turn(x=14, z=-18))
    return doll.character(clips(motions.CAST, motions.INVOKE), size=_SIZE)


def treant():
    doll = Figure(girth=1.75, lift=0.1, sides=8)
    doll.torso([(0.27, -0.14), (0.23, 0.05), (0.235, 0.2), (0.23, 0.55)], [TEAM_DARK, TEAM, WOOD])
    root = tube([(0, 0.05, 0, 0.15), (0.03, -0.2, 0, 0.14), (0.04, -0.36, 0.02, 0.2)], WOOD_DARK, 6)
    doll.attach_pair("Leg", root, tube([(0.04, -0.24, 0.08, 0.09), (0.08, -0.34, 0.36, 0)], WOOD_DARK))
    doll.attach_pair(
        "Arm",
        tube([(-0.05, 0.08, 0, 0.14), (0.2, 0.04, 0.03, 0.13), (0.3, -0.16, 0.14, 0.15)], WOOD, 6),
        ball(0.2, LEAF, 6).scale(1, 0.65, 1).move(0.16, 0.17),
    )
    finger = tube([(0, 0, 0.1, 0.075), (0, -0.17, 0.17, 0.06), (0, -0.32, 0.08, 0)], WOOD_DARK, 3)
    doll.attach_pair(
        "Hand", (ball(0.19, WOOD) + finger.around(3) + hoop(0.16, 0.05, TEAM).move(y=0.12)).move(0.1, -0.06)
    )
    trunk = lathe([(0.41, -0.34), (0.38, 0), (0.42, 0.4)], WOOD, 8, boxy=0.25).scale(1, 1, 0.88)
    socket = decal(trunk, oval(0.085, 0.075, 6, 0.15, 0), INK) + decal(
        trunk, oval(0.048, 0.048, 6, 0.145, -0.005), glow(GOLD_LIGHT), 2
    )
    brow = tube([(0.04, 0.1, 0.35, 0.04), (0.18, 0.14, 0.36, 0.055), (0.36, 0.13, 0.3, 0)], WOOD_DARK)
    mouth = decal(trunk, [(-0.17, -0.16), (-0.1, -0.26), (0.1, -0.26), (0.17, -0.16), (0, -0.2)], INK)
    nose = tube([(0, 0, 0.32, 0.05), (0, -0.1, 0.42, 0.055), (0, -0.14, 0.5, 0)], WOOD_LIGHT)
    crown = join(
        ball(radius, LEAF, 7).scale(1, 0.78, 1).move(x, y, z)
        for x, y, z, radius in (
            (0, 0.66, 0.04, 0.48),
            (0.42, 0.46, 0.1, 0.33),
            (-0.42, 0.48, 0.1, 0.35),
            (0, 0.46, -0.34, 0.38),
        )
    )
    fruit = join(
        ball(0.1, TEAM, 5).move(*spot)
        for spot in (
            (0.18, 0.76, 0.45),
            (-0.44, 0.54, 0.43),
            (0.58, 0.66, 0.2),
            (-0.2, 0.98, 0),
            (0.24, 0.86, -0.28),
            (-0.24, 0.64, -0.54),
        )
    )
    moss = join(
        _leaf(length, LEAF).turn(x=170, z=roll).move(roll / 110, -0.27, 0.37)
        for roll, length in ((-25, 0.3), (0, 0.42), (25, 0.3))
    )
    if is_fine():
        trunk += join(
            decal(trunk, oval(0.012, length, 5, x, y), WOOD_DARK).pair()
            for x, y, length in ((0.3, -0.12, 0.12), (0.23, -0.22, 0.06), (0.06, 0.22, 0.06))
        )
        fruit += join(
            _leaf(0.2, LEAF_LIGHT).turn(x=140, z=x * 60).move(x, 0.5 - abs(x) * 0.2, 0.5 - x * x * 0.4)
            for x in (-0.62, -0.26, -0.06, 0.14, 0.36, 0.56)
        )
    doll.head(trunk, (socket + brow).pair(), mouth, nose, moss, crown.gradient(LEAF_DARK, LEAF_LIGHT), fruit)
    doll.cape(0.6, 0.42, hem=GOLD)
    return doll.character(
        clips(motions.SMASH, motions.SWEEP), size=1.6, portrait=Pose(ArmR=(28, 0, -14), ArmL=(28, 0, 14))
    )


HEROES = {make.__name__: make for make in (warden, berserker, ranger, archmage, druid, treant)}
