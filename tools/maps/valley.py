"""The Valley of Zaver: the beach, the road to the outpost, and the meadows and heath up to the caves."""
from collections import namedtuple

import outpost
from land import SAFE_ZONE, Land
from landmarks import CAMP, GRAVES, STORES, ruin

START = (-3.5, -0.5)
FLOWERS = ("Daisies", "Daisies", "Buttercups", "Poppies", "Bluebells")

SHORE_ROAD = ((2, -3), (7, -5), (11, -12), (14, -28), (14, -46), (16, -59), (24, -65), (38, -65), (48, -64.5),
              (52, -64))
MAIN_ROAD = ((82, -77), (82, -91), (90, -105), (108, -114), (122, -116), (134, -116), (150, -114), (172, -119),
             (195, -117),
             (206, -105), (208, -80), (210, -50), (217, -20), (236, 4), (262, 24), (282, 38), (286.5, 48), (286.5, 58))
ROADS = (SHORE_ROAD, MAIN_ROAD, ((104, -64), (118, -64), (134, -58), (146, -58)),
         ((282, 38), (298, 40), (306, 47), (307.5, 57)))
TRAILS = (((146, -58), (160, -66), (166, -88), (160, -104), (158, -115)), ((146, -58), (158, -46), (168, -30)),
          ((178, -24), (196, -28), (215, -26)), ((202, -112), (203, -126), (200, -138)),
          ((84, -96), (66, -102), (50, -104)), ((209, -64), (226, -66), (240, -60)), ((236, 4), (256, -4), (274, -8)),
          ((250, 15), (240, 28), (232, 36)), ((118, -64), (118, -48), (114, -36)), ((14, -38), (26, -36), (34, -32)))
# Ovals are (x, y, rx, ry).
CLEARINGS = ((46, -72, 6, 6), (8, 2, 10, 12), (35, -30, 11, 8), (30, -66, 18, 10), (80, -94, 26, 12),
             (48, -104, 17, 11), (120, -68, 15, 15), (114, -34, 15, 10), (146, -54, 15, 11), (110, -110, 17, 13),
             (146, -118, 16, 13), (176, -118, 17, 13), (164, -88, 14, 12), (200, -138, 24, 11), (228, -132, 13, 10),
             (172, -24, 15, 12), (208, -84, 17, 14), (210, -54, 17, 14), (242, -60, 15, 12), (218, -20, 17, 13),
             (240, 6, 15, 12), (276, -8, 17, 12), (230, 38, 15, 10), (264, 26, 15, 12), (296, 44, 22, 10),
             (138, -88, 17, 10))
PONDS = ((136, -86, 8, 4.5), (39, -28, 4, 2.6), (156, -50, 4.5, 3), (216, -140, 4, 2.5), (281, -5, 5, 3),
         (201, -52, 3.5, 2.4), (42, -108, 4, 2.6))
BARE_EARTH = ((47.5, -72, 2.6, 3.6), (57.5, -75, 4.5, 2.4), (194, -136, 5, 3), (228, -132, 5, 3), (178.5, -113, 5, 3),
              (270.5, -6, 5, 3))
RIVER = ((135, -88), (130, -100), (128, -116), (124, -134), (130, -175))
# Herds are (monster, x, y, rx, ry, count).
HERDS = (("Scorpion", 80, -93, 18, 7, 20), ("Spider", 96, -104, 12, 8, 12), ("Spider", 50, -103, 15, 9, 20),
         ("Scorpion", 66, -100, 9, 6, 7), ("Scorpion", 120, -66, 9, 12, 16), ("Spider", 115, -36, 13, 9, 18),
         ("Spider", 124, -76, 9, 6, 8), ("Scorpion", 142, -58, 10, 7, 8), ("Snake", 114, -112, 11, 10, 13),
         ("Snake", 146, -118, 14, 11, 20), ("Snake", 174, -118, 14, 11, 18), ("Snake", 163, -88, 12, 11, 14),
         ("Snake", 140, -92, 13, 6, 7), ("Boar", 198, -138, 21, 9, 28), ("Boar", 228, -132, 11, 9, 12),
         ("Boar", 174, -25, 14, 10, 8), ("Eagle", 208, -86, 15, 14, 20), ("Eagle", 211, -54, 14, 13, 18),
         ("Eagle", 242, -60, 13, 10, 14), ("Eagle", 218, -20, 15, 11, 14), ("GreyWolf", 240, 6, 13, 10, 11),
         ("GreyWolf", 275, -9, 15, 10, 15), ("GreyWolf", 230, 38, 13, 9, 12),
         ("GreyWolf", 265, 26, 13, 10, 11), ("GreyWolf", 296, 39, 14, 5, 5))
# Harmless until struck, so they may wander within sight of the start.
BEACH_HERDS = (("Crab", 0, -13, 8, 7, 11), ("Crab", 1, 13, 7, 6, 9), ("Crab", 4, -25, 7, 6, 8),
               ("Octopus", -3, -27, 5, 8, 9), ("Octopus", -1, -41, 8, 7, 12), ("Octopus", -1, 23, 7, 5, 7))

Shapes = namedtuple("Shapes", "sea sand water roads bare town meadows haunts highland crags")


def _coast(land):
    """The sea and the sand."""
    sea = land.field().box(-70, -200, -14, 100).way(
        ((-22, 44), (-19, 27), (-16.5, 12), (-17.5, 0), (-16.5, -14), (-18, -30), (-16, -48), (-8, -62), (-12, -90)),
        16)
    sea = sea.ovals(((-8, 42, 16, 9), (-8, -14, 4, 3), (-8, 12, 4.5, 3), (-9, -31, 4, 3.5))).rough(0.55, 5)
    sand = land.field().ovals(
        ((-6, 0, 12, 14), (-5, 18, 14, 14), (-4, -20, 14.5, 16), (-4, -42, 14, 15))).rough(0.9, 4) | sea.grown(3)
    return sea, sand


def _beach(land, sea, sand):
    land.boardwalk(-15, -5, -8, -3)
    land.arrival(*START)
    land.figure("Tutor", -1.6, 0.6)
    land.arrange(0, 0, (("Wreck", -9.5, 1.5), ("Tent", 2.5, 3.5), ("Campfire", 1.5, -0.5, "Warm"), ("Log", 3.5, 0.5),
                        ("Barrel", -0.5, 3.5), ("Crate", -5.5, 2.5), ("Barrel", -6.5, 0.5), ("Crate", -4.5, 3.5),
                        ("Sacks", 4.5, 2.5), ("Boat", -12, -6.5), ("Palm", 0.5, 4.5), ("Palm", 5.5, 2.5),
                        ("Fern", 6.5, 1.5), ("Orchid", 6.5, -1.5), ("Fern", -0.5, 4.5), ("Palm", 7.5, -0.5),
                        ("Palm", 4.5, -5.5), ("Fern", 3.5, -5.5), ("Rock", -6.5, -6.5), ("Starfish", -6.5, -1.5),
                        ("Starfish", -1.5, -3.5), ("Signpost", 5.5, -2.5), ("Barrel", -13.5, -3.5),
                        ("Lighthouse", -6, 24.5), ("Boulder", -9, 23.5), ("Rock", -4, 23.5), ("Boat", -9, -21),
                        ("Ribcage", 1, -46), ("Boulder", -6, -35), ("SeaRock", -14, -1)))
    land.keep_clear(land.field().oval(-2, -1, 8, 5))
    dry = sand - sea.grown(1)
    # Whatever blocks the way also stops an arrow, so a newcomer's first hunting grounds are left open.
    hunted = land.field().ovals(herd[1:5] for herd in BEACH_HERDS)
    land.scatter(("Palm", "Palm", "Fern", "Rock"), dry - sand.grown(-3) - hunted, 0.16, 2)
    land.scatter(("Rock", "Palm", "Palm", "Log", "Barrel"), dry - hunted.grown(1.5), 0.03, 2.5)
    land.scatter(("Fern",), dry & hunted, 0.012, 2.5)
    land.scatter(("SeaRock",), sea.grown(-1) - sea.grown(-5) - land.field().box(-20, -9, -5, 7), 0.016, 3)
    land.strew(("Starfish", "Shell", "Shell", "Pebbles", "DryTuft"), sand.grown(-1) - sea.grown(0.6), 0.1)
    land.strew(("Seaweed", "Seaweed", "Starfish"), sea.grown(1.8) - sea.grown(0.5), 0.2)
    land.strew(("DryTuft",), dry - sand.grown(-2.5), 0.14)
    land.strew(("Wave",), sea.grown(-1.2), 0.07)
    for herd in BEACH_HERDS:
        land.herd(*herd, peace=8)


def _farm(land, x, y):
    land.arrange(x, y, (("Windmill", -5, 4), ("ThatchedHouse", 2, 5), ("Haystack", -8, 3), ("Haystack", -9, 5),
                        ("Well", -1, 2), ("Sacks", -3, 3)))


def _allotment(land, left, bottom, crop):
    plot = land.field().box(left, bottom, left + 7, bottom + 3)
    land.paint("soil", plot.grown(0.45))
    land.keep_clear(plot.grown(1.5))
    for cell in plot.inside():
        land.put(crop, *land.bounds.centre(cell))
    land.row("Fence", (left - 0.5, bottom + 3.5), (left + 7.5, bottom + 3.5))


def _landmarks(land):
    _farm(land, 145.5, -55.5)
    _farm(land, 31.5, -65.5)
    for left, bottom, crop in ((25, -72, "Cabbages"), (36, -72, "Pumpkins"), (138, -65, "Pumpkins"),
                               (39, -62, "Cabbages")):
        _allotment(land, left, bottom, crop)
    land.arrange(31.5, -31.5, (("Cherry", -2, 4), ("Bench", 1, 2), ("Statue", 3, 4), ("Cherry", 11, -2),
                               ("RoseBush", 4, 4), ("RoseBush", 2, 4)))
    land.arrange(50.5, -100.5,
                 (("DeadTree", -4, 2), ("DeadTree", 5, 3), ("DeadTree", 1, -7), ("RuinedWall", 0, 3), ("Skulls", 2, 1)))
    land.arrange(114.5, -32.5, GRAVES + (("DeadTree", -7, 2), ("Statue", 6, 1)))
    land.arrange(146.5, -123.5, ruin("Mossy"))
    land.arrange(178.5, -112.5, CAMP)
    land.arrange(243.5, -57.5, ruin() + (("RuinedWall", -9, 2), ("Nest", 0, -1)))
    land.arrange(229.5, 40.5, (("Ribcage", 0, 0), ("Boulder", -6, 2), ("Boulder", 6, 3), ("Skulls", 4, -2)))
    land.arrange(270.5, -5.5, CAMP)
    land.arrange(196.5, -139.5, (("AppleTree", -8, 3), ("AppleTree", -3, -3), ("AppleTree", 9, -2), ("Log", 2, -5),
                                 ("Haystack", -12, -1)))
    land.arrange(215.5, -84.5, (("Tower", 0, 0), ("RuinedWall", 3, 0), ("Rubble", -2, -1), ("Nest", 3, -3)))
    land.arrange(297.5, 46.5, STORES + (("Minecart", 3, 1), ("Tent", -3, 3), ("Campfire", -3, 0, "Warm")))
    land.arrange(72.5, -90.5, (("Ribcage", 0, 0), ("Boulder", -5, -2)))
    land.arrange(0, 0, (("Nest", x, y) for x, y in ((202, -90), (214, -49), (204, -60), (222, -16), (212, -25))))
    land.circle(("Menhir",), 172, -24, 7, 5.5, 8, "Ice")
    land.put("IceSigil", 172, -24)
    for x, y in ((19.5, -59.5), (85.5, -97.5), (201.5, -109.5), (285.5, 36.5), (121.5, -60.5), (155.5, -112.5),
                 (213.5, -62.5)):
        land.put("Signpost", x, y)
    land.boss("Eikthyrnir", (172, -24), (204, -134), (240, -62))


def _cave_mouths(land, mouths):
    for x, y in mouths:
        land.portal(x, y, y - 3)
        land.put("CaveMouth", x, y + 0.5)
        land.arrange(x, y, (("Torch", -2.5, -1, "Warm"), ("Torch", 2.5, -1, "Warm")))


def _paint(land, shapes):
    sea, sand, water, roads, bare, _, meadows, haunts, highland, crags = shapes
    land.paint("meadow", land.everywhere())
    land.paint("meadow_light", land.patches(7, 0.2))
    land.paint("meadow_dark", land.patches(6, 0.42) | ~meadows.grown(-0.8))
    land.paint("heath", (land.patches(8, 0.15) & highland | land.patches(6, 0.1) & land.field().ovals(
        ((78, -94, 22, 10), (122, -68, 12, 12)))) & meadows.grown(-1.5))
    land.paint("blight", haunts)
    land.paint("forest_floor", ~meadows.grown(1.2))
    land.paint("road", roads | water.grown(0.8) | bare)
    land.paint("sand", sand)
    land.paint("dune", land.patches(5, 0.2) & sand.grown(-1.5))
    land.paint("wet_sand", sea.grown(1.3))
    land.paint(
        "cobbles",
        outpost.streets(land) | land.field().ovals(((146.5, -123, 6, 4.5), (243.5, -57.5, 6, 4.5))).rough(1.2, 2))
    land.paint("shallows", sea | water)
    land.paint("water", sea.grown(-2).rough(0.6, 4) | water.grown(-1.1))
    land.paint("deep_water", sea.grown(-5).rough(1, 5) | land.field().box(-70, -200, -21, 100))
    land.paint("crag", crags)


def _plant(land, shapes):
    _, sand, water, roads, bare, town, meadows, haunts, highland, crags = shapes
    green = ~(sand.grown(0.5) | water.grown(1) | (crags.moved(-1) | crags).grown(0.7) - crags.grown(-1.2))
    # Trees stand back from a clearing's south side, where their crowns would hide the players.
    woods = green - meadows.grown(0.4) - meadows.moved(-2)
    land.scatter(("Pine",), woods & highland - crags, 0.8, 1.4)
    land.scatter(("Pine", "Pine", "Pine", "Gorse", "Boulder"), crags.grown(-1.2), 0.3, 1.9)
    land.scatter(("Maple", "Maple", "Beech"), woods & land.patches(14, 0.5) - highland, 0.8, 1.6)
    land.scatter(("Oak", "Oak", "Oak", "Beech", "Beech", "Pine"), woods - highland, 0.8, 1.6)
    land.scatter(("Bush", "Bush", "Bush", "BerryBush", "Fern"), (green - meadows - crags) & meadows.grown(3), 1, 0.8)
    land.scatter(("DeadTree", "DeadTree", "Stump", "Rock"), haunts & green, 0.025, 2.4)
    grass = green & meadows.grown(-1) - roads.grown(1) - haunts
    land.scatter(("Oak", "Beech", "Beech", "AppleTree", "Cherry", "Bush", "RoseBush"),
                 grass & land.patches(7, 0.45) - highland, 0.07, 2.2)
    land.scatter(("Bush", "BerryBush", "Rock", "Stump", "Log", "Beech", "Fern", "Fern"), grass - highland, 0.024, 2.2)
    land.scatter(("Gorse", "Gorse", "Rock", "Rock", "Pine", "Pine", "Gorse", "Boulder"), grass & highland, 0.034, 2.4)
    land.scatter(("Reeds",), water.grown(0.7) - water.grown(-0.4), 0.3)
    lawn = green - roads.grown(0.6) - outpost.streets(land).grown(0.6)
    land.strew(("Web", "Web", "Bones"), lawn & haunts, 0.09)
    lawn -= haunts | bare.grown(0.6) | land.field().oval(172, -24, 3.5, 3)
    land.strew(FLOWERS, lawn & land.patches(5, 0.45) & meadows, 0.3)
    land.strew(FLOWERS + ("Tuft",) * 7 + ("Pebbles", "RedToadstools", "Butterfly"), lawn & meadows.grown(2), 0.11)
    land.strew(FLOWERS + ("Butterfly",), lawn & town, 0.14)
    land.strew(("DryTuft", "Pebbles"), crags.grown(-1), 0.06)
    land.strew(("Pebbles",), roads.grown(-0.5) - town.grown(2) - water.grown(1), 0.03)
    land.strew(("Lily",), water.grown(-0.8), 0.14)


def valley():
    land = Land("valley", "ValleyOfZaver", (-40, -175, 345, 68))
    sea, sand = _coast(land)
    roads = land.field().ways(ROADS, 3.2).ways(TRAILS, 1.9).rough(0.25, 3)
    town = land.field().box(*SAFE_ZONE)
    water = land.field().ovals(PONDS).way(RIVER, 4).rough(0.5, 3)
    meadows = (roads.grown(4.5) | land.field().ovals(CLEARINGS) | town.grown(3)).rough(
        1.6, 6) | (sand & land.field().box(-20, -54, 20, 30))
    mouths = ((286.5, 58.5), (307.5, 57.5))
    meadows = (meadows & land.field().box(-40, -170, 345, 56)).boxes((x - 3.5, 50, x + 3.5, y + 0.5) for x, y in mouths)
    highland = land.field().box(190, -100, 380, 100).rough(5, 9)
    knolls = land.field().ovals(((22, -18, 4, 6), (96, -88, 4, 2.5), (186, -130, 4, 3), (160, -128, 3, 3),
                                 (202, -74, 3, 2.5), (218, -46, 4, 3), (226, -22, 3, 3)))
    crags = (highland - meadows.grown(1.0) - meadows.moved(1) - land.patches(17, 0.3)
             | land.field().box(262, 50, 345, 90) - meadows - meadows.moved(1)
             | knolls.rough(0.6, 3))
    haunts = land.field().ovals(((50, -103, 13, 8), (115, -35, 12, 7))).rough(1.5, 3)
    bare = land.field().ovals(BARE_EARTH).rough(0.6, 2)

    shapes = Shapes(sea, sand, water, roads, bare, town, meadows, haunts, highland, crags)
    _paint(land, shapes)
    land.allow(meadows)
    land.forbid(sea | water | crags | crags.moved(-1))
    land.boardwalk(124, -118, 132, -114)
    land.keep_clear(roads.grown(0.3) | bare)
    outpost.build(land)
    _cave_mouths(land, mouths)
    _landmarks(land)
    land.line_way("LampPost", SHORE_ROAD[1:], 11, 2.8, "Warm")
    land.line_way("Torch", MAIN_ROAD, 17, 2.8, "Warm")
    _beach(land, sea, sand)

    _plant(land, shapes)
    for herd in HERDS:
        land.herd(*herd)
    return land.finish()


def proving_ground():
    """A fenced meadow far from any road, where the administrator's test monsters appear."""
    land = Land("proving_ground", "ValleyOfZaver", (-14, 222, 52, 288))
    meadow = land.field().box(7, 243, 31, 267)
    land.paint("meadow", land.everywhere())
    land.paint("meadow_light", land.patches(6, 0.2))
    land.paint("forest_floor", ~meadow.grown(2).rough(0.8, 3))
    land.allow(meadow)
    land.arrival(19, 255)
    for y in (242.5, 267.5):
        land.row("Fence", (6.5, y), (31.5, y))
    for x in (6.5, 31.5):
        land.row("FenceSide", (x, 243.5), (x, 266.5))
    land.scatter(("Oak", "Beech"), ~meadow.grown(3), 0.8, 1.6)
    land.strew(FLOWERS + ("Tuft",) * 5, meadow, 0.08)
    return land.finish()
