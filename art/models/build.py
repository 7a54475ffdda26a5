"""Makes the models and the rendered pictures. Runs inside Blender; see README.md."""

import sys
from dataclasses import replace
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
sys.dont_write_bytecode = True

import baking
import effects
import gltf
import world
from heroes import HEROES
from units import UNITS

CONTENT = HERE.parent.parent / "content"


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


STEPS = {"characters": make_characters, "world": make_world, "effects": make_effects}

if __name__ == "__main__":
    for step in sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv[:-1] else STEPS:
        STEPS[step]()
