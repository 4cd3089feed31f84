"""The two caves: a lamp-lit mine, and the crystal caverns below it."""
from land import Land
from landmarks import CAMP, STORES, ruin

# Chambers are (x, y, rx, ry, monster, count); a tunnel lists the chambers and bends it passes.
MINE = {
    "hall": (297, 90, 19, 9, None, 0),
    "roost": (266, 108, 16, 11, "CaveBat", 22),
    "east roost": (314, 118, 15, 11, "CaveBat", 22),
    "garden": (232, 120, 17, 12, "Sporeling", 25),
    "lake": (284, 140, 19, 13, "Sporeling", 24),
    "dig": (316, 160, 14, 12, "GoblinDigger", 20),
    "mine": (250, 160, 17, 11, "GoblinDigger", 24),
    "den": (216, 156, 10, 11, "CaveSlime", 12),
    "sump": (284, 176, 13, 9, "CaveSlime", 15),
    "seep": (224, 190, 16, 11, "CaveSlime", 20),
    "camp": (260, 206, 16, 12, "GoblinSlinger", 22),
    "gate": (229, 222, 15, 10, "GoblinSlinger", 14),
}
MINE_TUNNELS = (("hall", (280, 98), "roost", (248, 110), "garden"),
                ("hall", (311, 102), "east roost", (302, 132), "lake"),
                ("roost", (272, 126), "lake", (266, 149), "mine"),
                ("east roost", (321, 140), "dig", (302, 172), "sump"),
                ("garden", (220, 138), "den", (215, 174), "seep"), ("garden", (243, 140), "mine", (240, 178), "seep"),
                ("mine", (266, 172), "sump", (268, 190), "camp", (246, 218), "gate"),
                ("seep", (220, 206), "gate", (231.5, 232), (231.5, 236)))
CAVERNS = {
    "landing": (326, 227, 12, 8, None, 0),
    "beetles": (358, 240, 17, 12, "CrystalBeetle", 22),
    "nest": (344, 276, 16, 12, "CrystalBeetle", 22),
    "shelf": (394, 224, 16, 10, "CrystalBeetle", 16),
    "lake": (398, 262, 19, 14, "FrostWisp", 25),
    "drift": (384, 302, 17, 11, "FrostWisp", 21),
    "gallery": (436, 238, 17, 12, "Watcher", 22),
    "shrine": (440, 286, 18, 13, "Watcher", 22),
    "larder": (478, 224, 15, 10, "CaveTroll", 16),
    "camp": (482, 262, 17, 13, "CaveTroll", 22),
    "tarn": (486, 306, 17, 11, "CaveTroll", 17),
    "quarry": (524, 240, 16, 12, "StoneGolem", 19),
    "colonnade": (528, 284, 17, 12, "StoneGolem", 20),
    "lair": (566, 252, 14, 12, None, 0),
    "stair": (558, 320, 20, 7, "StoneGolem", 7),
}
CAVERN_TUNNELS = (("landing", (342, 230), "beetles", (376, 254), "lake", (420, 276),
                   "shrine"), ("beetles", (346, 256), "nest", (360, 296), "drift", (414, 300),
                               "shrine"), ("beetles", (376, 228), "shelf", (416, 226), "gallery", (458, 252),
                                           "camp"), ("lake", (418, 250), "gallery", (456, 226), "larder", (502, 228),
                                                     "quarry"), ("shrine", (462, 276), "camp", (506, 270), "colonnade"),
                  ("shrine", (462, 302), "tarn", (510, 300), "colonnade", (536, 308), "stair",
                   (571.5, 316)), ("colonnade", (532, 262), "quarry", (546, 242), "lair"))
SHRINE = (("IceSigil", 0, 0), ("DarkPillar", -3.5, 1.5), ("DarkPillar", 3.5, 1.5), ("Brazier", -3.5, -1.5, "Warm"),
          ("Brazier", 3.5, -1.5, "Warm"))


def _hollow(land, look, chambers, tunnels, doorways, pools, pillars):
    """Digs the cave and paints it; gives its floor, the lines of its tunnels and its pools."""
    ways = [[chambers[stop][:2] if isinstance(stop, str) else stop for stop in tunnel] for tunnel in tunnels]
    trails = land.field().ways(ways, 2.4)
    floor = (trails.grown(2.6) | land.field().ovals(chamber[:4]
                                                    for chamber in chambers.values())).rough(1.5, 5).rough(0.5, 2)
    water = land.field().ovals(pools).rough(0.6, 3) - trails.grown(0.8)
    rocks = land.field().ovals(pillars).rough(0.6, 2) - trails.grown(1.2) - water.grown(1)
    floor = floor.smoothed().boxes(doorways) - rocks.smoothed()
    land.paint(f"{look}_floor", land.everywhere())
    land.paint(f"{look}_light", land.patches(5, 0.2))
    land.paint("cave_moss" if look == "cave" else "crystal_frost",
               land.patches(6, 0.5) | water.grown(1.5).rough(0.8, 2))
    land.paint(f"{look}_scree", land.patches(4, 0.4))
    land.paint(f"{look}_trail", trails.rough(0.5, 2.5))
    land.paint(f"{look}_shade", ~floor.grown(-1.1).rough(0.5, 2.2))
    land.paint(f"{look}_pool", water)
    land.paint(f"{look}_pool_deep", water.grown(-1.3))
    land.enclose(f"{look}_rock", floor)
    land.paint(f"{look}_depths", ~floor.grown(3.2).rough(0.8, 3))
    land.allow(floor - water)
    land.keep_clear(trails.grown(0.3))
    for x, y, rx, ry, monster, count in chambers.values():
        if monster:
            land.herd(monster, x, y, rx + 3, ry + 3, count)
    return floor, ways, water


def _descent(land, x, y, arrival_y):
    """A portal at the south end of a passage."""
    land.portal(x, y, arrival_y)
    land.put("Stairs", x, y)
    land.arrange(x, y, (("Torch", -2, 1, "Warm"), ("Torch", 2, 1, "Warm")))


def cave_one():
    land = Land("cave_one", "CaveOne", (186, 68, 352, 260), {
        "south": (186, 68, 352, 196),
        "north": (186, 196, 296, 260)
    })
    floor, ways, water = _hollow(land, "cave", MINE, MINE_TUNNELS,
                                 ((284, 77, 289, 88), (305, 76, 310, 88), (228, 230, 235, 239)),
                                 ((291, 145, 7, 4), (276, 135, 4, 2.5), (224, 125, 4, 3), (288, 180, 5, 3),
                                  (216, 192, 5, 3), (233, 186, 4, 2.5)),
                                 ((262, 102, 3, 2), (320, 116, 3, 2.5), (238, 114, 2.5, 2), (310, 157, 2.5, 2.5),
                                  (274, 112, 2, 2), (258, 113, 2.5, 2), (308, 121, 2, 2), (286, 131, 3, 2),
                                  (277, 147, 2, 1.8), (252, 153, 3, 2), (240, 156, 2, 1.6), (324, 164, 2, 2.5),
                                  (228, 196, 2.5, 1.8), (266, 202, 2, 1.6), (252, 203, 2.5, 2), (236, 226, 2, 1.8),
                                  (238, 125, 2, 1.6), (276, 172, 2, 1.6)))
    _descent(land, 286.5, 78.5, 81.5)
    _descent(land, 307.5, 77.5, 80.5)
    land.portal(231.5, 238.5, 236.5)
    land.put("DeepMouth", 231.5, 239)
    land.arrange(231.5, 237.5, (("IceCrystal", -3, 0, "Ice"), ("IceCrystal", 3, 0, "Ice")))
    land.waystone("CaveOne", 297, 87)
    land.arrange(297, 87, SHRINE)
    land.arrange(
        297.5, 95.5, STORES +
        (("Tent", -4, 0), ("Campfire", -7, -2, "Warm"), ("Minecart", 4, 0), ("LampPost", 2, -1, "Warm")))
    land.arrange(262.5, 211.5, CAMP + (("Totem", 8, 0), ("Totem", -8, 1), ("Cauldron", 4, -2, "Green")))
    land.arrange(222.5, 226.5, (("RedBanner", 0, 0), ("Skulls", 1, -1), ("WeaponRack", -2, -1)))
    land.arrange(211.5, 158.5, (("Ribcage", 0, 0),))
    for x, y in ((240, 164), (310, 166)):
        land.row("Rails", (x + 0.5, y + 0.5), (x + 13.5, y + 0.5))
        land.arrange(x + 0.5, y + 0.5, (("Minecart", 4, 0), ("GreatAmberCrystal", 9, 2, "Warm"), ("Crate", 1, 1),
                                        ("Barrel", 2, 1), ("LampPost", 6, 1, "Warm")))
    land.boss("Cerber", (250, 158), (284, 138), (258, 203))
    for way in ways:
        land.line_way("Torch", way, 8, 2.4, "Warm")
    dry = floor - water.grown(0.5)
    digs = land.field().ovals(MINE[name][:4] for name in ("hall", "dig", "mine", "camp"))
    gardens = land.field().ovals(MINE[name][:4] for name in ("garden", "lake", "seep"))
    land.scatter(("TealMushroom",), dry & gardens, 0.014, 2.5, "Ice")
    land.scatter(("RedMushroom",), dry & gardens, 0.006, 2.5)
    land.scatter(("AmberCrystal",), dry - floor.grown(-2), 0.04, 2, "Warm")
    land.scatter(("Crate", "Barrel", "Sacks", "AmberCrystal"), dry & digs, 0.02, 2)
    land.scatter(("CaveSpire", "CaveSpire", "CaveRock"), dry - floor.grown(-1.6), 0.24, 1.2)
    land.scatter(("CaveSpire", "CaveRock", "CaveRock", "CaveBoulder"), dry.grown(-2), 0.028, 2.2)
    land.scatter(("CaveRock", "CaveSpire", "CaveBoulder"), ~floor.grown(2.6), 0.03, 2.5)
    land.strew(("TealToadstools", "RedToadstools"), dry & gardens, 0.05)
    land.strew(("CavePebbles",) * 6 + ("Bones", "Web", "RedToadstools"), dry.grown(-0.5), 0.07)
    land.strew(("Lily",), water.grown(-0.8), 0.1)
    return land.finish()


def cave_two():
    land = Land("cave_two", "CaveTwo", (296, 196, 604, 348))
    floor, _, water = _hollow(land, "crystal", CAVERNS, CAVERN_TUNNELS, ((320, 215, 325, 224), (569, 308, 574, 320)),
                              ((396, 269, 8, 4), (403, 254, 4, 2.5), (380, 307, 6, 3), (488, 311, 7, 3),
                               (336, 280, 4, 3), (442, 232, 4, 2.5)),
                              ((360, 247, 3, 2), (351, 273, 2.5, 2), (396, 229, 3, 1.6), (432, 245, 3, 2),
                               (518, 244, 3, 2.5), (480, 218, 3, 1.6), (366, 235, 2.5, 2), (348, 240, 2, 2),
                               (387, 252, 2.5, 2), (410, 262, 2.5, 1.8), (386, 295, 3, 1.8), (440, 277, 3, 2),
                               (452, 287, 2, 2), (428, 288, 2, 1.8), (482, 254, 3, 2), (472, 263, 2, 1.8),
                               (484, 299, 3, 1.6), (526, 233, 3, 1.6), (426, 235, 2, 1.8), (339, 268, 2, 1.6)))
    _descent(land, 322.5, 216.5, 219.5)
    _descent(land, 571.5, 309.5, 312.5)
    land.waystone("CaveTwo", 328, 225)
    land.arrange(328, 225, SHRINE)
    land.arrange(321.5, 230.5, (("GreatIceCrystal", 0, 0, "Ice"), ("GreatVioletCrystal", 10, 2, "Violet")))
    land.arrange(440.5, 292.5, ruin("Dark"))
    land.arrange(482.5, 268.5, (("Campfire", 0, 0, "Warm"), ("Ribcage", -5, 2), ("Skulls", 3, 1), ("Cauldron", 2, -1),
                                ("Totem", 6, 2)))
    land.circle(("DarkPillar", "BrokenDarkPillar", "DarkStatue"), 528, 284, 9, 7, 10)
    land.circle(("GreatVioletCrystal",), 566, 252, 10, 8, 6, "Violet")
    land.put("VioletSigil", 566, 252)
    land.put("IceSigil", 528, 284)
    land.boss("Beholder", (566, 252))
    land.boss("Odin", (528, 284), (440, 284), (484, 260))
    dry = floor - water.grown(0.5)
    violet = land.patches(22, 0)
    for colour, where in (("Ice", ~violet), ("Violet", violet)):
        land.scatter((f"Great{colour}Crystal",), dry.grown(-2) & where, 0.007, 3, colour)
        land.scatter((f"{colour}Crystal",), (dry - floor.grown(-2)) & where, 0.06, 1.6, colour)
        land.scatter((f"{colour}Crystal",), dry.grown(-2) & where, 0.02, 2)
        land.scatter((f"{colour}Crystal", "BlueRock", "BlueSpire"), where - floor.grown(2.6), 0.035, 2.5)
    land.scatter(("BlueSpire", "BlueSpire", "BlueRock"), dry - floor.grown(-1.6), 0.18, 1.2)
    land.scatter(("BlueSpire", "BlueRock", "BlueBoulder", "TealMushroom"), dry.grown(-2), 0.018, 2.2)
    land.strew(("BluePebbles",) * 5 + ("TealToadstools",), dry.grown(-0.5), 0.055)
    land.strew(("Wave",), water.grown(-1), 0.1)
    return land.finish()
