"""Things that several sprites show. Each stands upright on the origin and is about 90 units across."""

from canvas import BLUE, EMBER, GOLD, GREEN, IVORY, NIGHT, RED, STEEL, WOOD, Paint
from palette import WHITE
from shapes import arc, box, circle, ellipse, path, right_of, sparkle, star, stroke

FLAME = path("M2,-46 C8,-30 20,-26 22,-12 Q28,-16 28,-24 C44,0 40,44 0,44 C-36,44 -42,10 -27,-14 "
             "Q-25,-5 -19,-3 C-22,-22 -6,-28 2,-46")
HEART = path("M0,-20 C10,-46 46,-38 43,-8 C41,14 14,30 0,40 C-14,30 -41,14 -43,-8 C-46,-38 -10,-46 0,-20")
SHIELD = path("M0,-42 Q18,-31 36,-31 Q41,24 0,44 Q-41,24 -36,-31 Q-18,-31 0,-42")
BOLT = path("M-4,-43 L22,-43 L8,-11 L28,-11 L-14,45 L-4,7 L-25,7")
PLUS = box(0, 0, 76, 27, 7) | box(0, 0, 27, 76, 7)
STAR = star(5, 41, 21).grow(5).at(0, 3)
UP_ARROW = path("M0,-39 L33,0 L14,0 L14,37 L-14,37 L-14,0 L-33,0").grow(4)
LEAF_BLADE = path("M0,-44 C30,-18 28,22 0,40 C-28,22 -30,-18 0,-44")
FIRE = Paint(EMBER.plain, RED.plain, RED.dark)


def glint(c, x, y, radius, color=WHITE):
    c.fill(sparkle(x, y, radius), color)


def blade(c, shape):
    c.solid(shape, STEEL, depth=1.5)
    c.fill(shape & right_of(0), STEEL.dark, 0.45)


def sword(c, hilt=GOLD):
    c.solid(box(0, 32, 9, 20, 2), WOOD, depth=2)
    blade(c, path("M-9,18 L-10.5,-33 L0,-49 L10.5,-33 L9,18"))
    c.solid(stroke("M-17,17 Q0,24 17,17", 9.5), hilt, depth=2.5)
    c.solid(circle(0, 43, 6.5), hilt, depth=2.5)


def crossed_swords(c):
    for side in (-1, 1):
        with c.placed(side * -3, -1, side * 45, 1.12):
            c.solid(box(0, 37, 7, 16, 2), WOOD, depth=2)
            blade(c, path("M-7,28 L-8,-37 L0,-50 L8,-37 L7,28"))
            c.solid(box(0, 28, 28, 7.5, 3.5), GOLD, depth=2)
            c.solid(circle(0, 45, 5), GOLD, depth=2)


def shield(c, paint=BLUE, rim=STEEL):
    c.solid(SHIELD, rim)
    face = SHIELD.grow(-8.5)
    c.solid(face, paint, line=1.6, depth=0.1)
    c.fill(face & right_of(0), paint.dark, 0.45)


def arrow(c, head=STEEL):
    c.solid(path("M0,22 L10,31 L10,46 L0,39 L-10,46 L-10,31"), RED, depth=2)
    c.solid(box(0, 6, 5.5, 68, 2), IVORY, depth=1.5)
    c.solid(path("M0,-49 L13,-23 L0,-27 L-13,-23"), head, depth=2)


def bow(c):
    c.solid(stroke("M-41,6 L0,24 L41,6", 2), IVORY, line=1.4, depth=0.1)
    c.solid(stroke("M-46,3 Q-39,9 -34,0 C-20,-24 20,-24 34,0 Q39,9 46,3", 9.5), WOOD, depth=3)
    arrow(c)


def flame(c):
    c.solid(FLAME, FIRE, depth=3)
    c.gradient(FLAME.at(0, 11, scale=0.68), GOLD.plain, EMBER.plain)
    c.gradient(path("M0,4 C6,16 15,20 13,29 C10,42 -10,42 -13,29 C-15,20 -6,16 0,4"), WHITE, GOLD.light)


def coin(c):
    c.solid(circle(0, 0, 42), GOLD, depth=5)
    c.sunken(circle(0, -1, 30), EMBER.light, GOLD.dark, 3)
    c.fill(STAR.at(0.5, 1.5, scale=0.48), GOLD.dark)
    c.gradient(STAR.at(0, -1.5, scale=0.48), IVORY.plain, GOLD.light)
    c.shine(arc(36, -70, -30, 3.5))


def flat_coin(c, x, y):
    c.solid(ellipse(x, y + 7, 22, 10) | box(x, y + 3.5, 44, 7) | ellipse(x, y, 22, 10),
            Paint(GOLD.dark, GOLD.dark, EMBER.dark), depth=2)
    c.gradient(ellipse(x, y, 22, 10), GOLD.light, GOLD.plain)
    c.fill(ellipse(x, y, 14, 5.5), EMBER.light)


def key(c, metal, gem, bow_shape):
    c.solid(box(10, 27, 20, 8.5, 2) | box(10, 42, 20, 8.5, 2) | box(0, 18, 12, 62, 5), metal, depth=3)
    c.solid(box(0, 3, 22, 8, 4), metal, depth=2)
    c.solid(bow_shape.at(0, -25), metal)
    c.solid(circle(0, -25, 10.5), gem, line=1.8, depth=3)
    c.shine(circle(-3.5, -28.5, 2.8))


def crown(c):
    c.solid(path("M-33,26 L-40,-18 L-18,2 L0,-28 L18,2 L40,-18 L33,26").grow(1), GOLD)
    for x, y in ((-39, -20), (0, -31), (39, -20)):
        c.solid(circle(x, y, 6.5), GOLD, depth=2.5)
    c.solid(box(0, 30, 74, 13, 5), GOLD, depth=3)
    c.solid(path("M0,-4 L8,7 L0,18 L-8,7"), RED, line=1.6, depth=2.5)
    c.solid(circle(22, 14, 3.6).mirrored(), BLUE, line=1.4, depth=1.5)


def bomb(c):
    c.solid(stroke("M14,-20 Q20,-38 32,-32", 4.5), IVORY, depth=1)
    c.solid(box(0, 0, 22, 16, 3).at(11, -17, 30), STEEL, depth=2.5)
    c.solid(circle(-5, 11, 32), NIGHT, depth=6)
    c.shine(ellipse(0, 0, 9, 5).at(-19, -4, -45), 0.75)
    c.solid(star(7, 14, 7).at(33, -32), EMBER, line=1.6, depth=0.1)
    c.fill(circle(33, -32, 5), GOLD.light)


def gold_star(c, paint=GOLD):
    c.solid(STAR, paint, depth=5)
    c.fill(path("M0,-30 L0,3 L-11,-11").grow(0.5), WHITE, 0.45)
    for turn in range(0, 360, 72):
        c.fill(path("M0,0 L0,-46 L15,-21").at(0, 3, turn), paint.dark, 0.25, within=STAR)


def up_arrow(c, paint=GREEN):
    c.solid(UP_ARROW, paint, depth=5)
    c.shine(stroke("M-3,-29 L-19,-10", 4), 0.6)


def card(c, paint):
    c.solid(box(0, 0, 52, 72, 8), IVORY, depth=2.5)
    c.sunken(box(0, -1, 41, 59, 4), paint.plain, paint.dark)


def slashed(c):
    """The stroke through a switch that is off."""
    c.solid(stroke("M-34,-34 L34,34", 11), RED, line=3, depth=3)
