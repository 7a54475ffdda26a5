"""Prices and prizes: the battle roll, its upgrades, the chests and the level track."""

from roster import HEROES, UNITS

ROLL = {"StartAmount": 50, "WaveReward": 40, "RollPrice": 10}

# A class upgrade pays once the class has about ten rolls on the field; better odds pay in a long battle.
CLASS_UPGRADE_PRICE = 20
CLASS_UPGRADE_STEP = 0.15
CLASS_UPGRADE_LEVELS = 6
ODDS_UPGRADE_PRICE = 30
ODDS = [(1.0, 0.0, 0.0), (0.88, 0.1, 0.02), (0.76, 0.2, 0.04), (0.64, 0.3, 0.06), (0.52, 0.4, 0.08)]

# A chest draws a few pools, and from each a few shards. Rows: rarities, weight, fewest and most shards.
UNIT_CHEST = {"draws": (3, 3), "pools": [
    (("Common", "Uncommon"), 60, 2, 4), (("Rare",), 22, 2, 3), (("Epic", "Legend"), 18, 1, 3)]}
HERO_CHEST = {"draws": (2, 2), "pools": [(("Rare",), 48, 2, 3), (("Epic",), 32, 1, 3), (("Legend", "Myth"), 20, 1, 2)]}

TRACK_LENGTH = 100
META_RANKS = 10


def class_track():
    bonuses = [round(CLASS_UPGRADE_STEP * level, 2) for level in range(CLASS_UPGRADE_LEVELS)]
    return {"UpgradePrice": CLASS_UPGRADE_PRICE, "Levels": [
        {"Level": level, "HP": bonus, "Attack": bonus, "Defense": round(bonus / 3, 2), "Power": bonus}
        for level, bonus in enumerate(bonuses)]}


def odds_track():
    return {"UpgradePrice": ODDS_UPGRADE_PRICE, "Levels": [
        {"Level": level, "Level1Weight": one, "Level2Weight": two, "Level3Weight": three}
        for level, (one, two, three) in enumerate(ODDS)]}


def chest(name, design, cards):
    """The shop's entry and its pools. The files give upper bounds exclusively."""
    groups, pools = [], []
    for rarities, weight, fewest, most in design["pools"]:
        pool = f"{name}_{rarities[0].lower()}"
        groups.append({"ChestId": pool, "Weight": weight, "MinRolls": fewest, "MaxRolls": most + 1})
        pools.append({"Id": pool, "Rewards": [{"UnitId": c.id, "Weight": 1} for c in cards if c.rarity in rarities]})
    fewest, most = design["draws"]
    return {"LevelUnlock": 1, "MinRolls": fewest, "MaxRolls": most + 1, "Chests": groups}, pools


def track_gold(level):
    return (50 + 50 * min(level, 10) + 10 * max(level - 10, 0)) * (2 if level % 5 == 4 else 1)


def files():
    unit_chest, unit_pools = chest("units", UNIT_CHEST, UNITS)
    hero_chest, hero_pools = chest("heroes", HERO_CHEST, HEROES)
    return {
        "core_gacha": ROLL,
        "upgrades_v2": {"Melee": class_track(), "Ranged": class_track(), "Magic": class_track(), "Gacha": odds_track()},
        "meta_gacha": {"UnitGacha": unit_chest, "HeroGacha": hero_chest},
        "meta_chests": {"Chests": unit_pools + hero_pools},
        "level_rewards": {"LevelRewards": [
            {"Level": level, "Rewards": [{"Type": "Gold", "Amount": track_gold(level)}]} for level in range(TRACK_LENGTH)]},
        "upgrades": {
            "Upgrades": [{"Level": rank, "Cost": 25 * (rank + 1), "AttackValue": 2 + rank, "HPValue": 10 + 5 * rank,
                          "DefValue": 1 + rank // 2, "Amount": 5} for rank in range(META_RANKS)],
            "Ranks": [{"AttackValue": 5 * rank, "HPValue": 25 * rank, "DefValue": 2 * rank}
                      for rank in range(META_RANKS + 1)]},
    }
