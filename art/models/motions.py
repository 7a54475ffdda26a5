"""The animation clips. An action winds up until 0.38 of its length, strikes at 0.5, overshoots and settles.

A negative pitch raises an arm forwards; a positive roll lifts the right arm sideways.
"""

import math

from rig import Clip, Pose

REST = Pose()


def _keys(*keys):
    """Eases through (phase, pose) keys."""

    def pose_at(phase):
        for (start, first), (end, second) in zip(keys, keys[1:]):
            if phase <= end:
                t = (phase - start) / (end - start)
                t = t * t * (3 - 2 * t)
                return first * (1 - t) + second * t
        return keys[-1][1]

    return pose_at


def _action(wind_up, strike, follow_through=None):
    return _keys(
        (0, REST),
        (0.28, wind_up),
        (0.38, wind_up * 1.1),
        (0.5, strike),
        (0.64, follow_through or strike * 1.12),
        (0.9, wind_up * 0.04),
        (1, REST),
    )


def _squash(amount):
    """Flattens the whole figure, or stretches it when negative."""
    return Pose(Root_grow=(amount / 2, -amount, amount / 2))


def _lunge(distance, height=0):
    return Pose(Root_move=(0, height, distance), LegL=(-70 * distance, 0, 0), LegR=(70 * distance, 0, 0))


def _arms(pitch, spread=0, wrist=0):
    return Pose(ArmR=(pitch, 0, spread), ArmL=(pitch, 0, -spread), HandR=(wrist, 0, 0), HandL=(wrist, 0, 0))


def _wave(phase, cycles=1, lag=0):
    return math.sin(math.tau * (phase * cycles - lag))


def _idle(phase):
    breath, late = _wave(phase, 2), _wave(phase, 2, 0.15)
    return (
        _squash(0.025 * breath)
        + _arms(3 * late, 3 * late)
        + Pose(
            Body=(0, 4 * _wave(phase), 0),
            Head=(2 * late, -7 * _wave(phase, 1, 0.1), 2 * _wave(phase)),
            Cape=(4 + 4 * late, 6 * _wave(phase), 0),
        )
    )


def _run(phase):
    stride = _wave(phase)
    return _squash(0.05 - 0.1 * abs(stride)) + Pose(
        Root_move=(0, 0.13 * abs(stride), 0),
        Body=(12, 9 * stride, 3 * stride),
        Head=(-9, -7 * stride, 0),
        LegL=(55 * stride, 0, 0),
        LegR=(-55 * stride, 0, 0),
        ArmL=(-22 * stride, 0, 0),
        ArmR=(22 * stride, 0, 0),
        HandL=(14 * stride - 10, 0, 0),
        HandR=(-14 * stride - 10, 0, 0),
        Cape=(22 + 9 * _wave(phase, 2, 0.2), 0, 5 * stride),
    )


def _hover(phase):
    return _idle(phase) + Pose(Root_move=(0, 0.07 + 0.06 * _wave(phase), 0))


def _glide(phase):
    return Pose(
        Root=(12, 0, 4 * _wave(phase)),
        Root_move=(0, 0.12 + 0.04 * _wave(phase, 1, 0.25), 0),
        Head=(-9, 0, 0),
        Cape=(25 + 8 * _wave(phase, 2), 0, 0),
    )


def _fallen(tilt, height, back):
    return _arms(-30, 60, 40) + Pose(
        Root=(-tilt, 0, 0), Root_move=(0, height, -back), Head=(10, 25, 0), LegL=(-35, 0, -15), LegR=(-15, 0, 15)
    )


_die = _keys(
    (0, REST),
    (0.12, _squash(0.18) + Pose(Body=(-18, 0, 0), Head=(-20, 0, 0))),
    (0.36, _fallen(50, 0.55, 0.2) + _squash(-0.1)),
    (0.58, _fallen(92, 0.2, 0.3)),
    (0.74, _fallen(78, 0.34, 0.35) + Pose(LegL=(-40, 0, 0), LegR=(-50, 0, 0))),
    (0.92, _fallen(86, 0.2, 0.38)),
)

SLASH = _action(
    _lunge(-0.12) + _squash(-0.08) + Pose(Body=(-14, 35, 0), Head=(6, -28, 0), ArmR=(-125, 0, 35), HandR=(55, 0, 0)),
    _lunge(0.35)
    + _squash(0.1)
    + Pose(
        Body=(20, -30, 0), Head=(-14, 24, 0), ArmR=(-55, 0, 0), HandR=(135, 0, 15), ArmL=(30, 0, -15), Cape=(35, 0, 0)
    ),
)

BASH = _action(
    _lunge(-0.2) + _squash(0.12) + Pose(Body=(-10, -35, 0), Head=(5, 30, 0), ArmL=(25, 0, 0), HandL=(-20, 20, 0)),
    _lunge(0.45, 0.06)
    + Pose(Body=(16, 25, 0), Head=(-8, -20, 0), ArmL=(-50, 0, 0), HandL=(35, -15, 0), ArmR=(35, 0, 20)),
)

STAB = _action(
    _lunge(-0.15) + _squash(0.16) + _arms(55, 35, -10) + Pose(Body=(10, 0, 0)),
    _lunge(0.5, 0.12) + _squash(-0.1) + _arms(-75, -15, 115) + Pose(Body=(22, 0, 0), Head=(-20, 0, 0), Cape=(30, 0, 0)),
)

SMASH = _action(
    _lunge(-0.1, 0.12) + _squash(-0.12) + _arms(-145, 20, 70) + Pose(Body=(-20, 0, 0), Head=(-6, 0, 0)),
    _lunge(0.28) + _squash(0.16) + _arms(-65, -8, 120) + Pose(Body=(28, 0, 0), Head=(-12, 0, 0), Cape=(25, 0, 0)),
)

_AIM = Pose(Body=(0, 55, 0), Head=(0, -50, 0), ArmL=(-50, -10, -25), HandL=(55, -5, 20))
_DRAWN = _AIM + Pose(ArmR=(-85, -55, 0), Body=(-8, 0, 0)) + _squash(0.07)
_LOOSED = _AIM + Pose(ArmR=(-50, 50, 40), Body=(6, 0, 0), Cape=(20, 0, 0)) + _squash(-0.08)
SHOOT = _action(_DRAWN + _lunge(-0.1), _LOOSED + _lunge(0.08))
POWER_SHOT = _action(
    _DRAWN + _lunge(-0.2, 0.45) + Pose(HandL_grow=(0.3, 0.3, 0.3)),
    _LOOSED + _lunge(-0.35, 0.35),
    _LOOSED + _lunge(-0.45) + _squash(0.25),
)

FIRE = _keys(
    (0, REST),
    (0.3, _squash(0.08) + Pose(Body=(7, 0, 0), Head=(6, 0, -8), HandR=(-7, 0, 0))),
    (0.47, _squash(0.13) + Pose(Body=(8, 0, 0), Head=(6, 0, -8), HandR=(-8, 0, 0), HandR_grow=(0.18, 0.18, -0.12))),
    (
        0.56,
        _lunge(-0.28, 0.1)
        + _squash(-0.1)
        + Pose(
            Body=(-20, 0, 0),
            Head=(-10, 0, 0),
            HandR=(-14, 0, 0),
            HandR_move=(0, 0, -0.14),
            HandR_grow=(-0.08, -0.08, 0.14),
        ),
    ),
    (0.74, _lunge(-0.22) + _squash(0.08) + Pose(Body=(5, 0, 0), Head=(8, 0, 0))),
    (1, REST),
)

CAST = _action(
    _lunge(-0.08)
    + _squash(-0.08)
    + Pose(
        Body=(-12, 25, 0),
        Head=(0, -20, 0),
        ArmR=(-80, 0, 30),
        HandR=(55, 0, -25),
        HandR_grow=(0.12, 0.12, 0.12),
        ArmL=(-50, 0, 0),
    ),
    _lunge(0.2)
    + _squash(0.08)
    + Pose(
        Body=(15, -22, 0), Head=(-10, 18, 0), ArmR=(-60, 0, 0), HandR=(95, 0, 8), ArmL=(35, 0, -25), Cape=(30, 0, 0)
    ),
)

INVOKE = _action(
    _squash(0.2) + _arms(-35, -15, 35) + Pose(Body=(16, 0, 0), Head=(14, 0, 0)),
    _lunge(0, 0.45)
    + _squash(-0.14)
    + Pose(
        Body=(-10, 0, 0),
        Head=(-18, 0, 0),
        ArmR=(0, 0, 85),
        HandR=(0, 0, -85),
        ArmL=(0, 0, -85),
        HandL=(0, 0, 70),
        HandR_grow=(0.2, 0.2, 0.2),
        Cape=(40, 0, 0),
    ),
)

_BLADE_OUT = Pose(ArmR=(0, 0, 45), HandR=(0, 0, -115), Cape=(30, 0, 0))
SWEEP = _action(
    _BLADE_OUT + _lunge(-0.15) + _squash(0.14) + Pose(Root=(0, 35, 0), Body=(0, 40, 0), Head=(0, -55, 0)),
    _BLADE_OUT + _lunge(0.35, 0.1) + Pose(Root=(0, -60, 0), Body=(10, -45, 0), Head=(0, 45, 0)),
    _BLADE_OUT + _lunge(0.4) + _squash(0.1) + Pose(Root=(0, -100, 0), Body=(10, -55, 0), Head=(0, 50, 0)),
)

BLINK = _keys(
    (0, REST),
    (0.3, _squash(0.3) + _arms(-60, -25)),
    (0.48, Pose(Root=(0, 170, 0), Root_grow=(-0.92, 0.7, -0.92), Root_move=(0, 0.4, 0))),
    (0.68, _squash(0.25) + _arms(20, 55)),
    (1, REST),
)


def spin(phase):
    return Pose(
        Root=(0, -720 * phase, 0),
        Root_move=(0, 0.08 + 0.05 * _wave(phase, 2), 0),
        Body=(-6, 0, 6),
        ArmR=(0, 0, 50),
        HandR=(0, 0, -115),
        ArmL=(0, 0, -50),
        HandL=(0, 0, 115),
        Cape=(45, 0, 0),
    )


_SWOLLEN = _arms(0, 80) + Pose(Cape_grow=(0.55, 0.55, 0.55), Head=(-18, 0, 0))
_swell = _keys((0, REST), (0.2, _SWOLLEN * 0.3 + _squash(0.2)), (0.5, _SWOLLEN + _lunge(0.1, 0.35)), (1, REST))


def detonate(phase):
    return _swell(phase) + Pose(Body=(0, 0, 7 * _wave(phase, 7)))


def clips(attack, skill, stance=REST, floats=False, flutter=1.0):
    """The five clips of a character, all laid over the way it stands.

    `flutter` scales the swing of the cape bone. A load that stands above that bone trails behind when it is negative.
    """

    def clip(seconds, motion):
        def pose_at(phase):
            pose = motion(phase)
            return stance + pose + Pose(Cape=pose["Cape"] * (flutter - 1))

        return Clip(seconds, pose_at)

    return {
        "Idle": clip(1.6, _hover if floats else _idle),
        "Run": clip(0.5, _glide if floats else _run),
        "Attack": clip(0.8, attack),
        "Skill": clip(1.0, skill),
        "Die": clip(0.8, _die),
    }
