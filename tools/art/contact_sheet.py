#!/usr/bin/python3
"""Lays the sprites of some sheets side by side in one PNG, to look them over. Needs rsvg-convert."""
import argparse
import json
import pathlib
import re
import subprocess
from html import escape


def pictures(path, moments):
    """Yields the definitions of a sheet, then the name, markup and cell size of each picture to show."""
    index = json.loads(path.with_suffix(".json").read_text())
    # Ids are only unique within one sheet.
    svg = re.sub(r'(id="|url\(#|href="#)', rf"\1{path.stem}-", path.with_suffix(".svg").read_text())
    yield re.search(r"<defs>.*</defs>", svg, re.S)[0]
    cells = re.findall(rf'^<g id="{path.stem}-f\d+" transform="[^"]*"(.*)$', svg, re.M)
    for name, sprite in index["sprites"].items():
        frames = sprite["frames"]
        for frame in dict.fromkeys(frames[int(moment * len(frames))] for moment in moments):
            yield name, f'<g transform="translate({index["pivot"][0]} {index["pivot"][1]})"{cells[frame]}', index["cell"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    parser.add_argument("sheets", nargs="+", type=pathlib.Path)
    parser.add_argument("--size", type=int, default=64, help="pixels for each picture")
    parser.add_argument("--columns", type=int, default=20)
    parser.add_argument("--moments", type=float, nargs="+", default=[.4], help="which frames to show, from 0 to below 1")
    parser.add_argument("--background", default="#2b2533")
    parser.add_argument("--names", action="store_true")
    options = parser.parse_args()

    parts, count = [], 0
    across, down = options.size + 4, options.size + (16 if options.names else 4)
    for path in options.sheets:
        definitions, *shown = pictures(path, options.moments)
        parts.append(definitions)
        for name, markup, cell in shown:
            x, y = count % options.columns * across + 2, count // options.columns * down + 2
            parts.append(f'<g transform="translate({x} {y}) scale({options.size / max(cell)})">{markup}</g>')
            if options.names:
                parts.append(f'<text x="{x + options.size / 2}" y="{y + options.size + 9}" text-anchor="middle" font-size="10" '
                             f'font-family="Lato, sans-serif" fill="#e6dabb">{escape(name.split("/")[-1])}</text>')
            count += 1
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{options.columns * across}" height="{-(-count // options.columns) * down}">{"".join(parts)}</svg>')
    subprocess.run(["rsvg-convert", "-b", options.background, "-o", options.output], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
