"""Draws the sprites into content/sprites."""

import argparse
import fnmatch
import json
import os
import sys
from multiprocessing import Pool
from pathlib import Path

ART = Path(__file__).resolve().parents[1]
sys.path.append(str(ART))

from PIL import Image, ImageDraw

import icons
import logo
import particles
import widgets

OUTPUT = ART.parent / "content" / "sprites"
DESKTOP_ICONS = ART.parent / "dist" / "icons" / "hicolor"
FOLDERS = {"ui": logo.SPRITES | widgets.SPRITES, "icons": icons.SPRITES, "effects": particles.SPRITES}


def draw(folder, name):
    (OUTPUT / folder).mkdir(parents=True, exist_ok=True)
    FOLDERS[folder][name]().image().save(OUTPUT / folder / f"{name}.png", optimize=True)


def draw_desktop_icon(size):
    folder = DESKTOP_ICONS / f"{size}x{size}" / "apps"
    folder.mkdir(parents=True, exist_ok=True)
    logo.window_icon(size).image().save(folder / "emberhollow.png", optimize=True)


def contact_sheet(folder, cell=160, columns=12):
    files = [OUTPUT / folder / f"{name}.png" for name in FOLDERS[folder]]
    sheet = Image.new("RGB", (cell * columns, (cell + 16) * -(-len(files) // columns)), "#6f93a8")
    for index, file in enumerate(files):
        x, y = index % columns * cell, index // columns * (cell + 16)
        picture = Image.open(file)
        picture.thumbnail((cell - 8, cell - 8), Image.LANCZOS)
        sheet.paste(picture, (x + (cell - picture.width) // 2, y + (cell - picture.height) // 2), picture)
        ImageDraw.Draw(sheet).text((x + 8, y + cell), file.stem)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help="draw only these sprites, as in 'button_*'")
    parser.add_argument("--sheets", type=Path, metavar="DIR", help="also write contact sheets here")
    options = parser.parse_args()

    wanted = [(folder, name) for folder, sprites in FOLDERS.items() for name in sprites
              if any(fnmatch.fnmatch(name, pattern) for pattern in options.patterns)]
    with Pool(int(os.environ.get("ART_THREADS", 0)) or None) as pool:
        pool.starmap(draw, wanted, chunksize=1)
        if ("ui", "window_icon") in wanted:
            pool.map(draw_desktop_icon, logo.DESKTOP_ICON_SIZES, chunksize=1)
    entries = ",\n".join(f'  "{name}": {json.dumps(sides)}' for name, sides in sorted(widgets.SLICES.items()))
    (OUTPUT / "slices.json").write_text("{\n" + entries + "\n}\n")

    if options.sheets:
        options.sheets.mkdir(parents=True, exist_ok=True)
        for folder in FOLDERS:
            contact_sheet(folder).save(options.sheets / f"{folder}.png")


if __name__ == "__main__":
    main()
