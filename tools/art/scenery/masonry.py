"""Built walls on the cell grid: a capped top for each set of neighbours, and a brick face two cells high."""
import functools
import random
from collections import namedtuple

from palette import LEAF, OUTLINE, POISON, SHADOW, STONE, VIOLET, Tones, mix
from sheet import Sheet

from .pen import box, line, oval

NORTH, EAST, SOUTH, WEST = 1, 2, 4, 8
# The stone of each kind of wall, and what grows on it.
MASONRY = {
    "castle": (STONE, LEAF.base),
    "dungeon": (Tones("#2f3c44", "#4c5e64", "#728686"), POISON.shade),
    "chaos": (Tones("#3c3058", "#66558c", "#9886bc"), VIOLET.light),
}
WallTiles = namedtuple("WallTiles", "sheet tops upper lower shade")


def _top(tones, joined):
    markup = box(-33, -33, 66, 66, mix(tones.base, tones.shade, 0.5))
    for x, y in ((-30, -30), (1, -30), (-30, 1), (1, 1)):
        markup += box(x, y, 29, 29, mix(tones.base, tones.light, 0.75 if x == y else 0.55), corner=4)
    sides = {NORTH: "M-32-32h64", EAST: "M32-32v64", SOUTH: "M-32 32h64", WEST: "M-32-32v64"}
    open_sides = "".join(data for side, data in sides.items() if not joined & side)
    return markup + (line(open_sides, mix(OUTLINE, tones.shade, 0.3), 4) if open_sides else "")


def _face(tones, growth, chance, lower):
    markup = box(-33, -32, 66, 65, mix(tones.shade, SHADOW, 0.35))
    for row in range(4):
        cuts = (-34, -16, 16, 34) if row % 2 else (-32, 0, 32)
        for left, right in zip(cuts, cuts[1:]):
            share = 0.5 if right - left < 32 else chance.uniform(0.25, 0.85)
            markup += box(left + 1, row * 16 - 31, right - left - 2, 14, mix(tones.shade, tones.base, share), corner=2)
    if not lower:
        return markup + box(-32, -32, 64, 11, SHADOW, opacity=0.3)
    markup += box(-33, 18, 66, 15, tones.shade) + box(-33, 18, 66, 3, tones.base) + box(-33, 30, 66, 3, OUTLINE)
    if chance.random() < 0.4:
        markup += "".join(oval(chance.randint(-22, 22), chance.randint(10, 26), 7, 4, mix(growth, tones.shade, 0.4))
                          for _ in range(5))
    return markup


@functools.cache
def wall_tiles(name):
    (tones, growth), chance = MASONRY[name], random.Random(name)
    sheet = Sheet(f"walls/{name}", (70, 70))
    return WallTiles(sheet, [sheet.frame(_top(tones, joined)) for joined in range(16)],
                     [sheet.frame(_face(tones, growth, chance, False)) for _ in range(4)],
                     [sheet.frame(_face(tones, growth, chance, True)) for _ in range(6)],
                     sheet.frame("".join(box(-32, -32, 64, depth, SHADOW, opacity=0.12) for depth in (9, 18, 28))))
