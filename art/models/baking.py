"""Work done ahead of time so that the game need not: hidden faces are dropped, light goes into vertex colours."""

import math

from mathutils import Vector
from mathutils.geometry import convex_hull_2d

from geometry import Shape, fade, join, patch
from palette import rgb

SUNLIGHT = Vector((0.50, -0.78, 0.38)).normalized()  # the way it travels
_SUN = Vector((0.72, 0.60, 0.40))
_SKY = Vector((0.44, 0.50, 0.62))
_FILL = Vector((0.42, 0.32, 0.16))  # thrown back by the sunny ground onto walls that face the camera
_SHADOW = fade(rgb("12404A"), 0.36)


def _sphere_directions(count):
    golden_angle = math.pi * (3 - math.sqrt(5))
    heights = (1 - 2 * (i + 0.5) / count for i in range(count))
    return [
        Vector(
            (math.sqrt(1 - y * y) * math.cos(i * golden_angle), y, math.sqrt(1 - y * y) * math.sin(i * golden_angle))
        )
        for i, y in enumerate(heights)
    ]


_DIRECTIONS = _sphere_directions(48)


def _openness(tree, face, point, reach):
    """The share of the sky that a point of a face sees."""
    outward = face.normal
    origin = point.lerp(face.center, 0.15) + outward * 0.003
    rays = [ray for ray in _DIRECTIONS if ray.dot(outward) > 0.1]
    return sum(tree.ray_cast(origin, ray, reach)[0] is None for ray in rays) / max(len(rays), 1)


def _lit(face, lights):
    return face._replace(
        colors=tuple(
            (*(min(c * l, 1) for c, l in zip(color, light)), color[3]) for color, light in zip(face.colors, lights)
        )
    )


def without_buried_faces(shape):
    """Drops the faces that lie inside other parts of the same bone."""
    trees = {bone: shape.keep(lambda face: face.bone == bone).ray_tree() for bone in {f.bone for f in shape.faces}}
    return shape.keep(
        lambda face: any(_openness(trees[face.bone], face, point, 99) for point in (face.center, *face.points))
    )


def with_soft_creases(shape):
    """Darkens the nooks of a model that the game lights itself."""
    tree = shape.ray_tree()

    def shade(face):
        if face.material.startswith("Glow"):
            return face
        return _lit(
            face,
            [
                Vector((0.62, 0.54, 0.62)).lerp(Vector((1, 1, 1)), _openness(tree, face, point, 0.3))
                for point in face.points
            ],
        )

    return Shape(map(shade, shape.faces))


def sunlit(shape):
    """Scenery with the sun and the sky baked in, to be drawn unlit."""
    tree = shape.ray_tree()

    def light(face, point):
        origin = point.lerp(face.center, 0.4) + face.normal * 0.02
        sun = max(-face.normal.dot(SUNLIGHT), 0) * (1 if tree.ray_cast(origin, -SUNLIGHT)[0] is None else 0.3)
        sky = (0.55 + 0.45 * _openness(tree, face, point, 2.5)) * (0.9 + 0.1 * face.normal.y)
        return _SUN * sun + (_SKY + _FILL * max(-face.normal.z, 0)) * sky

    return Shape(
        face
        if face.material.startswith("Glow")
        else _lit(face, [light(face, point) for point in face.points])._replace(material="Glow")
        for face in shape.faces
    )


def _simplified(outline, corners):
    """Cuts off the corners that enclose the least area until few enough are left."""
    while len(outline) > corners:
        neighbours = zip(outline[-1:] + outline, outline, outline[1:] + outline[:1])
        areas = [abs((corner - before).cross(after - corner)) for before, corner, after in neighbours]
        del outline[areas.index(min(areas))]
    return outline


def cast_shadows(casters, height, corners=8):
    """One translucent patch on the ground for each of the shapes, which should be roughly convex."""

    def shadow(caster):
        spots = [(point - SUNLIGHT * (max(point.y, 0) / SUNLIGHT.y)).xz for point in caster.points]
        hull = _simplified([spots[i] for i in convex_hull_2d(spots)], corners)
        return patch([tuple(spot) for spot in hull], _SHADOW, height)

    return join(map(shadow, casters))
