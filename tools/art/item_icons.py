#!/usr/bin/python3
"""Draws the icon of every item."""
from armour import PIECES
from heroes import WINGS
from marks import coin_face
from palette import (BLUE, BONE, EARTH, FIRE, GOLD, GRASS, ICE, LEAF, OUTLINE, POISON, RED, ROSE, SAND, STEEL, TEAL,
                     Tones, VIOLET, WOOD)
from pen import (DUSK, IVORY, NIGHT, WHITE, around, at, ball, box, circle, dot, finish, flat, gem, glow, line, pair,
                 rod, shape, sparkle, star, twin)
from sheet import Sheet
from weapons import (CHAOS_AXE, CHAOS_BLADE, CHAOS_HILT, CHAOS_MACE, CHAOS_SPEAR, CHAOS_STAFF, FLAME, HEART, SHIELDS,
                     TURRET, WEAPONS, collar, feathered, leathery, shaft, skull, tassel)

GLASS = Tones("#8fa9c4", "#cfe4f0", WHITE)


def slanted(weapon):
    """A weapon laid along the diagonal of an icon."""
    weapon = weapon.stubby or weapon
    size = min(1.2, 70 / (weapon.top + weapon.bottom))
    return at(at(weapon.markup, 0, (weapon.top - weapon.bottom) / 2), -1, 1, 45, size)


def weapon_icon(name, weapon):
    if name.endswith("Bow"):
        return at(at(weapon.markup, 5), 0, 0, -45, min(1.2, 34 / weapon.top))
    broad = name.endswith(("Axe", "Maul", "Hammer", "Crossbow", "Mace", "Staff"))
    return at(slanted(weapon), -1, 1, scale=.88) if broad else slanted(weapon)


def bottle(grade, tones):
    glass, liquid = (("M0,-12L4,-12L4,-3C17,3 14,23 0,23", "M0,5L10,5C13,13 8,20.5 0,20.5"),
                     ("M0,-18L5,-18L5,-7L19,18Q21,26 12,26L0,26", "M0,0L6.5,0L16.5,19Q17,23.5 12,23.5L0,23.5"),
                     ("M0,-19L6,-19L6,-12C28,-14 27,18 9,27L0,27", "M0,-6L15,-6C24,2 18,19 8,24.5L0,24.5"))[grade]
    mouth = (-12, -18, -19)[grade]
    stopper = gem(0, mouth - 5, 6.5, GOLD) if grade == 2 else shape(box(-3.5, mouth - 8, 7, 8), WOOD, 1.3)
    ornament = ("", rod("M-5,-8H5", STEEL, 2), rod("M-8,26H8", GOLD, 2.4) + at(shape(star(4, 9, 3.5), GOLD, 1), 0, 8))[grade]
    return (twin(glass, GLASS, 1.8) + twin(liquid, tones, 0, "ball") + stopper + shape(box(-7, mouth - 2, 14, 4.5), GOLD if grade == 2 else GLASS, 1.3)
            + line(("M-7,5Q-10,9 -9,14", "M-5,0L-12,16", "M-14,-4Q-19,3 -15,12")[grade], WHITE, 2.2, .8) + dot(5, 15, 1.8, tones.light) + ornament)


def orb(tones, heart):
    return glow(0, 0, 31, tones.light, .8) + ball(0, 0, 20, tones, 1.8) + heart + line("M6,16Q14,13 16,5", tones.light, 2, .8) + sparkle(17, -17, 7)


def scroll():
    roll = shape(box(-21, -4, 42, 9, 4), SAND)
    house = twin("M0,-11L12,0L8,0L8,10L3,10L3,3L0,3", BLUE, 1.2)
    return at(shape("M-17,-19H17Q14,0 17,19H-17Q-14,0 -17,-19Z", BONE) + glow(0, 0, 16, ICE.base) + house + at(roll, 0, -20) + at(roll, 0, 19), turn=10)


def invitation(paper, wax, emblem):
    return at(shape(box(-25, -17, 50, 35, 3), paper) + line("M-24,17L-6,0M24,17L6,0", paper.shade) + shape("M-24,-16H24L0,6Z", paper, 1.3)
              + shape(star(10, 12, 10), wax, 1.3) + emblem, turn=-12)


def key(tones, bow_of_key):
    return at(shape("M0,14H12V19H8V22H12V28H0Z", tones) + rod("M0,-10V29", tones, 4.5) + collar(tones, -2) + at(bow_of_key, 0, -17), 2, 2, -42, .93)


def ring(metal=GOLD, jewel=RED):
    return (rod(circle(15, 0, 8), metal, 5) + shape("M-9,-10H9L6,-3H-6Z", metal) + shape("M-7,-24H7L13,-16L0,-5L-13,-16Z", jewel)
            + line("M-12,-16H12M-4,-23L-5,-16L0,-7L5,-16L4,-23", jewel.light, 1))


def necklace():
    chain = "M0,6C-30,-8 -22,-26 0,-26C22,-26 30,-8 0,6"
    return rod(chain, GOLD, 2) + pair(ball(11, 0, 3, TEAL, 1) + ball(18, -8, 2.5, GOLD, 1)) + twin("M0,2C17,12 12,28 0,28", GOLD) + ball(0, 18, 6.5, TEAL)


def plume(tones=IVORY):
    return at(shape("M0,22Q-14,12 -12,-2L-7,1L-12,-8Q-9,-24 2,-34Q13,-18 12,-4L7,0L12,2Q10,16 0,22Z", tones)
              + line("M0,-6L-6,-14M0,10L-7,4M0,-12L6,-19M0,12L6,7", tones.shade) + rod("M0,32Q-1,0 1,-20", GOLD, 1.4), turn=40)


def familiar(tones, behind, front=""):
    face = pair(dot(6, 1, 2.6, OUTLINE, height=3.6) + dot(11, 7, 2.8, RED.light, .6, 1.8)) + dot(-7, 0, 1.1, WHITE) + dot(5, 0, 1.1, WHITE)
    return behind + shape(circle(17, 0, 2, 16), tones, 1.8, "ball") + face + line("M-2.5,8Q0,10.5 2.5,8") + front


def handle(length, ornament):
    return at(shaft(-length, length, DUSK, RED) + ornament + shape(f"M-4,{-length + 4}V{-length - 3}L-1,{-length}L1,{-length - 5}L4,{-length}V{-length + 4}Z", RED, 1.3),
              turn=45, scale=(1.35, 1.1))


GOODS = {
    **{prefix + name: bottle(grade, tones) for name, tones in (("Potion", RED), ("Ether", BLUE)) for grade, prefix in enumerate(("", "Hi-", "Max-"))},
    "Orb of Chance": orb(LEAF, around(at(flat(HEART, POISON.light), 0, -7, scale=.55), 4, 45)),
    "Orb of Blessing": orb(VIOLET, flat("M3,-12A12,12 0 1 0 12,4A10,10 0 0 1 3,-12Z", ROSE.light)),
    "Orb of Divine": orb(GOLD, flat(star(8, 14, 6), WHITE)),
    "Orb of Divine (Quest item)": orb(GOLD, flat(star(8, 14, 6), WHITE)) + at(shape(circle(10), BLUE) + line("M0,-5V1M0,5.5V5.6", WHITE, 3), -16, 17),
    "Town Portal Scroll": scroll(), "Ring": ring(), "Necklace": necklace(),
    "Devil Arena Invitation": invitation(BONE, RED, at(skull(), scale=.7)),
    "Chaos Castle Invitation": invitation(VIOLET, GOLD, at(flat(TURRET, NIGHT.base), scale=.6)),
    "Devil Key": key(RED, pair(shape("M5,-7Q12,-9 11,-17Q19,-6 9,0Z", BONE, 1.3)) + at(skull(RED, GOLD.light), scale=1.2)),
    "Devil Eye": pair(shape("M10,-10Q20,-13 19,-27Q31,-10 20,0Z", BONE)) + shape("M-28,4Q0,-28 28,4Q0,34 -28,4Z", RED)
                 + shape("M-21,4Q0,-17 21,4Q0,23 -21,4Z", BONE, 1.3) + ball(0, 3, 10, FIRE) + dot(0, 3, 2.4, OUTLINE, height=8),
    "Chaos Key": key(VIOLET, shape(star(6, 16, 10), VIOLET) + gem(0, 0, 8, POISON)),
    "Chaos Fang": glow(0, 0, 30, VIOLET.base) + shape("M-3,-19L19,-12Q19,16 -19,27Q2,8 -3,-19Z", BONE) + at(shape(box(-14, -5, 28, 10), VIOLET) + gem(0, 0, 5, POISON), 8, -18, 17),
    "Chaos Axe Handle": handle(22, pair(shape("M1,-16L9,-20L2,-8Z", RED, 1.2)) + rod("M0,6V14", RED, 3.6)),
    "Chaos Axe Head": at(CHAOS_AXE, scale=1.2),
    "Chaos Bow Grip": at(shape("M-8,-29L-3,-25L0,-31Q18,0 0,31L-3,25L-8,29Q6,0 -8,-29Z", RED) + shape(box(-3, -9, 14, 18), DUSK) + gem(4, 0, 7, FIRE), -3, 2, -45),
    "Chaos Bow String": "".join(rod(circle(19 - i, i * 2 - 2, i * 3 - 7, 13), FIRE, 1.4) for i in range(3)) + rod("M0,12Q-8,26 -22,22M2,12Q12,18 20,26", FIRE, 1.4) + shape(box(-4, 3, 9, 12), NIGHT),
    "Chaos Mace Handle": handle(17, collar(RED, -7) + collar(RED, 2) + ball(0, 19, 6, RED)),
    "Chaos Mace Head": at(CHAOS_MACE, 0, 1, scale=1.55),
    "Chaos Spear Handle": handle(28, at(tassel(RED), 0, -30)),
    "Chaos Spear Spearhead": at(at(CHAOS_SPEAR, 0, 5), turn=45, scale=1.5),
    "Chaos Staff Head": at(CHAOS_STAFF, 0, 4, scale=1.55),
    "Chaos Staff Stick": handle(27, line("M-3,-18Q8,-14 0,-9Q-8,-4 0,1Q8,6 -3,11", FIRE.base, 1.6) + gem(0, 20, 5, FIRE)),
    "Chaos Sword Blade": at(at(CHAOS_BLADE, 0, 31), turn=45, scale=1.3),
    "Chaos Sword Hilt": at(CHAOS_HILT, -4, 4, 45, 1.45),
    "Feather": glow(0, 0, 30, ICE.base, .6) + plume() + sparkle(-16, -14, 6) + sparkle(17, 14, 5),
    "Safeguard": familiar(ICE, pair(at(feathered(IVORY), 13, -2, -10)) + rod(circle(9, 0, -21, 3), GOLD, 2), at(SHIELDS["Kite Shield"], 12, 17, scale=.42)),
    "Strengthening": familiar(RED, pair(at(leathery(DUSK), 13, 3) + shape("M5,-11Q12,-14 11,-25Q20,-14 13,-6Z", BONE)), at(shape(FLAME, GOLD, 1.4), 13, 18, scale=.85)),
    "Winging": familiar(GRASS, pair(at(feathered(TEAL), 12, 0, -10, 1.2)) + shape("M-4,-12Q-9,-26 1,-27Q-1,-20 8,-24Q7,-15 3,-12Z", GOLD), shape("M-4,6H4L0,13Z", FIRE, 1.2)),
    "Collector": familiar(EARTH, pair(ball(13, -12, 7.5, EARTH) + dot(13, -12, 3.5, ROSE.light)), coin_face(0, 20, 9) + pair(ball(9, 18, 3.5, EARTH, 1.1))),
    **{name: at(pair(at(wing, 1, 0, -12, (.66, .9))), 0, 14 if name != "Fairy Wings" else 11, scale=.88) for name, wing in WINGS.items()},
}


def main():
    sheet = Sheet("icons/items", (64, 64), columns=16)
    for name, markup in GOODS.items():
        sheet.add(f"ItemIcons/{name}", markup)
    for folder, weapons in WEAPONS.items():
        for name, weapon in weapons.items():
            sheet.add(f"ItemIcons/{folder}/{name}", weapon_icon(name, weapon))
    for folder, drawings in (("Shields", SHIELDS), ("Armors", PIECES)):
        for name, markup in drawings.items():
            sheet.add(f"ItemIcons/{folder}/{name}", markup)
    finish(sheet)


if __name__ == "__main__":
    main()
