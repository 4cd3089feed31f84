"""The jungle: a muddy road over two rivers, past villages and overgrown temples, to the gate of the Lost Castle."""
from land import Land
from landmarks import CAMP, ruin

ROAD = ((542, 147), (543, 134), (552, 122), (572, 116), (584, 118), (596, 118), (612, 118), (630, 106), (640, 80),
        (664, 62), (690, 64), (702, 64), (714, 64), (728, 50), (738, 24), (764, 6), (790, -1), (805, 2), (808.5, 12))
TRAILS = (((556, 120), (552, 102), (556, 84), (574, 72)), ((612, 118), (620, 134), (640, 140), (668, 128), (672, 104),
                                                           (668, 84), (664, 62)),
          ((640, 82), (622, 66), (622, 44), (648, 28), (668, 40), (666, 60)),
          ((728, 52), (730, 76), (724, 98)), ((738, 26), (722, 14), (716, 0)), ((750, 14), (764, 32), (786, 46)))
# Clearings are (x, y, rx, ry, monster, count).
CLEARINGS = ((544, 137, 11, 9, None, 0), (570, 116, 16, 11, "DartFrog", 20), (554, 90, 15, 12, "DartFrog", 21),
             (574, 70, 13, 10, "DartFrog", 13), (612, 116, 15, 11, "Snapvine", 19), (640, 140, 17, 10, "Snapvine", 20),
             (636, 92, 13, 12, "Snapvine", 14), (670, 116, 14, 14, "Panther", 20), (620, 54, 14, 14, "Panther", 20),
             (650, 28, 17, 11, "Panther", 16), (664, 64, 13, 10, None, 0),
             (688, 66, 11, 12, "Lizardman", 13), (723, 98, 14, 12, "Lizardman", 24),
             (724, 56, 13, 12, "Lizardman", 17), (738, 24, 15, 12, "SilverEagle", 19),
             (716, 0, 15, 10, "SilverEagle", 18), (764, 6, 11, 9, None, 0),
             (790, -2, 15, 10, "GoldenEagle", 19), (766, 33, 12, 9, "GoldenEagle", 14),
             (792, 50, 16, 13, None, 0), (808.5, 7, 8, 5, None, 0))
RIVERS = (((596, 170), (588, 142), (590, 118), (596, 92), (594, 60), (580, 30)),
          ((694, 170), (698, 120), (704, 90), (702, 64), (692, 30), (684, -30)))
BRIDGES = ((585, 116, 595, 120), (697, 62, 707, 66))
POOLS = ((562, 92, 5, 3.5), (547, 86, 3, 2.2), (573, 110, 4, 2.2), (578, 67, 4, 3), (678, 118, 4, 3), (644, 23, 5, 2.6),
         (711, -3, 4, 2.6))
TEMPLE_COURTS = ((792, 50, 11, 9), (640, 143, 8, 5), (614, 54, 6, 5), (664, 67, 5, 3.5), (808.5, 9, 5, 4),
                 (742, 28, 6, 4), (544, 138, 4, 3), (764, 9, 4, 3))


def _landmarks(land):
    land.portal(542, 148.5, 145.5)
    land.arrange(542, 149, (("CaveMouth", 0, 0), ("Torch", -2.5, -1.5, "Warm"), ("Torch", 2.5, -1.5, "Warm")))
    land.portal(808.5, 13, 10)
    land.arrange(808.5, 13.5, (("JungleGateway", 0, 0), ("MossyStatue", -3, -1), ("MossyStatue", 3, -1),
                               ("RuinedWall", -4, 1), ("RuinedWall", 4, 1)))
    for warp_point, x, y in (("Jungle1", 546, 138), ("Jungle2", 664, 67), ("Jungle3", 764, 9.5)):
        land.waystone(warp_point, x, y)
        land.arrange(x, y, (("Torch", 2.5, 1, "Warm"), ("StoneHead", 5, 3), ("BrokenMossyPillar", -6, 2)))
    land.arrange(792.5, 58.5, (("Temple", 0, 0), ("Brazier", -5, -1, "Warm"), ("Brazier", 5, -1, "Warm")))
    land.circle(("MossyPillar", "BrokenMossyPillar"), 792, 50, 10, 7, 8)
    land.put("WarmSigil", 792, 50)
    land.arrange(640.5, 144.5, (("Temple", 0, 0), ("StoneHead", -6, 0), ("StoneHead", 6, 0)))
    land.arrange(614.5, 54.5, ruin("Mossy"))
    land.arrange(743.5, 29.5, ruin("Mossy") + (("Nest", 2, 0),))
    land.arrange(721.5, 102.5, CAMP +
                 (("Totem", -7, 2), ("Totem", 9, 0), ("WeaponRack", 0, 3), ("Cauldron", -4, -3, "Green")))
    land.arrange(654.5, 33.5,
                 (("ThatchedHouse", -3, 0), ("Cauldron", 1, -2, "Green"), ("Skulls", -7, -1), ("DeadTree", 3, 1)))
    land.arrange(0, 0, (("StoneHead", 610, 123), ("Ribcage", 665, 120), ("Totem", 686, 70), ("Totem", 692, 59),
                        ("StoneHead", 630, 90), ("Nest", 720, -3), ("Nest", 786, -6), ("Nest", 795, 4),
                        ("Nest", 770, 30), ("Boat", 591, 111), ("Totem", 720, 52)))
    land.boss("Phoenix", (792, 50))
    land.boss("BabaYaga", (652, 28), (670, 112), (726, 94))


def jungle():
    land = Land("jungle", "Jungle", (512, -32, 840, 170), {"west": (512, -32, 756, 170), "east": (756, -32, 840, 86)})
    ways = land.field().way(ROAD, 3).ways(TRAILS, 1.9).rough(0.3, 3)
    glades = (ways.grown(3.8) | land.field().ovals(clearing[:4] for clearing in CLEARINGS)).rough(1.6, 5)
    glades = glades.box(805, 8, 812, 14) - land.field().boxes(((530, 149, 556, 165), (798, 14, 822, 26)))
    water = land.field().ways(RIVERS, 5.5).ovals(POOLS).rough(0.6, 4)
    courts = land.field().ovals(TEMPLE_COURTS).rough(1.1, 2) - land.patches(2.5, 0.62)
    yards = land.field().ovals(((721.5, 102, 7, 3.5), (652, 31, 5, 2.5))).rough(0.7, 2)
    cliff = land.field().box(500, 150, 572, 190).rough(0.4, 3)
    land.paint("jungle", land.everywhere())
    land.paint("jungle_light", land.patches(6, 0.15))
    land.paint("jungle_dark", land.patches(4, 0.35) | ~glades.grown(-1.6))
    land.paint("jungle_floor", ~glades.grown(-0.3))
    land.paint("mud", ways | water.grown(0.9) | yards)
    land.paint("temple", courts)
    land.paint("river", water)
    land.paint("river_deep", water.grown(-1.4))
    land.paint("crag", cliff)
    land.allow(glades - water)
    for bridge in BRIDGES:
        land.boardwalk(*bridge)
    land.keep_clear(ways.grown(0.4) | yards | courts.grown(-1))

    _landmarks(land)
    land.line_way("Torch", ROAD, 15, 2.7, "Warm")

    green = ~(water.grown(0.8) | (cliff.moved(-1).grown(0.6) - cliff.grown(-1)))
    land.scatter(("JungleTree",) * 4 + ("Palm",), green - glades.grown(0.4) - glades.moved(-2), 0.8, 1.7)
    land.scatter(("JungleBush", "JungleBush", "GreatFern", "Bush", "Orchid"), (green - glades) & glades.grown(3), 1,
                 0.8)
    grass = green & glades - ways.grown(1)
    land.scatter(("Palm", "Palm", "JungleTree", "RedMushroom", "JungleBush", "GreatFern", "GreatFern", "Log", "Rock"),
                 grass.grown(-1), 0.036, 2.3)
    land.scatter(("Fern", "Fern", "Fern", "Orchid", "FireLily"), grass & (land.patches(4, 0.3) | ~glades.grown(-1.5)),
                 0.2, 1)
    land.scatter(("Reeds",), water.grown(0.7) - water.grown(-0.4), 0.25)
    land.strew(("DarkTuft",) * 5 + ("Leaves", "Leaves", "Poppies", "Bluebells", "RedToadstools", "Butterfly"),
               grass - courts, 0.16)
    land.strew(("Leaves", "Pebbles"), (courts | ways).grown(-0.4) - water.grown(1), 0.07)
    land.strew(("Lily", "Lily", "Wave"), water.grown(-0.8), 0.12)
    for x, y, rx, ry, monster, count in CLEARINGS:
        if monster:
            land.herd(monster, x, y, rx + 2, ry + 2, count)
    return land.finish()
