"""What the battle's cameras can ever see, so that the location leaves out what lies outside every view."""

import math

from mathutils import Vector

# The screen's width over its height runs from a tall phone's to 9:16; the picture keeps its height down to 9:20
# and its width on taller screens, as the game's camera does.
_ASPECTS = (9 / 22, 9 / 16)
_REFERENCE_ASPECT = 9 / 20
_MARGIN_DEGREES = 2  # on every field of view, for what the blends between views may show beyond their ends

# The views of the battle, as the camera rig places them: the deployment's widest, and the fight's, whose target pans
# over a rectangle and whose field of view zooms up to 33 degrees.
_DEPLOYMENT = (Vector((0, 52, -43)), Vector((0, 0, -1)), 44)
_FIGHT = (Vector((0, 44, -47)), Vector((0, 0, 1)), 33)
_PAN_X, _PAN_Z = (-6, 6), (-10, 10)
_BLEND_STEPS = 24


def _pitch(position, target):
    """How far below the horizon the camera looks, in radians."""
    ahead = target - position
    return math.atan2(-ahead.y, ahead.z)


def _views():
    """(position, pitch, field of view, pan) along the blend from the deployment's view to the fight's, which the
    camera travels both ways; pan is the rectangle that the position may move over, as a share of the fight's."""
    (start, start_target, start_fov), (end, end_target, end_fov) = _DEPLOYMENT, _FIGHT
    start_pitch, end_pitch = _pitch(start, start_target), _pitch(end, end_target)
    for step in range(_BLEND_STEPS + 1):
        share = step / _BLEND_STEPS
        yield (
            start.lerp(end, share),
            start_pitch + (end_pitch - start_pitch) * share,
            start_fov + (end_fov - start_fov) * share,
            share,
        )


def _planes():
    """(normal, offset) pairs: a point p of the ground's space lies outside a view's frustum if normal . p < offset
    for one of its planes, wherever the pan has taken the camera."""
    for position, pitch, fov, pan in _views():
        forward = Vector((0, -math.sin(pitch), math.cos(pitch)))
        right = Vector((1, 0, 0))
        up = right.cross(forward) if right.cross(forward).y > 0 else forward.cross(right)
        half = math.tan(math.radians(fov + _MARGIN_DEGREES) / 2)
        for aspect in _ASPECTS:
            across = half * max(aspect, _REFERENCE_ASPECT)
            down = half * max(1, _REFERENCE_ASPECT / aspect)
            for normal in (
                forward * across - right,
                forward * across + right,
                forward * down - up,
                forward * down + up,
                forward,
            ):
                # The camera may stand anywhere on the panned rectangle: the plane moves with it, as far as it can.
                reach = pan * (
                    min(normal.x * _PAN_X[0], normal.x * _PAN_X[1])
                    + min(normal.z * (_PAN_Z[0] - _FIGHT[1].z), normal.z * (_PAN_Z[1] - _FIGHT[1].z))
                )
                yield normal, normal.dot(position) + reach


def seen_in_battle():
    """A test of a face: whether some view of the battle can show a part of it."""
    views = list(_planes())
    per_view = [views[i : i + 5] for i in range(0, len(views), 5)]

    def seen(face):
        for planes in per_view:
            if all(max(normal.dot(point) for point in face.points) >= offset for normal, offset in planes):
                return True
        return False

    return seen
