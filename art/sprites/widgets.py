"""Panels, buttons, bars and frames, at one pixel to the reference pixel."""

from functools import partial

import numpy as np

import motifs as m
from canvas import BLUE, EMBER, GOLD, GREEN, GREY, IVORY, NIGHT, PURPLE, RARITIES, RED, SAND, SNOW, WOOD, Canvas, Paint
from palette import CREAM, INK, PARCHMENT, WHITE, mix
from shapes import below, box, circle, ellipse, path, regular, sparkle, star, union

LINE = 6
YELLOW = Paint(GOLD.light, mix(GOLD.plain, EMBER.light, 0.3), mix(GOLD.dark, EMBER.dark, 0.25))
TINTABLE = Paint(WHITE, (0.92, 0.92, 0.92), (0.62, 0.62, 0.66))

SPRITES = {}
SLICES = {}


def sprite(name, width, height, draw, *arguments, borders=None):
    """Registers a drawing. `borders` (left, bottom, right, top; or one for all) makes it a sliced sprite."""
    def make():
        c = Canvas(width, height)
        draw(c, *arguments)
        return c
    SPRITES[name] = make
    if borders:
        sides = borders if isinstance(borders, tuple) else (borders,) * 4
        SLICES[name] = dict(zip(("Left", "Bottom", "Right", "Top"), sides))


def slab(c, width, height, radius, paint, lip, line=LINE):
    """An outlined block seen a little from above. Gives its upper face."""
    body = box(0, 0, width, height, radius).grow(-line - 1)
    face = body & body.at(0, -lip)
    c.fill(body.grow(line), INK)
    c.fill(body, paint.dark)
    c.gradient(face, mix(paint.light, paint.plain, 0.3), paint.plain)
    c.fill(face - face.at(0, 5), mix(paint.light, WHITE, 0.45))
    return face


def button(c, paint):
    face = slab(c, 160, 140, 36, paint, 14)
    c.fill(face.grow(-7) - below(-8), WHITE, 0.17)
    c.shine(ellipse(0, 0, 10, 5.5).at(-54, -45, -35), 0.85)


def parchment_panel(c):
    """Gives the page."""
    face = slab(c, 256, 256, 58, WOOD, 16, 7)
    page = face.grow(-17)
    c.fill(page.grow(4), WOOD.dark)
    c.sunken(page, CREAM, PARCHMENT, 9)
    return page


def parchment_rim(c):
    """The panel's frame alone, to lay over what scrolls on its page."""
    c.erase(parchment_panel(c))


def dark_panel(c):
    face = slab(c, 160, 160, 40, NIGHT, 12)
    c.fill(face, NIGHT.plain)
    c.fill(face - face.at(0, 5), NIGHT.light)


def wood_panel(c):
    face = slab(c, 192, 192, 40, WOOD, 14)
    c.fill(face.grow(-5), mix(WOOD.plain, WOOD.light, 0.2))
    for y in (-62, 48):
        c.solid(circle(62, y, 7).mirrored(), GOLD, line=3, depth=3)


def inset(c, color, shadow):
    c.sunken(box(0, 0, 94, 94, 28), color, shadow, 7)


def flat(c, shape):
    c.fill(shape, WHITE)


def highlight(c):
    frame = box(0, 0, 112, 112, 30)
    c.fill(frame.edge(16), WHITE, 0.7, blur=30)
    c.fill(frame.edge(9), WHITE)


def bubble(c):
    slab(c, 160, 160, 48, Paint(WHITE, WHITE, PARCHMENT), 10)


def bubble_tail(c):
    tail = path("M-30,-40 L30,-40 L0,20").grow(2)
    c.fill(tail.grow(LINE) & below(-22), INK)
    c.fill(tail, PARCHMENT)
    c.fill(tail.at(0, -14), WHITE)


def ribbon(c, paint):
    tail = path("M120,-28 L212,-28 L188,18 L212,64 L120,64").grow(2).mirrored()
    c.solid(tail, Paint(paint.plain, mix(paint.plain, paint.dark, 0.55), paint.dark), LINE, 8, 0)
    c.solid(path("M120,40 L158,40 L120,65").mirrored(), Paint(*[mix(paint.dark, INK, 0.5)] * 3), 4, 1)
    band = box(0, -11, 316, 112, 14)
    c.solid(band, paint, LINE, 11, 0)
    c.fill(box(0, -50, 300, 3) | box(0, 22, 300, 3), mix(paint.light, WHITE, 0.4), 0.55)


def bar_back(c):
    c.fill(box(0, 0, 78, 46, 20), INK)
    c.sunken(box(0, 0, 68, 36, 15), NIGHT.plain, NIGHT.dark, 6)


def bar(c, paint):
    body = box(0, 0, 47, 35, 14)
    c.gradient(body, paint.light, paint.plain)
    c.fill(body - body.at(0, -7), paint.dark, 0.7)
    c.shine(box(0, -9, 32, 6, 3), 0.5)


def frame(c, paint, gems):
    outer = box(0, 0, 146, 146, 26)
    window = box(0, -3, 124, 118, 16)
    c.solid(outer - window, paint, 4.5, 4, 0)
    if gems:
        for y in (-63, 61):
            c.solid(regular(4, 10).grow(1).at(63, y).mirrored(), gems, 3, 3)


def card(c, paint):
    face = box(0, 0, 232, 292, 28)
    c.gradient(face, mix(paint.plain, paint.dark, 0.65), paint.plain)
    c.fill(path("M0,0 L-30,-240 L30,-240").around(12).at(0, -10), paint.light, 0.2, within=face)
    c.fill(circle(0, -10, 70), mix(paint.light, WHITE, 0.3), 0.8, blur=150, within=face)
    c.shine(sparkle(-78, -100, 13) | sparkle(84, -66, 9), 0.6)


def mark(c, paint, level):
    """The outline gains corners, then a gold rim, then wings, as the merge level rises."""
    body = (circle(0, 0, 36), box(0, 0, 68, 68, 16), m.SHIELD.at(0, 1, scale=0.95), regular(6, 37).grow(5),
            star(8, 42, 34).grow(3), star(8, 42, 34).grow(3))[level - 1]
    if level == 6:
        c.solid(path("M20,26 Q58,20 58,-34 Q44,-20 20,-20").mirrored(), GOLD, 4)
    c.solid(body, GOLD if level > 3 else SNOW, 4)
    c.solid(body.grow(-8), paint, 2, 3)


def badge(c, paint):
    c.solid(circle(0, 0, 41), paint, LINE, 7, 0)
    c.shine(ellipse(0, 0, 10, 5).at(-18, -23, -35), 0.7)


def tab(c, paint):
    body = box(0, 40, 148, 228, 30)
    c.fill(body.grow(LINE), INK)
    c.gradient(body, mix(paint.light, paint.plain, 0.2), mix(paint.plain, paint.dark, 0.5))
    c.fill(body - body.at(0, 7), mix(paint.light, WHITE, 0.25))


def toggle(c, paint):
    c.fill(box(0, 0, 178, 86, 43), INK)
    c.sunken(box(0, 0, 166, 74, 37), paint.plain, paint.dark, 9)


def fade(c):
    t = (c.y + 64) / 128
    c.cover(t * t * (3 - 2 * t), WHITE)


def vignette(c):
    c.cover(np.clip((np.hypot(c.x, c.y) - 60) / 120, 0, 1) ** 2, WHITE)


def backdrop(c):
    c.gradient(box(0, 0, 600, 1300), (0.84, 0.84, 0.86), (0.58, 0.58, 0.65))
    signs = (m.FLAME, m.SHIELD, m.STAR, m.LEAF_BLADE)
    for row in range(-1, 2):
        strip = union(signs[(column + 2 * row) % 4].at(column * 135 - 270 + 67 * (row % 2), 0, -18, 0.55)
                      for column in range(5))
        c.fill(union(strip.at(0, row * 135 + band * 405) for band in (-1, 0, 1)), WHITE, 0.3)


def spinner(c):
    for index in range(8):
        c.solid(circle(0, -56, 8 + index * 1.3).at(turn=index * 45),
                Paint(GOLD.light, mix(EMBER.plain, GOLD.plain, index / 7), EMBER.dark), 4, 3)


sprite("panel", 256, 256, parchment_panel, borders=(72, 88, 72, 72))
sprite("panel_rim", 256, 256, parchment_rim, borders=(72, 88, 72, 72))
sprite("panel_dark", 160, 160, dark_panel, borders=(44, 56, 44, 44))
sprite("panel_wood", 192, 192, wood_panel, borders=(52, 64, 52, 52))
sprite("inset", 96, 96, inset, PARCHMENT, mix(SAND.plain, PARCHMENT, 0.2), borders=38)
sprite("inset_dark", 96, 96, inset, NIGHT.dark, INK, borders=38)
sprite("plate", 96, 96, partial(slab, line=5), 96, 96, 26, TINTABLE, 8, borders=(30, 36, 30, 30))
sprite("rounded", 64, 64, flat, box(0, 0, 63, 63, 24), borders=28)
sprite("pill", 80, 64, flat, box(0, 0, 79, 63, 31.5), borders=(32, 31, 32, 31))
sprite("highlight", 160, 160, highlight, borders=60)
sprite("bubble", 160, 160, bubble, borders=(52, 60, 52, 52))
sprite("bubble_tail", 96, 72, bubble_tail)
sprite("bar_back", 80, 48, bar_back, borders=(24, 23, 24, 23))
sprite("frame_white", 160, 160, frame, TINTABLE, None, borders=44)

for color, paint in dict(green=GREEN, yellow=YELLOW, red=RED, blue=BLUE, purple=PURPLE, grey=GREY).items():
    sprite(f"button_{color}", 160, 140, button, paint, borders=(42, 50, 42, 40))
for color, paint in dict(red=RED, blue=BLUE, gold=YELLOW, green=GREEN, purple=PURPLE, grey=GREY).items():
    sprite(f"ribbon_{color}", 448, 150, ribbon, paint, borders=(116, 0, 116, 0))
for color, paint in dict(green=GREEN, red=RED, blue=BLUE, yellow=YELLOW, purple=PURPLE, white=TINTABLE).items():
    sprite(f"bar_{color}", 48, 36, bar, paint, borders=(16, 17, 16, 17))
for color, paint in dict(red=RED, blue=BLUE, green=GREEN, gold=YELLOW, grey=GREY).items():
    sprite(f"badge_{color}", 96, 96, badge, paint)
for state, paint in dict(active=YELLOW, idle=NIGHT, locked=Paint(NIGHT.plain, NIGHT.dark, INK)).items():
    sprite(f"tab_{state}", 160, 160, tab, paint, borders=(40, 4, 40, 44))

for (rarity, paint), gems in zip(RARITIES.items(), (None, None, None, SNOW, RED, GOLD)):
    sprite(f"frame_{rarity}", 160, 160, frame, paint, gems, borders=44)
    sprite(f"card_{rarity}", 240, 300, card, paint)
    for level in range(1, 7):
        sprite(f"mark_{rarity}_{level}", 128, 128, mark, paint, level)

sprite("toggle_on", 180, 88, toggle, GREEN)
sprite("toggle_off", 180, 88, toggle, GREY)
sprite("knob", 96, 96, badge, IVORY)
sprite("white", 8, 8, flat, box(0, 0, 20, 20))
sprite("circle", 256, 256, flat, circle(0, 0, 127))
sprite("ring", 256, 256, flat, circle(0, 0, 116).edge(20))
sprite("fade", 8, 128, fade)
sprite("vignette", 256, 256, vignette)
sprite("backdrop", 540, 1200, backdrop)
sprite("spinner", 160, 160, spinner)
