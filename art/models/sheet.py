"""The contact sheet: every model as the game has it, the clips, and the rendered sprites."""

import numpy as np

import effects
import studio
import world
from geometry import join
from palette import ENEMY, GRASS, NIGHT, NIGHT_LIGHT, PLAYER
from pictures import CAST

_WIDTH = 1800


def _table(rows, cell, background):
    """Rows of shapes, seen from above and in front as in a battle. `cell` is the room for one, in units."""
    columns = max(map(len, rows))
    shape = join(
        item.turn(x=30).move((columns / 2 - 0.5 - column) * cell, (len(rows) / 2 - 0.88 - row) * cell, row * 3)
        for row, items in enumerate(rows)
        for column, item in enumerate(items)
    )
    camera = studio.orbit((0, 0, 0), cell * len(rows), pitch=0, field_of_view=1.5)
    return studio.on_color(studio.render(camera, (_WIDTH, _WIDTH * len(rows) // columns), shape, samples=8), background)


def _strip(images, background):
    """Images side by side at one height, filling the sheet's width."""
    height = int(_WIDTH / sum(image.shape[1] / image.shape[0] for image in images))
    strip = np.hstack([studio.resized(studio.on_color(image, background), height) for image in images])
    return np.pad(strip, ((0, 0), (0, _WIDTH - strip.shape[1]), (0, 0)), "edge")


def _models():
    cast = [make() for make in CAST.values()]
    figures = [character.posed().scale(character.size**-0.8) for character in cast]
    fronts = [figure.turn(y=15) for figure in figures]
    return _table([fronts[:9], fronts[9:]], 2.6, GRASS), _table(
        [
            [studio.tinted(figure, PLAYER).turn(y=180) for figure in figures],
            [studio.tinted(figure, ENEMY) for figure in figures],
        ]
        + [
            [character.posed(clip, phase).scale(1 / character.size).turn(y=-55) for character in cast]
            for clip, phase in (("Run", 0.25), ("Attack", 0.36), ("Attack", 0.54), ("Skill", 0.52), ("Die", 1))
        ],
        2.4,
        GRASS,
    )


def _places():
    tiles = join(
        world.MODELS[name]().move(3.5 * column, 0, 3.5 * row * side)
        for column in range(-2, 3)
        for row in range(1, 5)
        for name, side in (("tile_player", -1), ("tile_enemy", 1))
    )
    village = world.MODELS["village"]() + world.MODELS["hearth_flame"]().move(*world.HEARTH)
    return [
        studio.render(camera, (450, 1000), shape, samples=6)
        for camera, shape in (
            (studio.Camera((0, 52, -43), (0, 0, -1), 40), world.location_forest() + tiles),
            (studio.Camera((0, 21, -30), (0, 0, 2), 44), village),
        )
    ]


def contact_sheet(sprites):
    """`sprites` is the folder that holds the rendered sprites."""
    portraits = [studio.load(sprites / "portraits" / f"portrait_{name}.png") for name in CAST]
    chests, islands, loaders = (
        [studio.load(path) for path in sorted((sprites / "pictures").glob(pattern))]
        for pattern in ("chest_*.png", "location_*.png", "loader_*.png")
    )
    small_things = [
        [make().turn(y=-70).move(y=0.8) for make in effects.PROJECTILES.values()],
        [make().move(y=0.6) for make in effects.EFFECTS.values()],
    ]
    return np.vstack(
        [
            _strip(portraits[:9], NIGHT_LIGHT),
            _strip(portraits[9:], NIGHT_LIGHT),
            *_models(),
            _table(small_things, 2.4, NIGHT),
            _strip(chests + islands, NIGHT_LIGHT),
            _strip(_places() + loaders, NIGHT),
        ]
    )
