"""The doll that every character starts from, and the faces, clothes and hats that several of them share.

Head parts are modelled around the middle of the head, and things to hold around their grip, pointing up.
"""

import math

from geometry import TEAM, TEAM_DARK, Shape, ball, bead, box, decal, glow, is_fine, join, lathe, oval, polygon, tube
from palette import GOLD, INK, PINK, RED_DARK, RED_LIGHT, SKIN, WHITE, WOOD_DARK, mix
from rig import Character


class Figure:
    """Collects the parts of a character. `girth` widens the body, and `lift` raises all that is above the legs."""

    def __init__(self, girth=1.0, lift=0.0, head_size=1.0, sides=6):
        self.girth, self.lift, self.head_size, self.sides = girth, lift, head_size, sides
        self.shape = Shape()
        shoulder, hand, hip = 0.22 * girth, 0.22 * girth + 0.22, 0.13 * girth
        self.joints = {
            "Root": (0, 0, 0),
            "Body": (0, 0.25 + lift, 0),
            "Head": (0, 0.72 + lift, 0),
            "Cape": (0, 0.7 + lift, -0.2 * girth),
        }
        for side, sign in (("L", -1), ("R", 1)):
            self.joints["Arm" + side] = (sign * shoulder, 0.63 + lift, 0)
            self.joints["Hand" + side] = (sign * hand, 0.45 + lift, 0.14)
            self.joints["Leg" + side] = (sign * hip, 0.26 + lift, 0)

    def attach(self, bone, *parts):
        """Adds parts that are modelled around the joint of a bone."""
        self.shape += join(parts).move(*self.joints[bone]).on(bone)

    def attach_pair(self, limb, *right_parts):
        self.attach(limb + "R", *right_parts)
        self.attach(limb + "L", join(right_parts).mirror())

    def head(self, *parts):
        self.attach("Head", join(parts).move(y=0.29).scale(self.head_size))

    def torso(self, profile, paints, soft=False):
        trunk = lathe(profile, paints, self.sides, soft=soft, caps=is_fine())
        self.attach("Body", trunk.scale(self.girth, 1, 0.85 * self.girth))

    def tunic(self, cloth=TEAM, skirt=TEAM_DARK, belt=WOOD_DARK):
        self.torso([(0.3, -0.05), (0.26, 0.1), (0.27, 0.19), (0.19, 0.52)], [skirt, belt, cloth])
        if is_fine():
            self.attach("Body", box(0.12, 0.11, 0.05, GOLD).move(0, 0.09, 0.225 * self.girth))
            self.collar(skirt)

    def robe(self, cloth, hem):
        floor = -0.22 - self.lift
        self.torso([(0.39, floor), (0.35, floor + 0.11), (0.17, 0.52)], [hem, cloth])
        if is_fine():
            self.torso([(0.29, 0.12), (0.27, 0.19)], hem)
            self.collar(hem)

    def collar(self, paint):
        self.torso([(0.24, 0.33), (0.28, 0.37), (0.2, 0.5)], paint, soft=True)
        self.attach("Body", ball(0.05, GOLD).move(0, 0.35, 0.25 * self.girth))

    def legs(self, paint=WOOD_DARK):
        width = 0.19 * self.girth
        if is_fine():
            boot = ball(0.5, paint, boxy=0.3).scale(width * 1.1, 0.2, 0.32).move(y=0.09)
            boot += tube([(0, 0.08, -0.03, width / 2.4), (0, 0.3 + self.lift, -0.03, width / 2.2)], paint)
        else:
            boot = box(width, 0.3 + self.lift, 0.28, paint, 0.7)
        self.attach_pair("Leg", boot.move(0, -0.26 - self.lift, 0.03))

    def arms(self, sleeve=TEAM, hand=SKIN, thickness=0.08):
        arm = tube([(-0.05, 0.03, 0, thickness * 0.9), (0.18, -0.15, 0.11, thickness)], sleeve)
        # Its two ends are hidden in the body and the fist.
        self.attach_pair("Arm", arm.keep(lambda face: is_fine() or 0 < face.center.x < 0.15))
        fist = bead(thickness + 0.025, hand) if self.sides == 6 else ball(thickness + 0.035, hand, 5)
        self.attach_pair("Hand", fist)

    def cape(self, length=0.6, width=0.36, paint=TEAM, hem=None):
        """Hangs from the shoulders in three folds."""

        def row(drop):
            reach = 0.2 + (width - 0.2) * drop
            return [
                (x * reach, -length * drop, z - 0.2 * drop)
                for x, z in ((-1.1, 0.1), (-0.45, -0.03), (0.45, -0.03), (1.1, 0.1))
            ]

        bands = [(0, 0.86, paint), (0.86, 1, hem)] if hem else [(0, 1, paint)]
        self.attach(
            "Cape",
            *(
                polygon([row(top)[i], row(top)[i + 1], row(bottom)[i + 1], row(bottom)[i]], cloth).two_sided()
                for top, bottom, cloth in bands
                for i in range(3)
            )
        )

    def character(self, clips, **options):
        return Character(self.shape, self.joints, clips, **options)


def skull(skin=SKIN):
    return ball(1, skin, 8, 3, boxy=0.3).scale(0.37, 0.33, 0.33)


def eyes(surface, iris=WOOD_DARK, frown=0.0, brow=WOOD_DARK, height=-0.03):
    """A positive `frown` is fierce, a negative one gentle."""
    eye = decal(surface, oval(0.052, 0.078, 6, 0.135, height), INK, 2)
    if brow:
        inner, outer = height + 0.115 - 0.045 * frown, height + 0.115 + 0.02 * frown
        eye += decal(surface, [(0.065, inner), (0.215, outer), (0.205, outer + 0.04), (0.065, inner + 0.045)], brow, 4)
    if not is_fine():
        return eye.pair()
    eye += decal(surface, oval(0.074, 0.092, 6, 0.142, height), WHITE)
    eye += decal(surface, oval(0.034, 0.03, 6, 0.135, height - 0.037), iris, 2.5)
    return eye.pair() + join(
        decal(surface, oval(0.02, 0.024, 6, x + 0.016, height + 0.03), glow(WHITE), 3) for x in (-0.135, 0.135)
    )


def _open_mouth(half_width, depth, top):
    """The lower half of an oval."""
    return [(half_width * math.cos(math.pi * i / 10), top - depth * math.sin(math.pi * i / 10)) for i in range(11)]


def face(skin=SKIN, mouth="smile", **eye_options):
    """A whole head. Its small features would be lost in a battle, so only pictures have them."""
    head = skull(skin)
    parts = head + eyes(head, **eye_options)
    if not is_fine():
        return parts
    parts += ball(0.04, mix(skin, RED_LIGHT, 0.3)).move(0, -0.095, 0.325)
    parts += decal(head, oval(0.045, 0.028, 6, 0.225, -0.14), mix(skin, PINK, 0.5), 0.6).pair()
    parts += ball(0.075, skin).scale(0.6, 1, 0.8).move(0.37, -0.05, 0.03).pair()
    if mouth == "smile":
        parts += decal(head, _open_mouth(0.06, 0.055, -0.17), RED_DARK)
    elif mouth == "grin":
        parts += decal(head, _open_mouth(0.115, 0.085, -0.16), RED_DARK)
        parts += decal(head, [(-0.1, -0.165), (-0.085, -0.195), (0.085, -0.195), (0.1, -0.165)], WHITE, 2.5)
    elif mouth == "smirk":
        parts += decal(head, [(-0.06, -0.185), (0, -0.205), (0.08, -0.17), (0.01, -0.185)], RED_DARK)
    return parts


def dome(paint, band=None, height=0.27, sides=8):
    """A skullcap that sits tipped back, clear of the face: hair, or the bowl of a helmet."""
    cap = lathe(
        [(0.39, 0.05), (0.3, height * 0.8 + 0.05), (0, height + 0.11)], paint, sides, soft=True, boxy=0.2, caps=False
    )
    cap += lathe([(0.41, -0.05), (0.41, 0.05)], band or paint, sides, boxy=0.2, caps=is_fine())
    return cap.scale(1, 1, 0.96).turn(x=-20).move(0, 0.1, -0.015)


def back_hair(paint, length=0.3, width=0.38):
    return (
        lathe(
            [(width * 0.85, -length), (width + 0.02, -length * 0.4), (0.36, 0.2)], paint, 6, soft=True, caps=is_fine()
        )
        .scale(1, 1, 0.68)
        .move(z=-0.16)
    )


PARTED = ((-0.02, -0.26), (0.02, 0.26))


def fringe(paint, locks=((-0.2, -0.29), (-0.03, -0.1), (0.17, 0.27))):
    """Locks of hair on the forehead, each from one x to another."""
    if not is_fine():
        return Shape()
    return join(
        tube([(root, 0.27, 0.22, 0.09), ((root + tip) / 2, 0.2, 0.29, 0.075), (tip, 0.11, 0.3, 0)], paint)
        for root, tip in locks
    )


def tresses(paint, length=0.56):
    """A long lock down each cheek."""
    return tube([(0.29, 0.14, 0.2, 0.07), (0.34, -0.2, 0.24, 0.085), (0.28, -length, 0.28, 0)], paint, 3).pair()


def hood(paint, lining=None, peak=0.2):
    """Open at the front, and drawn out to a point behind."""
    profile = [(0, -0.42 - peak), (0.35, -0.28), (0.44, 0.06), (0.4, 0.27), (0.35, 0.27)]
    if is_fine():
        profile.append((0.3, 0.15))
    cowl = lathe(profile, [paint] * 3 + [lining or paint] * 2, 7, soft=True, boxy=0.12, caps=False).turn(x=90)
    # The faceted opening is taller, or its rim would cut across the chin.
    return cowl.scale(1.02, 0.94, 1).move(y=0.03) if is_fine() else cowl.scale(1.02, 1.08, 1).move(y=-0.02)


def beard(paint, length=0.35, width=0.27):
    return tube(
        [(0, -0.17, 0.13, width), (0, -0.24 - length * 0.4, 0.19, width * 0.85), (0, -0.22 - length, 0.33, 0)], paint, 5
    )


def moustache(paint, curl=0.05, size=1.0):
    whisker = [(0, 0, 0, 0.03), (0.09, -0.03, 0, 0.055), (0.27, curl - 0.03, -0.02, 0)]
    return tube(whisker if is_fine() else whisker[1:], paint, 3).scale(size).pair().move(0, -0.14, 0.37)


def wizard_hat(paint, band, brim=0.56, height=0.75, sides=7):
    rim = lathe([(0.3, -0.01), (brim, -0.03), (0.33, 0.06), (0.29, 0.16)], [paint, paint, band], sides, caps=False)
    peak = tube(
        [
            (0, 0.15, 0, 0.29),
            (0, height * 0.6, -0.02, 0.17),
            (-0.1, height * 0.92, -0.07, 0.09),
            (-0.34, height * 0.9, -0.12, 0),
        ],
        paint,
        5,
    )
    return (rim + peak).turn(x=-17).move(0, 0.2, -0.02)
