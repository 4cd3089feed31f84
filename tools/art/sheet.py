"""Writes sprite sheets: an SVG grid of equal cells, and beside it the JSON index that names them."""
import json
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
PIXELS_PER_UNIT = 64


def number(value, digits=1):
    """A number as short as SVG needs it."""
    return f"{round(value, digits) + 0:g}"


class Sheet:
    """A sheet under construction. A frame is SVG markup drawn around (0, 0), which lands on the cell's pivot."""

    def __init__(self, name, cell, pivot=None, columns=12):
        self.name = name
        self.cell = cell
        self.pivot = pivot or (cell[0] // 2, cell[1] // 2)
        self.columns = columns
        self.frames = []
        self.sprites = {}
        self.definitions = []

    def define(self, markup):
        """Adds a gradient, or a shape that frames pose with <use xlink:href="#id">."""
        if markup not in self.definitions:
            self.definitions.append(markup)

    def frame(self, markup):
        """The number of the cell that shows `markup`; equal frames share a cell."""
        if markup not in self.frames:
            self.frames.append(markup)
        return self.frames.index(markup)

    def add(self, path, frames, fps=0, loop=False):
        """Names a picture (one frame) or an animation (a list of frames) by its resource path."""
        entry = {"frames": [self.frame(markup) for markup in ([frames] if isinstance(frames, str) else frames)]}
        if fps:
            entry.update(fps=fps, loop=loop)
        self.sprites[path] = entry

    @property
    def size(self):
        return self.columns * self.cell[0], -(-len(self.frames) // self.columns) * self.cell[1]

    def write(self):
        width, height = self.size
        lines = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
                 f'baseProfile="tiny" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
                 "<defs>", *self.definitions, "</defs>"]
        for index, markup in enumerate(self.frames):
            x = index % self.columns * self.cell[0] + self.pivot[0]
            y = index // self.columns * self.cell[1] + self.pivot[1]
            lines.append(f'<g id="f{index}" transform="translate({x} {y})" stroke-linejoin="round" '
                         f'stroke-linecap="round">{markup}</g>')
        target = CONTENT / "art" / self.name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.with_suffix(".svg").write_text("\n".join(lines + ["</svg>\n"]))

        rows = ",\n".join(f"    {json.dumps(path)}: {json.dumps(entry)}" for path, entry in self.sprites.items())
        target.with_suffix(".json").write_text(
            f'{{\n  "cell": {list(self.cell)},\n  "pivot": {list(self.pivot)},\n  "columns": {self.columns},\n'
            f'  "sprites": {{\n{rows}\n  }}\n}}\n')
