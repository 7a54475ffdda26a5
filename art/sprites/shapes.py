"""Outlines as signed distance fields: negative inside, with y pointing down and angles turning clockwise."""

import math
import re

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import raster

FONT = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf"


class Shape:
    """Combine shapes with | (union), & (intersection) and - (difference)."""

    def __init__(self, distance):
        self.distance = distance

    def __or__(self, other):
        return Shape(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)))

    def __and__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)))

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)))

    def blend(self, other, radius):
        """A union with a fillet in the creases."""
        def distance(x, y):
            a, b = self.distance(x, y), other.distance(x, y)
            return np.minimum(a, b) - np.maximum(radius - abs(a - b), 0) ** 2 / (4 * radius)
        return Shape(distance)

    def grow(self, amount):
        return Shape(lambda x, y: self.distance(x, y) - amount)

    def edge(self, width):
        return Shape(lambda x, y: abs(self.distance(x, y)) - width / 2)

    def at(self, x=0, y=0, turn=0, scale=1):
        return Shape(lambda px, py: self.distance(*to_local(px, py, x, y, turn, scale)) * scale)

    def mirrored(self):
        """The right half and its reflection."""
        return Shape(lambda x, y: self.distance(abs(x), y))

    def around(self, count):
        """Copies turned evenly about the origin."""
        return union(self.at(turn=360 * i / count) for i in range(count))


def to_local(px, py, x, y, turn, scale):
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    dx, dy = (px - x) / scale, (py - y) / scale
    return dx * cos + dy * sin, dy * cos - dx * sin


def union(shapes):
    first, *rest = shapes
    for shape in rest:
        first = first | shape
    return first


def circle(x, y, radius):
    return Shape(lambda px, py: np.hypot(px - x, py - y) - radius)


def ellipse(x, y, radius_x, radius_y):
    def distance(px, py):
        u, v = (px - x) / radius_x + 1e-4, (py - y) / radius_y
        level = np.hypot(u, v)
        return level * (level - 1) / np.hypot(u / radius_x, v / radius_y)
    return Shape(distance)


def box(x, y, width, height, radius=0):
    def distance(px, py):
        dx, dy = abs(px - x) - width / 2 + radius, abs(py - y) - height / 2 + radius
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius
    return Shape(distance)


def below(y):
    return Shape(lambda px, py: y - py)


def right_of(x):
    return Shape(lambda px, py: x - px)


def _segments(points, x, y):
    """The distance to each segment of a chain."""
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        ex, ey = bx - ax, by - ay
        along = np.clip(((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey + 1e-9), 0, 1)
        yield np.sqrt((x - ax - ex * along) ** 2 + (y - ay - ey * along) ** 2)


def _chain(points, x, y):
    nearest = np.full_like(x, 1e6)
    for distance in _segments(points, x, y):
        np.minimum(nearest, distance, out=nearest)
    return nearest


def polygon(points):
    ring = [*points, points[0]]

    def distance(x, y):
        inside = np.zeros(x.shape, bool)
        for (ax, ay), (bx, by) in zip(ring, ring[1:]):
            if ay != by:
                inside ^= ((ay > y) != (by > y)) & (x < ax + (y - ay) * ((bx - ax) / (by - ay)))
        nearest = _chain(ring, x, y)
        return np.where(inside, -nearest, nearest)
    return Shape(distance)


def _trace(commands):
    """The points along absolute M, L, Q and C commands, as in SVG."""
    points = []
    for command, text in re.findall(r"([MLQC])([^MLQC]*)", commands):
        given = [tuple(map(float, pair.split(","))) for pair in text.split()]
        if command in "ML":
            points += given
            continue
        controls = np.array([points[-1], *given])
        for t in np.linspace(0, 1, 11)[1:]:
            weights = [math.comb(len(given), i) * t ** i * (1 - t) ** (len(given) - i) for i in range(len(controls))]
            points.append(tuple(map(float, weights @ controls)))
    return points


def path(commands):
    return polygon(_trace(commands))


def stroke(commands, width):
    points = _trace(commands)
    return Shape(lambda x, y: _chain(points, x, y) - width / 2)


def polar(angle, radius):
    """The point at an angle from straight up."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def arc(radius, start, end, width):
    points = [polar(angle, radius) for angle in np.linspace(start, end, 28)]
    return Shape(lambda x, y: _chain(points, x, y) - width / 2)


def star(tips, outer, inner):
    return polygon([polar(180 * i / tips, inner if i % 2 else outer) for i in range(2 * tips)])


def regular(corners, radius):
    return polygon([polar(360 * i / corners, radius) for i in range(corners)])


def sparkle(x, y, radius):
    return path("M0,-10 Q1.6,-1.6 10,0 Q1.6,1.6 0,10 Q-1.6,1.6 -10,0 Q-1.6,-1.6 0,-10").at(x, y, scale=radius / 10)


def letter(character, size):
    """A character with its ink centred on the origin; `size` is its em."""
    em, side = 400, 560
    font = ImageFont.truetype(FONT, em)
    left, top, right, bottom = font.getbbox(character)
    image = Image.new("L", (side, side))
    ImageDraw.Draw(image).text(((side - left - right) / 2, (side - top - bottom) / 2), character, 255, font)
    ink = np.array(image) > 127
    field = raster.smooth(raster.smooth(raster.distance_to(ink, 50) - raster.distance_to(~ink, 12)))
    zoom = em / size
    return Shape(lambda x, y: raster.sample(field, x * zoom + side / 2, y * zoom + side / 2) / zoom)
