"""The Lost Castle, in three storeys, and the Lost Dungeon beneath it."""
from land import Land
from landmarks import GRAVES, STORES

# Rooms and the passages between them, as (left, bottom, right, top).
CASTLE_ROOMS = (
    (801, 105, 816, 120),
    (805, 120, 812, 124),
    (797, 124, 820, 155),  # gatehouse and great hall
    (779, 121, 790, 130),
    (782, 130, 787, 134),
    (776, 134, 793, 156),
    (793, 143, 797, 148),  # west stair and garden
    (828, 121, 839, 130),
    (831, 130, 836, 134),
    (824, 134, 841, 156),
    (820, 143, 824, 148),  # east stair and graveyard
    (798, 206, 819, 219),
    (798, 190, 819, 201),
    (798, 201, 803, 206),
    (814, 201, 819, 206),  # the landing, round its stair block
    (806, 219, 811, 223),
    (790, 223, 827, 241),
    (794, 209, 798, 214),
    (776, 196, 794, 218),
    (819, 209, 823, 214),
    (823, 196, 841, 218),
    (781, 218, 786, 232),
    (786, 227, 790, 232),
    (831, 218, 836, 232),
    (827, 227, 831, 232),
    (806, 186, 811, 190),
    (788, 170, 829, 186),
    (802, 262, 815, 272),
    (806, 272, 811, 276),
    (793, 276, 824, 294),
    (776, 268, 789, 294),
    (789, 282, 793, 287),
    (828, 268, 841, 294),
    (824, 282, 828, 287),
    (806, 294, 811, 298),
    (796, 298, 821, 316))  # the upper halls and the throne room
CASTLE_HERDS = (("SkeletonArcher", 808, 136, 11, 12, 16), ("SkeletonArcher", 783, 146, 10, 11, 15),
                ("Ghost", 833, 146, 10, 11, 16), ("Ghost", 784, 206, 10, 12, 16), ("Gargoyle", 833, 206, 10, 12, 16),
                ("Gargoyle", 808, 232, 19, 9, 21), ("CursedArmour", 808, 178, 21, 8, 21),
                ("CursedArmour", 782, 281, 8, 13, 13), ("Vampire", 835, 281, 8, 13, 13),
                ("Vampire", 808, 286, 16, 9, 17))
DUNGEON_ROOMS = (
    (876, 122, 885, 132),
    (923, 122, 934, 132),
    (877, 118, 882, 122),
    (926, 118, 931, 122),
    (876, 100, 934, 118),  # the two stairs and the vault
    (900, 118, 906, 144),
    (888, 130, 896, 144),
    (910, 130, 918, 144),
    (880, 144, 926, 160),
    (886, 200, 920, 211),
    (900, 196, 906, 200),
    (880, 178, 926, 196),
    (926, 184, 932, 189),
    (932, 176, 962, 200),
    (942, 200, 947, 206),
    (928, 206, 962, 228),
    (942, 228, 947, 233),
    (930, 233, 960, 250),
    (924, 238, 930, 243),
    (894, 224, 924, 252),
    (942, 250, 947, 254),
    (938, 254, 951, 264),
    (939, 280, 950, 289),
    (942, 289, 947, 293),
    (928, 293, 961, 316))  # the furnace
DUNGEON_HERDS = (("LesserDevil", 904, 108, 30, 9, 36), ("LesserDevil", 903, 153, 23, 8, 20),
                 ("Hellhound", 903, 186, 23, 9, 27), ("Hellhound", 947, 188, 15, 12, 22),
                 ("HungryChest", 909, 238, 15, 14, 24), ("Minotaur", 945, 217, 17, 11, 21),
                 ("Minotaur", 945, 241, 15, 9, 15))


def dress_walls(land, feet, hangings, glow="Warm"):
    """Torches and hangings along the walls, evenly spaced and clear of the portals."""
    for x, y in feet:
        if any(abs(x - each.x) < 3 and abs(y - each.y) < 3 for each in land.objects):
            continue
        bay, place = divmod(int(x), 4)
        if place == 0:
            land.put("WallTorch", x, y + 0.5)
            land.put(f"{glow}Glow", x, y - 1)
        elif place == 2:
            land.put(hangings[bay % len(hangings)], x, y)


def colonnade(land, name, xs, bottom, top, step, glow=None):
    for x in xs:
        land.row(name, (x, bottom), (x, top), step, glow)


def _gate(land, kind, x, y):
    """A portal in a north wall."""
    land.portal(x, y, y - 3)
    land.put(f"{kind}Gateway", x, y + 1)


def _stair(land, x, y):
    """A portal that is entered from the north."""
    land.portal(x, y, y + 3)
    land.put("Stairs", x, y)
    land.arrange(x, y, (("Torch", -2, 1, "Warm"), ("Torch", 2, 1, "Warm")))


def _furnish_castle(land):
    colonnade(land, "Pillar", (802.5, 814.5), 128.5, 148.5, 5)
    colonnade(land, "Pillar", (801.5, 815.5), 280.5, 290.5, 5)
    colonnade(land, "Brazier", (805.5, 811.5), 301.5, 311.5, 5, "Warm")
    colonnade(land, "Armour", (805.5, 811.5), 171.5, 183.5, 4)
    colonnade(land, "Tomb", (778.5, 785.5, 831.5, 838.5), 273.5, 289.5, 4)
    colonnade(land, "Brazier", (805.5, 811.5), 131.5, 146.5, 15, "Warm")
    for y in (226.5, 236.5):
        land.row("Statue", (793.5, y), (823.5, y), 6)
    for y in (200.5, 206.5, 216.5):
        for x in (776.5, 788.5):
            land.row("Bookcase", (x, y), (x + 3, y))
    for x, y in ((799.5, 132.5), (817.5, 132.5), (799.5, 142.5), (817.5, 142.5), (795.5, 173.5), (800.5, 173.5),
                 (816.5, 173.5), (821.5, 173.5), (795.5, 183.5), (800.5, 183.5), (816.5, 183.5), (821.5, 183.5),
                 (783.5, 211.5)):
        land.put("Table", x, y, "Warm")
    for x, y in ((784, 204), (801, 305), (816, 305), (797, 285), (820, 285), (804, 114.5), (802, 215), (815, 215)):
        land.put("Rug", x, y)
        land.keep_clear(land.field().box(x - 3, y - 2, x + 3, y + 2))
    colonnade(land, "Pillar", (798.5, 818.5), 300.5, 312.5, 4)
    colonnade(land, "Armour", (805.5, 811.5), 192.5, 196.5, 4)
    colonnade(land, "BlueBanner", (805.5, 811.5), 209.5, 217.5, 4)
    colonnade(land, "Statue", (804.5, 812.5), 264.5, 269.5, 5)
    land.arrange(833.5, 146.5, GRAVES + (("DeadTree", 6, 5), ("DeadTree", -6, -5), ("Candles", 0, 2, "Ice")))
    land.arrange(783.5, 146.5, (("Well", 0, 0), ("DeadTree", -5, 4), ("DeadTree", 5, -4), ("Target", 3, 6),
                                ("Target", 5, 6), ("RuinedWall", -4, -5)))
    land.arrange(813.5, 117.5, STORES + (("Brazier", 0, -7, "Warm"), ("Brazier", -10, -7, "Warm")))
    land.arrange(808.5, 313.5,
                 (("Throne", 0, 0), ("Statue", -5, 1), ("Statue", 5, 1), ("RedBanner", -3, 1), ("RedBanner", 3, 1)))
    land.circle(("BrokenPillar", "Pillar"), 832.5, 207, 6, 6, 8)
    land.put("VioletSigil", 832.5, 207)


def lost_castle():
    land = Land("lost_castle", "LostCastle", (756, 86, 858, 336))
    floor = land.field().boxes(CASTLE_ROOMS)
    gardens = land.field().ovals(((784.5, 146, 6.5, 8), (832.5, 146, 6.5, 8))).rough(1, 2.5)
    moat = floor.grown(7).rough(0.9, 4)
    land.paint("moor", land.everywhere())
    land.paint("moor_dark", land.patches(6, 0.1))
    land.paint("moat", moat)
    land.paint("castle_floor", floor.grown(0.6))
    land.paint("castle_moss", (land.patches(4, 0.55) | gardens.grown(1.2)) & floor.grown(0.4))
    land.paint("moor", gardens)
    carpets = land.field().boxes(((807, 108, 810, 153), (807, 209, 810, 238), (807, 173, 810, 198),
                                  (807, 265, 810, 313), (794, 230, 823, 233), (792, 177, 825, 180)))
    land.paint("carpet", carpets)
    land.allow(floor)
    land.keep_clear(carpets.grown(1))
    for x, y in ((808.5, 106), (808.5, 207), (808.5, 263), (784, 122), (833, 122)):
        _stair(land, x, y)
    for y in (154, 200):
        _gate(land, "Castle", 808.5, y)
    land.waystone("LostCastle", 804, 115)
    dress_walls(land, land.build_walls("castle", floor), ("BlueHanging", "Window"))
    _furnish_castle(land)
    land.boss("Wurgoth", (808.5, 307))
    land.boss("Lich", (832.5, 207), (808.5, 231), (808.5, 285))
    land.scatter(("Candles",), floor - floor.grown(-1), 0.03, 2, "Warm")
    land.scatter(("Rubble", "Barrel", "Crate", "BrokenPillar", "Armour", "WeaponRack"), floor - floor.grown(-1), 0.13,
                 1.5)
    land.scatter(("Rubble", "BrokenPillar"), floor.grown(-2.5), 0.012, 3)
    land.scatter(("DarkPine", "DarkPine", "DarkPine", "DeadTree"), ~moat.grown(1), 0.4, 1.8)
    land.strew(("Pebbles", "Pebbles", "Bones", "Web", "DarkTuft"), floor - carpets.grown(0.5), 0.055)
    land.strew(("Lily", "Wave"), moat.grown(-1) - floor.grown(3.2), 0.06)
    for herd in CASTLE_HERDS:
        land.herd(*herd)
    return land.finish()


def _furnish_dungeon(land):
    for y in (103.5, 114.5):
        land.row("DarkPillar", (884.5, y), (923.5, y), 7.8)
    for y, left, right in ((148.5, 885.5, 920.5), (181.5, 885.5, 920.5), (192.5, 885.5, 920.5), (203.5, 897.5, 908.5),
                           (107.5, 898.5, 908.5)):
        land.row("GhostBrazier", (left, y), (right, y), 11.5, "Green")
    colonnade(land, "Tomb", (899.5, 905.5, 912.5, 918.5), 229.5, 247.5, 6)
    colonnade(land, "DarkStatue", (940.5, 948.5), 209.5, 224.5, 5)
    colonnade(land, "Brazier", (939.5, 949.5), 236.5, 246.5, 5, "Red")
    land.circle(("Obelisk",), 944.5, 305, 7, 6, 6, "Red")
    land.put("RedSigil", 944.5, 305)
    land.arrange(0, 0, (("Ribcage", 954, 196), ("Skulls", 938, 195), ("Throne", 944.5, 314.5),
                        ("GreatAmberCrystal", 909, 238, "Warm"), ("Candles", 901, 138, "Warm")))


def lost_dungeon():
    land = Land("lost_dungeon", "LostDungeon", (858, 80, 984, 336))
    floor = land.field().boxes(DUNGEON_ROOMS)
    slime = land.field().ovals(((888, 107, 4, 2.4), (919, 110, 4, 2.4), (890, 186, 4, 2.5), (916, 187, 3.5, 2.4),
                                (903, 154, 4, 2))).rough(0.5, 2)
    pits = land.field().ovals(((934, 299, 3, 3), (955, 299, 3, 3), (934, 311, 3, 2.5), (955, 311, 3, 2.5),
                               (947, 188, 5, 3), (935, 217, 3, 3), (955, 217, 3, 3))).rough(0.5, 2)
    lava = land.patches(9, -0.4) - floor.grown(2.6).rough(0.6, 3) | pits
    land.paint("ash", land.everywhere())
    land.paint("dungeon_floor", floor.grown(0.6))
    land.paint("dungeon_rubble", land.patches(4, 0.4) & floor.grown(0.4))
    land.paint("ash", pits.grown(1).rough(0.4, 2))
    land.paint("slime", slime)
    land.paint("slime_bright", slime.grown(-0.9).rough(0.4, 1.7))
    land.paint("lava", lava)
    land.paint("lava_bright", lava.grown(-1.3).rough(0.6, 2) & (land.patches(4, 0) | pits))
    land.allow(floor - slime - pits)
    for x, y in ((879, 131), (928, 131), (892, 210), (914, 210), (944.5, 263)):
        _gate(land, "Dungeon", x, y)
    for x, y in ((892, 131), (914, 131), (944.5, 281)):
        _stair(land, x, y)
    land.waystone("LostDungeon", 903, 137)
    land.put("IceSigil", 903, 137)
    dress_walls(land, land.build_walls("dungeon", floor), ("CellDoor", "CellDoor", "RedHanging"))
    land.keep_clear((slime | pits).grown(1))
    _furnish_dungeon(land)
    land.boss("Ifrit", (944.5, 305))
    land.strew(("RedGlow",), pits.grown(-1), 0.08)
    land.scatter(("Candles",), floor - floor.grown(-1), 0.03, 2, "Warm")
    land.scatter(("Skulls", "Barrel", "BrokenDarkPillar", "BlackRock", "Crate"), floor - floor.grown(-1), 0.13, 1.5)
    land.scatter(("Skulls", "BrokenDarkPillar", "BlackSpire", "Cauldron", "DarkStatue"), floor.grown(-2.5), 0.016, 3)
    land.scatter(("BlackSpire", "BlackRock", "BlackBoulder"), ~(floor.grown(4) | lava.grown(1)), 0.06, 2)
    land.strew(("Bones", "Bones", "BlackPebbles", "Web", "Grate"), floor - (slime | pits).grown(0.7), 0.055)
    for herd in DUNGEON_HERDS:
        land.herd(*herd)
    return land.finish()
