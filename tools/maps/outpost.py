"""The walled outpost in the Valley of Zaver: its streets, houses, market and people."""
from land import SAFE_ZONE, Placed
from landmarks import STORES

RESPAWN_POINT = (82, -62.5)
STREET_Y = -65
SOUTH_GATE_X = 82

# Each stallholder stands at the front corner of the stall.
STALLS = (("Weapon", "CloseBattleMerchant", 56.5, -61.5), ("Armour", "HeavyArmorMerchant", 60.5, -61.5),
          ("Bow", "HunterMerchant", 64.5, -61.5), ("Mage", "MageMerchant", 68.5, -61.5),
          ("Potion", "PotionSeller", 65.5, -71.5), ("Goods", "MiscSeller", 69.5, -71.5), ("Market", "Marketplace", 73.5, -71.5))
SERVICES = (("Enchanter", 91.5, -57.3), ("MagicAnvil", 95, -57.6), ("DevilArenaGuardian", 95, -62), ("ChaosCastleGuardian", 99.5, -62),
            ("PhantomGuardian1", 85.2, -76.4), ("PhantomGuardian2", 101.5, -67.6), ("ResetManager", 77.5, -68.6),
            ("Storage1", 72.5, -57.2), ("Storage2", 88.5, -73.4), ("GuildMaster", 95.5, -74))
FIGURES = (("Governor", 82.5, -57.6), ("HuntingBoard", 77.4, -56.8), ("OnlinePlayersBoard", 87.6, -56.8),
           ("AppearanceChanger", 87, -68.6), ("CastleInformer", 100.5, -58.2))
BUILDINGS = (("ThatchedHouse", 57.5, -55.5), ("RedHouse", 64.5, -55.5), ("TealHouse", 71.5, -55.5), ("TownHall", 82.5, -55.5),
             ("WizardHouse", 92.5, -55.5), ("BlueHouse", 99.5, -55.5), ("GuildHall", 94.5, -72.5))
FURNITURE = (("Fountain", 75.5, -61.5), ("Compass", *RESPAWN_POINT), ("Cherry", 76.5, -54.5), ("Cherry", 88.5, -54.5),
             ("AppleTree", 61, -54.5), ("Beech", 68, -53.5), ("Maple", 96, -53.5), ("Planter", 80.5, -56.5), ("Planter", 84.5, -56.5),
             ("Planter", 55.5, -56.5), ("Planter", 66.5, -56.5), ("Cauldron", 89.5, -56.5), ("RedBanner", 93.5, -61.5),
             ("VioletBanner", 101.5, -61.5), ("Brazier", 97.5, -61.5, "Warm"), ("Menhir", 76.5, -68.5), ("RoseBush", 88.5, -68.5),
             ("Cherry", 89.5, -70.5), ("Bench", 79.5, -71.5), ("Well", 61.5, -69.5), ("Beech", 55.5, -70.5), ("Bench", 58.5, -68.5),
             ("WeaponRack", 54.5, -72.5), ("Target", 56.5, -72.5), ("Target", 58.5, -72.5), ("Haystack", 54.5, -76.5),
             ("BlueBanner", 91.5, -73.5), ("BlueBanner", 98.5, -73.5), ("AppleTree", 101.5, -73.5), ("Barrel", 54.5, -61.5),
             ("Sacks", 70.5, -61.5), ("Barrel", 75.5, -71.5), ("Crate", 63.5, -71.5), ("RoseBush", 79.5, -76.5), ("Bush", 78.5, -77.5),
             ("RoseBush", 71.5, -68.5), ("Bush", 66.5, -68.5), ("BerryBush", 101.5, -76.5), ("Planter", 91.5, -67.5), ("Planter", 97.5, -67.5))
LAMPS = ((79.5, -59.5), (85.5, -59.5), (79.5, -67.5), (84.5, -67.5), (73.5, -67.5), (90.5, -67.5), (63.5, -67.5), (55.5, -67.5),
         (71.5, -62.5), (91.5, -62.5), (79.5, -73.5), (84.5, -72.5), (61.5, -57.5), (68.5, -76.5), (92.5, -76.5))


def streets(land):
    left, bottom, right, _ = SAFE_ZONE
    paving = land.field().oval(82, -62.6, 10.5, 6).box(left - 1, STREET_Y - 2, right + 1, STREET_Y + 2.6)
    return paving.boxes(((SOUTH_GATE_X - 2, bottom - 1, SOUTH_GATE_X + 2, -60), (55, -58.6, 102, -55.5), (62, -75, 100, -72)))


def _walls(land):
    left, bottom, right, top = (side + shift for side, shift in zip(SAFE_ZONE, (0.5, 0.5, -0.5, -0.5)))
    land.row("Rampart", (left, top), (right, top))
    land.row("Rampart", (left, bottom), (SOUTH_GATE_X - 3.5, bottom))
    land.row("Rampart", (SOUTH_GATE_X + 3.5, bottom), (right, bottom))
    towers = [(SOUTH_GATE_X - 2.5, bottom), (SOUTH_GATE_X + 2.5, bottom)]
    for x in (left, right):
        land.row("RampartSide", (x, bottom + 1), (x, STREET_Y - 2.5))
        land.row("RampartSide", (x, STREET_Y + 3.5), (x, top - 1))
        towers += [(x, bottom), (x, top), (x, STREET_Y + 2.5), (x, STREET_Y - 5.5)]
    for x, y in towers:
        land.put("Tower", x, y)
    for x, y in ((left - 2, STREET_Y + 2.5), (left - 2, STREET_Y - 2.5), (right + 2, STREET_Y + 2.5), (right + 2, STREET_Y - 2.5),
                 (SOUTH_GATE_X - 2.5, bottom - 2), (SOUTH_GATE_X + 2.5, bottom - 2)):
        land.put("Brazier", x, y, "Warm")


def build(land):
    _walls(land)
    land.arrange(0, 0, BUILDINGS + FURNITURE)
    land.arrange(69.5, -55.5, STORES[:1])
    land.arrange(88.5, -71.5, STORES[:2])
    for x, y in LAMPS:
        land.put("LampPost", x, y, "Warm")
    for wares, holder, x, y in STALLS:
        land.put(f"{wares}Stall", x, y)
        land.figure(holder, x + 0.9, y - 1, npc_type=True)
    for name, x, y in SERVICES:
        land.figure(name, x, y, npc_type=True)
    for name, x, y in FIGURES:
        land.figure(name, x, y)
    land.waystone("Zaver", 88.5, -61)
    land.arrival(*RESPAWN_POINT)
    land.objects += [Placed("TrainingDummy", *land.spot(x, -75.5)) for x in (56.5, 59.5)]
    land.keep_clear(land.field().box(*SAFE_ZONE).grown(1.5))
