#!/usr/bin/python3
"""Draws a part of the world from the files in content/, without building the game. Needs rsvg-convert and Pillow."""
import argparse
import base64
import functools
import io
import json
import pathlib
import struct
import subprocess
import zlib

from PIL import Image

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
TILE = 64
OVERHANG = 7  # the largest prop reaches this many cells from its own


@functools.cache
def read(path):
    return json.loads((CONTENT / path).read_text())


@functools.cache
def sheet_image(sheet):
    return Image.open(io.BytesIO(subprocess.check_output(["rsvg-convert",
                                                          CONTENT / "art" / f"{sheet}.svg"]))).convert("RGBA")


@functools.cache
def sprite(sheet, number, scale):
    """A cell's picture and its pivot."""
    index = read(f"art/{sheet}.json")
    (width, height), (row, column) = index["cell"], divmod(number, index["columns"])
    image = sheet_image(sheet).crop((column * width, row * height, (column + 1) * width, (row + 1) * height))
    return image.resize((round(width * scale), round(height * scale)),
                        Image.BOX), [each * scale for each in index["pivot"]]


@functools.cache
def looks():
    """The sheet and cell that show each template."""
    sheets = [str(path.relative_to(CONTENT / "art").with_suffix("")) for path in (CONTENT / "art").rglob("*.json")]
    cells = {
        name: (sheet, entry["frames"][0])
        for sheet in sheets for name, entry in read(f"art/{sheet}.json")["sprites"].items()
    }
    templates = {name: values for path in (CONTENT / "templates").glob("*.json") for name, values in read(path).items()}

    def sprite_of(values):
        if "look" in values:
            return f"Sprites/Monsters/{values['look']}/idle"
        return values.get("sprite") or ("base" in values and sprite_of(templates[values["base"]]))

    return {name: cells.get(sprite_of(values)) for name, values in templates.items()}


def pictures(tiled, left, bottom, right, top):
    """(stands, x, y, sheet, cell) for everything a map shows in a rectangle of the world."""
    origin_x, origin_y = (each["value"] for each in tiled["properties"] if each["name"].startswith("origin"))
    columns = range(max(0, int(left - origin_x)), min(tiled["width"], int(right - origin_x)))
    rows = range(max(0, int(origin_y - top)), min(tiled["height"], int(origin_y - bottom)))
    for layer in tiled["layers"] if columns and rows else ():
        for each in layer.get("objects", ()):
            if look := looks().get(each["type"]):
                yield True, origin_x + (each["x"] + each["width"] / 2) / TILE, origin_y - (
                    each["y"] + each["height"] / 2) / TILE, *look
        if "data" not in layer or not layer["visible"]:
            continue
        gids = struct.unpack(f"<{tiled['width'] * tiled['height']}I", zlib.decompress(base64.b64decode(layer["data"])))
        for row, column, gid in ((row, column, gids[row * tiled["width"] + column])
                                 for row in rows
                                 for column in columns):
            if gid:
                tileset = next(each for each in reversed(tiled["tilesets"]) if each["firstgid"] <= gid)
                yield ("properties" in layer, origin_x + column + 0.5 + layer["offsetx"] / TILE,
                       origin_y - row - 0.5 - layer["offsety"] / TILE, tileset["name"], gid - tileset["firstgid"])


def view(x, y, width, height, pixels):
    left, top = x - width / 2, y + height / 2
    area = (left - OVERHANG, top - height - OVERHANG, left + width + OVERHANG, top + OVERHANG)
    found = [each for path in read("scenes/ValleyOfZaverScene.json")["maps"] for each in pictures(read(path), *area)]
    canvas = Image.new("RGB", (round(width * pixels), round(height * pixels)), "magenta")
    for _, px, py, sheet, number in sorted(found, key=lambda each: (each[0], -each[2] * each[0])):
        image, (pivot_x, pivot_y) = sprite(sheet, number, pixels / TILE)
        canvas.paste(image, (round((px - left) * pixels - pivot_x), round((top - py) * pixels - pivot_y)), image)
    return canvas


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("x", type=float)
    parser.add_argument("y", type=float)
    parser.add_argument("output", help="the PNG file to write")
    parser.add_argument("--size", type=float, nargs=2, default=(25, 14), metavar=("WIDTH", "HEIGHT"),
                        help="in world units")
    parser.add_argument("--pixels", type=int, default=TILE, help="to a world unit")
    arguments = parser.parse_args()
    view(arguments.x, arguments.y, *arguments.size, arguments.pixels).save(arguments.output)


if __name__ == "__main__":
    main()
