"""A piece of landscape under construction: painted ground, things standing on it, and the room they take up."""

import math
import random

from mathutils import Vector, noise

import baking
import nature
from geometry import Shape, glow, join, patch, polygon
from palette import (GOLD_LIGHT, GRASS, GRASS_DARK, GRASS_LIGHT, LEAF_DARK, PINK_LIGHT, SAND, SAND_LIGHT, WATER,
                     WATER_DARK, WATER_LIGHT, WHITE, mix)

_LAYER = 0.006  # between things painted on the ground: just enough for the depth buffer
TOP_OF_GROUND = 7 * _LAYER


def _clamp(value):
    return min(max(value, 0), 1)


class Scenery:
    def __init__(self, seed, depth_in_forest):
        """depth_in_forest(x, z) is the distance beyond the edge of the clearing; negative inside it."""
        self.rng = random.Random(seed)
        self.depth_in_forest = depth_in_forest
        self.ground = Shape()
        self.things, self.casters, self.taken = [], [], []

    def grass_at(self, x, z):
        meadow = mix(GRASS, GRASS_LIGHT, _clamp(0.35 + noise.noise((x * 0.13, z * 0.13, 0))))
        depth = self.depth_in_forest(x, z)
        return mix(mix(meadow, GRASS_DARK, _clamp((depth + 2) / 6)), LEAF_DARK, _clamp((depth - 3) / 14))

    def lay_grass(self, xs, zs):
        for x0, x1 in zip(xs, xs[1:]):
            for z0, z1 in zip(zs, zs[1:]):
                corners = [(x0, z0), (x0, z1), (x1, z1), (x1, z0)]
                self.ground += polygon([(x, 0, z) for x, z in corners], [glow(self.grass_at(*c)) for c in corners])

    def blot(self, x, z, width, depth, color, layer, corners=9):
        """A rough oval of colour on the ground."""
        reaches = [(math.tau * i / corners, self.rng.uniform(0.85, 1.1)) for i in range(corners)]
        outline = [(x + width * r * math.cos(a), z + depth * r * math.sin(a)) for a, r in reaches]
        self.ground += patch(outline, glow(color), layer * _LAYER)

    def ribbon(self, points, width, color, layer):
        """A strip with ragged edges through (x, z) points."""
        points = [Vector(point) for point in points]
        edges = []
        for before, point, after in zip(points[:1] + points, points, points[1:] + points[-1:]):
            side = (after - before).normalized().orthogonal() * width / 2
            edges.append(
                [tuple(point + side * sign * (1 + 0.25 * noise.noise((*point * 0.6, sign)))) for sign in (-1, 1)]
            )
            self.taken.append((*point, width / 2))
        for (a, b), (d, c) in zip(edges, edges[1:]):
            self.ground += patch([a, b, c, d], glow(color), layer * _LAYER)

    def path(self, points, width):
        for breadth, color, layer in (
            (width + 0.7, mix(SAND, GRASS, 0.35), 2),
            (width, mix(SAND_LIGHT, SAND, 0.45), 3),
        ):
            self.ribbon(points, breadth, color, layer)
            for end in (points[0], points[-1]):
                self.blot(*end, breadth * 0.55, breadth * 0.5, color, layer)

    def stream(self, points, width):
        for layer, (share, color) in enumerate(
            ((1.4, SAND_LIGHT), (1.1, WATER_LIGHT), (0.95, WATER), (0.45, mix(WATER, WATER_DARK, 0.4)))
        ):
            self.ribbon(points, width * share, color, 4 + layer / 2)

    def place(self, shape, x, z, yaw=0, size=1, room=1, shadow=True):
        shape = shape.scale(size).turn(y=yaw).move(x, 0, z)
        self.things.append(shape)
        self.taken.append((x, z, room * size))
        if shadow:
            self.casters.append(shape)

    def place_fence(self, fence, x, z, yaw=0):
        """A fence is mostly air, so only its lower rail casts a shadow."""
        self.place(fence, x, z, yaw, room=0.3, shadow=False)
        self.casters.append(self.things[-1].scale(1, 0.35, 1))

    def free_spots(self, count, half_width, z_range, room, wanted):
        """Up to `count` random places where `wanted(x, z)` holds and nothing stands yet."""
        for _ in range(count * 60):
            x, z = self.rng.uniform(-half_width, half_width), self.rng.uniform(*z_range)
            if wanted(x, z) and all(math.hypot(x - a, z - b) > room + r for a, b, r in self.taken):
                yield x, z
                count -= 1
                if count == 0:
                    return

    def plant_forest(self, half_width, z_range, near_trees, far_trees):
        """Detailed trees along the clearing, and ever larger and simpler ones behind them."""
        rng, depth = self.rng, self.depth_in_forest
        for x, z in self.free_spots(near_trees, half_width, z_range, 1.1, lambda x, z: 0 < depth(x, z) < 6):
            kind = rng.choice([None] * 6 + [nature.SUMMER] * 3 + [nature.AUTUMN] * 2)
            tree = nature.broadleaf(rng, kind, 2) if kind else nature.pine(rng)
            self.place(tree, x, z, rng.uniform(0, 180), rng.uniform(0.85, 1.2), 1.25)
        for x, z in self.free_spots(
            far_trees, half_width, z_range, 1.9, lambda x, z: 6 < depth(x, z) < rng.uniform(8, 70)
        ):
            kind = rng.choice([None] * 12 + [nature.SUMMER, nature.AUTUMN])
            tree = nature.broadleaf(rng, kind, 1) if kind else nature.pine(rng, 2)
            self.place(tree, x, z, rng.uniform(0, 60), rng.uniform(1.1, 1.4) + depth(x, z) / 36, 1.15, depth(x, z) < 12)

    def sprinkle(self, half_width, z_range, wanted, amount):
        """Bushes, stones, toadstools, grass and flowers."""
        rng = self.rng

        def spots(count, room):
            return self.free_spots(round(count * amount), half_width, z_range, room, wanted)

        for x, z in spots(16, 0.5):
            self.place(nature.bush(rng), x, z, rng.uniform(0, 90), rng.uniform(0.7, 1.1), 0.7)
        for x, z in spots(12, 0.4):
            self.place(nature.rock(rng), x, z, rng.uniform(0, 360), rng.uniform(0.4, 0.9), 0.8)
        for x, z in spots(6, 0.2):
            self.place(nature.toadstool(), x, z, 0, rng.uniform(0.8, 1.3), 0.4, shadow=False)
        for x, z in spots(16, 0.3):
            color = rng.choice([WHITE, WHITE, GOLD_LIGHT, PINK_LIGHT])
            for dx, dz in ((0, 0), (0.45, 0.25), (-0.1, 0.5)):
                self.place(nature.flower(color), x + dx, z + dz, 0, rng.uniform(0.7, 1.1), 0.1, shadow=False)
        for x, z in spots(70, 0.15):
            self.place(nature.tuft(rng), x, z, rng.uniform(-20, 20), rng.uniform(0.9, 1.4), 0.2, shadow=False)

    def baked(self, visible=lambda face: True):
        lit = baking.sunlit(join(self.things)).keep(visible)
        return self.ground + lit + baking.cast_shadows(self.casters, TOP_OF_GROUND - _LAYER)
