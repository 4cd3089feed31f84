#!/usr/bin/python3
"""Draws the small images of the world and the windows: loot, quest marks, rarity frames, the grave and the pointers."""
import math

from palette import BLUE, BRASS, EARTH, GOLD, GRASS, RED, SHADOW, SLATE, STEEL, STONE, Tones, WOOD
from pen import (BRONZE, WHITE, around, at, ball, box, circle, dot, finish, flat, glow, halo, line, pair, rod,
                 shadow, shape, sparkle, star, symmetric, twin)
from sheet import Sheet
from weapons import CROSS, WEAPONS

# The body and the fittings of each rarity's chest; the body is also the colour of its frame.
RARITIES = {"Normal": (WOOD, STONE), "Magic": (GRASS, STEEL), "Rare": (GOLD, BRONZE), "Unique": (BLUE, STEEL),
            "Legendary": (Tones("#8c2596", "#cf45d0", "#f59af0"), GOLD)}


def coin(x, y, radius=7):
    return at(shape("M-7,0V2.5A7,4 0 0 0 7,2.5V0Z", BRASS, 1.1) + shape(circle(7, height=4), GOLD, 1.1), x, y, scale=radius / 7)


def coin_face(x, y, radius):
    return at(shape(circle(10), GOLD, 1.3) + line(circle(7.2), GOLD.shade, .9) + flat(star(4, 5.5, 2), GOLD.shade), x, y, scale=radius / 10)


def stack(x, y, count, radius=7):
    return "".join(coin(x + i % 2 * .8, y - i * radius * .46, radius) for i in range(count))


def gold_pile():
    return (shadow(20, 3) + stack(-1, -4, 5) + stack(10, -1, 3) + stack(-11, 0, 2) + coin(14, 6, 6) + coin(-7, 7, 6) + coin_face(3, 2, 6.5)
            + sparkle(8, -20, 5) + sparkle(-15, -9, 3))


def chest(rarity):
    body, metal = RARITIES[rarity]
    aura = "" if rarity == "Normal" else glow(0, -9, 35, body.light, .8, 30)
    glints = "" if rarity == "Normal" else sparkle(21, -27, 5) + sparkle(-24, -17, 3.5)
    return (aura + shadow(23, 6) + shape(box(-19, -11, 38, 19), body) + line("M-18,-1H18M-18,4H18", body.shade, 1)
            + shape("M-20,-9V-16Q-20,-27 -10,-27H10Q20,-27 20,-16V-9Z", body) + line("M-18,-19H18", body.shade, 1)
            + pair(shape(box(10, -27.5, 5.5, 36, 1), metal, 1.2) + dot(12.8, -20, 1, metal.shade) + dot(12.8, 3, 1, metal.shade))
            + shape(box(-21, -12, 42, 4.5, 1), metal, 1.2) + twin("M0,-15L5,-14L5,-5L0,-1", GOLD, 1.2) + line("M0,-10V-6", width=2.2) + glints)


def grave():
    tuft = shape("M-6,0L-7,-8L-3,-4L0,-11L2,-4L7,-8L5,0Z", GRASS, 1.2)
    slab = symmetric("M0,-46Q17,-46 17,-29L17,-2L0,-2")
    return (shadow(25) + shape("M-24,1Q-20,-9 0,-9Q20,-9 24,1Q0,9 -24,1Z", EARTH) + at(shape(slab, SLATE), 3, -1) + shape(slab, STONE, 1.8)
            + at(flat(CROSS, SLATE.base), 0, -29, scale=(.8, .95)) + line("M-8,-14H8M-5,-9H5M12,-41L8,-36L11,-33", SLATE.base, 1.5)
            + at(tuft, -17, 2) + at(tuft, 18, 3, scale=.8) + at(around(dot(0, -2.6, 2, WHITE), 5) + dot(0, 0, 1.6, GOLD.base), 7, 1))


def quest_mark(look, bob):
    tones = GOLD if look.endswith("Active") else STONE
    sign = (rod("M-8,-11C-8,-23 10,-23 9,-11C8,-5 0,-5 0,3", tones, 6.5) if look.startswith("Question")
            else twin("M0,-23Q8,-23 7,-17L3.5,4Q3,6 0,6", tones, 1.8))
    return at((glow(0, -2, 26, GOLD.light, .55) if tones is GOLD else "") + sign + ball(0, 15, 4.8, tones, 1.8), 0, bob)


def frame(rarity):
    tones = STONE if rarity == "Normal" else RARITIES[rarity][0]
    inner_light = "".join(line(box(-28 + i * 2, -28 + i * 2, 56 - i * 4, 56 - i * 4, 4), tones.base, 2, .34 - i * .08) for i in range(4))
    border = box(-30, -30, 60, 60, 6)
    corners = around(shape("M-31,-31H-20L-31,-20Z", tones, 1), 4) if rarity in ("Unique", "Legendary") else ""
    return ("" if rarity == "Normal" else inner_light) + line(border, tones.shade, 3.5) + line(border, tones.light, 1.4) + corners


def crossed_swords(name="Broadsword"):
    return pair(at(at(WEAPONS["Swords"][name].markup, 0, 19), turn=42))


def main():
    sheet = Sheet("images/world", (96, 96), (48, 56), 8)
    sheet.add("Images/Grave", grave())
    sheet.add("Images/Shadow", shadow(17))
    sheet.add("Images/Loot/Gold", gold_pile())
    for rarity in RARITIES:
        sheet.add(f"Images/Loot/Chest{rarity}", chest(rarity))
    arrows = [around(shape(f"M{24 - i * 2},-7L{14 - i * 2},0L{24 - i * 2},7L{21 - i * 2},0Z", GOLD, 1.3), 4, 45) for i in range(6)]
    sheet.add("Images/MoveMark", [at(halo(28 - i * 2, GOLD.light, .8) + arrow, scale=(1, .62)) for i, arrow in enumerate(arrows)], 12, True)
    finish(sheet)

    sheet = Sheet("images/marks", (64, 64), columns=8)
    for look in ("QuestionMarkActive", "QuestionMarkUnactive", "ExclamationMarkActive", "ExclamationMarkUnactive"):
        sheet.add(f"Images/QuestMarks/{look}", [quest_mark(look, round(3 * math.sin(i * math.pi / 4), 1)) for i in range(8)], 8, True)
    for rarity in RARITIES:
        sheet.add(f"Images/Frames/{rarity}", frame(rarity))
    for folder in ("Images", "ItemIcons"):
        sheet.add(f"{folder}/Coins", stack(-9, 12, 5, 16) + coin_face(11, 10, 16) + sparkle(16, -16, 8))
    sheet.add("Images/PvpMark", shape(circle(25), RED, 2, "ball") + crossed_swords())
    sheet.add("MinimapIcon", dot(0, 0, 30, SHADOW) + dot(0, 0, 24, WHITE))
    finish(sheet)


if __name__ == "__main__":
    main()
