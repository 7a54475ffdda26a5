"""The logo and the window icon."""

import motifs as m
from canvas import EMBER, GOLD, IVORY, LEAF, NIGHT, PURPLE, RED, WOOD, Canvas, Paint
from palette import CREAM, INK, mix
from shapes import box, circle, letter, path, stroke, union


def _word(text, centres, y, size, bend):
    """The letters along an arch."""
    return [letter(character, size).grow(size * 0.018).at(x, y + bend * x * x, x * bend * 100)
            for character, x in zip(text, centres)]


def _raised(c, letters, paint, side, thickness):
    word = union(letters)
    block = union(word.at(0, thickness * step / 7) for step in range(8))
    c.fill(block.grow(10), INK)
    c.fill(block, side)
    for glyph in letters:
        c.solid(glyph, paint, line=0, depth=7, slant=0.2)


def _sprig(c, side):
    for x, y, turn, scale in ((398, 172, 62, 1.15), (404, 232, 98, 1.15), (384, 282, 128, 1.0)):
        with c.placed(side * x, y, side * turn, scale):
            c.solid(m.LEAF_BLADE, LEAF, 6, 7)
            c.fill(stroke("M0,-24 L0,30", 4), LEAF.dark)


def logo():
    c = Canvas(980, 720)
    for side in (-1, 1):
        _sprig(c, side)
        with c.placed(side * 120, -160, side * 52, 2.8):
            m.blade(c, path("M-9,18 L-10.5,-33 L0,-49 L10.5,-33 L9,18"))
    c.outline(4)
    with c.placed(0, -212, scale=2.8):
        c.fill(m.FLAME.grow(2.8), INK)
        m.flame(c)
    plank = path("M-372,110 Q0,-40 372,110 L358,216 L366,304 Q0,236 -366,304 L-358,216").grow(12)
    c.solid(plank, Paint(WOOD.plain, mix(WOOD.plain, WOOD.dark, 0.4), WOOD.dark), 8, 14, 0)
    c.fill(stroke("M-380,196 Q0,128 380,196", 4) | stroke("M-380,252 Q0,184 380,252", 4), WOOD.dark, within=plank)
    _raised(c, _word("HOLLOW", (-276, -162, -60, 30, 132, 266), 178, 138, 0.0003), IVORY, WOOD.light, 10)
    c.fill(stroke("M-300,10 Q0,-60 300,10", 120), INK)
    _raised(c, _word("EMBER", (-320, -144, 38, 192, 346), -22, 226, 0.0003),
            Paint(mix(GOLD.light, CREAM, 0.2), mix(EMBER.plain, GOLD.plain, 0.25), EMBER.dark), RED.dark, 20)
    c.outline(4, drop=10)
    return c


# The sizes of the icon that a desktop looks for in its icon theme.
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def window_icon(size=128):
    """The window's own icon is 128 pixels: as large as a title bar or a window switcher draws it, and small enough
    for every tool that reads it from the window."""
    c = Canvas(size, size, size / 100)
    tile = box(0, 0, 94, 94, 21)
    c.solid(tile, Paint(PURPLE.dark, NIGHT.plain, NIGHT.dark), depth=3)
    c.fill(circle(0, 4, 28), EMBER.plain, 0.8, blur=44, within=tile)
    for turn in (-16, 16):
        c.solid(box(0, 0, 64, 12, 5).at(0, 29, turn), WOOD, depth=3)
    with c.placed(0, -6, scale=0.76):
        m.flame(c)
    return c


SPRITES = {"logo": logo, "window_icon": window_icon}
