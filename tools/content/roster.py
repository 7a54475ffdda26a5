"""The twelve units and six heroes: their level-1 numbers, and the tables that follow from them."""

from dataclasses import dataclass, field

CARD_LEVELS = range(1, 11)
GROWTH = 1.12  # health, attack, defence and ability strength per card level

# A merge adds as many units again as the group began with, and makes each stronger: a merged group is worth
# a fifth to a quarter more than the two that went into it.
MERGE_STRENGTH = (1.0, 1.2, 2.0)
MERGE_DEFENSE = (1.0, 1.15, 1.5)
SELL_PRICES = (5, 10, 20)
HERO_SELL_PRICE = 40
HERO_BOUNTY = 50
FORMATIONS = {1: "CenterSingle", 2: "Cross", 3: "HorizontalLine", 4: "Cross", 6: "TwoHorizontalLines", 9: "Full"}
BOUNTIES = {1: (3, 4, 6), 2: (2, 2, 3), 3: (1, 1, 2)}  # gold per kill, by group size and merge level

# What it takes to leave each card level. Rarer cards drop less often, so they ask for fewer shards.
SHARDS = {
    "Common": (3, 6, 10, 15, 21, 28, 36, 46, 60),
    "Uncommon": (3, 5, 9, 13, 18, 24, 31, 40, 52),
    "Rare": (2, 4, 6, 9, 12, 16, 21, 27, 35),
    "Epic": (2, 3, 4, 6, 8, 11, 14, 18, 24),
    "Legend": (2, 2, 3, 4, 6, 8, 10, 13, 17),
    "Myth": (2, 2, 3, 4, 5, 6, 8, 10, 13),
}
GOLD = (40, 90, 170, 280, 420, 600, 850, 1200, 1700)
HERO_GOLD_FACTOR = 1.5

RARITY_LOOKS = {
    "Common": ("grades_common", "#A9B4C2"),
    "Uncommon": ("grades_uncommon", "#62C85A"),
    "Rare": ("grades_rare", "#3F9BF5"),
    "Epic": ("grades_epic", "#B25CF0"),
    "Legend": ("grades_legend", "#FFB52E"),
    "Myth": ("grades_mythic", "#F5484B"),
}

WIND_UP = 0.4  # the blow of every Attack clip lands here


@dataclass
class Fighter:
    id: str
    line: str  # the upgrade track
    rarity: str
    group_size: int  # units in a freshly rolled group
    health: int
    attack: int
    defense: int
    period: float  # seconds from one hit to the next
    reach: float
    speed: float
    splash: float = 0
    shot: str = ""  # a ProjectileType; none for a melee fighter
    radius: float = 0.4
    ability: dict = field(default_factory=dict)
    recipe: tuple = ()  # heroes only


def ability(kind, cooldown, first_use, **parameters):
    """`first_use` is how long into a wave the ability is first ready."""
    return {"Type": kind, "Cooldown": cooldown, "CooldownTime": first_use, "IsReady": first_use == 0, **parameters}


# A healer must deal more than it heals, or two armies of them could fight for ever.
# Columns: id, track, rarity, group size, health, attack, defence, period, reach, speed.
UNITS = [
    Fighter("swordsman", "Melee", "Common", 3, 130, 17, 2, 1.0, 0.7, 2.4),
    Fighter("shieldbearer", "Melee", "Uncommon", 2, 205, 14, 5, 1.3, 0.7, 2.1, radius=0.45),
    Fighter("bomber", "Melee", "Rare", 2, 150, 10, 1, 1.0, 0.6, 3.8,
            ability=ability("Suicide", 0, 0, Attack=135, AOERadius=2, AttackRange=0.5)),
    Fighter("assassin", "Melee", "Epic", 2, 155, 25, 1, 0.75, 0.7, 3.2,
            ability=ability("Teleport", 60, 1.5, TeleportDelay=0.5)),
    Fighter("archer", "Ranged", "Common", 3, 66, 17, 0, 1.25, 8.0, 2.0, shot="Arrow"),
    Fighter("slinger", "Ranged", "Common", 3, 90, 12, 0, 0.7, 5.0, 2.3, shot="Stone"),
    Fighter("crossbowman", "Ranged", "Rare", 2, 108, 48, 2, 2.0, 7.0, 1.8, shot="Bullet",
            ability=ability("PiercingArrow", 8, 3, Attack=30, Range=20, Width=1, Delay=1)),
    Fighter("cannoneer", "Ranged", "Epic", 1, 160, 37, 2, 3.0, 10.0, 1.4, splash=2.0, shot="Cannonball", radius=0.5),
    Fighter("apprentice", "Magic", "Uncommon", 2, 78, 20, 0, 1.6, 6.5, 2.0, splash=1.2, shot="Fireball"),
    Fighter("healer", "Magic", "Rare", 1, 190, 36, 1, 1.2, 6.0, 2.0, shot="ClericBall",
            ability=ability("Heal", 2.9, 3, Heal=85, Distance=9, Duration=0.5)),
    Fighter("frostwitch", "Magic", "Epic", 1, 200, 21, 3, 1.3, 5.0, 2.0, splash=1.6, shot="IceIce"),
    Fighter("stormcaller", "Magic", "Legend", 1, 145, 40, 0, 1.5, 8.0, 1.9, shot="StormMagicBall",
            ability=ability("AOEBlast", 6, 3, Attack=34, AOERadius=2, Delay=1)),
]

HEROES = [
    Fighter("warden", "Melee", "Rare", 1, 4500, 62, 9, 1.2, 1.0, 2.3, splash=2.0, radius=0.5,
            ability=ability("BladeSweep", 5, 3, Attack=130, AOERadius=4, AOEAngle=150),
            recipe=("swordsman", "shieldbearer")),
    Fighter("ranger", "Ranged", "Rare", 1, 1900, 210, 4, 0.55, 9.0, 2.2, shot="SquirrelArrow", radius=0.5,
            ability=ability("PiercingArrow", 5, 3, Attack=170, Range=30, Width=2, Delay=1),
            recipe=("archer", "slinger")),
    Fighter("berserker", "Melee", "Epic", 1, 3900, 230, 5, 0.7, 1.0, 3.0, radius=0.5,
            ability=ability("Whirlwind", 4, 2.5, Duration=2.5, TickPeriod=0.4, Attack=50, AOERadius=3),
            recipe=("bomber", "assassin")),
    Fighter("druid", "Magic", "Epic", 1, 2400, 145, 5, 1.0, 7.0, 2.0, splash=1.8, shot="Mage", radius=0.5,
            ability=ability("Heal", 2.6, 3, Heal=400, Distance=12, Duration=0.4),
            recipe=("apprentice", "healer")),
    Fighter("archmage", "Magic", "Legend", 1, 2100, 130, 3, 1.3, 8.5, 1.9, splash=2.0, shot="MagicBall", radius=0.5,
            ability=ability("AOEBlast", 6, 3, Attack=160, AOERadius=4, Delay=1),
            recipe=("frostwitch", "stormcaller")),
    Fighter("treant", "Melee", "Myth", 1, 8600, 160, 12, 1.8, 1.2, 1.8, splash=3.0, radius=0.5,
            ability=ability("BladeSweep", 7, 4, Attack=200, AOERadius=6, AOEAngle=120),
            recipe=("shieldbearer", "crossbowman", "cannoneer")),
]

# Speed, height of the arc, height of the start, effect where it lands.
PROJECTILES = {
    "Default": (18, 1.0, 0.9, "None"),
    "Arrow": (18, 1.6, 0.9, "None"),
    "Stone": (14, 1.0, 0.9, "None"),
    "Bullet": (28, 0.2, 0.8, "None"),
    "Cannonball": (12, 3.5, 0.7, "CannonBallExplosion"),
    "Fireball": (12, 0.8, 0.6, "MagicBallExplosion"),
    "ClericBall": (13, 0.6, 0.9, "ClericExplosion"),
    "IceIce": (15, 0.4, 0.7, "MagicBallExplosion"),
    "StormMagicBall": (16, 0.5, 0.9, "MagicBallExplosion"),
    "SquirrelArrow": (30, 0.5, 1.4, "SquirrelExplosion"),
    "Mage": (13, 1.0, 0.9, "ClericExplosion"),
    "MagicBall": (14, 1.2, 1.0, "MagicBallExplosion"),
}

# The power of a freshly rolled level-1 group; the badges and the statistics show sums of it.
GROUP_POWER = 60
HERO_POWER_PER_INGREDIENT = 450

# The multipliers that each kind of modifier has besides the one for its strength. A merge leaves them at 1.
SHAPE_MODIFIERS = {
    "Suicide": ("AOERadiusMod",),
    "Whirlwind": ("AOERadiusMod",),
    "BladeSweep": ("AOERadiusMod", "AOEAngleMod"),
    "AOEBlast": ("AOERadiusMod",),
    "PiercingArrow": ("RangeMod", "WidthMod"),
    "Heal": ("DistanceMod",),
}


def grown(value, level):
    return round(value * GROWTH ** (level - 1))


def table(rows):
    return {"Configs": {row["Id"]: row for row in rows}}


def definition(fighter):
    return {
        "Id": fighter.id,
        "AttackType": "Range" if fighter.shot else "Melee",
        "UpgradeType": fighter.line,
        "Radius": fighter.radius,
        "ProjectileType": fighter.shot or "Default",
        "Rarity": fighter.rarity,
        "AttackVfx": "None",
        "PlayerPrefab": fighter.id,
        "EnemyPrefab": fighter.id,
    }


def level_row(fighter, level):
    is_last = level == CARD_LEVELS[-1]
    power = HERO_POWER_PER_INGREDIENT * len(fighter.recipe) or GROUP_POWER / fighter.group_size
    gold_factor = HERO_GOLD_FACTOR if fighter.recipe else 1
    return {
        "Id": f"{fighter.id}_{level}",
        "UnitId": fighter.id,
        "Level": level,
        "MaxHealth": grown(fighter.health, level),
        "Health": grown(fighter.health, level),
        "Attack": grown(fighter.attack, level),
        "Defense": grown(fighter.defense, level),
        "AttackRange": fighter.reach,
        "AttackSpeed": WIND_UP,
        "AttackCountdown": round(fighter.period - WIND_UP, 2),
        "MoveSpeed": fighter.speed,
        "AOERadius": fighter.splash,
        "AOEAngle": 360 if fighter.splash else 0,
        "Power": grown(power, level),
        "LevelUPFragment": 0 if is_last else SHARDS[fighter.rarity][level - 1],
        "LevelUPGold": 0 if is_last else round(GOLD[level - 1] * gold_factor),
    }


def merge_row(fighter, level):
    count = fighter.group_size * level
    strength = MERGE_STRENGTH[level - 1]
    return {
        "Id": f"{fighter.id}_{level}",
        "UnitId": fighter.id,
        "Level": level,
        "Count": count,
        "CellPosition": FORMATIONS[count],
        "Reward": HERO_BOUNTY if fighter.recipe else BOUNTIES[fighter.group_size][level - 1],
        "SellPrice": HERO_SELL_PRICE if fighter.recipe else SELL_PRICES[level - 1],
        "AttackMod": strength,
        "DefenseMod": MERGE_DEFENSE[level - 1],
        "HealthMod": strength,
        "PowerMod": strength,
    }


def ability_row(fighter, level):
    row = {"Id": f"{fighter.id}_{level}", **fighter.ability, "UpdateTime": 0.05}
    for key in {"Attack", "Heal"} & row.keys():
        row[key] = grown(row[key], level)
    row["Icon"] = "ability_" + row["Type"].lower()
    row["NameKey"] = f"ability_{fighter.id}_name"
    row["DescriptionKey"] = f"ability_{fighter.id}_desc"
    return row


def modifier_row(fighter, level):
    kind = fighter.ability["Type"]
    strength = "HealMod" if kind == "Heal" else "AttackMod"
    shape = {key: 1 for key in SHAPE_MODIFIERS[kind]}
    return {"Id": f"{fighter.id}_{level}", "Type": kind, strength: MERGE_STRENGTH[level - 1], **shape}


def files():
    everyone = UNITS + HEROES
    gifted = [fighter for fighter in everyone if fighter.ability]
    return {
        "units": table(map(definition, UNITS)),
        "heroes": table(map(definition, HEROES)),
        "units_levels": table(level_row(unit, level) for unit in UNITS for level in CARD_LEVELS),
        "heroes_levels": table(level_row(hero, level) for hero in HEROES for level in CARD_LEVELS),
        "merge": table([merge_row(unit, level) for unit in UNITS for level in (1, 2, 3)]
                       + [merge_row(hero, 1) for hero in HEROES]),
        "abilities": table(ability_row(fighter, level) for fighter in gifted for level in CARD_LEVELS),
        "units_abilities": {"Configs": {
            f"{fighter.id}_{level}": {"UnitId": fighter.id, "AbilityId": f"{fighter.id}_{level}"}
            for fighter in gifted for level in CARD_LEVELS}},
        "abilities_merge": table(modifier_row(unit, level) for unit in UNITS
                                 if unit.ability.get("Type") in SHAPE_MODIFIERS for level in (2, 3)),
        "hero_receipts": {"Receipts": [
            {"Id": f"recipe_{hero.id}", "HeroId": hero.id,
             "Units": [{"UnitId": unit, "MergeLevel": 3} for unit in hero.recipe]} for hero in HEROES]},
        "portraits": table({"Id": f.id, "PortraitId": f"portrait_{f.id}"} for f in everyone),
        "units_localize": table({"Id": f.id, "NameKey": f"unit_{f.id}_name", "DescriptionKey": f"unit_{f.id}_desc"}
                                for f in everyone),
        "unit_card_visuals": {"Configs": {
            rarity: {"Bg": f"card_{rarity.lower()}", "LocaleKey": term, "Color": color}
            for rarity, (term, color) in RARITY_LOOKS.items()}},
        "projectiles": {"Configs": {
            kind: {"Speed": speed, "MaxHeight": arc, "StartHeight": start, "ArcIntensity": 1, "AfterHitVfx": effect}
            for kind, (speed, arc, start, effect) in PROJECTILES.items()}},
    }
