"""The icons. A function's name is its sprite's name."""

import motifs as m
from canvas import BLUE, EMBER, GOLD, GREEN, GREY, ICE, IVORY, NIGHT, PINK, PURPLE, RED, SNOW, STEEL, TEAL, WOOD, Canvas
from palette import INK, WHITE
from shapes import arc, below, box, circle, ellipse, letter, path, regular, star, stroke, union

SIZE = 192
SPRITES = {}


def icon(draw):
    """Registers a drawing in -46..46, to be finished with the outline that all icons have."""
    def make():
        c = Canvas(SIZE, SIZE, SIZE / 112)
        with c.placed(0, -1.5):
            draw(c)
        c.outline(1.8, drop=3)
        return c
    SPRITES[draw.__name__] = make
    return draw


# Abilities

def _tile(c, paint):
    face = box(0, 0, 87, 87, 15)
    c.solid(box(0, 0, 98, 98, 20), GOLD, depth=2.5)
    c.fill(face.grow(1.6), INK)
    c.gradient(face, paint.dark, paint.plain)
    c.fill(path("M0,0 L-11,-70 L11,-70").around(10), paint.light, 0.18, within=face)
    c.fill(circle(0, 0, 26), paint.light, 0.75, blur=44, within=face)


@icon
def ability_teleport(c):
    _tile(c, PURPLE)
    for radius, paint in ((1, PINK), (0.72, PURPLE), (0.44, NIGHT)):
        c.solid(ellipse(0, 0, 21 * radius, 34 * radius).at(13, 0, 10), paint, line=1.6, depth=2)
    c.solid(path("M-35,0 Q-22,-9 -5,-7 L-6,-18 L16,-1 L-4,17 L-4,7 Q-22,3 -35,12").grow(1), SNOW, depth=2.5)
    m.glint(c, -24, -25, 10)
    m.glint(c, -18, 28, 7)


@icon
def ability_suicide(c):
    _tile(c, RED)
    c.gradient(star(10, 42, 28), GOLD.light, EMBER.light)
    with c.placed(1, -1, scale=0.74):
        m.bomb(c)


@icon
def ability_whirlwind(c):
    _tile(c, TEAL)
    for x, y, width in ((-2, 29, 8), (4, 18, 15), (1, 5, 22), (-3, -9, 28), (0, -23, 34)):
        c.solid(ellipse(x, y, width, 5 + width * 0.17), ICE, line=1.8, depth=3.5)
    c.sunken(ellipse(0, -24.5, 23, 5), ICE.dark, TEAL.dark, 2)
    m.glint(c, -27, 22, 8)
    m.glint(c, 30, 22, 6)


@icon
def ability_bladesweep(c):
    _tile(c, EMBER)
    c.fill(path("M-36,-22 C-4,-50 46,-28 37,18 L8,14 C14,-10 -8,-28 -36,-22"), WHITE, 0.9)
    c.fill(stroke("M-8,-28 Q26,-22 27,8", 2.5) | stroke("M2,-17 Q17,-9 17,8", 2.5), EMBER.light)
    with c.placed(0, 18, 88, 0.78):
        m.sword(c)


@icon
def ability_aoeblast(c):
    _tile(c, BLUE)
    c.solid(ellipse(0, 22, 36, 14) - ellipse(0, 20, 25, 7.5), ICE, line=1.8, depth=2)
    c.fill(star(8, 22, 9).at(-4, 17), WHITE)
    with c.placed(2, -8, scale=0.7):
        c.solid(m.BOLT.grow(2), GOLD, depth=3)
    m.glint(c, -26, -18, 9)
    m.glint(c, 30, -2, 6)


@icon
def ability_piercingarrow(c):
    _tile(c, GREEN)
    with c.placed(turn=45):
        c.solid(ellipse(0, 2, 31, 12) - ellipse(0, 1, 21, 5.5), GOLD, line=1.8, depth=2)
        c.shine(stroke("M19,20 L19,32", 3).mirrored())
        with c.placed(scale=0.95):
            m.arrow(c, ICE)


@icon
def ability_heal(c):
    _tile(c, PINK)
    with c.placed(scale=0.74):
        c.solid(m.PLUS, GREEN, depth=4)
    for x, y, radius in ((-27, -26, 10), (28, 26, 9), (27, -27, 6)):
        m.glint(c, x, y, radius)


# Classes and stats

@icon
def class_melee(c):
    with c.placed(turn=45, scale=1.2):
        m.sword(c, RED)


@icon
def class_ranged(c):
    with c.placed(2, -2, 45, 1.1):
        m.bow(c)


@icon
def class_magic(c):
    c.solid(ellipse(0, 27, 47, 16), PURPLE)
    cone = path("M-27,24 Q-18,-10 -6,-36 Q4,-50 22,-40 Q34,-32 37,-20 Q26,-28 17,-23 Q18,0 27,24 Q0,36 -27,24")
    c.solid(cone, PURPLE)
    c.solid(stroke("M-30,14 Q0,29 30,14", 10) & cone, GOLD, line=1.6, depth=2)
    c.fill(m.STAR.at(1, -7, 12, 0.25), GOLD.light)


@icon
def stat_health(c):
    c.solid(m.HEART, RED, depth=6)
    c.shine(ellipse(0, 0, 10, 5.5).at(-25, -18, -42))


@icon
def stat_attack(c):
    # The blow's flash at the tip tells the stat from the class, which is the same sword.
    c.solid(star(8, 25, 13).at(21, -21, 11), EMBER, depth=3)
    c.fill(star(8, 15, 7.5).at(21, -21, 11), GOLD.light)
    with c.placed(-5, 5, 45, 1.0):
        m.sword(c)


@icon
def stat_defense(c):
    m.shield(c)
    c.shine(stroke("M-20,-16 Q-20,-2 -16,6", 4), 0.6)


@icon
def stat_attack_speed(c):
    c.solid(m.BOLT.grow(2.5).at(turn=8), GOLD)


@icon
def stat_speed(c):
    boot = path("M-18,-34 L16,-34 L15,4 C30,8 44,14 43,32 L-22,32 Q-24,10 -17,0")
    c.solid(boot, WOOD)
    c.solid(box(10, 35, 69, 10, 4), NIGHT, depth=2)
    c.solid(box(-1, -33, 44, 15, 5), GREEN, depth=3)
    c.solid(path("M-4,2 C-6,-14 -26,-16 -46,-24 Q-46,-10 -36,-6 L-42,-4 Q-38,5 -28,5 L-31,9 Q-10,20 -4,2"), SNOW, depth=3)


@icon
def stat_range(c):
    c.solid(circle(-3, 3, 40), RED)
    for radius, color in ((29, IVORY.plain), (19, RED.plain), (9, IVORY.plain)):
        c.fill(circle(-3, 2, radius), color)
    with c.placed(-3, 2, 45):
        c.solid(path("M0,-29 L10,-37 L10,-53 L0,-47 L-10,-53 L-10,-37"), BLUE, depth=2)
        c.solid(box(0, -22, 5.5, 46, 2.5), WOOD, depth=1.5)


@icon
def stat_power(c):
    c.solid(box(2, 35, 44, 18, 4), RED, depth=3)
    c.solid(box(1, 4, 66, 50, 20), GOLD)
    for x, y in ((27, -14), (10, -19), (-7, -21), (-24, -18)):
        c.solid(box(x, y, 16, 38, 8), GOLD, line=1.8, depth=3)
    c.solid(stroke("M-30,-2 Q-32,10 -2,6", 17), GOLD, line=1.8, depth=3)


# Tabs

@icon
def tab_shop(c):
    c.solid(box(0, 14, 72, 54, 3), WOOD)
    c.sunken(box(0, 4, 56, 34), NIGHT.plain, NIGHT.dark, 14)
    with c.placed(0, 14, scale=0.36):
        m.coin(c)
    c.solid(box(0, 34, 84, 19, 4), WOOD)
    stripes = [path(f"M{x * 0.78 - 7},-40 L{x * 0.78 + 7},-40 L{x + 9},-14 L{x - 9},-14") | circle(x, -13, 9)
               for x in (-36, -18, 0, 18, 36)]
    c.fill(union(stripes).grow(2.2), INK)
    for index, stripe in enumerate(stripes):
        c.solid(stripe.grow(0.2), IVORY if index % 2 else RED, line=0, depth=3, slant=0)


@icon
def tab_home(c):
    m.crossed_swords(c)
    with c.placed(0, 2, scale=0.72):
        m.shield(c, RED, GOLD)
    c.gradient(m.FLAME.at(0, 0, scale=0.34), GOLD.light, GOLD.plain)


@icon
def tab_collection(c):
    for x, y, turn, paint in ((-18, 0, -20, GREEN), (18, 0, 20, PURPLE), (0, 3, 0, BLUE)):
        with c.placed(x, y, turn, 0.92 if turn else 1.05):
            m.card(c, paint)
    with c.placed(0, 2, scale=0.4):
        c.solid(m.STAR, GOLD, line=1.6, depth=2)


@icon
def tab_upgrades(c):
    c.solid(path("M-46,0 L42,0 L42,13 Q20,15 18,26 Q20,32 30,34 L30,43 L-24,43 L-24,34 Q-12,32 -11,24 Q-38,20 -46,0"),
            GREY)
    c.solid(box(12, 3, 62, 11, 3), STEEL, depth=2)
    with c.placed(6, -23, scale=0.58):
        m.up_arrow(c)
    m.glint(c, -27, -22, 11, GOLD.light)


@icon
def tab_quests(c):
    c.solid(box(0, 0, 62, 70, 2), IVORY)
    for y in (-35, 35):
        c.solid(box(0, y, 88, 8, 4), WOOD, depth=2)
        c.solid(box(0, y, 72, 16, 6), IVORY, depth=4)
    for y in (-13, 10):
        c.fill(stroke(f"M-22,{y} L-16,{y + 6} L-7,{y - 6}", 5.5), GREEN.dark)
        c.fill(stroke(f"M2,{y} L21,{y}", 5.5), WOOD.plain)


# Currencies

@icon
def icon_gold(c):
    m.coin(c)


@icon
def icon_gold_pile(c):
    for x, bottom, count in ((4, 6, 5), (-24, 24, 4)):
        for level in range(count):
            m.flat_coin(c, x + (-1.5, 1.5)[level % 2], bottom - level * 10)
    with c.placed(20, 18, 10, 0.6):
        m.coin(c)


@icon
def icon_ember(c):
    m.flame(c)


@icon
def icon_key_unit(c):
    with c.placed(turn=45, scale=1.06):
        m.key(c, STEEL, BLUE, circle(0, 0, 23))


@icon
def icon_key_hero(c):
    with c.placed(turn=45, scale=1.06):
        m.key(c, GOLD, PURPLE, circle(0, -13, 13).around(4).blend(circle(0, 0, 17), 3))


@icon
def icon_shard(c):
    piece = (box(-5, 6, 62, 62, 7).blend(circle(-5, -32, 12), 4).blend(circle(33, 6, 12), 4)
             - circle(-30, 6, 10) - circle(-5, 31, 10))
    c.solid(piece.at(turn=-10), BLUE)


@icon
def icon_elixir(c):
    flask = circle(0, 13, 32).blend(box(0, -20, 22, 26), 6)
    c.solid(box(0, -39, 18, 14, 4), WOOD, depth=2)
    c.solid(flask, ICE, depth=2)
    c.solid(flask.grow(-4.5) & below(0), PINK, line=0)
    c.solid(box(0, -30, 32, 9, 4.5), ICE, depth=2)
    c.shine(arc(22, -100, -50, 5).at(0, 13) | circle(9, 14, 3.5) | circle(-1, 26, 2.5))


# Languages

FLAG = box(0, 0, 94, 68, 11)


def _finish_flag(c):
    c.fill(FLAG - FLAG.at(0, -5), INK, 0.22)
    c.shine(FLAG - FLAG.at(0, 4), 0.35)
    c.fill(FLAG.grow(1).edge(2.4), INK)


@icon
def flag_en(c):
    c.fill(FLAG, BLUE.dark)
    diagonals = stroke("M-47,-34 L47,34", 0) | stroke("M47,-34 L-47,34", 0)
    upright = box(0, 0, 100, 0) | box(0, 0, 0, 100)
    for shape, width, color in ((diagonals, 7, WHITE), (diagonals, 2.6, RED.plain), (upright, 11, WHITE),
                                (upright, 6.5, RED.plain)):
        c.fill(shape.grow(width), color, within=FLAG)
    _finish_flag(c)


@icon
def flag_ja(c):
    c.gradient(FLAG, WHITE, STEEL.light)
    c.fill(circle(0, -1, 20), RED.plain)
    _finish_flag(c)


@icon
def flag_pt(c):
    c.gradient(FLAG, GREEN.plain, GREEN.dark)
    c.fill(path("M-39,-1 L0,-27 L39,-1 L0,25"), GOLD.plain)
    c.fill(circle(0, -1, 15), BLUE.dark)
    c.fill(stroke("M-16,-5 Q2,-8 16,4", 3.5), WHITE, within=circle(0, -1, 15))
    _finish_flag(c)


@icon
def icon_language(c):
    globe = circle(0, 0, 42)
    c.solid(globe, BLUE, depth=5)
    grid = ellipse(0, 0, 20, 42).edge(4) | box(0, 0, 90, 4) | stroke("M-36,-26 Q0,-14 36,-26", 4)
    c.shine(grid | stroke("M-36,26 Q0,14 36,26", 4), 0.9, within=globe)


# Battle

@icon
def icon_dice(c):
    c.solid(regular(6, 39).grow(7), IVORY, depth=2)
    faces = ((WHITE, [(0, -22)]), (IVORY.plain, [(-9, -23), (9, -23)]), (IVORY.dark, [(-15, -22), (0, -22), (15, -22)]))
    for index, (color, pips) in enumerate(faces):
        with c.placed(turn=-120 * index):
            c.fill(path("M0,-6 L-28,-22 L0,-38 L28,-22").grow(4), color)
            for x, y in pips:
                c.fill(ellipse(x, y, 6, 4.5) if index else ellipse(x, y, 11, 7), INK if index else RED.plain)


@icon
def icon_swords(c):
    m.crossed_swords(c)


@icon
def icon_hero(c):
    c.solid(path("M-7,-22 C-14,-52 30,-54 42,-22 Q30,-30 22,-24 L8,-18"), RED, depth=3)
    helmet = path("M0,-28 C26,-28 34,-10 34,8 L36,34 L10,44 L0,38 L-10,44 L-36,34 L-34,8 C-34,-10 -26,-28 0,-28")
    c.solid(helmet, GOLD)
    c.fill(path("M0,10 L24,2 L23,14 L8,20 L7,43 L0,43").grow(1).mirrored(), INK)
    c.solid(path("M-5,-30 L5,-30 L5,12 L0,19 L-5,12"), GOLD, line=1.6, depth=2)
    c.shine(stroke("M-25,-6 Q-23,-16 -14,-20", 4))


@icon
def icon_upgrade(c):
    m.up_arrow(c)


@icon
def icon_skull(c):
    c.solid(ellipse(0, -8, 40, 35).blend(box(0, 26, 44, 32, 9), 5), IVORY, depth=5)
    c.fill(ellipse(17, 0, 11, 12).mirrored(), INK)
    c.fill(path("M0,13 L4,21 L-4,21").grow(1.5) | stroke("M7,32 L7,42", 3.2).mirrored(), INK)
    c.fill(circle(15, 1, 3.5).mirrored(), RED.light)


@icon
def icon_crown(c):
    m.crown(c)


@icon
def icon_flag(c):
    c.solid(path("M-26,-32 C-4,-44 12,-22 42,-32 L30,-10 L42,10 C12,20 -4,-2 -26,10"), RED)
    c.solid(box(-29, 4, 9, 82, 4), WOOD, depth=2)
    c.solid(circle(-29, -39, 7.5), GOLD, depth=2.5)


@icon
def icon_clock(c):
    c.solid(box(0, -38, 22, 12, 4), RED, depth=2.5)
    c.solid(circle(0, 6, 38), GOLD)
    c.sunken(circle(0, 5, 28), WHITE, IVORY.dark)
    c.fill(stroke("M0,-12 L0,6 L12,14", 6), INK)


@icon
def icon_merge(c):
    for y, paint in ((20, EMBER), (-14, GOLD)):
        c.solid(path("M0,-22 L36,4 L36,20 L0,-2 L-36,20 L-36,4").grow(3).at(0, y), paint)


@icon
def icon_sell(c):
    c.solid(path("M-12,-18 L-22,-40 Q-10,-34 0,-42 Q10,-34 22,-40 L12,-18").grow(1), WOOD, depth=2)
    c.solid(path("M-12,-20 C-50,4 -48,43 0,43 C48,43 50,4 12,-20"), WOOD, depth=6)
    c.solid(box(0, -19, 34, 8, 4), RED, depth=2)
    with c.placed(0, 14, scale=0.44):
        m.coin(c)


@icon
def icon_trophy(c):
    c.solid(stroke("M26,-29 L41,-29 Q42,-2 18,2", 7).mirrored(), GOLD, depth=2)
    c.solid(path("M-29,-38 L29,-38 Q30,8 6,14 Q5,26 16,32 L-16,32 Q-5,26 -6,14 Q-30,8 -29,-38"), GOLD)
    c.solid(box(0, -38, 66, 9, 4), GOLD, depth=2)
    c.solid(box(0, 37, 50, 14, 4), WOOD, depth=3)
    c.fill(m.STAR.at(0, -14, scale=0.3), EMBER.dark)


# Controls: white, since they stand on coloured buttons

def _glyph(name, shape, paint=SNOW):
    def draw(c):
        c.solid(shape, paint, line=3.2, depth=5)
    draw.__name__ = name
    icon(draw)


TRIANGLE = path("M-20,-30 L30,0 L-20,30").grow(8)
CHEVRON = stroke("M-14,-31 L17,0 L-14,31", 22)

_glyph("icon_gear", circle(0, 0, 32).blend(box(0, -33, 18, 22, 5).around(8), 3) - circle(0, 0, 14))
_glyph("icon_close", stroke("M-27,-27 L27,27", 23) | stroke("M27,-27 L-27,27", 23))
_glyph("icon_check", stroke("M-31,3 L-10,25 L32,-24", 22), GREEN)
_glyph("icon_plus", m.PLUS)
_glyph("icon_play", TRIANGLE)
_glyph("icon_pause", box(19, 0, 24, 74, 8).mirrored())
_glyph("icon_fast", TRIANGLE.at(-21, scale=0.76) | TRIANGLE.at(17, scale=0.76))
_glyph("icon_next", CHEVRON)
_glyph("icon_back", CHEVRON.at(turn=180))
_glyph("icon_refresh", arc(29, 100, 385, 17) | TRIANGLE.at(21, -22, 38, 0.56))


@icon
def icon_info(c):
    c.solid(circle(0, 0, 42), BLUE, depth=5)
    c.solid(circle(0, -21, 7.5) | box(0, 10, 14, 34, 5), SNOW, depth=2)


@icon
def icon_alert(c):
    c.solid(circle(0, 0, 42), RED, depth=5)
    c.solid(circle(0, 21, 7) | path("M-4,-25 L4,-25 L2,3 L-2,3").grow(4), SNOW, depth=2)


@icon
def icon_copy(c):
    c.solid(box(-11, -10, 52, 62, 9), STEEL)
    c.solid(box(11, 10, 52, 62, 9), SNOW, line=3)
    c.fill(union(stroke(f"M-2,{y} L24,{y}", 5) for y in (-5, 8, 21)), STEEL.dark)


@icon
def icon_chat(c):
    c.solid(box(0, -7, 88, 62, 22) | path("M-24,18 L-28,40 L2,20").grow(2), SNOW, line=3, depth=5)
    c.fill(union(circle(x, -8, 6.5) for x in (-21, 0, 21)), BLUE.dark)


def _switch(name, shape):
    def off(c):
        c.solid(shape, GREY, line=3.2)
        m.slashed(c)
    off.__name__ = name + "_off"
    _glyph(name, shape)
    icon(off)


_switch("icon_sound", path("M-40,-12 L-24,-12 L-2,-32 L-2,32 L-24,12 L-40,12").grow(4)
        | arc(20, 55, 125, 9) | arc(39, 48, 132, 9))
_switch("icon_music", ellipse(-24, 28, 16, 13) | ellipse(22, 20, 16, 13) | box(-13, -1, 10, 58) | box(33, -9, 10, 58)
        | path("M-16,-30 L36,-40 L36,-24 L-16,-14").grow(2))
_switch("icon_vibration", (box(0, 0, 44, 82, 10) - box(0, -4, 24, 52, 3))
        | stroke("M35,-22 L42,-11 L35,0 L42,11 L35,22", 6.5).mirrored())


# Others

@icon
def icon_star(c):
    m.gold_star(c)


@icon
def icon_star_empty(c):
    c.fill(m.STAR.grow(2.2), INK)
    c.sunken(m.STAR, NIGHT.light, NIGHT.plain, 6)


@icon
def icon_lock(c):
    c.solid(box(0, -8, 44, 64, 22).edge(12), STEEL, depth=3)
    c.solid(box(0, 17, 74, 54, 12), GOLD, depth=5)
    c.fill(circle(0, 10, 8) | path("M-3,10 L3,10 L5,29 L-5,29"), INK)


@icon
def icon_gift(c):
    c.solid(box(0, 18, 68, 50, 6), RED)
    c.solid(box(0, 18, 16, 50), GOLD, line=1.4, depth=2)
    c.solid((ellipse(0, 0, 19, 12) - ellipse(0, 0, 9, 4)).at(18, -31, -28).mirrored(), GOLD, depth=2.5)
    c.solid(box(0, -10, 82, 22, 6), RED)
    c.solid(box(0, -12, 19, 26, 4), GOLD, line=1.6, depth=2)


@icon
def icon_hand(c):
    palm = box(6, 14, 52, 44, 18).blend(stroke("M-11,-39 L-11,4", 17), 3).blend(stroke("M-34,3 L-14,24", 16), 4)
    c.solid(palm | stroke("M4,-10 L4,4", 15) | stroke("M17,-7 L17,4", 15) | stroke("M28,-1 L27,14", 13), SNOW)
    c.fill(stroke("M-2.5,-13 L-2.5,0", 2.4) | stroke("M11,-11 L11,1", 2.4) | stroke("M23,-7 L23,3", 2.4), INK)
    c.solid(box(6, 39, 48, 13, 5), BLUE, depth=3)


@icon
def icon_arrow(c):
    with c.placed(turn=180, scale=1.05):
        c.solid(m.UP_ARROW, GOLD, depth=5)


@icon
def placeholder(c):
    c.solid(box(0, 0, 84, 84, 18), GREY)
    c.solid(letter("?", 74), SNOW, depth=3)
