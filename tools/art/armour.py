"""The fifteen armour sets: a cut for each weight, varied by colour, pattern, shoulders and headgear."""
from collections import namedtuple

from palette import (BLUE, BONE, FIRE, GOLD, GRASS, ICE, JUNGLE, LEAF, LEATHER, RED, ROSE, SAND, STEEL, STONE, TEAL,
                     Tones, VIOLET, WATER, WOOD)
from pen import (BRONZE, DUSK, IVORY, NIGHT, WHITE, at, ball, box, circle, dot, flat, gem, line, mirror, pair, rod,
                 shape, sparkle, symmetric, twin)
from weapons import feathered, leathery, skull

Style = namedtuple("Style", "weight tones trim pattern badge")
IRON = Tones("#474a5a", "#6f7384", "#a2a6b3")


def scales(tones):
    return line("".join(f"M{x},{y}q3,6 6,0" for y in (-7, -2, 3, 8) for x in range(-12 + y % 2 * 3, 7, 6)), tones.shade, 1.1)


def quilt(tones):
    return line("M-10,-6L9,12M10,-6L-9,12M-10,4L0,-6L10,4L0,13Z", tones.shade, 1.1)


def rivets(tones):
    return line("M0,-11V13", tones.shade) + pair("".join(dot(7, y, 1.4, tones.light) for y in (-6, 1, 8)))


def lames(tones):
    return line("M-11,2Q0,7 11,2M-10,8Q0,13 10,8", tones.shade, 1.4)


def muscles(tones):
    return pair(line("M0,-9V11M0,-2Q7,2 11,-4M0,6H6", tones.shade, 1.3))


def lacing(tones):
    return line("M0,-10V12", tones.shade) + line("M-4,-8L4,-3L-4,2L4,7M4,-8L-4,-3L4,2L-4,7", BONE.base, 1.2)


def swirl(_):
    return line("M-9,2H3Q9,1 7,-4Q3,-7 1,-3M-8,7H6Q10,9 7,11", WHITE, 1.5)


def ribs(_):
    return pair(line("M0,-9V11M0,-6Q7,-8 10,-3M0,0Q7,-2 9,3M0,6Q5,4 7,8", BONE.base, 2.2))


def stripes(_):
    return line("M-10,-8Q0,4 10,-8M-11,-2Q0,11 11,-2", BLUE.base, 2.4)


def wrapped(tones):
    return line("M-8,-11L8,11M8,-11L0,0", GOLD.light, 2) + dot(-6, 6, 1.6, tones.light) + dot(8, 0, 1.6, tones.light)


def starry(_):
    return sparkle(-6, 6, 4, GOLD.light) + sparkle(6, 8, 3, GOLD.light) + sparkle(6, 0, 2.5, GOLD.light)


SETS = {
    "Bronze": Style("heavy", BRONZE, RED, muscles, None), "Scale": Style("heavy", TEAL, BRONZE, scales, None),
    "Iron": Style("heavy", IRON, LEATHER, rivets, None), "Steel": Style("heavy", STEEL, BLUE, lames, None),
    "Plate": Style("heavy", IVORY, GOLD, lames, RED), "Dragon": Style("heavy", RED, DUSK, scales, FIRE),
    "Leather": Style("light", WOOD, SAND, lacing, None), "Silk": Style("light", ROSE, IVORY, wrapped, None),
    "Wind": Style("light", WATER, IVORY, swirl, None), "Spirit": Style("light", GRASS, JUNGLE, lacing, ICE),
    "Guardian": Style("light", BLUE, GOLD, lames, GOLD), "Pad": Style("cloth", SAND, LEAF, quilt, None),
    "Bone": Style("cloth", DUSK, BONE, ribs, None), "Sphinx": Style("cloth", GOLD, BLUE, stripes, TEAL),
    "Legendary": Style("cloth", VIOLET, GOLD, starry, ICE),
}


def badge(style, x, y, size=4.5):
    return gem(x, y, size, style.badge) if style.badge else ""


def armor(style):
    tones, trim = style.tones, style.trim
    neck = shape(circle(7.5, 0, -20, 3.5), NIGHT, 1.2)
    if style.weight == "cloth":
        sleeves = pair(shape("M9,-21Q20,-20 22,-8L28,7L17,12L11,-6Z", tones) + rod("M27,7L18,11", trim, 2.2))
        return (sleeves + twin("M0,-21L11,-21L12,4L19,25Q9,28 0,28", tones) + rod("M-17,24Q0,29 17,24", trim, 2.2) + at(style.pattern(tones), 0, -3)
                + rod("M-12,11H12M3,11L5,20", trim, 2.2) + twin("M0,-25L10,-24L13,-18L0,-11", trim, 1.3) + neck + badge(style, 0, -11))
    heavy = style.weight == "heavy"
    horn = shape("M16,-19Q24,-21 25,-29Q30,-19 24,-13Z", BONE, 1.3) if heavy and style.pattern is scales and style.badge else ""
    shoulder = (shape("M16,-9L27,-8L27,1L17,0Z", trim) + horn + shape("M10,-20Q29,-25 29,-5Q18,-4 12,-10Z", tones) + dot(21, -13, 1.6, trim.base) if heavy
                else shape("M10,-21Q22,-21 26,-7L16,-3Z", trim))
    skirt = pair(shape("M1,14H13L18,24Q10,28 2,27Z", tones)) if heavy else twin("M0,13L12,13L16,25L4,27L0,20", tones)
    return (skirt + twin(f"M0,-21L13,-21Q{19 if heavy else 17},-4 12,15L0,15", tones) + style.pattern(tones) + pair(shoulder)
            + shape(box(-13.5, 12, 27, 5, 1), trim if heavy else LEATHER, 1.3) + shape(box(-3, 11, 6, 7, 1), GOLD, 1.1)
            + rod("M-9,-21Q0,-9 9,-21", trim, 2.5) + neck + badge(style, 0, -8, 5.5))


def pants(style):
    tones, trim = style.tones, style.trim
    outline = {"heavy": "M0,-21L15,-21Q21,0 18,26L6,26L0,-3", "light": "M0,-21L14,-21Q19,0 16,26L7,26L0,-4",
               "cloth": "M0,-21L13,-21Q28,10 17,25L7,25Q0,16 0,-1"}[style.weight]
    knees = pair(ball(11, 9, 6.5, tones) + shape("M4,-18H16L21,-5L9,-1Z", tones, 1.3)) if style.weight == "heavy" else ""
    return (twin(outline, tones) + pair(at(style.pattern(tones), 10, 0, -6, (.5, .8))) + knees + pair(shape(box(5, 22, 14, 5), trim, 1.3))
            + shape(box(-16, -26, 32, 7), trim, 1.4) + (badge(style, 0, -22, 6) or shape(box(-4, -27, 8, 9), GOLD, 1.2)))


def gloves(style):
    tones, trim = style.tones, style.trim
    fingers = ("M-10,8L-11,-19Q-8,-24 -5.5,-19Q-5,-28 0,-23Q4,-27 5,-20Q10,-22 10,-15L10,-5Q16,-13 19,-8Q16,2 9,9Z" if style.weight != "cloth"
               else "M-9,8Q-16,-24 0,-24Q11,-24 10,-5Q16,-13 19,-7Q16,3 8,9Z")
    seams = line("M-5.5,-19V-10M0,-23V-11M5,-20V-10") if style.weight != "cloth" else ""
    knuckles = shape(box(-12, -11, 23, 6), tones, 1.2) if style.weight == "heavy" else at(style.pattern(tones), -.5, -4, scale=.62)
    cuff = shape("M-10,7H10L14,25Q0,19 -15,26Z", tones) + shape(box(-11, 5, 22, 5), trim, 1.2) if style.weight == "heavy" else shape("M-10,8H10L12,21H-12Z", trim)
    glove = shape(fingers, tones) + seams + knuckles + cuff + badge(style, 0, 15)
    return at(mirror(glove), -8, -3, -14, .86) + at(glove, 8, 3, 14, .92)


def boots(style):
    tones, trim = style.tones, style.trim
    outline = {"heavy": "M-13,-18H6L4,6Q15,8 20,21H-14Q-11,4 -13,-18Z", "light": "M-12,-18H5L3,6Q19,10 18,21H-13Q-10,4 -12,-18Z",
               "cloth": "M-12,-8H4L3,7Q14,14 21,4Q23,21 8,21H-13Z"}[style.weight]
    top = {"heavy": shape("M-15,-21L-3,-19L9,-27L8,-12L-14,-13Z", trim) + line("M3,7Q-1,12 0,20M10,10Q6,14 7,20", tones.shade, 1.3),
           "light": shape("M-15,-23H8L7,-12L-3,-15L-14,-12Z", trim), "cloth": shape(box(-15, -15, 22, 9, 4), trim)}[style.weight]
    boot = shape(outline, tones) + at(style.pattern(tones), -4, 1, scale=.55) + top + rod("M-12,22H15", NIGHT, 1.8) + badge(style, -4, -14, 4)
    return at(boot, 8, -4, scale=.88) + at(boot, -8, 3, scale=.96)


DOME = "M0,-20C14,-20 19,-9 19,4"
DARK = "#211a24"


def open_helm(tones):
    return flat(box(-15, -4, 30, 20), DARK) + twin(DOME + "L19,18L8,26L7,9L14,5L13,-1L3,1L2.5,12L0,14", tones)


def closed_helm(tones):
    return twin(DOME + "L17,20L0,27", tones) + flat(symmetric("M0,2L15,-1L14,5L2,8L2,20L0,21"), DARK)


def cap(tones, trim):
    return pair(shape("M11,2H20L19,19Q14,25 11,18Z", trim)) + twin(DOME + "L0,5", tones) + shape(box(-21, 0, 42, 7, 3), trim)


def hood(tones, trim):
    return (twin("M0,-27Q19,-17 21,8L26,20Q12,27 0,27", tones) + flat(symmetric("M0,-11Q14,-4 13,9Q9,18 0,20"), DARK)
            + line(symmetric("M0,-11Q14,-4 13,9Q9,18 0,20"), trim.base, 2.6))


def circlet(trim, jewel):
    return rod(circle(20, 0, 8, 8), trim, 3) + twin("M0,-8L7,7L20,4L19,13Q9,19 0,21", trim) + gem(0, 9, 7, jewel)


HELMETS = {
    "Bronze": twin("M0,-29Q9,-29 8,-24L4,-14L0,-14", RED) + open_helm(BRONZE),
    "Scale": twin("M0,-29L4,-18L0,-16", BRONZE) + cap(TEAL, BRONZE) + at(scales(TEAL), 0, -9, scale=(1, .6)),
    "Iron": twin("M0,-22L17,-19L19,22L0,26", IRON) + line("M-13,-2H-4M4,-2H13", DARK, 4) + rod("M0,-20V23M-16,-9H16", STONE, 2.4)
            + pair(dot(8, 10, 1.3, DARK) + dot(12, 14, 1.3, DARK) + dot(8, 17, 1.3, DARK)),
    "Steel": shape("M-2,-17Q-3,-32 15,-28Q28,-24 26,-6Q20,-20 4,-16Z", BLUE) + closed_helm(STEEL),
    "Plate": twin(DOME + "L16,21L0,27", IVORY) + twin("M0,-7L20,-3L18,11L0,19", GOLD) + pair(line("M3,1V11M9,1V9M14,2V7", DARK, 2.2)) + twin("M0,-29L5,-22L2,-9L0,-9", GOLD),
    "Dragon": pair(shape("M13,-12Q24,-13 22,-29Q34,-12 18,-1Z", BONE) + at(leathery(DUSK), 14, 14, 10, .9)) + closed_helm(RED)
              + pair(line("M5,4L12,2.5", FIRE.light, 2)) + gem(0, -10, 6, FIRE),
    "Leather": at(cap(WOOD, SAND) + line("M0,-19V0M-10,-16Q-13,-8 -12,0M10,-16Q13,-8 12,0", WOOD.shade), scale=1.08),
    "Silk": hood(ROSE, IVORY),
    "Wind": pair(at(feathered(IVORY), 15, -3, -28, 1.15)) + at(cap(WATER, IVORY) + at(swirl(WATER), 0, -11, scale=.8), 0, 2, scale=.92),
    "Spirit": pair(rod("M11,6Q18,-8 15,-24M16,-7L26,-15M16,-14L8,-20", WOOD, 2.4) + shape("M17,3Q28,3 29,-7Q18,-7 17,3Z", GRASS, 1.2)) + circlet(GRASS, ICE),
    "Guardian": pair(at(feathered(GOLD), 14, -5, -25, 1.2)) + open_helm(BLUE) + rod("M-17,-4Q0,-9 17,-4", GOLD, 2.2) + gem(0, -8, 6, GOLD),
    "Pad": shape("M-21,12C-27,-26 27,-26 21,12Z", SAND) + at(quilt(SAND), 0, -7, scale=(1.5, .9)) + shape(box(-24, 7, 48, 11, 4), LEAF) + ball(0, -19, 5, LEAF),
    "Bone": hood(DUSK, DUSK) + pair(shape("M9,-8Q22,-10 21,-26Q31,-5 13,1Z", BONE)) + at(skull(BONE, VIOLET.shade), 0, 4, scale=1.55),
    "Sphinx": twin("M0,-22Q16,-22 20,-10L28,12L17,18L16,27L8,27L8,14L0,14", GOLD) + pair(line("M12,-6L19,-9M12,2L22,-1M12,10L25,7M10,21H15M5,-20L4,-11", BLUE.base, 3))
              + flat(symmetric("M0,-6L11,-6Q12,14 0,17"), DARK) + rod("M-12,-8H12", BLUE, 2.4) + gem(0, -14, 6.5, TEAL),
    "Legendary": shape(circle(28, 0, 16, 9), VIOLET) + shape("M-16,14Q-9,-10 -1,-24Q12,-32 23,-18Q12,-22 9,-16L16,14Q0,21 -16,14Z", VIOLET)
                 + rod("M-14,11Q0,17 14,11", GOLD, 3.4) + at(starry(VIOLET), 0, -9, scale=.9) + gem(0, 14, 6, ICE),
}

PIECES = {f"{name} {piece}": markup for name, style in SETS.items() for piece, markup in
          (("Armor", armor(style)), ("Pants", pants(style)), ("Helmet", HELMETS[name]), ("Gloves", gloves(style)), ("Boots", boots(style)))}
