"""The walled outpost in the Valley of Zaver: its streets, houses, market and people."""
from land import SAFE_ZONE, Placed
from landmarks import STORES

RESPAWN_POINT = (82, -62.5)
STREET_Y = -65
SOUTH_GATE_X = 82

# Each stallholder stands at the front corner of the stall.
STALLS = (("Weapon", "CloseBattleMerchant", 56.5, -61.5), ("Armour", "HeavyArmorMerchant", 60.5, -61.5),
          ("Bow", "HunterMerchant", 64.5, -61.5), ("Mage", "MageMerchant", 68.5, -61.5),
          ("Potion", "PotionSeller", 65.5, -71.5), ("Goods", "MiscSeller", 69.5, -71.5),
          ("Market", "Marketplace", 73.5, -71.5))
SERVICES = (("Enchanter", 91.8, -57.5), ("MagicAnvil", 95.6, -57.6), ("DevilArenaGuardian", 95, -62),
            ("ChaosCastleGuardian", 99.5, -62), ("PhantomGuardian1", 83, -75), ("PhantomGuardian2", 100.8, -66.8),
            ("ResetManager", 77.5, -68.6), ("Storage1", 72.3, -57.6), ("Storage2", 88.5, -73.4),
            ("GuildMaster", 95.5, -74))
FIGURES = (("Governor", 83.8, -59.7), ("HuntingBoard", 77.2, -58.8), ("OnlinePlayersBoard", 87.8, -58.8),
           ("AppearanceChanger", 87, -68.6), ("CastleInformer", 100, -57.6))
BUILDINGS = (("ThatchedHouse", 57.5, -55.5), ("RedHouse", 64.5, -55.5), ("TealHouse", 71.5, -55.5),
             ("TownHall", 82.5, -58.5), ("WizardHouse", 92.5, -55.5), ("BlueHouse", 99.5, -55.5),
             ("GuildHall", 94.5, -72.5))
FURNITURE = (("Fountain", 75.5, -62.5), ("Compass", *RESPAWN_POINT), ("Cherry", 75.5, -57.5), ("Cherry", 88.5, -56.5),
             ("Beech", 78.5, -54.5), ("Oak", 85.5, -53.5), ("Oak", 81.5, -53.5), ("AppleTree", 61, -54.5),
             ("Beech", 68, -53.5), ("Maple", 96, -53.5), ("Planter", 80.5, -59.5), ("Bench", 75.5, -66.5),
             ("Bench", 88.5, -66.5), ("Planter", 73.5, -66.5), ("Planter", 90.5, -66.5), ("Planter", 55.5, -56.5),
             ("Planter", 66.5, -56.5), ("Cauldron", 93.5, -56.5), ("RedBanner", 93.5, -61.5),
             ("VioletBanner", 101.5, -61.5), ("Brazier", 97.5, -61.5, "Warm"), ("Menhir", 76.5, -68.5),
             ("RoseBush", 88.5, -68.5), ("Cherry", 89.5, -70.5), ("Bench", 77.5, -75.5), ("Bunting", 82, -70.5),
             ("Cherry", 74.5, -77.5), ("Maple", 63.5, -77.5), ("Well", 61.5, -69.5), ("Beech", 55.5, -70.5),
             ("Bench", 58.5, -68.5), ("WeaponRack", 54.5, -72.5), ("Target", 56.5, -72.5), ("Target", 58.5, -72.5),
             ("Haystack", 54.5, -76.5), ("Log", 58.5, -76.5), ("Campfire", 57.5, -75.5, "Warm"), ("Stump", 59.5, -74.5),
             ("BlueBanner", 90.5, -74.5), ("BlueBanner", 98.5, -74.5),
             ("AppleTree", 100.5, -71.5), ("Barrel", 54.5, -61.5),
             ("Sacks", 70.5, -61.5),
             ("Barrel", 75.5, -71.5), ("Crate", 63.5, -71.5),
             ("RoseBush", 71.5, -76.5), ("Bush", 87.5, -76.5), ("RoseBush", 71.5, -68.5),
             ("Bush", 66.5, -68.5), ("BerryBush", 101.5, -76.5), ("Planter", 91.5, -67.5), ("Planter", 97.5, -67.5))
LAMPS = ((78.5, -60.5), (85.5, -60.5), (78.5, -66.5), (85.5, -66.5), (70.5, -67.5), (63.5, -67.5), (55.5, -67.5),
         (71.5, -62.5), (91.5, -62.5), (77.5, -72.5), (86.5, -72.5), (61.5, -57.5), (68.5, -76.5), (92.5, -76.5))
FLOWER_BEDS = (((56.5, -67.5), (62.5, -67.5)), ((64.5, -67.5), (72.5, -67.5)), ((92.5, -67.5), (96.5, -67.5)),
               ((93.5, -59.5), (98.5, -59.5)), ((74.5, -58.5), (78.5, -58.5)), ((86.5, -58.5), (89.5, -58.5)),
               ((65.5, -75.5), (70.5, -75.5)), ((89.5, -75.5), (94.5, -75.5)))


def streets(land):
    left, bottom, right, _ = SAFE_ZONE
    paving = land.field().box(73, -66, 91, -58.8).oval(82, -63, 7, 4.6).box(left - 1, STREET_Y - 1, right + 1,
                                                                            STREET_Y + 2.6)
    return paving.boxes(((SOUTH_GATE_X - 2, bottom - 1, SOUTH_GATE_X + 2, -60), (55, -58.6, 74, -55.5),
                         (90, -58.6, 102, -55.5), (71.5, -62, 74, -56), (90, -62, 92.5, -56), (62, -75, 100, -72)))


def _walls(land):
    left, bottom, right, top = (side + shift for side, shift in zip(SAFE_ZONE, (0.5, 0.5, -0.5, -0.5)))
    land.row("Rampart", (left + 1, top), (right - 1, top))
    land.row("Rampart", (left + 1, bottom), (SOUTH_GATE_X - 3.5, bottom))
    land.row("Rampart", (SOUTH_GATE_X + 3.5, bottom), (right - 1, bottom))
    towers = [(SOUTH_GATE_X - 2.5, bottom), (SOUTH_GATE_X + 2.5, bottom)]
    for x in (left, right):
        land.forbid(land.field().box(x - 0.5, bottom - 0.5, x + 0.5,
                                     STREET_Y - 2).box(x - 0.5, STREET_Y + 2, x + 0.5, top + 0.5))
        land.row("RampartSide", (x, bottom + 1.5), (x, STREET_Y - 7))
        land.row("RampartSide", (x, STREET_Y + 4), (x, top - 1.5))
        towers += [(x, bottom), (x, top), (x, STREET_Y + 2.5), (x, STREET_Y - 5.5)]
    for x, y in towers:
        land.put("Tower", x, y)
    for x, y in ((left - 2, STREET_Y + 2.5), (left - 2, STREET_Y - 2.5), (right + 2, STREET_Y + 2.5),
                 (right + 2, STREET_Y - 2.5), (SOUTH_GATE_X - 2.5, bottom - 2), (SOUTH_GATE_X + 2.5, bottom - 2)):
        land.put("Brazier", x, y, "Warm")


def build(land):
    _walls(land)
    land.arrange(0, 0, BUILDINGS + FURNITURE)
    land.arrange(88.5, -71.5, STORES[:2])
    for start, end in FLOWER_BEDS:
        land.row("FlowerBed", start, end)
    for x, y in LAMPS:
        land.put("LampPost", x, y, "Warm")
    for wares, holder, x, y in STALLS:
        land.put(f"{wares}Stall", x, y)
        land.figure(holder, x + 0.9, y - 1, npc_type=True)
    for name, x, y in SERVICES:
        land.figure(name, x, y, npc_type=True)
    for name, x, y in FIGURES:
        land.figure(name, x, y)
    land.waystone("Zaver", 88.5, -62.3)
    land.arrival(*RESPAWN_POINT)
    land.objects += [Placed("TrainingDummy", *land.spot(47.5, y)) for y in (-70.5, -73.5)]
    land.keep_clear(land.field().box(*SAFE_ZONE).grown(1.5))
