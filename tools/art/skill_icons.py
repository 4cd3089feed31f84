#!/usr/bin/python3
"""Draws the icons of skills, buffs and debuffs, and the glyphs of guild ranks, weapon classes, menus and empty slots."""
import re

from armour import HELMETS, PIECES
from item_icons import GOODS, necklace, plume, ring, slanted, weapon_icon
from magic import (ARCANE, BLOOD, GLINT, GLOOM, HOLY, LIFE, SPARK, arc, arrow, boulder, claws, comet, drop, explosion,
                   flame, flash, lightning, runes, snowflake, spiral, streak, tornado, trail)
from marks import crossed_swords, stack
from palette import (BLUE, BONE, BRASS, EARTH, FIRE, GOLD, GRASS, ICE, LEAF, LEATHER, OUTLINE, POISON, RED, ROSE, SAND,
                     SHADOW, SKIN, SLATE, STEEL, STONE, TEAL, Tones, VIOLET, WATER, WOOD, mix)
from pen import (IVORY, NIGHT, WHITE, around, at, ball, box, circle, dot, finish, flat, glow, halo, line, mirror, pair,
                 polar, polyline, rod, shape, sparkle, star, twin)
from sheet import Sheet
from weapons import BOLT, CROSS, HEART, HEATER, SHIELDS, TURRET, WEAPONS, blade, feathered, skull

ARMS = {name: weapon for family in WEAPONS.values() for name, weapon in family.items()}


def active(tones, motif):
    ground = Tones(mix(tones.shade, SHADOW, .72), mix(tones.shade, SHADOW, .25), tones.base)
    return shape(box(-31, -31, 62, 62, 7), ground, 1.6, "soft", SHADOW) + line(box(-29, -29, 58, 58, 6), tones.light, 1.2, .55) + motif


def passive(tones, motif, sign=""):
    """Passive skills are medallions, so that they are not taken for something to press."""
    ground = Tones(mix(tones.shade, SHADOW, .72), mix(tones.shade, SHADOW, .25), tones.base)
    return (shape(polyline(polar(33, 22.5 + 45 * i) for i in range(8)) + "Z", BRASS) + shape(circle(26.5), ground, 1.3, "soft")
            + at(motif, scale=.76) + at(sign, 16, 15))


def arm(name, x=0, y=0, turn=0, size=.85):
    """A weapon about its middle; unturned, it points up and to the right."""
    return at(slanted(ARMS[name]), x, y, turn, size)


def shot(x=0, y=0, turn=-45, size=1.15, head=STEEL, fletching=RED, wake=None):
    return at((at(trail(wake, 36, 8), 10) if wake else "") + arrow(head, fletching), x, y, turn, size)


def plus(tones=LIFE, x=0, y=0, size=1):
    return at(shape(CROSS, tones, 1.6 / size), x, y, scale=size)


def heart(tones=RED, x=0, y=0, size=1):
    return at(shape(HEART, tones, 1.6 / size, "ball") + dot(-5, -3, 1.6, WHITE, .7), x, y, scale=size)


def guard(name, size=.85, x=0, y=0):
    return at(SHIELDS[name], x, y, scale=size)


def upward(tones=GRASS):
    return twin("M0,-11L10,1L4,1L4,10L0,10", tones, 1.5)


def figure(tones, x=0, y=0, size=1, opacity=1):
    return at(twin("M0,1Q15,1 16,20L0,21", tones) + ball(0, -9, 10, tones, 1.6), x, y, scale=size, opacity=opacity)


def sound(tones, x, y=0):
    return at("".join(arc(radius, 4, -42, 42, tones) for radius in (12, 21, 30)), x, y)


def horn():
    return shape("M-25,-9Q-14,6 3,-13Q12,0 7,14Q-20,17 -25,-9Z", BONE) + shape(circle(4, 5, 0, 14), BRASS) + line("M-12,0L-15,9", BRASS.base, 3)


def crosshair(tones, radius=19):
    return streak(circle(radius), tones, 2) + around(streak(f"M0,{-radius - 5}V{-radius + 7}", tones, 2), 4)


def bullseye():
    return shape(circle(23), BONE) + dot(0, 0, 17, RED.base) + dot(0, 0, 11, BONE.light) + dot(0, 0, 5.5, RED.base)


def gaze(iris):
    return shape("M-24,0Q0,-26 24,0Q0,26 -24,0Z", IVORY) + ball(0, 0, 10, iris) + dot(0, 0, 4, OUTLINE)


def fist(tones):
    return (shape(box(-10, 10, 20, 13), BRASS) + shape("M-16,-13Q-12,-21 -8,-15Q-4,-23 0,-16Q4,-22 8,-15Q14,-20 16,-11V3L9,12H-9L-16,3Z", tones)
            + line("M-8,-15V-5M0,-16V-5M8,-15V-4") + shape("M-18,-4H2Q6,0 1,3H-7L-10,9Q-19,4 -18,-4Z", tones, 1.4))


def book(tones):
    return (twin("M0,-12L26,-16L26,19L0,22", tones) + pair(shape("M0,-14Q10,-22 23,-19V14Q10,12 0,19Z", BONE, 1.3)
            + line("M5,-9Q12,-13 19,-12M5,-1Q12,-5 19,-4M5,7Q12,3 19,4", BONE.shade, 1.5)))


def circling(tones, radius=25):
    return around(arc(radius, 6, 0, 150, tones), 2)


def speed(tones):
    return streak("M-25,-11H-10M-26,0H-15M-25,11H-8", tones, 2)


UP, TWICE = upward(), at(upward(GOLD), 0, 4, scale=.9) + at(upward(GOLD), 0, -4, scale=.9)
ACTIVES = {
    "Mighty Slash": (RED, at(arc(27, 13, -215, -25, HOLY) + arc(16, 6, -200, -40, HOLY), 0, 2) + at(flash(13, HOLY), 14, -13) + arm("Giant Sword", 2, 3, 0, .8)),
    "Slash": (BLUE, at(arc(62, 9, -78, -12, SPARK), -43, 33) + arm("Steel Sword", 0, 0, -8, .95)),
    "Cutting Slash": (RED, arm("Falchion", -4, -3) + at(drop(BLOOD), 17, 11, scale=.95) + at(drop(BLOOD), 4, 20, scale=.55)),
    "Spinning Slash": (TEAL, circling(GLINT) + arm("Steel Sword", size=.7)),
    "Taunt": (FIRE, halo(28, RED.light) + guard("Plate Shield") + at(twin("M0,-16L5,-16L3,4L0,4", RED) + ball(0, 11, 3.5, RED), 0, -1)),
    "Rise Morale": (GOLD, rod("M-16,26V-23", WOOD, 2.6) + shape("M-14,-21Q0,-27 8,-20Q16,-17 25,-20L18,-7L25,7Q12,10 4,4Q-4,1 -14,6Z", RED) + heart(GOLD, 1, -10, .7) + ball(-16, -24, 3, GOLD)),
    "Aegis Of Menhir": (BLUE, speed(SPARK) + glow(7, 0, 23, ICE.base) + at(SHIELDS["Aegis"], 8, 0, 20, .78)),
    "Fire Blow": (FIRE, at(flame(), 0, 27, scale=(1.6, 1.05)) + arm("Broadsword", 0, -1, 135, .7)),
    "Fire Rush": (FIRE, at(flame(), 6, 6, -90, (1.1, .85)) + at(flame(), -14, 26, scale=.5) + at(PIECES["Steel Boots"], 7, 1, scale=.72)),
    "Double Slash": (VIOLET, pair(at(arc(50, 10, -80, -10, GLINT), -29, 29))),
    "Cleave": (FIRE, arc(26, 9, -140, 60, HOLY) + arm("Hatchet", -4, 4, size=.75)),
    "Heavy Swing": (SLATE, at(flash(19, FIRE), 9, 10) + arm("Battle Axe", -2, -3, 0, .75)),
    "Forcewave": (TEAL, "".join(at(arc(r, r * .3, -62, 62, SPARK), x) for r, x in ((13, -26), (20, -16), (28, -3)))),
    "Berserker": (RED, at(flame(FIRE), 0, 26, scale=(1.7, 1.35)) + at(HELMETS["Dragon"], 0, 3, scale=.8)),
    "Warcry": (FIRE, sound(HOLY, -3) + horn()),
    "Axe Throw": (LEAF, speed(GLINT) + arm("Double Axe", 4, 1, 15, .76)),
    "Bloodseeker": (ROSE, at(drop(RED), 0, 0, scale=2.1) + pair(shape("M2,3H9L5,16Z", IVORY, 1.1))),
    "Charge": (EARTH, speed(HOLY) + at(flash(14, HOLY), 15, -13) + at(HELMETS["Bronze"], 6, 2, 22, .8)),
    "Whirlwind": (WATER, spiral(28, GLINT, 4) + arm("Double Axe", size=.62)),
    "Vortex": (VIOLET, spiral(28, ARCANE, 5, 0, 6) + dot(0, 0, 6, SHADOW)),
    "Jab": (TEAL, at(flash(13, HOLY), 15, -15) + arm("Spear", -2, 2)),
    "Impale": (SLATE, guard("Plate Shield", .75, 3, 0) + line("M3,-18L-2,-6L7,2L1,19", SHADOW, 2.6) + arm("Lapis Spear")),
    "Wrath": (RED, at(flame(), 0, 24, scale=(1.65, 1.3)) + at(fist(SKIN), 0, 4, scale=.95)),
    "Spear Throw": (WATER, streak("M-22,4L-6,-12M-4,22L12,6", GLINT, 2) + arm("Spear")),
    "Fend": (LEAF, "".join(at(arm("Spear", 0, -21, -45, .58), 0, 21, turn) for turn in (-32, 32, 0))),
    "Lightning Strike": (BLUE, lightning((-20, -24), (22, 22), 2, HOLY, 3, 7) + arm("Great Trident")),
    "Critical Strike": (GOLD, flash(28, BLOOD) + arm("Halberd", size=.8)),
    "Plague Javelin": (POISON, explosion(.4, 25, POISON) + arm("Serpent Spear") + at(skull(), 15, 16, scale=.85)),
    "Deadly Swing": (VIOLET, circling(BLOOD) + arm("Bardiche", size=.75)),
    "Thrust": (FIRE, "".join(at(at(trail(HOLY, 34, 5), 0) + at(blade("M0,-16Q9,-1 0,7"), turn=90), x, y) for x, y in ((6, -16), (12, 0), (6, 16)))),
    "Smite": (GOLD, at(flash(20, HOLY), 8, -8) + arm("Battle Hammer", size=.8)),
    "Heal": (LEAF, glow(0, 0, 28, LIFE.base) + plus(size=1.8) + sparkle(18, -18, 6) + sparkle(-18, 17, 4)),
    "Power Up": (FIRE, glow(-5, 0, 24, GOLD.base) + arm("Broadsword", -7, 0, -45, .72) + at(upward(GOLD), 15, 8, scale=1.15)),
    "Protect": (BLUE, glow(0, 0, 29, ICE.base) + guard("Kite Shield")),
    "Devotion": (VIOLET, arc(24, 4, -150, -30, HOLY) + arc(24, 4, 30, 150, HOLY) + heart(RED, -12, -1, 1.2) + at(drop(WATER), 14, 0, scale=1.2)),
    "Party Healing": (TEAL, glow(0, 0, 28, LIFE.base, .7) + plus(LIFE, -14, 12, 1) + plus(LIFE, 14, 12, 1) + plus(LIFE, 0, -11, 1.3)),
    "Revive": (GOLD, flash(28, HOLY, 12) + pair(at(feathered(IVORY), 6, 2, -10, 1.35)) + heart(ROSE, 0, 4, 1.15) + rod(circle(9, 0, -16, 3), GOLD, 2)),
    "Cure": (WATER, glow(0, 0, 27, ICE.light, .8) + at(drop(ICE), scale=1.9) + plus(GRASS, 0, 8, .7) + sparkle(18, -14, 7) + sparkle(-18, -8, 4)),
    "Holy Burst": (FIRE, flash(29, HOLY, 10) + ball(0, 0, 9, HOLY)),
    "Hallowed Ground": (LEAF, at(runes(25, HOLY), 0, 16, scale=(1, .38)) + figure(IVORY, 0, 1, .7) + flat("M-24,16C-26,-36 26,-36 24,16Z", GOLD.light, .3) + streak("M-24,16C-26,-36 26,-36 24,16", HOLY, 1.8)),
    "Shock Wave": (EARTH, at(streak(circle(25) + circle(14), HOLY, 2.6), 0, 13, scale=(1, .5)) + arm("Great Hammer", 0, -6, 135, .62)),
    "Sanctified Scream": (VIOLET, sound(HOLY, -3) + at(twin("M0,-16Q11,-15 11,3L15,11L0,11", GOLD) + ball(0, 14, 3.5, BRASS), -11, -1, -15)),
    "Ice Arrow": (WATER, at(snowflake(), 8, -8, scale=.9) + shot(head=ICE, fletching=ICE)),
    "Penetration": (VIOLET, at(streak(circle(5, -7, 0, 15) + circle(6, 6, 0, 20), ARCANE, 2), turn=-45) + shot(size=1.3, wake=ARCANE)),
    "Aimed Arrow": (LEAF, at(bullseye(), 6, -6, scale=.85) + shot(-8, 8, size=.85)),
    "Triple Shot": (TEAL, "".join(at(shot(25, 0, 0, .9), -17, 17, turn) for turn in (-72, -18, -45))),
    "Poison Arrow": (POISON, shot(-1, -1, head=POISON, fletching=VIOLET, wake=POISON) + at(drop(POISON), 17, 12, scale=.95)),
    "Evasion": (TEAL, streak("M-24,14Q-14,-20 16,-19", GLINT, 2) + at(PIECES["Wind Boots"], 5, 7, 12, .68) + at(mirror(feathered(IVORY)), -5, 5, 0, 1.25)),
    "Overkill": (RED, speed(HOLY) + at(weapon_icon("Tiger Bow", ARMS["Tiger Bow"]), 2, 0, 45, .72) + shot(5, 0, 0, .9)),
    "Hover Shot": (WATER, at(pair(at(feathered(IVORY), 1, 4, 10, 1.35)), turn=45) + shot(fletching=BLUE)),
    "Focus Shot": (SLATE, crosshair(BLOOD) + around(at(shape("M0,-3L5,-14L0,-11L-5,-14Z", IVORY, 1.1)), 4, 45)),
    "Exploding Arrow": (FIRE, at(explosion(.3, 22, FIRE), 7, -7) + shot(-4, 4, size=1)),
    "Fire Ball": (RED, at(comet(FIRE), 9, 9, 45, .98)),
    "Power Beam": (VIOLET, streak("M-20,20L20,-20", ARCANE, 8) + at(flash(16, ARCANE), -12, 12) + at(line(circle(4, 4, 0, 15) + circle(3, 16, 0, 12), WHITE, 1.6), turn=-45)),
    "Chain lightning": (BLUE, lightning((-19, 18), (-6, -17), 1, SPARK, 2.2, 4) + lightning((-6, -17), (19, 12), 4, SPARK, 2.2, 4) + "".join(at(flash(10, SPARK), x, y) for x, y in ((-19, 18), (-6, -17), (19, 12)))),
    "Blink": (TEAL, figure(ICE, -14, 10, .65, .45) + at(flash(21, ARCANE, 4), 8, -8) + sparkle(-14, -17, 6) + sparkle(16, 18, 5)),
    "Evil Energy": (VIOLET, spiral(28, GLOOM, 6) + at(skull(ARCANE, SHADOW), scale=1.55)),
    "Inferno": (RED, pair(at(flame(t=.3), 15, 22, 8, .78)) + at(flame(), 0, 27, scale=(1.15, 1.3))),
    "Inner Magic": (ROSE, runes(25, ARCANE) + at(gaze(VIOLET), scale=.72)),
    "Judgement Bolt": (SLATE, glow(0, 7, 22, GOLD.base) + at(shape(BOLT, GOLD, .8), -1, 6, scale=1.9) + shape("M-20,-8Q-30,-19 -16,-21Q-10,-31 1,-24Q12,-30 17,-20Q30,-18 21,-8Z", STONE)),
    "Mana Shield": (BLUE, figure(IVORY, 0, 0, .75) + halo(27, ICE.base) + line("M-17,-9Q-13,-17 -5,-19", WHITE, 2.5)),
    "Meteor": (NIGHT, at(comet(FIRE, .3, at(boulder(), scale=1.15)), -9, 10, 130, 1.02)),
    "Twister": (LEAF, at(tornado(.2), 0, 2, scale=.62)),
}
PASSIVES = {
    "One Handed Weapon Mastery": (BLUE, arm("Steel Sword", size=1), UP),
    "Dual Wield Power": (RED, crossed_swords("Steel Sword"), ""),
    "Protection Shield": (TEAL, guard("Tower Shield", 1), UP),
    "Armor Set Bonus Increase": (BLUE, PIECES["Steel Armor"], UP),
    "Maximum Life Increase": (ROSE, heart(size=2.3), UP),
    "Absorb Life": (VIOLET, spiral(32, BLOOD, 4) + heart(size=1.5), ""),
    "Two Handed Mastery": (FIRE, arm("Nikkea Axe", size=.95), UP),
    "Increase Double Damage Rate": (RED, at(flash(23, HOLY), -10, -9) + at(flash(23, FIRE), 8, 8), TWICE),
    "Attack All": (TEAL, around(at(upward(IVORY), 0, -21), 6) + ball(0, 0, 7, RED), ""),
    "Increase Critical Damage Rate": (RED, flash(33, HOLY) + at(skull(), scale=1.3), UP),
    "Attack Success Rate Increase": (LEAF, bullseye(), UP),
    "Increase Maximum Attack Power": (VIOLET, arm("Legendary Spear", size=1), TWICE),
    "Shield Block": (SLATE, guard("Round Shield", 1.1) + at(flash(17, HOLY), -14, -14), ""),
    "Empower Buffs": (GOLD, runes(30, HOLY) + at(upward(IVORY), scale=1.7), ""),
    "Heal Strengthener": (LEAF, plus(size=2.1), TWICE),
    "Increase Minimum Attack Power": (FIRE, at(fist(STEEL), scale=1.15), UP),
    "Enchanted Attack": (VIOLET, shot(size=1.3, head=ARCANE, fletching=ROSE, wake=ARCANE) + sparkle(-14, -14, 9) + sparkle(14, 14, 7), ""),
    "Increase Attack Speed": (TEAL, at(shape(BOLT, GOLD, .7), scale=2.6), UP),
    "Increase Defense Rate": (WATER, plume(), UP),
    "Maximum Mana Increase": (BLUE, at(drop(WATER), scale=2.2), UP),
    "Mana Reduction": (TEAL, GOODS["Hi-Ether"], at(upward(GOLD), turn=180)),
    "Intelligence Mastery": (VIOLET, book(BLUE), UP),
    "Automatic Mana Recovery Increase": (VIOLET, circling(SPARK, 30) + at(drop(WATER), scale=1.5), ""),
}
BUFFS = ("Protect", "Power Up", "Taunt", "Rise Morale", "Berserker", "Wrath", "Overkill", "Evasion", "Hallowed Ground", "Mana Shield",
         "Inner Magic", "Critical Strike", "Bloodseeker")
DEBUFFS = {
    "ShatterDefence": (FIRE, guard("Plate Shield") + line("M2,-21L-5,-7L6,2L-1,22", SHADOW, 4)),
    "IceArrow": (WATER, at(snowflake(), scale=1.15)),
    "CuttingSlash": (RED, at(claws(BLOOD), -2, -1, scale=.9) + at(drop(RED), 15, 13)),
    "Poison": (POISON, at(skull(POISON), scale=2) + dot(21, -19, 3.5, POISON.light) + dot(-21, 18, 2.5, POISON.light)),
    "Stun": (VIOLET, streak(circle(22, height=11), HOLY, 1.6) + "".join(at(shape(star(5, r, r / 2), GOLD), x, y) for x, y, r in ((-16, -8, 9), (16, -10, 8), (2, 11, 13)))),
}
RANKS = {
    "Member": shape(HEATER, IVORY, 3) + line("M-12,2L0,-8L12,2", IVORY.shade, 5),
    "WarMaster": pair(at(twin("M0,-34L6,-26L6,10L14,10L14,17L4,17L4,31L0,31", IVORY, 3), turn=42)),
    "Recruit": shape("M-18,-26H25L15,-10L25,6H-18Z", IVORY, 3) + shape(box(-23, -29, 8, 58), IVORY, 3),
    "Vice": at(shape(star(5, 29, 14), IVORY, 3), 0, 2),
    "Master": twin("M0,-25L12,-1L27,-16L22,22L0,22", IVORY, 3) + line("M-21,13H21", IVORY.shade, 3),
}
CLASSES = {"Sword": "Broadsword", "Axe": "Battle Axe", "Spear": "Spear", "Mace": "Morning Star", "Bow": "Bow", "Staff": "Crystal Staff"}
MENU = {
    "Inventory": rod("M-8,-20Q0,-33 8,-20", LEATHER, 3) + pair(shape(box(16, 0, 11, 20, 4), LEATHER)) + shape(box(-20, -20, 40, 46, 9), WOOD)
                 + twin("M0,-21L14,-21Q23,-19 21,-2Q12,6 0,6", EARTH) + shape(box(-4, -1, 8, 13), GOLD, 1.3),
    "Statistics": HELMETS["Steel"],
    "Professions": pair(arm("Halberd", size=.95)) + shape(circle(14), GOLD) + flat(star(5, 10, 4.5), BRASS.shade),
    "Skills": at(book(VIOLET), 0, 6) + at(flash(17, SPARK, 4), 0, -14),
    "Options": around(shape(box(-6, -27, 12, 14), STEEL), 8) + shape(circle(20), STEEL) + shape(circle(12), BRASS) + dot(0, 0, 6, OUTLINE),
    "Friends": figure(TEAL, -10, -2, 1.1) + figure(GOLD, 9, 5, 1.05) + heart(ROSE, 19, -19, .8),
    "Guild": twin("M0,-24L19,-24L19,27L0,16", BLUE) + rod("M-24,-24H24", GOLD, 3.5) + at(shape(TURRET, GOLD, 1.2), 0, -3, scale=1.1),
    "Party": figure(RED, -15, -4, .9) + figure(GRASS, 15, -4, .9) + figure(BLUE, 0, 6, 1.05),
    "Chat": shape("M-17,-22H17Q27,-22 27,-12V4Q27,14 17,14H-2L-17,26L-14,14Q-27,15 -27,4V-12Q-27,-22 -17,-22Z", BONE) + "".join(dot(x, -4, 3.6, WOOD.base) for x in (-12, 0, 12)),
    "Quest": shape(box(-18, -22, 36, 44), BONE) + shape(box(-23, -27, 46, 9, 4), SAND) + shape(box(-23, 18, 46, 9, 4), SAND) + twin("M0,-14L4.5,-14L2.5,4L0,4", RED, 1.3) + ball(0, 10, 3.2, RED),
    "Attack": arm("Broadsword", size=1),
    "PickUp": stack(-11, 19, 2, 11) + stack(10, 19, 3, 11) + at(upward(), 0, -11, scale=1.6),
    "Pvp": crossed_swords() + at(skull(RED), 0, 3, scale=1.2),
    "SwitchSet": around(rod("M-23,-7A24,24 0 0 1 14,-19", GOLD, 4) + shape("M20,-27L24,-9L7,-12Z", GOLD), 2) + arm("Short Sword", size=.55),
}
SLOTS = {
    "Weapon": arm("Broadsword"), "OffHand": guard("Plate Shield"), "SubWeapon": arm("Broadsword"), "SubOffHand": guard("Plate Shield"),
    "Helmet": at(HELMETS["Plate"], scale=.85),
    **{piece: at(PIECES[f"Steel {piece}"], scale=.85) for piece in ("Armor", "Pants", "Gloves", "Boots")},
    "RightRing": at(ring(), scale=.85), "LeftRing": at(ring(), scale=.85), "Necklace": at(necklace(), scale=.85),
    "Pet": twin("M0,0Q8,0 14,13Q15,23 0,20", BONE) + pair(shape(circle(5.5, 7, -13, 8), BONE) + shape(circle(5, 19, -2, 7), BONE)),
    "Wings": at(GOODS["Angel Wings"], scale=.9),
}


def engraved(markup):
    """The same drawing as a faint relief in one colour. Its paints are opaque, so overlapping parts do not show through."""
    markup = re.sub(r'fill="(?!none)[^"]*"', 'fill="#57505f"', markup)
    return re.sub(r'stroke="([^"]*)"', lambda found: 'stroke="#332d3b"' if found[1] == OUTLINE else 'stroke="#57505f"', markup)


def main():
    sheet = Sheet("icons/skills", (64, 64), columns=16)
    for name, drawing in ACTIVES.items():
        sheet.add(f"SkillsIcons/{name}", active(*drawing))
    for name, drawing in PASSIVES.items():
        sheet.add(f"SkillsIcons/{name}", passive(*drawing))
    for name in BUFFS:
        sheet.add(f"BuffIcons/{name.replace(' ', '')}", active(*ACTIVES[name]))
    for name in ("Protect", "Power Up"):
        sheet.add(f"BuffIcons/Guardian{name.replace(' ', '')}", active(TEAL, ACTIVES[name][1] + pair(at(feathered(IVORY), 11, -13))))
    for name, drawing in DEBUFFS.items():
        sheet.add(f"DebuffIcons/{name}", active(*drawing) + line(box(-29, -29, 58, 58, 6), RED.base, 3))
    finish(sheet)

    sheet = Sheet("icons/glyphs", (64, 64), columns=16)
    classes = {kind: weapon_icon(name, ARMS[name]) for kind, name in CLASSES.items()}
    slots = {name: engraved(markup) for name, markup in SLOTS.items()}
    for folder, drawings in (("GuildIcons", RANKS), ("Images/Classes", classes), ("Images/Menu", MENU), ("Images/Slots", slots)):
        for name, markup in drawings.items():
            sheet.add(f"{folder}/{name}", markup)
    finish(sheet)


if __name__ == "__main__":
    main()
