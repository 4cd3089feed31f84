"""Built walls on the cell grid: a capped top for each set of neighbours, and a brick face two cells high."""
import functools
import random
from collections import namedtuple

from palette import LEAF, OUTLINE, POISON, SHADOW, STONE, VIOLET, Tones, mix
from sheet import Sheet

from .pen import box, moved, oval

NORTH, EAST, SOUTH, WEST = 1, 2, 4, 8
# The stone of each kind of wall, and what grows on it.
MASONRY = {
    "castle": (STONE, LEAF.base),
    "dungeon": (Tones("#38484e", "#5c7274", "#8ca29c"), POISON.shade),
    "chaos": (Tones("#3c3058", "#66558c", "#9886bc"), VIOLET.light),
}
WallTiles = namedtuple("WallTiles", "sheet tops upper lower shade side_shade")


def _top(tones, joined):
    """A dark walk, with a pale parapet along each side that no other wall joins."""
    markup = box(-33, -33, 66, 66, mix(tones.shade, SHADOW, 0.45))
    for side, turn in ((NORTH, 0), (EAST, 90), (SOUTH, 180), (WEST, 270)):
        if not joined & side:
            parapet = box(-33, -33, 66, 23, mix(tones.shade, SHADOW, 0.7)) + box(-33, -30, 66, 17, tones.base)
            markup += moved(parapet + "".join(box(x, -30, 21, 17, tones.light, corner=2) for x in (-27, 5)), turn=turn)
    return markup


def _face(tones, growth, chance, lower):
    markup = box(-33, -32, 66, 65, mix(tones.shade, SHADOW, 0.35))
    for row in range(4):
        cuts = (-34, -16, 16, 34) if row % 2 else (-32, 0, 32)
        for left, right in zip(cuts, cuts[1:]):
            share = 0.65 if right - left < 32 else chance.uniform(0.35, 1)
            markup += box(left + 1, row * 16 - 31, right - left - 2, 14, mix(tones.shade, tones.base, share), corner=2)
    if not lower:
        return markup + box(-32, -32, 64, 11, SHADOW, opacity=0.3)
    markup += box(-33, 18, 66, 15, tones.shade) + box(-33, 18, 66, 3, tones.base) + box(-33, 30, 66, 3, OUTLINE)
    if chance.random() < 0.4:
        markup += "".join(
            oval(chance.randint(-22, 22), chance.randint(10, 26), 7, 4, mix(growth, tones.shade, 0.4))
            for _ in range(5))
    return markup


@functools.cache
def wall_tiles(name):
    (tones, growth), chance = MASONRY[name], random.Random(name)
    sheet = Sheet(f"walls/{name}", (70, 70))
    shade = "".join(box(-32, -32, 64, depth, SHADOW, opacity=0.14) for depth in (9, 18, 28))
    return WallTiles(sheet, [sheet.frame(_top(tones, joined)) for joined in range(16)],
                     [sheet.frame(_face(tones, growth, chance, False)) for _ in range(4)],
                     [sheet.frame(_face(tones, growth, chance, True)) for _ in range(6)], sheet.frame(shade),
                     sheet.frame(moved(shade, turn=270)))
