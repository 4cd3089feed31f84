"""Ground as corner tiles: each tile shows the piece of a patch's outline that passes between four cell centres."""
import functools
import itertools
import math
import random
from collections import namedtuple

from palette import BRASS, EARTH, FIRE, GRASS, JUNGLE, LEAF, OUTLINE, RED, SAND, SHADOW, SLATE, TEAL, VIOLET, WATER
from palette import Tones, mix
from sheet import Sheet, number

from .pen import around, box, line, oval, path, polygon, through

HALF = 32
BLEED = 1.5  # neighbours overlap by this much, so that no seam opens at any zoom
CROSSINGS = (0.1, 0.3, 0.5, 0.7, 0.9)  # where an outline may cross a tile's side
CORNERS = ((-1, -1), (1, -1), (1, 1), (-1, 1))  # clockwise from the top left; side n runs from corner n to the next
FULL_VARIANTS = 8
CLIFF_HEIGHT = 76

# `bulge` scallops the outline outwards (or inwards, below 0); `texture` draws on the fill; `face` makes it a cliff.
Ground = namedtuple("Ground", "fill texture rim bulge rim_width face", defaults=(None, None, 0, 3, None))


def blades(fill, chance, inside):
    markup = ""
    for _ in range(chance.choice((0, 1, 1, 2, 3))):
        x, y = chance.randint(-24, 24), chance.randint(-20, 26)
        if inside(x, y - 3, 7):
            colour = mix(fill, chance.choice((LEAF.shade, LEAF.shade, "#f4f7a8")), 0.24)
            markup += line(f"M{x - 4} {y}l-2-5M{x} {y}v-7M{x + 4} {y}l2-5", colour)
    return markup


def grains(fill, chance, inside):
    markup = ""
    for _ in range(chance.randint(1, 5)):
        x, y, size = chance.randint(-27, 27), chance.randint(-27, 27), chance.uniform(1.2, 3.4)
        if inside(x, y, 5):
            markup += oval(x, y, size * 1.3, size * 0.8, mix(fill, chance.choice((OUTLINE, "#ffffff")), 0.13))
    return markup


def ripples(fill, chance, inside):
    x, y = chance.randint(-24, 0), chance.randint(-22, 22)
    if chance.random() < 0.55 or not inside(x + 12, y, 15):
        return ""
    return line(f"M{x} {y}q6 4 12 0q6 4 12 0", mix(fill, "#ffffff", 0.2), 2.4)


def cracks(fill, chance, inside):
    x, y = chance.randint(-18, 4), chance.randint(-16, 16)
    markup = grains(fill, chance, inside)
    if chance.random() < 0.3 and inside(x + 10, y, 14):
        markup += line(f"M{x} {y}l8 {chance.randint(-5, 5)}l5 5l9 {chance.randint(-6, 0)}", mix(fill, SHADOW, 0.22))
    return markup


def bubbles(fill, chance, inside):
    places = [(chance.randint(-22, 22), chance.randint(-22, 22), chance.randint(3, 7))
              for _ in range(chance.randint(1, 3))]
    return "".join(
        oval(x, y + 2, r + 2, r * 0.7, mix(fill, SHADOW, 0.16)) + oval(x, y, r, r * 0.85, mix(fill, "#fff8b0", 0.4))
        for x, y, r in places
        if inside(x, y, r + 4))


def drifts(fill, chance, inside):
    x, y = chance.randint(-26, -4), chance.randint(-20, 16)
    markup = grains(fill, chance, inside)
    if chance.random() < 0.3 and inside(x + 14, y + 4, 17):
        markup += line(f"M{x} {y}q7-4 14 0t14-1M{x + 7} {y + 8}q6-3 12 0", mix(fill, EARTH.base, 0.2))
    return markup


def lumps(fill, chance, inside):
    """Bare rock, as a heap of lit facets."""
    markup = ""
    for x, y, size in chance.choice(
        (((-12, -12, 19), (15, 15, 16), (19, -19, 9)), ((12, -12, 19), (-15, 15, 16), (18, 20, 9)), ((0, 2, 27),),
         ((-15, -14, 15), (16, -10, 14), (-2, 17, 14)))):
        if inside(x, y, size * 0.8):
            points = [(px + chance.uniform(-2, 2), py + chance.uniform(-2, 2))
                      for px, py in around(6, size, size * 0.8, x, y, chance.random())]
            markup += polygon([(px + 1, py + 3) for px, py in points], mix(fill, SHADOW, 0.3))
            markup += polygon(points, mix(fill, "#ffffff", chance.uniform(0.02, 0.06)))
            markup += line(through(points[3:]), mix(fill, "#ffffff", 0.12))
    return markup


def _stones(fill, chance, inside, places, corner):
    markup = ""
    for x, y, width, height in places:
        if inside(x + width / 2, y + height / 2, min(width, height) / 2):
            stone = mix(fill, "#fff6e6", chance.uniform(0.08, 0.2))
            markup += box(x + 1, y + 1, width - 2, height - 2, stone, corner=corner)
            markup += line(f"M{number(x + 5)} {number(y + 3)}h{number(width - 12)}", mix(stone, "#ffffff", 0.13), 1.6)
    return markup


def cobbles(fill, chance, inside):
    places = []
    for row in range(4):
        cuts = (-31, chance.randint(-17, -6), chance.randint(7, 17), 31) if row % 2 else (-31, chance.randint(-7, 7),
                                                                                          31)
        places += [(left, row * 15.5 - 31, right - left, 15.5) for left, right in zip(cuts, cuts[1:])]
    return _stones(fill, chance, inside, places, 6)


def slabs(fill, chance, inside):
    places = []
    for y in (-31, 0):
        cuts = chance.choice(((-31, 31), (-31, 0, 31), (-31, -9, 31), (-31, 10, 31)))
        places += [(left, y, right - left, 31) for left, right in zip(cuts, cuts[1:])]
    return _stones(fill, chance, inside, places, 3) + cracks(mix(fill, "#ffffff", 0.12), chance, inside)


def weave(fill, chance, inside):
    return "".join(
        path(f"M{x} {y - 7}l7 7l-7 7l-7-7z", mix(fill, BRASS.base, 0.2))
        for x, y in ((-16, -16), (16, 16))
        if inside(x, y, 9))


def patch(fill, texture):
    """A change of tone with no rim."""
    return Ground(fill, texture, bulge=7)


CAVE_ROCK = Tones("#4a342e", "#755644", "#a07c5c")
CRYSTAL_ROCK = Tones("#2c2c5c", "#484c8c", "#787ec0")
BASALT = Tones("#2a1c26", "#44303a", "#684a50")
CRAG = Tones("#756659", "#9a8874", "#bfad92")
MEADOW = mix(GRASS.base, GRASS.light, 0.12)
JUNGLE_FLOOR = mix(LEAF.base, JUNGLE.light, 0.45)
MOOR = "#5f7d5e"

GROUNDS = {
    "meadow": patch(MEADOW, blades),
    "meadow_light": patch(mix(MEADOW, "#c4e070", 0.24), blades),
    "meadow_dark": patch(mix(MEADOW, GRASS.shade, 0.4), blades),
    "forest_floor": patch(mix(GRASS.shade, LEAF.shade, 0.55), blades),
    "blight": patch("#6b8a58", blades),
    "heath": patch(mix(MEADOW, "#d9bd62", 0.55), blades),
    "sand": Ground(SAND.base, drifts, mix(SAND.shade, EARTH.light, 0.5), -9),
    "dune": Ground(mix(SAND.base, SAND.light, 0.4), drifts, bulge=4),
    "wet_sand": Ground(mix(SAND.base, SAND.shade, 0.7), grains, bulge=3),
    "road": Ground(mix(EARTH.light, SAND.base, 0.3), grains, mix(EARTH.base, GRASS.shade, 0.35), -7),
    "soil": Ground(EARTH.shade, grains, mix(EARTH.shade, OUTLINE, 0.3), -5),
    "cobbles": Ground("#ad9676", cobbles, "#8a7458", 2, 4),
    "shallows": Ground(mix(WATER.base, TEAL.light, 0.6), ripples, "#f4fffb", 7, 7),
    "water": Ground(mix(WATER.base, TEAL.light, 0.16), ripples, bulge=4),
    "deep_water": Ground(mix(WATER.base, WATER.shade, 0.55), ripples, bulge=4),
    "crag": Ground(mix(GRASS.base, CRAG.light, 0.35), blades, mix(LEAF.shade, OUTLINE, 0.4), 6, face=CRAG),
    "cave_floor": patch("#7a5e4c", cracks),
    "cave_light": patch("#846852", grains),
    "cave_shade": patch("#624a42", cracks),
    "cave_trail": Ground("#997a5a", grains, bulge=-5),
    "cave_moss": patch("#66704a", blades),
    "cave_scree": patch("#72584a", lumps),
    "cave_pool_deep": Ground("#226878", ripples, bulge=4),
    "cave_pool": Ground("#2b7f8c", ripples, "#5cb4b0", 4, 5),
    "cave_rock": Ground("#3e2c2c", lumps, CAVE_ROCK.light, 6, 6, CAVE_ROCK),
    "cave_depths": patch("#2e2126", lumps),
    "crystal_floor": patch("#565c92", cracks),
    "crystal_light": patch("#6069a0", grains),
    "crystal_shade": patch("#45487c", cracks),
    "crystal_trail": Ground("#7881b2", grains, bulge=-5),
    "crystal_frost": patch("#5e7cac", grains),
    "crystal_scree": patch("#50558a", lumps),
    "crystal_pool_deep": Ground("#2c94c4", ripples, bulge=4),
    "crystal_pool": Ground("#3cb6d2", ripples, "#b8f4f8", 4, 5),
    "crystal_rock": Ground("#27264e", lumps, CRYSTAL_ROCK.light, 6, 6, CRYSTAL_ROCK),
    "crystal_depths": patch("#1c1a3a", lumps),
    "jungle": patch(JUNGLE_FLOOR, blades),
    "jungle_light": patch(mix(JUNGLE_FLOOR, "#a6d45c", 0.22), blades),
    "jungle_floor": patch(mix(JUNGLE.base, JUNGLE.shade, 0.35), blades),
    "mud": Ground("#a37c4e", grains, mix(EARTH.shade, JUNGLE.base, 0.5), -7),
    "jungle_dark": patch(mix(JUNGLE_FLOOR, JUNGLE.base, 0.45), blades),
    "river": Ground("#3fb3a4", ripples, "#b6ecd0", 5, 5),
    "river_deep": Ground("#2b9394", ripples, bulge=4),
    "temple": Ground("#768a62", slabs, "#4c7c50", -7),
    "moor": patch(MOOR, blades),
    "moor_dark": patch(mix(MOOR, SLATE.shade, 0.25), blades),
    "moat": Ground("#3d6784", ripples, "#7fa2ad", 4, 5),
    "castle_floor": Ground("#66647a", slabs),
    "castle_moss": Ground("#5c7460", cobbles, bulge=6),
    "carpet": Ground(mix(RED.shade, RED.base, 0.25), weave, BRASS.base, 0, 5),
    "dungeon_floor": Ground("#34424a", slabs),
    "dungeon_rubble": Ground("#38444a", cobbles, bulge=6),
    "slime": Ground("#4c8a38", bubbles, "#26382a", 5, 7),
    "slime_bright": Ground("#6fae38", bubbles, bulge=6),
    "ash": patch(BASALT.base, lumps),
    "lava": Ground(mix(FIRE.shade, FIRE.base, 0.35), ripples, "#7c2418", 5, 6),
    "lava_bright": Ground(mix(FIRE.base, FIRE.light, 0.35), bubbles, bulge=6),
    "arena_sand": patch("#bd8558", cracks),
    "arena_light": patch("#c79262", grains),
    "arena_paving": Ground("#9a6648", cobbles, bulge=4),
    "arena_wall": Ground("#3e2a34", slabs, "#a06c5c", 0, 7, Tones("#4a262c", "#7c4038", "#a86450")),
    "chaos_floor": Ground("#3e345a", slabs),
    "chaos_rubble": Ground("#41385c", cobbles, bulge=6),
    "chaos_carpet": Ground(mix(VIOLET.shade, RED.shade, 0.45), weave, BRASS.base, 0, 5),
    "chaos_mist": patch("#2c2050", ripples),
    "chaos_swirl": patch("#3a2a68", ripples),
}


def outlines():
    """Every outline a tile can show, as (first corner inside, corners inside, crossing in, crossing out)."""
    return list(itertools.product(range(4), (1, 2, 3), range(len(CROSSINGS)), range(len(CROSSINGS))))


def _crossing(side, step, reach=HALF):
    """The point on a side; steps count rightwards or downwards, so that two neighbours agree on it."""
    along = (CROSSINGS[step] * 2 - 1) * HALF
    return ((along, -reach), (reach, along), (along, reach), (-reach, along))[side % 4]


def _edge(start, end, bulge):
    """The scalloped way from `start` to `end`, which has the patch on its right."""
    length = math.dist(start, end)
    count = max(1, round(length / (19 if abs(bulge) > 5 else 34)))
    dx, dy = (end[0] - start[0]) / count, (end[1] - start[1]) / count
    push = bulge * count / length
    return f"q{number(dx / 2 + dy * push)} {number(dy / 2 - dx * push)} {dx:.2f} {dy:.2f}" * count


def _edge_tile(ground, outline, chance):
    first, count, step_in, step_out = outline
    side_in, side_out = first - 1, first + count - 1
    start, end = _crossing(side_out, step_out), _crossing(side_in, step_in)
    corners = [CORNERS[(first + n) % 4] for n in range(count)]
    reach = HALF + BLEED
    border = [
        _crossing(side_in, step_in, reach), *((x * reach, y * reach) for x, y in corners),
        _crossing(side_out, step_out, reach), start
    ]
    edge = _edge(start, end, ground.bulge)

    def inside(x, y, margin):
        cross = (end[0] - start[0]) * (y - start[1]) - (end[1] - start[1]) * (x - start[0])
        return cross / math.dist(start, end) > margin

    markup = path(through(border) + edge + "Z", ground.fill) + ground.texture(ground.fill, chance, inside)
    return markup + (line(through([start]) + edge, ground.rim, ground.rim_width) if ground.rim else "")


def _face_tile(tones, outline, chance):
    """The rock below an outline; only an outline that looks south has any."""
    first, count, step_in, step_out = outline
    (right, right_y), (left, left_y) = _crossing(first + count - 1, step_out), _crossing(first - 1, step_in)
    if right <= left:
        return None
    slope = (right_y - left_y) / (right - left)

    def at(x, depth):
        return x, left_y + (x - left) * slope + depth

    def band(x0, x1, top, bottom):
        return [at(x0, top), at(x1, top), at(x1, bottom), at(x0, bottom)]

    lit = mix(tones.base, tones.light if slope > 0 else tones.shade, min(abs(slope), 1) * 0.5)
    markup = polygon(band(left, right, CLIFF_HEIGHT - 1, CLIFF_HEIGHT + 11), SHADOW, opacity=0.2)
    markup += polygon(band(left - 1, right + 1, -4, CLIFF_HEIGHT), mix(tones.shade, SHADOW, 0.25))
    columns = max(1, round((right - left) / chance.choice((28, 44, 64))))
    cuts = [
        left + (right - left) * (n + chance.uniform(-0.2, 0.2) * (0 < n < columns)) / columns
        for n in range(columns + 1)
    ]
    for x0, x1 in zip(cuts, cuts[1:]):
        ridge, ledge = x0 + (x1 - x0) * chance.uniform(0.45, 0.7), chance.randint(18, 58)
        stone = mix(lit, tones.light, chance.uniform(0, 0.55))
        for top, bottom, dimming in ((3, ledge + 6, 0), (ledge, CLIFF_HEIGHT + 3, 0.25)):
            lit_side = [at(x0 + 1, top + 8), at(ridge, top), at(ridge + 1, bottom), at(x0 + 2, bottom - 5)]
            dark_side = [at(ridge, top), at(x1 - 1, top + 7), at(x1 - 1, bottom - 6), at(ridge + 1, bottom)]
            markup += polygon(lit_side, mix(stone, tones.shade, dimming)) + polygon(
                dark_side, mix(stone, tones.shade, dimming + 0.45))
            markup += line(through([*lit_side[:2], dark_side[1]]), mix(stone, tones.light, 0.7))
    return markup


GroundTiles = namedtuple("GroundTiles", "sheet full edges face_sheet faces")


@functools.cache
def ground_tiles(name):
    """The sheets of a ground, with the cell numbers of its whole tiles and of each outline."""
    ground, chance = GROUNDS[name], random.Random(name)
    sheet = Sheet(f"ground/{name}", (76, 76))
    reach = HALF + BLEED
    full = [
        sheet.frame(
            box(-reach, -reach, 2 * reach, 2 * reach, ground.fill)
            + ground.texture(ground.fill, chance, lambda *_: True)) for _ in range(FULL_VARIANTS)
    ]
    edges = {outline: sheet.frame(_edge_tile(ground, outline, chance)) for outline in outlines()}
    if not ground.face:
        return GroundTiles(sheet, full, edges, None, {})
    face_sheet = Sheet(f"ground/{name}_face", (72, 164), (36, 40))
    faces = {
        outline: face_sheet.frame(markup)
        for outline in outlines()
        if (markup := _face_tile(ground.face, outline, chance))
    }
    return GroundTiles(sheet, full, edges, face_sheet, faces)
