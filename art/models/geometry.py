"""Coloured polygon shapes and the primitives that every model is put together from.

Space is the game's: x right, y up, z forward. Angles are in degrees. A shape is a value: every operation returns a new
one, and `+` joins two.
"""

import contextlib
import math
from typing import NamedTuple

from mathutils import Euler, Matrix, Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import normal, tessellate_polygon

import palette

X, Y, Z = Vector((1, 0, 0)), Vector((0, 1, 0)), Vector((0, 0, 1))

_fine = False


@contextlib.contextmanager
def fine_detail():
    """Shapes made inside are round and smooth, for close-up pictures; the game's own stay faceted and light."""
    global _fine
    before, _fine = _fine, True
    try:
        yield
    finally:
        _fine = before


def is_fine():
    return _fine


class Paint(NamedTuple):
    """A surface. Wherever a paint is asked for, a plain colour stands for a lit, opaque one."""

    color: tuple
    material: str = "Solid"
    alpha: float = 1.0

    @property
    def rgba(self):
        return (*palette.to_linear(self.color), self.alpha)


TEAM = Paint((1, 1, 1), "Team")
TEAM_DARK = Paint((0.68, 0.66, 0.76), "Team")


def glow(color):
    return Paint(color, "Glow")


def fade(color, alpha):
    return Paint(color, "GlowFade", alpha)


def _as_paint(paint):
    return paint if isinstance(paint, Paint) else Paint(paint)


class Face(NamedTuple):
    points: tuple
    colors: tuple  # linear RGBA, one for each point
    material: str
    bone: str = "Root"

    @property
    def normal(self):
        return normal(self.points)

    @property
    def center(self):
        return sum(self.points, Vector()) / len(self.points)

    def flipped(self):
        return self._replace(points=self.points[::-1], colors=self.colors[::-1])

    def triangles(self):
        """Index triples that cover the face, which may be concave, and keep its winding."""
        if len(self.points) == 3:
            return [(0, 1, 2)]
        outward = self.normal
        return [
            corners if normal([self.points[i] for i in corners]).dot(outward) >= 0 else corners[::-1]
            for corners in tessellate_polygon([self.points])
        ]


def rotation(x=0, y=0, z=0):
    """Rolls about z, pitches about x (the top tips forward), then yaws about y (the front turns right)."""
    return Euler([math.radians(angle) for angle in (x, y, z)], "ZXY").to_quaternion()


class Shape:
    def __init__(self, faces=()):
        self.faces = list(faces)

    def __add__(self, other):
        return Shape(self.faces + other.faces)

    @property
    def triangle_count(self):
        return sum(len(face.points) - 2 for face in self.faces)

    @property
    def points(self):
        return [point for face in self.faces for point in face.points]

    def transform(self, matrix):
        faces = (face._replace(points=tuple(matrix @ point for point in face.points)) for face in self.faces)
        return Shape(face.flipped() for face in faces) if matrix.determinant() < 0 else Shape(faces)

    def move(self, x=0, y=0, z=0):
        return self.transform(Matrix.Translation((x, y, z)))

    def turn(self, x=0, y=0, z=0):
        return self.transform(rotation(x, y, z).to_matrix())

    def scale(self, x, y=None, z=None):
        return self.transform(Matrix.Diagonal((x, x, x) if y is None else (x, y, z)))

    def mirror(self):
        return self.scale(-1, 1, 1)

    def pair(self):
        """The shape and its mirror image."""
        return self + self.mirror()

    def around(self, count):
        """Copies spread evenly around the y axis."""
        return join(self.turn(y=360 * i / count) for i in range(count))

    def two_sided(self):
        return self + Shape(face.flipped() for face in self.faces)

    def on(self, bone):
        return Shape(face._replace(bone=bone) for face in self.faces)

    def keep(self, wanted):
        return Shape(filter(wanted, self.faces))

    def recolor(self, paint_at):
        """Paints every corner with paint_at(its position)."""
        return Shape(
            face._replace(colors=tuple(_as_paint(paint_at(point)).rgba for point in face.points)) for face in self.faces
        )

    def gradient(self, bottom, top):
        heights = [point.y for point in self.points]
        low, span = min(heights), max(heights) - min(heights)
        return self.recolor(lambda point: palette.mix(bottom, top, (point.y - low) / span))

    def ray_tree(self):
        indices = iter(range(len(self.points)))
        return BVHTree.FromPolygons(self.points, [[next(indices) for _ in face.points] for face in self.faces])


def close_up(shape):
    """A detail that only pictures show."""
    return shape if _fine else Shape()


def join(shapes):
    return Shape(face for shape in shapes for face in shape.faces)


def polygon(points, paint):
    """One face; `paint` may be a list with an entry for each point."""
    paints = [_as_paint(each) for each in (paint if isinstance(paint, list) else [paint] * len(points))]
    return Shape([Face(tuple(map(Vector, points)), tuple(each.rgba for each in paints), paints[0].material)])


def oval(width, height=None, sides=6, x=0, y=0):
    """An outline in the plane; its sizes are radii."""
    sides *= 3 if _fine and sides > 4 else 1
    return [
        (x - width * math.sin(math.tau * i / sides), y + (height or width) * math.cos(math.tau * i / sides))
        for i in range(sides)
    ]


def star(outer, inner, tips=5):
    angles = [math.pi * i / tips for i in range(2 * tips)]
    return [(-radius * math.sin(a), radius * math.cos(a)) for radius, a in zip([outer, inner] * tips, angles)]


def cross(reach, half_width):
    a, b = reach, half_width
    arm = [(a, -b), (a, b), (b, b)]
    return arm + [(-y, x) for x, y in arm] + [(-x, -y) for x, y in arm] + [(y, -x) for x, y in arm]


def symmetric(right_half):
    """A whole outline from its right half."""
    return right_half + [(-x, y) for x, y in reversed(right_half) if x]


def _edges(loop):
    return zip(loop, loop[1:] + loop[:1])


def _anticlockwise(outline):
    return outline if sum(a[0] * b[1] - a[1] * b[0] for a, b in _edges(outline)) > 0 else outline[::-1]


def flat(outline, paint, z=0):
    """An outline in the xy plane, seen from +z."""
    return polygon([(x, y, z) for x, y in _anticlockwise(outline)], paint)


def patch(outline, paint, height=0):
    """An outline of (x, z) points, lying on the ground."""
    return polygon([(x, height, z) for x, z in reversed(_anticlockwise(outline))], paint)


def slab(outline, depth, paint, rim=None):
    """An outline in the xy plane, given a thickness."""
    half = depth / 2
    front = flat(outline, paint, half)
    walls = join(
        polygon([(*a, -half), (*b, -half), (*b, half), (*a, half)], rim or paint)
        for a, b in _edges(_anticlockwise(outline))
    )
    return front + front.scale(1, 1, -1) + walls


def blade(outline, depth, paint, ridge=None):
    """An outline in the xy plane with a sharp edge, thickest at the point `ridge`: a sword, a leaf, a feather."""
    ridge = ridge or [sum(axis) / len(outline) for axis in zip(*outline)]
    front = join(polygon([(*a, 0), (*b, 0), (*ridge, depth / 2)], paint) for a, b in _edges(_anticlockwise(outline)))
    return front + front.scale(1, 1, -1)


def decal(surface, outline, paint, layer=1):
    """An outline projected onto the front of a surface."""
    tree = surface.ray_tree()

    def project(x, y):
        hit = tree.ray_cast(Vector((x, y, 9)), -Z)[0] or tree.find_nearest(Vector((x, y, 0.2)))[0]
        return (x, y, hit.z + 0.007 * layer)

    outline = _anticlockwise(outline)
    if not _fine:
        return polygon([project(*point) for point in outline], paint)
    middle = project(*(sum(axis) / len(outline) for axis in zip(*outline)))
    return join(polygon([project(*a), project(*b), middle], paint) for a, b in _edges(outline))


def _smooth(stations, paints, steps=4):
    """A spline through the stations, with the paint of each new band."""
    padded = [stations[0] * 2 - stations[1], *stations, stations[-1] * 2 - stations[-2]]
    curve = [
        0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t**3)
        for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])
        for t in (i / steps for i in range(steps))
    ]
    return curve + [stations[-1]], [paint for paint in paints for _ in range(steps)]


def _skin(rings, paints):
    """Stretches a band of faces between each two rings. A ring may have shrunk to a point."""
    faces = []
    for lower, upper, paint in zip(rings, rings[1:], paints):
        for (a, b), (d, c) in zip(_edges(lower), _edges(upper)):
            corners = [p for p, following in _edges([a, b, c, d]) if (p - following).length > 1e-5]
            if len(corners) > 2:
                faces.append(polygon(corners, paint))
    return join(faces)


def _signed_power(value, exponent):
    return math.copysign(abs(value) ** exponent, value)


def _section(sides, boxy=0):
    """A unit ring with a flat side to the front; `boxy` (0..1) squares it off."""
    sides *= 4 if _fine and sides > 4 else 1
    fullness = 1 / math.cos(math.pi / sides) ** (1 if sides == 4 else 0.5)
    angles = (math.tau * (i + 0.5) / sides for i in range(sides))
    return [[fullness * _signed_power(wave(a), 1 - boxy) for wave in (math.sin, math.cos)] for a in angles]


def _band_paints(paint, stations):
    return paint if isinstance(paint, list) else [paint] * (len(stations) - 1)


def lathe(profile, paint, sides=6, soft=False, boxy=0, caps=True):
    """A profile of (radius, y), from the bottom up, turned about y. `paint` may be a list, one entry for each band."""
    profile, paints = [Vector(point) for point in profile], _band_paints(paint, profile)
    if soft and _fine:
        profile, paints = _smooth(profile, paints)
    section = _section(sides, boxy)
    rings = [[Vector((radius * x, y, radius * z)) for x, z in section] for radius, y in profile]
    shape = _skin(rings, paints)
    if caps and profile[0].x > 1e-4:
        shape += polygon(rings[0][::-1], paints[0])
    if caps and profile[-1].x > 1e-4:
        shape += polygon(rings[-1], paints[-1])
    return shape


def tube(path, paint, sides=4):
    """A limb, horn or branch through stations of (x, y, z, radius)."""
    path, paints = [Vector(station) for station in path], _band_paints(paint, path)
    if _fine:
        path, paints = _smooth(path, paints)
    section = _section(max(sides, 5) if _fine else sides)
    rings, heading, frame = [], Y, rotation()
    for before, station, after in zip(path[:1] + path, path, path[1:] + path[-1:]):
        tangent = (after.xyz - before.xyz).normalized()
        frame, heading = heading.rotation_difference(tangent) @ frame, tangent
        rings.append([station.xyz + frame @ Vector((x, 0, z)) * station.w for x, z in section])
    shape = _skin(rings, paints)
    if path[0].w > 1e-4:
        shape += polygon(rings[0][::-1], paints[0])
    if path[-1].w > 1e-4:
        shape += polygon(rings[-1], paints[-1])
    return shape


def box(width, height, depth, paint, taper=1):
    """Stands on the origin; its top is `taper` times as wide as its base."""
    return lathe([(0.5, 0), (0.5 * taper, 1)], paint, 4).scale(width, height, depth)


def cone(radius, height, paint, sides=5):
    """Stands on the origin, open underneath."""
    return lathe([(radius, 0), (0, height)], paint, sides, caps=False)


def ball(radius, paint, sides=6, bands=3, boxy=0):
    if _fine:
        sides, angles = max(sides, 6), [math.pi * i / 16 for i in range(17)]
    elif bands == 2:
        angles = [0, math.pi / 2, math.pi]
    else:
        angles = [math.pi * (i + 0.5) / (bands + 1) for i in range(bands + 1)]
    profile = [(_signed_power(round(math.sin(a), 6), 1 - boxy), -_signed_power(math.cos(a), 1 - boxy)) for a in angles]
    return lathe(profile, paint, sides, boxy=boxy).scale(radius)


def bead(radius, paint):
    """The cheapest ball: eight triangles."""
    return ball(radius if _fine else radius * 1.1, paint, 4, 2)


def crystal(radius, height, paint, sides=4):
    """Stands on its lower tip."""
    return lathe([(0, 0), (radius, height * 0.35), (0, height)], paint, sides).turn(y=45)


def hoop(radius, thickness, paint, sides=6):
    """A ring around y."""
    r, t = radius, thickness
    if _fine:
        profile = [(r + t * math.sin(math.tau * i / 12), -t * math.cos(math.tau * i / 12)) for i in range(13)]
    else:
        profile = [(r, -t), (r + t, t * 0.4), (r - t, t * 0.8), (r, -t)]
    return lathe(profile, paint, sides, caps=False)
