"""Every weapon and shield, drawn once. A weapon is held at (0, 0) and points up; a shield is centred."""
from collections import namedtuple

from palette import (BLUE, BONE, BRASS, EARTH, FIRE, GOLD, GRASS, ICE, JUNGLE, LEAF, LEATHER, OUTLINE, POISON, RED,
                     ROSE, SAND, SLATE, STEEL, STONE, TEAL, Tones, VIOLET, WATER, WOOD)
from pen import (BRONZE, DUSK, IVORY, WHITE, around, at, ball, box, circle, dot, flat, gem, glow, line, mirror, pair,
                 polar, polyline, rod, shape, sparkle, star, symmetric, twin)

# `top` and `bottom` are how far it reaches from the hand; an icon is fitted by them. `stubby` is the same weapon on a
# shorter shaft, which leaves an icon more room for the head.
Weapon = namedtuple("Weapon", "markup top bottom stubby", defaults=[None])

BOLT = "M2,-10L-6,2H-1L-3,11L6,-3H1L5,-10Z"
FLAME = "M0,-12Q2,-6 6,-3Q10,2 7,7Q4,11 0,11Q-8,10 -8,3Q-8,-1 -4,-5Q-4,-1 -2,-1Q-3,-7 0,-12Z"
HEART = symmetric("M0,-4C4,-12 13,-7 10,1Q8,6 0,11")
CROSS = symmetric("M0,-10L3.5,-10L3.5,-3.5L10,-3.5L10,3.5L3.5,3.5L3.5,10L0,10")


def skull(tones=BONE, eyes=OUTLINE):
    return (twin("M0,-10C12,-10 12,3 6,5L5.5,10L0,10", tones, 1.3) + pair(dot(4, 0, 2.6, eyes) + line("M2,7V10", width=.9))
            + flat("M0,2.5L1.3,5H-1.3Z", OUTLINE))


def dragon_head(tones):
    return (shape("M-3,-6L-12,-15L-8,-3Z", BONE, 1.2) + shape("M2,-7L-3,-17L-4,-5Z", BONE, 1.2)
            + shape("M-7,11L-12,6L-8,4L-12,-1L-7,-2Q-4,-10 5,-7L14,-3L14,1L4,2L12,6L10,8L2,7L1,12Z", tones, 1.4)
            + flat("M1,-5L6,-3L2,-2Z", GOLD.light) + flat("M7,2L8,4.5L10,1.5Z", WHITE))


def feathered(tones):
    return (shape("M0,2Q4,-8 16,-12Q16,-6 12,-4Q15,-3 10,1Q11,4 6,5Q4,8 0,6Z", tones, 1.3)
            + line("M12,-4L7,-2M10,1L5,1", tones.shade, .9))


def leathery(tones):
    return shape("M0,3Q4,-9 17,-11Q14,-6 16,-1Q11,-3 10,4Q6,1 3,7Z", tones, 1.3) + line("M10,4L8,-7", tones.shade, .9)


GUARDS = {
    "bar": "M0,-9L10,-9Q12,-7 10,-5L0,-4", "block": "M0,-10L7,-10Q10,-6 6,-4L0,-3",
    "swept": "M0,-10Q7,-7 13,-14Q13,-4 0,-4", "drooped": "M0,-11Q12,-11 14,-2Q8,-7 0,-4",
    "spiked": "M0,-13L5,-9L15,-17L12,-8L16,-5L6,-5L0,-2",
}


def hilt(guard, metal, grip, jewel=None):
    return (rod("M0,-5V7", grip, 3.6) + line("M-2,-1L2,0M-2,3L2,4", grip.shade, .9) + ball(0, 9, 3, jewel or metal)
            + twin(GUARDS[guard], metal, 1.4) + (gem(0, -7, 3.8, jewel) if jewel else ""))


def blade(half, tones=STEEL):
    return twin(half, tones, kind="ridge")


def sword(steel, top, *fittings):
    return Weapon(steel + hilt(*fittings), top, 12)


def shaft(top, bottom, wood, metal):
    return rod(f"M0,{top}V{bottom}", wood, 3.2) + shape(box(-3, bottom - 3, 6, 5, 1), metal, 1.2)


def hafted(head, top, wood=WOOD, metal=STEEL, bottom=11):
    """`head` is drawn around the end of the shaft and reaches 16 above it."""
    wrap = rod("M0,-4V4", LEATHER, 4) + line("M-2,-2L2,-1M-2,2L2,3", LEATHER.shade, .9)
    stubby = Weapon(shaft(-20, bottom + 3, wood, metal) + at(wrap, 0, bottom - 6) + at(head, 0, -20), 38, bottom + 5)
    return Weapon(shaft(-top + 16, bottom, wood, metal) + wrap + at(head, 0, -top + 16), top, bottom + 2, stubby)


def bit(outline, edge, tones):
    return shape(outline, tones) + at(line(edge, tones.light, 1.8), -2, 0)


def axe(bits, metal=SLATE, jewel=None, spike=False):
    point = blade("M0,-18L3.5,-8L0,-4", metal) if spike else ""
    return bits + point + shape(box(-3.5, -8, 7, 15), metal, 1.3) + (gem(0, 0, 4, jewel) if jewel else "")


def wedge(tones):
    return bit("M0,-5L15,-10Q19,0 15,9L0,4Z", "M15,-7Q18,0 15,6", tones)


def bearded(tones):
    return bit("M0,-6Q9,-5 17,-11Q23,4 12,17Q12,5 0,4Z", "M17,-7Q21,4 15,12", tones)


def fan(tones):
    return bit("M0,-4Q9,-4 11,-14C23,-7 23,7 11,14Q9,4 0,4Z", "M14,-9Q23,0 14,9", tones)


def moon(tones):
    return bit("M0,-3L8,-4Q11,-10 5,-17C27,-11 27,12 5,19Q11,10 8,4L0,3Z", "M14,-11Q26,1 14,13", tones)


def jagged(tones):
    return bit("M0,-5L8,-6L7,-18L17,-11L22,-12L20,-4L24,0L20,4L22,12L16,11L7,19L8,6L0,5Z", "M15,-8Q21,0 15,8", tones)


def beak(tones):
    return mirror(shape("M0,-4Q9,-4 15,4Q8,1 0,4Z", tones))


def hammer(width, height, tones, bands, jewel=None):
    faces = pair(shape(box(width - 4, -height - 2, 6, 2 * height + 4), bands, 1.3))
    return at(shape(box(-width, -height, 2 * width, 2 * height), tones) + faces + (gem(0, 0, 5, jewel) if jewel else ""), 0, -2)


def spiked(radius, tones, spikes, count=8):
    return at(around(blade(f"M0,{-radius - 7}L3.5,{-radius + 2}L0,0", spikes), count) + ball(0, 0, radius, tones), 0, -1)


def crystals(tones):
    shard = blade("M0,-18L6,-10L4,6L0,9", tones)
    return pair(at(shard, 6, 2, 32, .72)) + shard + sparkle(-2, -9, 4)


def collar(tones, y=9):
    return shape(box(-5, y - 2.5, 10, 5), tones, 1.3)


def tassel(tones):
    return shape("M0,9Q10,8 13,21Q8,17 7,23Q2,17 0,9Z", tones, 1.2)


def polearm(head, wood=WOOD, metal=STEEL):
    return hafted(head, 58, wood, metal, 16)


def staff(head, wood=WOOD, metal=BRASS):
    return hafted(head, 54, wood, metal, 16)


def bow(limb, reach, wood, trim, ornament="", jewel=None):
    """`limb` is the upper half, from the grip to the string at (-11, -reach)."""
    half = ornament + shape(limb, wood, 1.4) + ball(-11, -reach, 2, trim, 1.1)
    string = line(f"M-11,{-reach}V{reach}", OUTLINE, 2) + line(f"M-11,{-reach}V{reach}", BONE.light, .9)
    grip = shape(box(-3, -5, 7, 10), trim, 1.3) + (gem(1, 0, 4.5, jewel) if jewel else "")
    return Weapon(string + half + at(half, scale=(1, -1)) + grip, reach + 2, reach + 2)


def crossbow(wood, metal, ornament="", span=21):
    string = f"M{-span},-17L0,-7L{span},-17"
    return Weapon(line(string, OUTLINE, 2) + line(string, BONE.light, .9) + at(ornament, 0, -27)
                  + twin("M0,-32L3,-32L3,2L5,15L0,16", wood) + twin(f"M0,-30Q15,-30 {span + 1},-16Q13,-24 0,-24", metal, 1.4)
                  + line("M0,-8V-34", BONE.light, 1.6) + blade("M0,-42L3.5,-33L0,-34") + collar(metal, -2), 42, 22)


CHAOS_BLADE = (blade("M0,-56L7,-45L5,-41L9,-36L5,-31L9,-26L5,-21L8,-16L4,-8L0,-8", RED) + line("M0,-44V-14", FIRE.light, 1.6))
CHAOS_HILT = hilt("spiked", DUSK, RED, FIRE)
CHAOS_AXE = axe(pair(jagged(RED)), DUSK, FIRE, True)
CHAOS_SPEAR = pair(at(leathery(DUSK), 1, 7)) + blade("M0,-22L7,-8L4,-5L7,1L0,10", RED) + gem(0, 7, 4.5, FIRE)
CHAOS_MACE = spiked(11, DUSK, RED, 10) + at(skull(RED, FIRE.light), 0, -1, scale=.75)
CHAOS_STAFF = (glow(0, -4, 16, FIRE.base) + pair(shape("M1,11Q19,6 14,-8L17,-12L12,-12L7,-19Q13,-1 1,5Z", DUSK))
               + ball(0, -4, 7, RED) + dot(0, -4, 1.5, FIRE.light, height=5) + collar(RED, 11))
PLAIN_LIMB = "M3,1Q4,-17 -11,-29Q-2,-15 -2,1Z"
RECURVED_LIMB = "M3,1Q8,-14 -2,-22Q-9,-26 -9,-34L-12,-31Q-13,-23 -5,-18Q1,-12 -2,1Z"
CHAOS_BOW = bow(RECURVED_LIMB, 31, RED, DUSK, shape("M1,-5L14,-13L6,-14L10,-27L1,-21L-1,-31L-6,-22Z", DUSK, 1.3), FIRE)

WEAPONS = {
    "Swords": {
        "Short Sword": sword(blade("M0,-38L4.5,-31L4.5,-8L0,-8"), 44, "bar", WOOD, LEATHER),
        "Steel Sword": sword(blade("M0,-48L4,-41L4,-8L0,-8"), 48, "bar", STEEL, BLUE),
        "Elven Sword": sword(blade("M0,-50Q9,-36 4,-22Q2,-14 4,-8L0,-8") + line("M0,-38Q-3,-30 0,-25Q2,-20 0,-14", LEAF.base),
                             50, "swept", GRASS, WOOD, GOLD),
        "Broadsword": sword(blade("M0,-49L7,-41L6,-8L0,-8") + line("M0,-38V-12", STEEL.shade, 2.2), 49, "drooped", BRASS, LEATHER),
        "Gladius": sword(blade("M0,-45L6.5,-33Q4,-20 6,-8L0,-8", Tones(BRONZE.base, SAND.base, WHITE)), 46, "block", BRONZE, BONE, RED),
        "Legendary Sword": sword(blade("M0,-55L6,-45L5,-18L8,-15L4,-8L0,-8", GOLD) + line("M0,-42V-15", BLUE.base, 2)
                                 + pair(at(feathered(IVORY), 2, -8, 10, .9)), 55, "block", GOLD, BLUE, BLUE),
        "Falchion": sword(shape("M-3,-8Q-2,-26 -6,-40L-3,-42L-4,-51Q12,-42 8,-28Q4,-18 4,-8Z", STEEL)
                          + line("M0,-45Q9,-38 5,-27", WHITE, 1.4), 51, "swept", BRASS, RED),
        "Double Blade": sword(pair(shape("M1.5,-8V-42L4,-53L8,-40L6.5,-8Z", ICE, 1.4, "ridge")), 53, "drooped", SLATE, VIOLET, ROSE),
        "Giant Sword": sword(blade("M0,-60L9,-52L9,-20L6,-18L9,-15L8,-8L0,-8", STONE) + line("M0,-49V-12", SLATE.base, 4)
                             + "".join(dot(0, y, 1.2, GOLD.base) for y in (-44, -34, -24)), 60, "bar", SLATE, LEATHER, RED),
        "Lightning Sword": sword(glow(0, -32, 13, ICE.base, .8, 26) + shape("M-4,-8L-7,-25L-2,-24L-7,-41L-2,-39L0,-56L7,-33L3,-34L8,-18L3,-19L4,-8Z",
                                 Tones(WATER.base, ICE.base, WHITE)), 56, "spiked", GOLD, BLUE, ICE),
        "Chaos Dragon Sword": Weapon(CHAOS_BLADE + CHAOS_HILT, 56, 12),
    },
    "Axes": {
        "Small Axe": hafted(at(axe(wedge(STONE), LEATHER), 0, -3, scale=.9), 41),
        "Hatchet": hafted(axe(bearded(STEEL)), 46),
        "Double Axe": hafted(axe(pair(wedge(STEEL)), BRASS), 46),
        "Tomahawk": hafted(mirror(tassel(RED)) + axe(beak(BRONZE) + wedge(BRONZE), TEAL), 46, BONE, TEAL),
        "Fairy Axe": hafted(axe(mirror(feathered(ROSE)) + bearded(TEAL), GOLD, ROSE), 48, IVORY, GOLD),
        "Battle Axe": hafted(axe(beak(STEEL) + fan(STEEL), SLATE, spike=True), 52),
        "Nikkea Axe": hafted(axe(pair(bearded(BLUE)), STEEL, ICE), 52, SLATE),
        "Larkan Axe": hafted(axe(beak(BONE) + jagged(POISON), BONE, RED, True), 54, LEATHER, BONE),
        "Crescent Axe": hafted(axe(moon(ICE), VIOLET, GOLD, True), 52, VIOLET),
        "Legendary Axe": hafted(axe(pair(fan(GOLD)), IVORY, BLUE, True), 54, BLUE, GOLD),
        "Chaos Demon Axe": hafted(CHAOS_AXE, 56, DUSK, RED),
    },
    "Spears": {
        "Spear": polearm(blade("M0,-17Q9,-1 0,8") + collar(LEATHER, 8)),
        "Double Poleaxe": polearm(at(axe(pair(fan(STONE))), 0, 4, scale=.7) + blade("M0,-18L3.5,-4L0,0")),
        "Dragon Lance": polearm(tassel(RED) + blade("M0,-20L6,10L11,15L0,17", GRASS) + line("M-2,-3L3,-1M-4,5L5,8", GOLD.base, 1.6), BONE, GOLD),
        "Halberd": polearm(at(axe(beak(STEEL) + wedge(STEEL), BRASS), 0, 5, scale=.9) + blade("M0,-20L4,-6L0,0")),
        "Bardiche": polearm(bit("M0,-2L5,-4Q6,-12 1,-19C20,-10 19,12 3,24L7,8L0,6Z", "M10,-9Q19,4 10,14", STEEL) + collar(SLATE, 2), RED),
        "Great Trident": polearm(twin("M0,-19L4,-10L2,-10L2,4Q9,3 9,-6L6,-6L11,-15L13,-4Q13,9 0,10", TEAL) + gem(0, 8, 4, GOLD), BRASS, TEAL),
        "Serpent Spear": polearm(shape("M-3,8Q-9,1 -3,-4Q1,-8 -3,-11L1,-21Q9,-11 4,-4Q0,1 5,8Z", POISON)
                                 + rod("M-4,11Q9,12 0,17Q-8,21 4,24", LEAF, 2), JUNGLE, POISON),
        "Lapis Spear": polearm(pair(at(blade("M0,-10L3,0L0,6", BLUE), 7, 3, 40)) + blade("M0,-20L7,-4L0,10", BLUE) + collar(GOLD, 10), IVORY, BLUE),
        "Pluma Spear": polearm(pair(at(feathered(ROSE), 1, 12, 35)) + blade("M0,-20Q10,-3 0,9", IVORY) + gem(0, 9, 4, TEAL), VIOLET, GOLD),
        "Legendary Spear": polearm(pair(at(feathered(IVORY), 1, 6)) + blade("M0,-21L6,-6L3,1L6,5L0,11", GOLD) + gem(0, 6, 4, BLUE), BLUE, GOLD),
        "Chaos Dragon Spear": polearm(CHAOS_SPEAR, DUSK, RED),
    },
    "Maces": {
        "Mace": hafted(twin("M0,-13L4,-10L10,-7L10,3L4,9L0,9", STONE) + line("M-3.5,-9V8M3.5,-9V8", width=1), 42),
        "Hammer": hafted(at(shape(box(-12, -9, 24, 14, 3), STONE) + line("M-4,-9L4,5M4,-9L-4,5", LEATHER.shade, 2.2)), 44),
        "Battle Hammer": hafted(axe(beak(STEEL) + shape("M0,-5L8,-5L10,-8H16V8H10L8,5H0Z", STEEL), BRASS, spike=True), 46),
        "Morning Star": hafted(spiked(9, SLATE, STEEL), 50),
        "Great Hammer": hafted(hammer(14, 8, STEEL, BRASS, BLUE), 50, BLUE, BRASS),
        "Maul": hafted(hammer(14, 9, WOOD, SLATE), 52),
        "Elemental Mace": hafted(at(around(blade("M0,-17L5,-7L0,0", GOLD), 4, 45) + "".join(
            ball(*polar(9, i * 90), 5, tones) for i, tones in enumerate((WATER, GRASS, IVORY, FIRE))) + ball(0, 0, 4.5, GOLD), 0, -2), 50, TEAL, GOLD),
        "Great Maul": hafted(blade("M0,-19L4,-10L0,-4") + hammer(16, 10, SLATE, BRONZE, FIRE), 55, RED, BRONZE),
        "Slayer Mace": hafted(pair(shape("M5,-6Q14,-6 14,-17Q21,-2 7,3Z", RED)) + at(skull(BONE, RED.shade), 0, -2, scale=1.1), 50, SLATE, BONE),
        "Crystal Mace": hafted(at(crystals(ICE), scale=(1.25, 1)) + collar(GOLD), 54, IVORY, GOLD),
        "Chaos Mace": hafted(CHAOS_MACE, 53, DUSK, RED),
    },
    "Bows": {
        "Short Bow": bow("M3,1Q3,-14 -11,-23Q-2,-12 -2,1Z", 23, EARTH, LEATHER),
        "Bow": bow(PLAIN_LIMB, 29, WOOD, RED),
        "Elven Bow": bow(RECURVED_LIMB, 31, GRASS, GOLD, shape("M2,-14Q12,-16 10,-27Q0,-24 2,-14Z", LEAF, 1.2)),
        "Crossbow": crossbow(WOOD, STONE),
        "Golden Crossbow": crossbow(RED, GOLD),
        "Battle Bow": bow(RECURVED_LIMB, 31, STEEL, BLUE, shape("M2,-6L12,-20L1,-17Z", STEEL, 1.2)),
        "Tiger Bow": bow("M4,1Q10,-19 -11,-31Q0,-16 -2,1Z", 31, FIRE, DUSK, shape("M3,-8Q12,-8 13,-17Q8,-13 2,-14Z", BONE, 1.2)),
        "Arquebus": Weapon(twin("M0,-40L7,-42Q3,-34 3.5,-8L0,-8", BRASS) + shape("M-4,-24H4V0Q5,8 11,14L2,19Q-5,8 -4,0Z", WOOD)
                           + collar(SLATE, -21) + collar(SLATE, -9) + rod("M-4,-2L-9,-5", STEEL, 1.6), 42, 20),
        "Light Crossbow": crossbow(IVORY, TEAL, span=17),
        "Legend Crossbow": crossbow(BLUE, GOLD, pair(at(feathered(IVORY), 3, -1, 15, .85))),
        "Chaos Elven Bow": CHAOS_BOW,
    },
    "Staffs": {
        "Wooden Staff": staff(rod("M0,6C-14,-2 -7,-15 2,-13C12,-10 8,1 2,-2Q-1,-4 1,-6", WOOD, 3.8) + shape("M1,9Q11,11 13,2Q4,1 1,9Z", GRASS, 1.1), metal=WOOD),
        "Angel Staff": staff(pair(at(feathered(IVORY), 2, 1)) + ball(0, 0, 6, ICE) + rod(circle(6, 0, -12, 2.5), GOLD, 1.4), IVORY),
        "Serpent Staff": staff(rod("M4,20Q-9,15 0,10Q9,6 -2,1Q-11,-8 -1,-11", GRASS, 3.8) + line("M11,-8L16,-6", RED.base)
                               + shape("M-2,-15Q8,-17 12,-8Q4,-3 -2,-7Z", GRASS) + dot(5, -11, 1.4, RED.shade)),
        "Lightning Staff": staff(glow(0, -5, 15, ICE.base) + rod("M-10,-8Q-12,6 0,7Q12,6 10,-8", STEEL, 2.4) + at(shape(BOLT, GOLD, 1.2), 0, -7), BLUE, STEEL),
        "Gorgon Staff": staff(pair(rod("M3,2Q15,3 11,-5Q9,-9 15,-10", POISON, 2.2) + rod("M2,-4Q9,-9 4,-16", POISON, 2.2))
                              + ball(0, -1, 7.5, GOLD) + dot(0, -1, 1.6, OUTLINE, height=5), JUNGLE),
        "Legendary Staff": staff(at(shape(star(8, 15, 8), GOLD) + ball(0, 0, 6, BLUE), 0, -3), BLUE, GOLD),
        "Resurrection Staff": staff(glow(0, -7, 13, GRASS.light) + rod("M0,4C-14,-10 -5,-16 0,-16C5,-16 14,-10 0,4", GOLD, 2.8)
                                    + twin("M0,3L11,1L11,9L0,7", GOLD) + gem(0, 5, 4, GRASS), BONE),
        "Crystal Staff": staff(crystals(VIOLET) + collar(STEEL), SLATE, STEEL),
        "Unicorn Staff": staff(blade("M0,-21L5.5,5L0,6", IVORY) + line("M-2,-11L2,-8M-3,-5L4,-1M-4,1L3,4", ROSE.base, 1.4)
                               + pair(at(feathered(ROSE), 2, 8, 10, .75)) + gem(0, 8, 4.5, TEAL), IVORY, ROSE),
        "Dragon Staff": staff(at(dragon_head(TEAL), 1, -2) + ball(15, 2, 3.5, FIRE, 1.1) + collar(GOLD, 11), RED, GOLD),
        "Chaos Staff": staff(CHAOS_STAFF, DUSK, RED),
    },
}

ROUND = circle(23)
HEATER = symmetric("M0,-25Q10,-20 21,-21Q24,12 0,27")
KITE = symmetric("M0,-27Q18,-26 19,-11Q15,12 0,28")
TOWER = symmetric("M0,-27L18,-23L18,23L0,27")
PAVISE = symmetric("M0,-28L7,-27L8,-22L18,-21L21,25L0,27")
TURRET = symmetric("M0,-12L2,-12L2,-8L5,-8L5,-12L9,-12L9,-4L6,-2L7,11L3,11Q3,4 0,4")
CRESTED = symmetric("M0,-28Q7,-19 15,-22L23,-26Q19,-14 23,-4Q20,17 0,28")


def shield(outline, rim, field, charge):
    return shape(outline, rim, 1.8) + at(shape(outline, field, 1.1), scale=.8) + charge


def studs(count, radius, tones):
    return around(dot(0, -radius, 1.2, tones.light), count)


SHIELDS = {
    "Small Round Shield": at(shield(ROUND, LEATHER, EARTH, line("M-7,-17V17M7,-17V17", WOOD.shade) + ball(0, 0, 6, STONE)), scale=.82),
    "Round Shield": shield(ROUND, STONE, BONE, around(flat("M0,0V-18A18,18 0 0 1 18,0Z", RED.base), 2) + studs(10, 20.7, STEEL) + ball(0, 0, 6, STEEL)),
    "Aegis": shield(circle(20, height=26), BRASS, TEAL, shape(star(10, 14, 8), BRASS, 1.1) + ball(0, 0, 5.5, BRASS)),
    "Bronze Shield": shield(ROUND, BRONZE, BRONZE, line(circle(12), BRONZE.shade, 1.6) + studs(8, 15, BRONZE) + ball(0, 0, 7, BRONZE)),
    "Tower Shield": shield(TOWER, BRASS, RED, line("M0,-20V20M-10,-13L10,13M10,-13L-10,13", BRASS.base, 2) + ball(0, 0, 5.5, BRASS)),
    "Plate Shield": shield(HEATER, SLATE, STEEL, line("M-17,-6H17M-14,6H14M0,-19V21", SLATE.base) + pair(dot(9, -11, 1.5, SLATE.base) + dot(8, 0, 1.5, SLATE.base))),
    "Pavise Shield": shield(PAVISE, WOOD, LEAF, shape(box(-4, -22, 8, 43), BONE, 1.1) + pair(gem(10, 2, 4.5, GOLD))),
    "Kite Shield": shield(KITE, STEEL, BLUE, shape("M-13,1L0,-13L13,1L10,7L0,-3L-10,7Z", IVORY, 1.1)),
    "Dragon Shield": shield(CRESTED, GOLD, JUNGLE, at(dragon_head(FIRE), -1, 2)),
    "Knight Shield": shield(HEATER, STEEL, RED, at(shape(TURRET, IVORY, 1.1), 0, -1)),
    "Laspis Shield": shield(polyline(polar(26, 30 + 60 * i) for i in range(6)) + "Z", GOLD, BLUE, studs(6, 16, GOLD) + gem(0, 0, 12, ICE)),
    "Heatred Shield": shield(CRESTED, DUSK, RED, at(shape(FLAME, GOLD, 1), scale=1.2)),
    "Legendary Shield": shield(CRESTED, GOLD, BLUE, pair(at(feathered(IVORY), 1, 0)) + at(shape(star(4, 13, 5), GOLD, 1.1), 0, 2)),
    "Bone Shield": around(rod("M0,0V-24", BONE, 4) + pair(ball(2.4, -25, 3, BONE, 1.1)), 4, 45) + at(shield(ROUND, BONE, LEATHER, at(skull(), scale=1.35)), scale=.85),
    "Fateful Shield": shield(symmetric("M0,-28Q8,-12 23,-2Q9,12 0,28"), STEEL, VIOLET, shape("M-11,-1Q0,-12 11,-1Q0,9 -11,-1Z", IVORY, 1.1) + ball(0, -1, 4, TEAL, 1)),
    "Magical Shield": shield(ROUND, VIOLET, DUSK, glow(0, 0, 17, ICE.shade) + flat(star(5, 15, 6), ICE.light) + studs(5, 20.7, GOLD)),
    "Miracle Shield": pair(at(feathered(IVORY), 10, -8, 0, 1.1)) + shield(KITE, GOLD, IVORY, glow(0, -4, 15, GOLD.base) + at(shape(HEART, ROSE, 1.1), 0, -4, scale=.9)),
}
