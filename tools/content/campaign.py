"""The ten levels. A wave is a formation and a strength; the strength decides how much of the formation turns up."""

from dataclasses import dataclass
from itertools import zip_longest

from roster import MERGE_STRENGTH

LETTERS = {
    "s": "swordsman", "S": "shieldbearer", "b": "bomber", "k": "assassin",
    "a": "archer", "l": "slinger", "x": "crossbowman", "C": "cannoneer",
    "f": "apprentice", "h": "healer", "w": "frostwitch", "Z": "stormcaller",
}

# Four rows of five zones, the front row first, left to right as the enemy sees them. "@" is where a boss stands.
# Each poses one problem, and the comment gives an answer to it.
FORMATIONS = {
    # Anything will do, and there is time to watch them come.
    "strays": "..... ..@.. ..s.. .sSs.",
    # A plain charge: meet it with a line.
    "raiders": "sssss ss@ss ..... .....",
    # A thin screen before the bows: close in fast.
    "bowmen": ".sss. ..@.. aaaaa .aaa.",
    # Small hits glance off: bring heavy ones.
    "shield wall": "SSSSS ..@.. aaaaa .....",
    # Many weak bodies: splash them.
    "horde": "sssss ls@sl lllll .a.a.",
    # All on one side: shift the front line over, or they reach the back row.
    "left hook": "ss... sS@.. la... aa...",
    "right hook": "...ss ..@Ss ...al ...aa",
    # Nothing in the middle: guard both edges.
    "pincer": "s...s S.@.S l...l a...a",
    # Spread out, and let shields take the blasts.
    "powder kegs": "b.b.b .b@b. .sss. .lll.",
    # They land behind the lines: keep a guard at the back.
    "ambush": ".sSs. ..@.. .lll. kk.kk",
    # Splash from behind a wall: do not bunch up.
    "coven": ".SSS. s.@.s .fwf. f...f",
    # The guns outrange everything: get at them, or spread thin.
    "battery": ".SSS. s.@.s .x.x. .CCC.",
    # Healers undo slow damage: hit hard in one place.
    "pilgrims": "sSSSs .s@s. .h.h. .aha.",
    # Bolts run the length of a file: stand wide, not deep.
    "firing line": "S.S.S .s@s. xxxxx .....",
    # Lightning falls on the thickest crowd.
    "tempest": "sSsSs ..@.. .w.w. .ZZZ.",
    # A little of everything, in good order.
    "warband": "sSsSs b.@.b axhxa kCZCk",
}

# In freshly rolled groups.
GROUP_STRENGTH = [level * strength for level, strength in enumerate(MERGE_STRENGTH, start=1)]
BOSS_STRENGTH = {"treant": 20}
USUAL_BOSS_STRENGTH = 13


@dataclass
class Wave:
    formation: str
    strength: float  # the boss included
    boss: str = ""


@dataclass
class Level:
    card_level: int  # of every enemy
    waves: list


LEVELS = [
    # Strays at the gate: the first wave falls to the two groups that the tutorial has the player recruit
    Level(1, [Wave("strays", 1), Wave("bowmen", 4), Wave("strays", 7)]),
    # The old road
    Level(1, [Wave("strays", 3), Wave("left hook", 5), Wave("bowmen", 9), Wave("shield wall", 13)]),
    # The turncoat
    Level(1, [Wave("bowmen", 3), Wave("powder kegs", 6), Wave("right hook", 10), Wave("horde", 21),
              Wave("bowmen", 26, "warden")]),
    # Knives in the dark
    Level(2, [Wave("raiders", 4), Wave("ambush", 6), Wave("pincer", 10), Wave("coven", 19), Wave("ambush", 24),
              Wave("shield wall", 36, "ranger")]),
    # Smoke over the mill
    Level(3, [Wave("horde", 3), Wave("battery", 6), Wave("left hook", 10), Wave("powder kegs", 14),
              Wave("firing line", 21), Wave("powder kegs", 34, "berserker")]),
    # The false pilgrims
    Level(4, [Wave("pincer", 3), Wave("pilgrims", 6), Wave("bowmen", 10), Wave("coven", 17), Wave("right hook", 30),
              Wave("battery", 20), Wave("pilgrims", 47, "druid")]),
    # The gathering storm
    Level(5, [Wave("shield wall", 3), Wave("tempest", 6), Wave("horde", 10), Wave("ambush", 17),
              Wave("firing line", 18), Wave("coven", 32), Wave("raiders", 37, "warden"), Wave("tempest", 48, "archmage")]),
    # The forest wakes
    Level(6, [Wave("left hook", 3), Wave("firing line", 6), Wave("powder kegs", 10), Wave("pilgrims", 17),
              Wave("horde", 27), Wave("battery", 19), Wave("pincer", 31, "ranger"), Wave("coven", 39, "treant")]),
    # The siege
    Level(7, [Wave("bowmen", 3), Wave("coven", 6), Wave("right hook", 10), Wave("battery", 12), Wave("ambush", 20),
              Wave("tempest", 25), Wave("horde", 27, "berserker"), Wave("shield wall", 44),
              Wave("warband", 49, "druid")]),
    # The last ember
    Level(7, [Wave("raiders", 3), Wave("powder kegs", 6), Wave("pincer", 10), Wave("tempest", 16),
              Wave("ambush", 22), Wave("firing line", 21, "warden"), Wave("battery", 26, "archmage"),
              Wave("warband", 37), Wave("pilgrims", 51, "berserker"), Wave("horde", 75, "treant")]),
]


def zones_of(formation):
    return FORMATIONS[formation].replace(" ", "")


def muster(formation, strength):
    """The merge level of each manned zone. Zones fill from the middle, a kind at a time, and then are promoted."""
    zones = zones_of(formation)
    by_kind = {}
    for zone, letter in enumerate(zones):
        if letter in LETTERS:
            by_kind.setdefault(letter, []).append(zone)
    turns = zip_longest(*(sorted(kind, key=lambda zone: abs(zone % 5 - 2)) for kind in by_kind.values()))
    order = [zone for turn in turns for zone in turn if zone is not None]

    levels = {}
    for level, (before, after) in enumerate(zip([0] + GROUP_STRENGTH, GROUP_STRENGTH), start=1):
        for zone in order:
            if strength < (after - before) / 2:
                return levels
            strength -= after - before
            levels[zone] = level
    return levels


def reward(level_index, wave_index, is_last):
    """Waves pay even in a lost battle, so every attempt brings the next one closer."""
    gold = 10 + 5 * level_index + 5 * wave_index + (40 + 20 * level_index if is_last else 0)
    unit_keys = 2 + level_index // 2 if is_last else 1
    hero_keys = 1 + level_index // 3 if is_last else int(wave_index % 3 == 2)
    amounts = (("gold", gold), ("Unit_Keys", unit_keys), ("Hero_Keys", hero_keys))
    return {"id": f"level_{level_index}_wave_{wave_index}",
            "rewards": [{"Type": kind, "Value": amount} for kind, amount in amounts if amount]}


def wave_record(level_index, wave_index):
    level = LEVELS[level_index]
    wave = level.waves[wave_index]
    zones = zones_of(wave.formation)

    def entry(name, zone, merge_level):
        return {"Name": name, "ZoneIndex": zone, "Level": level.card_level, "MergeLevel": merge_level}

    escort = wave.strength - (BOSS_STRENGTH.get(wave.boss, USUAL_BOSS_STRENGTH) if wave.boss else 0)
    groups = sorted(muster(wave.formation, escort).items())
    return {
        "Index": wave_index,
        "Units": [entry(LETTERS[zones[zone]], zone, merge_level) for zone, merge_level in groups],
        "Heroes": [entry(wave.boss, zones.index("@"), 1)] if wave.boss else [],
        "Reward": reward(level_index, wave_index, wave_index == len(level.waves) - 1),
    }


def files():
    return {str(index): {"LevelConfig": {"Waves": [wave_record(index, wave) for wave in range(len(level.waves))]}}
            for index, level in enumerate(LEVELS)}
