"""The twelve units. Each has one big idea that sets its outline apart, and its side's colour where the camera looks."""

import gear
import motions
from figure import (PARTED, Figure, back_hair, beard, dome, eyes, face, fringe, hood, moustache, skull, tresses,
                    wizard_hat)
from geometry import (TEAM, TEAM_DARK, ball, bead, blade, box, close_up, cone, cross, crystal, decal, glow, hoop,
                      is_fine, join, lathe, oval, slab, star, symmetric, tube)
from motions import clips
from palette import (BLUE, CREAM, EMBER, EMBER_DARK, GOLD, GOLD_LIGHT, GREEN, GREEN_DARK, GREEN_LIGHT, ICE, ICE_DARK,
                     ICE_LIGHT, INK, NIGHT, NIGHT_DARK, NIGHT_LIGHT, PINK, PURPLE, PURPLE_DARK, SAND, SKIN, SKIN_DARK,
                     SKIN_LIGHT, STEEL, STEEL_DARK, STEEL_LIGHT, TEAL, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, mix)
from rig import Pose


def swordsman():
    doll = Figure()
    doll.tunic()
    doll.legs()
    doll.arms(STEEL)
    crest = tube([(0, 0.38, 0.16, 0.04), (0, 0.6, -0.02, 0.14), (0, 0.52, -0.34, 0.14), (0, 0.14, -0.54, 0)], TEAM)
    doll.head(face(frown=0.8, mouth="smirk", iris=BLUE), dome(STEEL, GOLD), crest)
    doll.attach("HandR", gear.sword(1.15, 0.14).turn(x=12, z=-16))
    doll.attach("HandL", gear.buckler().turn(y=-30).move(-0.03, 0.03, 0.08))
    return doll.character(clips(motions.SLASH, motions.SWEEP))


def shieldbearer():
    doll = Figure(girth=1.35)
    doll.tunic()
    doll.legs(STEEL_DARK)
    doll.arms(STEEL_DARK, STEEL, 0.1)
    helm = lathe([(0.38, -0.3), (0.37, 0.17), (0.38, 0.26), (0.26, 0.38)], [STEEL, GOLD, TEAM], 6, boxy=0.1)
    visor = decal(helm, [(0, -0.03), (0.2, -0.03), (0.2, 0.11), (0, 0.08)], INK, 2)
    visor += decal(helm, [(0, -0.24), (0.04, -0.24), (0.04, -0.03), (0, -0.03)], INK, 2)
    visor += decal(helm, oval(0.036, 0.04, 5, 0.12, 0.035), glow(GOLD_LIGHT), 3.5)
    doll.head(helm, visor.pair(), cone(0.08, 0.22, GOLD, 4).move(y=0.38))
    if is_fine():
        doll.head(
            bead(0.025, CREAM).move(0, 0.215, 0.41).around(14),
            *(decal(helm, oval(0.014, 0.04, 5, x, -0.16), INK).pair() for x in (0.12, 0.18, 0.24))
        )
    doll.attach_pair("Arm", cone(0.21, 0.17, TEAM).turn(z=-35).move(0.1, 0))
    tower = gear.shield([(0, -0.56), (0.4, -0.4), (0.44, 0.46), (0, 0.56)], STEEL_LIGHT, star(0.28, 0.1, 4))
    doll.attach("HandL", tower.turn(y=-14).move(0.02, 0.13, 0.3))
    doll.attach("HandR", (gear.pole(-0.1, 0.45) + box(0.24, 0.22, 0.36, STEEL_DARK).move(y=0.42)).turn(x=15, z=-20))
    return doll.character(
        clips(motions.BASH, motions.BASH), portrait=Pose(HandL_move=(0.08, -0.12, 0), HandL_grow=(-0.22,) * 3)
    )


def bomber():
    skin = mix(GREEN_LIGHT, GREEN, 0.4)
    doll = Figure(girth=0.9, head_size=0.92)
    doll.tunic()
    doll.legs()
    doll.arms(skin, skin)
    ear = blade([(0.3, -0.12), (0.56, -0.06), (0.76, 0.2), (0.3, 0.12)], 0.12, skin)
    goggle = (
        lathe([(0.11, 0), (0.1, 0.07), (0.075, 0.07), (0, 0.09)], [GOLD, GOLD, ICE], 5)
        if is_fine()
        else cone(0.12, 0.06, GOLD_LIGHT)
    )
    doll.head(
        face(skin, "grin", frown=1, brow=GREEN_DARK, iris=EMBER),
        dome(TEAM, WOOD_DARK, 0.2, 6),
        ear.pair(),
        goggle.turn(x=62).move(0.13, 0.26, 0.3).pair(),
    )
    shell = lathe(
        [(0, -0.47), (0.33, -0.33), (0.46, -0.09), (0.46, 0.11), (0.33, 0.34), (0, 0.47)],
        [NIGHT, NIGHT, TEAM, NIGHT, NIGHT],
        7,
        soft=True,
    )
    fuse = tube([(0, 0.42, 0, 0.1), (0, 0.56, 0, 0.1)], GOLD) + tube(
        [(0, 0.55, 0, 0.04), (0.04, 0.68, 0, 0.035), (0.16, 0.76, 0, 0)], CREAM, 3
    )
    doll.attach("Cape", (shell + fuse + gear.spark(0.17).move(0.16, 0.78)).turn(x=12, z=-12).move(0, 0.44, -0.5))
    return doll.character(
        clips(motions.STAB, motions.detonate, Pose(Body=(8, 0, 0), Head=(-8, 0, 0)), flutter=-0.7),
        portrait=Pose(Cape=(0, 0, -20), Cape_grow=(-0.15,) * 3, Head=(0, 0, 10), ArmL=(0, 0, -50)),
    )


def assassin():
    doll = Figure(girth=0.85)
    doll.tunic(NIGHT, NIGHT_DARK, TEAM)
    doll.legs(NIGHT_DARK)
    doll.arms(NIGHT, NIGHT_LIGHT)
    head = skull()
    mask = lathe([(0.26, -0.38), (0.4, -0.26), (0.375, -0.11)], TEAM, 6, soft=True, boxy=0.2, caps=False)
    ear = cone(0.15, 0.36, TEAM, 4).turn(z=-22).move(0.24, 0.28, 0.02)
    doll.head(head, eyes(head, PURPLE, 1.3, INK, 0), hood(NIGHT, NIGHT_LIGHT, 0.1), mask, ear.pair())
    tail = blade([(0, 0), (0.2, -0.3), (0.42, -0.85), (0.04, -0.5)], 0.08, TEAM)
    doll.attach("Cape", tail.pair().turn(x=65).move(y=0.05))
    doll.attach_pair("Hand", gear.dagger().turn(x=14, z=-38))
    return doll.character(
        clips(motions.STAB, motions.BLINK, Pose(Body=(12, 0, 0), Head=(-12, 0, 0))),
        portrait=Pose(HandR=(0, 0, 22), HandL=(0, 0, -22)),
    )


def archer():
    doll = Figure(girth=0.9)
    doll.tunic(TEAM, GREEN_DARK)
    doll.legs()
    doll.arms(GREEN)
    cap = lathe([(0.37, 0), (0.43, 0.1), (0.32, 0.1), (0, 0.42)], [GREEN, GREEN, TEAM], 5, caps=False)
    feather = blade([(0, 0), (0.11, 0.32), (0, 0.68), (-0.09, 0.36)], 0.06, CREAM).turn(x=-30, z=-28)
    braid = tube([(0, 0, -0.3, 0.1), (0, -0.16, -0.5, 0.13), (0, -0.5, -0.52, 0)], EMBER, 3)
    doll.head(
        face(SKIN_LIGHT, frown=0.4, brow=EMBER_DARK, iris=GREEN),
        back_hair(EMBER),
        fringe(EMBER),
        braid,
        cap.turn(y=180).scale(1, 1, 1.12).turn(x=-14).move(y=0.19),
        feather.move(0.24, 0.3, 0),
    )
    doll.attach("HandL", gear.bow(0.72, WOOD, 0.06).turn(y=-65).turn(z=8).move(-0.04, 0.16, 0.06))
    doll.attach("Body", gear.quiver().turn(z=-40).move(0.15, 0.28, -0.28))
    return doll.character(clips(motions.SHOOT, motions.POWER_SHOT))


def slinger():
    doll = Figure(girth=0.85, head_size=0.95)
    doll.tunic(TEAM, SAND)
    doll.legs(WOOD)
    doll.arms(CREAM)
    quiff = join(
        tube([(x, 0.3, z, 0.15), (x - 0.06, 0.48, z + 0.04, 0.12), (x - 0.32, 0.5 + lift, z, 0)], WOOD_LIGHT, 3)
        for x, z, lift in ((-0.16, 0.06, -0.04), (0.02, 0.1, 0.16), (0.2, 0, 0.2))
    )
    knot = blade([(0, 0), (0.36, -0.06), (0.22, -0.26)], 0.06, TEAM).pair().turn(x=40).move(0, 0, -0.4)
    doll.head(face(mouth="grin", frown=0.5, iris=TEAL), dome(TEAM, TEAM_DARK, 0.22), quiff, knot)
    doll.attach("HandL", gear.slingshot().scale(1.15).turn(x=10, z=20))
    doll.attach("Body", bead(0.14, WOOD_LIGHT).move(0.22, 0.06, -0.14))
    return doll.character(
        clips(motions.SHOOT, motions.POWER_SHOT),
        size=0.92,
        portrait=Pose(HandL=(0, 0, -8), HandL_grow=(-0.2,) * 3, ArmR=(0, 0, 40)),
    )


_TWO_HANDED = Pose(ArmR=(-25, -25, 0), HandR=(25, 22, 0), ArmL=(-45, 45, 0))


def crossbowman():
    doll = Figure(girth=1.1)
    doll.tunic(TEAM, WOOD)
    doll.legs()
    doll.arms(CREAM, WOOD)
    kettle = lathe(
        [(0.3, 0), (0.58, -0.05), (0.4, 0.05), (0.29, 0.26), (0, 0.36)], [STEEL_DARK, STEEL, TEAM, TEAM], 8, caps=False
    )
    doll.head(
        face(mouth=None, frown=0.9),
        back_hair(WOOD_DARK, 0.2),
        fringe(WOOD_DARK, PARTED).move(y=0.03),
        moustache(WOOD_DARK, 0.1, 1.15),
        (kettle + cone(0.06, 0.2, GOLD, 4).move(y=0.32)).turn(x=-22).move(y=0.22),
    )
    doll.attach("HandR", gear.crossbow().move(-0.14, 0.08, 0.12))
    return doll.character(
        clips(motions.FIRE, motions.FIRE, _TWO_HANDED),
        portrait=Pose(
            ArmR=(53, 25, 0),
            HandR=(-128, -10, 174),
            HandR_move=(0, 0.03, 0.3),
            HandR_grow=(-0.38,) * 3,
            ArmL=(40, -45, 0),
        ),
    )


def cannoneer():
    doll = Figure(girth=1.25)
    doll.tunic()
    doll.legs(NIGHT)
    doll.arms(CREAM, SKIN, 0.09)
    outline = symmetric([(0.62, 0), (0.34, 0.2), (0.18, 0.42)])
    bicorne = slab(outline, 0.5, TEAM, TEAM_DARK) + blade(star(0.13, 0.06, 4), 0.08, GOLD).move(0, 0.2, 0.25)
    if is_fine():
        bicorne += tube([(x, y, 0.25, 0.028) for x, y in outline], GOLD)
    doll.head(
        face(mouth=None, frown=1, brow=EMBER_DARK),
        back_hair(EMBER_DARK, 0.2).move(y=0.07),
        beard(EMBER_DARK, 0.26),
        bicorne.turn(x=-12).move(0, 0.17, 0.1),
        close_up(moustache(EMBER)),
    )
    doll.attach("HandR", gear.cannon().scale(1.1).turn(x=-10).move(0.12, 0.18, 0.1))
    return doll.character(
        clips(motions.FIRE, motions.FIRE),
        portrait=Pose(HandR=(-42, 18, 0), HandR_move=(-0.08, -0.08, -0.05), HandR_grow=(-0.15,) * 3),
    )


def apprentice():
    doll = Figure(girth=0.9)
    doll.robe(EMBER, GOLD)
    doll.arms(EMBER_DARK)
    doll.cape(0.45, 0.3)
    doll.head(
        face(SKIN_LIGHT, "grin", frown=-0.3, iris=EMBER),
        back_hair(WOOD, 0.22),
        fringe(WOOD),
        wizard_hat(TEAM, GOLD, height=0.66),
    )
    wand = gear.pole(-0.15, 0.5, WOOD_DARK) + gear.flame(0.46).move(y=0.46)
    doll.attach("HandR", wand.turn(x=18, z=-24))
    return doll.character(clips(motions.CAST, motions.INVOKE))


def healer():
    doll = Figure(girth=0.95)
    doll.robe(WHITE, TEAM)
    doll.arms(WHITE, SKIN_LIGHT)
    halo = hoop(0.26, 0.04, glow(GOLD_LIGHT)).turn(x=-12).move(0, 0.6, -0.05)
    doll.head(
        face(SKIN_LIGHT, frown=-0.6, brow=WOOD_LIGHT, iris=TEAL),
        hood(TEAM, GOLD, 0),
        halo,
        fringe(PINK, PARTED),
        tresses(PINK, 0.48),
    )
    wing = blade([(0.05, -0.2), (0.42, -0.16), (0.72, 0.36), (0.2, 0.16)], 0.1, WHITE)
    doll.attach("Cape", wing.turn(y=20).pair().move(z=-0.06))
    staff = gear.pole(-0.4, 0.75, GOLD) + slab(cross(0.2, 0.07), 0.1, glow(GREEN_LIGHT), GREEN).move(y=0.88)
    doll.attach("HandR", staff.turn(x=8, z=-12))
    return doll.character(clips(motions.CAST, motions.INVOKE))


def frostwitch():
    skin = mix(SKIN_LIGHT, WHITE, 0.3)
    doll = Figure(girth=0.95, lift=0.06)
    doll.robe(TEAM, ICE)
    doll.arms(ICE, skin)
    doll.cape(0.66, 0.42)
    crown = join(
        crystal(0.085, length, ICE_LIGHT if i % 2 else TEAM).move(y=0.26).turn(z=roll).move(0, 0.04, 0.05)
        for i, (roll, length) in enumerate(((-58, 0.45), (-28, 0.52), (0, 0.68), (28, 0.52), (58, 0.45)))
    )
    doll.head(
        face(skin, "smirk", frown=0.7, brow=ICE_DARK, iris=ICE_DARK),
        dome(ICE_LIGHT, ICE_DARK, 0.22, 6),
        back_hair(ICE_LIGHT, 0.42, 0.42),
        tresses(ICE_LIGHT),
        crown,
    )
    staff = gear.pole(-0.45, 0.62, NIGHT_LIGHT) + crystal(0.12, 0.56, glow(ICE)).gradient(ICE_DARK, WHITE).move(y=0.55)
    doll.attach("HandR", staff.turn(x=10, z=-18))
    return doll.character(clips(motions.CAST, motions.INVOKE))


def stormcaller():
    doll = Figure(lift=0.2)
    doll.torso([(0.33, -0.08), (0.18, 0.52)], PURPLE)
    doll.arms(PURPLE_DARK, SKIN_DARK)
    cloud = join(
        ball(radius, WHITE, 5, 2).scale(1, 0.75, 1).move(x, 0.28, z)
        for x, z, radius in ((0, 0.22, 0.3), (0.34, -0.02, 0.28), (-0.34, -0.02, 0.28), (0, -0.3, 0.33))
    )
    doll.attach("Root", cloud.gradient(STEEL, WHITE))
    turban = lathe([(0.36, -0.04), (0.47, 0.13), (0.34, 0.34), (0, 0.44)], TEAM, 7, soft=True, caps=False)
    jewel = crystal(0.07, 0.46, GOLD).move(0, 0.0, 0.43)
    doll.head(
        face(SKIN_DARK, None, frown=1, brow=WHITE, iris=GOLD),
        (turban + jewel).turn(x=-16).move(y=0.17),
        back_hair(WHITE, 0.2),
        beard(WHITE, 0.34, 0.2),
        close_up(moustache(WHITE, 0.12)),
    )
    doll.attach("HandR", gear.lightning(1.1, glow(GOLD_LIGHT)).scale(0.8, 1, 1).move(y=-0.2).turn(x=10, z=-20))
    return doll.character(clips(motions.CAST, motions.INVOKE, floats=True))


UNITS = {
    make.__name__: make
    for make in (
        swordsman,
        shieldbearer,
        bomber,
        assassin,
        archer,
        slinger,
        crossbowman,
        cannoneer,
        apprentice,
        healer,
        frostwitch,
        stormcaller,
    )
}
