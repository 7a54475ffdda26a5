"""The one palette of the world and the UI: warm and sunny, with plum in place of black.

Colours are sRGB triples in 0..1. A family has a light, a plain and a dark member.
"""


def rgb(code):
    """The colour of a "RRGGBB" code."""
    return tuple(int(code[i:i + 2], 16) / 255 for i in (0, 2, 4))


def to_hex(color):
    """The "#RRGGBB" code of a colour."""
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in color[:3])


def mix(a, b, amount):
    """The colour that lies `amount` of the way from a to b."""
    return tuple(x + (y - x) * amount for x, y in zip(a, b))


def to_linear(color):
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in color)


def _family(codes):
    return tuple(rgb(code) for code in codes.split())


INK = rgb("2E1F33")
WHITE = rgb("FFFFFF")
CREAM = rgb("FFF3D6")
PARCHMENT = rgb("F2DCAA")

# The tints of the two sides.
PLAYER = rgb("2F86FF")
ENEMY = rgb("F2392F")

RED_LIGHT, RED, RED_DARK = _family("FF7A66 E8453C A82A35")
EMBER_LIGHT, EMBER, EMBER_DARK = _family("FFB545 FF7F24 D44A1C")
GOLD_LIGHT, GOLD, GOLD_DARK = _family("FFE680 FFC531 D98A1C")
GREEN_LIGHT, GREEN, GREEN_DARK = _family("9BE65A 5CC23C 2F8A3A")
TEAL_LIGHT, TEAL, TEAL_DARK = _family("8CF0DC 35C4B5 1E8087")
BLUE_LIGHT, BLUE, BLUE_DARK = _family("7CC4FF 3A8DF0 2556B0")
ICE_LIGHT, ICE, ICE_DARK = _family("E6FBFF A0E6FF 58B4E8")
PURPLE_LIGHT, PURPLE, PURPLE_DARK = _family("D29BFF 9A55E6 5E3399")
PINK_LIGHT, PINK, PINK_DARK = _family("FFC2D4 FF7FA8 CC4A80")
NIGHT_LIGHT, NIGHT, NIGHT_DARK = _family("625A85 433B61 2F2947")

GRASS_LIGHT, GRASS, GRASS_DARK = _family("B4D65A 8CC44A 5A9E45")
LEAF_LIGHT, LEAF, LEAF_DARK = _family("8FCF4A 4FA644 2A7350")
SAND_LIGHT, SAND, SAND_DARK = _family("F2D79B E0B877 BD8E57")
WOOD_LIGHT, WOOD, WOOD_DARK = _family("D99E5B A86A3A 6E4130")
STONE_LIGHT, STONE, STONE_DARK = _family("D6D0C4 A8A3A3 757185")
STEEL_LIGHT, STEEL, STEEL_DARK = _family("F0F5FA BCC8D9 77839E")
SKIN_LIGHT, SKIN, SKIN_DARK = _family("FFD9B8 F7BC8F B8764F")
WATER_LIGHT, WATER, WATER_DARK = _family("A8EDF0 52C4DE 3496C7")
SKY_LIGHT, SKY = _family("D6F2FF 6CBFF5")

# Card frames, from the lowest rarity to the highest.
RARITIES = _family("9AA7B8 5CC23C 3A8DF0 9A55E6 FFB020 F0435F")
