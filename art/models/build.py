"""Makes the models and the rendered pictures. Runs inside Blender; see README.md."""

import sys
from dataclasses import replace
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
sys.dont_write_bytecode = True

from mathutils import noise

# Blender seeds its noise from the clock: without a seed of our own, no two builds would lump a rock alike.
noise.seed_set(1)

import baking
import chests
import effects
import gltf
import pictures
import sheet
import studio
import world
from heroes import HEROES
from units import UNITS

CONTENT = HERE.parent.parent / "content"
SPRITES = CONTENT / "sprites"


def make_characters():
    for folder, roster in (("units", UNITS), ("heroes", HEROES)):
        for name, make in roster.items():
            character = make()
            shape = baking.with_soft_creases(baking.without_buried_faces(character.shape))
            gltf.write_character(CONTENT / "models" / folder / f"{name}.glb", replace(character, shape=shape))
            print(f"{name}: {shape.triangle_count} triangles")


def _make_shapes(folder, makers):
    for name, make in makers.items():
        shape = make()
        gltf.write_shape(CONTENT / "models" / folder / f"{name}.glb", shape)
        print(f"{name}: {shape.triangle_count} triangles")


def make_world():
    _make_shapes("world", world.MODELS)


def make_effects():
    _make_shapes("projectiles", effects.PROJECTILES)
    _make_shapes("effects", effects.EFFECTS)


def make_portraits():
    for name in pictures.CAST:
        studio.save(SPRITES / "portraits" / f"portrait_{name}.png", pictures.portrait(name))


def make_chests():
    for kind, make in (("unit", chests.unit_chest), ("hero", chests.hero_chest)):
        for state in ("closed", "open"):
            studio.save(SPRITES / "pictures" / f"chest_{kind}_{state}.png", pictures.chest(make, state == "open"))


def make_pictures():
    for name, make in (
        ("location_forest", pictures.forest_island),
        ("location_village", pictures.village_island),
        ("loader_0", pictures.defenders),
        ("loader_1", pictures.ambush),
    ):
        studio.save(SPRITES / "pictures" / f"{name}.png", make())


def make_sheet():
    studio.save(HERE / "contact_sheet.png", sheet.contact_sheet(SPRITES))


STEPS = {
    "characters": make_characters,
    "world": make_world,
    "effects": make_effects,
    "portraits": make_portraits,
    "chests": make_chests,
    "pictures": make_pictures,
    "sheet": make_sheet,
}

if __name__ == "__main__":
    for step in sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv[:-1] else STEPS:
        STEPS[step]()
