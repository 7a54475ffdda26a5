"""Paints shapes with the one light, bevel and outline that make all sprites look alike."""

from collections import namedtuple
from contextlib import contextmanager

import numpy as np
from PIL import Image

import palette
import raster
from palette import INK, WHITE, mix
from shapes import to_local

OVERSAMPLING = 2

Paint = namedtuple("Paint", "light plain dark")


def shades(color):
    """A paint for a colour that has no family in the palette."""
    return Paint(mix(color, WHITE, 0.4), color, mix(color, palette.NIGHT_DARK, 0.4))


def _family(name):
    return Paint(*(getattr(palette, name + suffix) for suffix in ("_LIGHT", "", "_DARK")))


RED, EMBER, GOLD, GREEN, TEAL, BLUE, ICE, PURPLE, PINK, NIGHT, LEAF, SAND, WOOD, STONE, STEEL, SKIN = map(
    _family, "RED EMBER GOLD GREEN TEAL BLUE ICE PURPLE PINK NIGHT LEAF SAND WOOD STONE STEEL SKIN".split())
IVORY = Paint(WHITE, palette.CREAM, mix(palette.PARCHMENT, palette.WOOD_LIGHT, 0.35))
SNOW = Paint(WHITE, palette.STEEL_LIGHT, palette.STEEL)
GREY = shades(palette.rgb("9C9BAE"))
RARITIES = dict(zip("common uncommon rare epic legend myth".split(), map(shades, palette.RARITIES)))


class Canvas:
    """A picture with its origin in the middle. One unit is `zoom` pixels."""

    def __init__(self, width, height, zoom=1.0):
        self._density = zoom * OVERSAMPLING
        rows, columns = height * OVERSAMPLING, width * OVERSAMPLING
        row, column = np.indices((rows, columns), np.float32)
        self.x = (column + 0.5 - columns / 2) / self._density
        self.y = (row + 0.5 - rows / 2) / self._density
        self._scale = 1.0
        self._pixels = np.zeros((rows, columns, 4), np.float32)  # premultiplied

    @contextmanager
    def placed(self, x=0, y=0, turn=0, scale=1.0):
        """Moves what is painted inside the block. The light and the width of lines stay as they are."""
        saved = self.x, self.y, self._scale
        self.x, self.y = to_local(self.x, self.y, x, y, turn, scale)
        self._scale *= scale
        yield
        self.x, self.y, self._scale = saved

    def cover(self, coverage, color):
        """Lays a colour, or an array of colours, over the picture."""
        coverage = coverage[..., None].astype(np.float32)
        self._pixels *= 1 - coverage
        self._pixels[..., :3] += coverage * np.asarray(color, np.float32)
        self._pixels[..., 3:] += coverage

    def fill(self, shape, color, opacity=1.0, blur=0.0, within=None):
        coverage = self._coverage(self._field(shape), blur) * opacity
        self.cover(coverage * self._coverage(self._field(within)) if within else coverage, color)

    def erase(self, shape):
        """Makes the shape clear again, whatever was painted there."""
        self._pixels *= 1 - self._coverage(self._field(shape))[..., None]

    def gradient(self, shape, top, bottom):
        coverage = self._coverage(self._field(shape))
        self.cover(coverage, self._ramp(coverage, top, bottom))

    def solid(self, shape, paint, line=2.2, depth=4.0, slant=0.45):
        """A raised part: outlined, lit from the upper left, with a shaded lower edge `depth` thick."""
        field = self._field(shape)
        body = self._coverage(field)
        if line:
            self.cover(self._coverage(field - line), INK)
        self.cover(body, self._ramp(body, mix(paint.light, paint.plain, 0.1), mix(paint.plain, paint.dark, 0.12)))
        inner = self._coverage(field + depth * 0.15)
        rim = inner * (1 - self._shift(inner, slant * depth * 0.5, depth * 0.5))
        self.cover(rim * 0.8, mix(paint.light, WHITE, 0.6))
        self.cover(body * (1 - self._shift(body, -slant * depth, -depth)) * 0.9, paint.dark)

    def sunken(self, shape, color, shadow, depth=3.0):
        """A hollow, shaded under its upper edge."""
        body = self._coverage(self._field(shape))
        self.cover(body, color)
        self.cover(body * (1 - self._shift(body, 0, depth)), shadow)

    def shine(self, shape, opacity=0.8, within=None):
        self.fill(shape, WHITE, opacity, within=within)

    def outline(self, width, drop=0.0, color=INK):
        """Puts a line around all that is painted so far, and a lip below it."""
        distance = raster.distance_to(self._pixels[..., 3] > 0.5, int(width * self._density) + 3) / self._density
        line = raster.smooth(self._coverage(distance - width))
        lip = np.max([self._shift(line, 0, step) for step in np.linspace(0, drop, 5)], axis=0)
        self._pixels += (lip * (1 - self._pixels[..., 3]))[..., None] * np.array([*color, 1], np.float32)

    def image(self):
        rows, columns = (side // OVERSAMPLING for side in self.x.shape)
        pixels = self._pixels.reshape(rows, OVERSAMPLING, columns, OVERSAMPLING, 4).mean(axis=(1, 3))
        alpha = pixels[..., 3:]
        color = pixels[..., :3] / np.maximum(alpha, 1e-6)
        # Clear pixels take the colour of the faintest visible one, or filtering would leave a black fringe.
        visible = alpha[..., 0] > 0.002
        color[~visible] = color[visible][alpha[visible].argmin()]
        return Image.fromarray((np.dstack([color, alpha]).clip(0, 1) * 255).round().astype(np.uint8))

    def _field(self, shape):
        return shape.distance(self.x, self.y) * self._scale

    def _coverage(self, field, blur=0.0):
        t = np.clip(0.5 - field / max(blur, 1.5 / self._density), 0, 1)
        return t * t * (3 - 2 * t)

    def _shift(self, values, x, y):
        return raster.shift(values, round(x * self._density), round(y * self._density))

    @staticmethod
    def _ramp(coverage, top, bottom):
        rows = np.flatnonzero(coverage.max(axis=1) > 0.5)
        t = np.interp(np.arange(len(coverage)), [rows[0], rows[-1]], [0, 1])[:, None, None]
        return np.array(top) * (1 - t) + np.array(bottom) * t
