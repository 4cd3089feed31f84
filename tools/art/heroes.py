#!/usr/bin/python3
"""Draws the players' looks, the weapon and shield layers that follow their hands, and the wings."""
import math
from collections import namedtuple

from palette import (BLUE, BONE, BRASS, DARK_SKIN, GOLD, ICE, LEAF, LEATHER, OUTLINE, RED, ROSE, SKIN, SLATE, TEAL,
                     Tones, VIOLET, WOOD, mix)
from pen import (IVORY, NIGHT, WHITE, at, ball, box, circle, dot, finish, line, mirror, pair, polar, polyline, reuse,
                 rod, shadow, shape, sparkle, symmetric, twin)
from sheet import Sheet
from weapons import SHIELDS, WEAPONS

CELL, PIVOT = (152, 112), (76, 96)
FACINGS = ("down", "left", "right", "up")
STEPS = (-1, 0, 1)
# Degrees that a weapon leans away from the face, seen from the front and from the side.
LEANS = {"Bows": (30, 32), "Crossbows": (40, 82), "Spears": (28, 62), "Staffs": (28, 58)}
GINGER = Tones("#a83e1e", "#dc6a2c", "#f7a050")
TAN = Tones("#b97850", "#dba272", "#f0c496")

Look = namedtuple("Look", "skin hair eyes fringe style coat trim")
LOOKS = {
    "male_1": Look(SKIN, WOOD, BLUE, "spiky", "spikes", BLUE, RED),
    "male_2": Look(SKIN, BLUE, BRASS, "swept", "elf", BONE, LEAF),
    "male_3": Look(DARK_SKIN, NIGHT, WOOD, "cropped", "curls", RED, GOLD),
    "male_4": Look(TAN, IVORY, TEAL, "parted", "beard", VIOLET, BRASS),
    "female_1": Look(SKIN, GINGER, LEAF, "swept", "ponytail", TEAL, BONE),
    "female_2": Look(SKIN, GOLD, BLUE, "parted", "long", RED, IVORY),
    "female_3": Look(DARK_SKIN, NIGHT, BRASS, "parted", "buns", GOLD, TEAL),
    "female_4": Look(TAN, ROSE, VIOLET, "bangs", "pigtails", SLATE, ICE),
}

CROWN = "M-22,6C-29,-16 -14,-25 0,-25C14,-25 29,-16 22,6"
FRINGES = {
    "spiky": "L18,-5L13,-2L9,-11L3,-4L-2,-12L-9,-3L-12,-10L-18,-3Z",
    "swept": "Q19,-2 14,-11Q4,-2 -11,-3L-9,-8Q-18,-4 -22,6Z",
    "parted": "Q17,-5 7,-7Q2,-10 0,-15Q-2,-10 -7,-7Q-17,-5 -22,6Z",
    "bangs": "L17,-4L9,-4L7,-10L5,-4L-6,-4L-8,-10L-10,-4L-17,-4Z",
    "cropped": "L18,0Q18,-10 12,-10Q0,-13 -12,-10Q-18,-10 -18,0Z",
}
NAPE = "Q20,15 12,16L8,13L4,18L0,14L-4,18L-8,13L-12,16Q-20,15 -22,6Z"
PROFILE = "M21,-4C25,-20 8,-26 -2,-25C-20,-25 -28,-10 -22,6Q-19,15 -10,16Q-7,8 -4,1L0,4L3,-7L10,-4L13,-9Z"


def hair_behind(look, view, step):
    """The part of a hairstyle that hangs or stands clear of the head."""
    hair, side = look.hair, view == "side"
    if look.style == "spikes":
        return shape("M-22,2L-29,-5L-23,-9L-27,-19L-17,-19L-16,-29L-7,-24L0,-32L5,-24L15,-28L16,-20L26,-18L22,-10L27,-4L20,2Z", hair)
    if look.style == "curls":
        return "".join(shape(circle(7, *polar(21, a)), hair, kind="ball") for a in range(175, 340 if side else 370, 27))
    if look.style == "long":
        return at(twin("M0,-15L22,-8Q28,12 24,28Q19,26 17,31Q11,28 8,33L0,31", hair), -9 * side, 0, step * 2, (.68, 1) if side else 1)
    if look.style == "buns":
        bun = ball(18, -20, 9, hair, 1.6) + line("M11,-21Q17,-19 21,-12", look.coat.base, 3)
        return at(mirror(bun), 4) if side else pair(bun)
    if look.style == "pigtails":
        tail = at(shape("M0,0C14,-6 16,14 9,30Q8,24 3,27Q6,12 -2,6Z", hair) + ball(2, 1, 3.5, look.trim), 20, -12, step * 5)
        return at(mirror(tail), 2) if side else pair(tail)
    if look.style == "ponytail":
        tail = at(shape("M0,0C12,-14 24,2 17,18Q15,26 19,32Q2,28 5,12Q5,6 -2,5Z", hair) + ball(2, 0, 4, look.coat), 0, 0, step * 5)
        return at(mirror(tail), -17, -16) if side else at(tail, *((-3, -10) if view == "up" else (14, -19)))
    return ""


def eye(look, x, lashes):
    flick = line("M-3.5,-3.5Q0,-6.5 3.5,-3.5L5.5,-5", width=1.5) if lashes else line("M-3,-7.5L3.5,-8", look.hair.shade, 1.5)
    return at(dot(0, 0, 3.4, OUTLINE, height=4.8) + dot(0, 1.8, 2.3, look.eyes.base, height=2.4) + dot(-1, -1.8, 1.4, WHITE) + flick, x, 4.5)


def head(look, view, lashes):
    skin, hair = look.skin, look.hair
    ear = shape("M18,1L32,-5Q29,8 19,10Z" if look.style == "elf" else circle(3.8, 21, 6), skin, 1.4)
    face = shape(symmetric("M0,-19C14,-19 21,-10 21,2C21,14 11,19 0,19"), skin, 1.8, "soft")
    shine = line("M-16,-14Q-12,-20 -4,-21M1,-21H4", mix(hair.light, WHITE, .35), 2.2, .8)
    beard = twin("M0,11Q5,9 9,13Q17,13 20,7Q19,22 0,28", hair, 1.4) if look.style == "beard" else ""
    if view == "up":
        return pair(ear) + shape(CROWN + NAPE, hair, 1.8, "ball") + line("M-9,-2Q-10,6 -8,13M9,-2Q10,6 8,13", hair.shade) + shine
    if view == "side":
        return (face + dot(7, 11, 3.6, RED.light, .5, 2.2) + at(mirror(eye(look, 0, lashes)), 11) + at(beard, 8, scale=(.65, 1))
                + line("M13,13.5Q15,14.5 17,12.5") + shape(PROFILE, hair, 1.8, "ball") + at(mirror(ear), 15) + shine)
    return (pair(ear) + face + pair(dot(13.5, 11, 3.6, RED.light, .5, 2.2)) + eye(look, 8.5, lashes) + mirror(eye(look, 8.5, lashes))
            + beard + line("M-2.8,12.5Q0,15.5 2.8,12.5") + shape(CROWN + FRINGES[look.fringe], hair, 1.8, "ball") + shine)


def hand(facing, step, right):
    """Where a hand is in one frame. Arms swing against each other, and the body dips on each stride."""
    swing = step if right else -step
    dip = abs(step) * 1.5
    if facing in ("down", "up"):
        return (-17 if right == (facing == "down") else 17), -21 + swing * 2 + dip
    near = right == (facing == "right")
    ahead = 1 if facing == "right" else -1
    return (ahead * 5 + step * 4 if near else ahead * 12 - step * 3), -20 + dip


def glove(x, y):
    return shape(circle(4, x, y), LEATHER, 1.4, "ball")


def arm(look, shoulder, place):
    return rod(polyline([(shoulder, -33), place]), look.coat, 5.5) + glove(*place)


def leg(look, x, y, side, turn=0):
    boot = "M-4,-8H4V-5Q9,-4 8,0H-4Z" if side else "M-4,-8H4L5,-2Q5,1 0,1Q-5,1 -5,-2Z"
    return at(shape(box(-3.5, -2, 7, 11), NIGHT, 1.4) + at(shape(boot, LEATHER, 1.4) + line("M-3,-6.5H3", look.trim.base, 1.5), 0, 15), x, y - 15, turn)


def torso(look, view, skirt):
    hem = 15 if skirt else 12.5
    coat = twin(f"M0,-41L9,-40Q12,-32 10,-24L{hem},-13Q7,-10 0,-10", look.coat) + line(f"M{1.5 - hem},-14.5Q0,-10.5 {hem - 1.5},-14.5", look.trim.base, 2)
    belt = shape(box(-11, -25.5, 22, 4.5, 1), LEATHER, 1.1)
    scarf = twin("M0,-42L11,-41Q13,-34 0,-31", look.trim, 1.3)
    if view == "down":
        return coat + belt + shape(box(-3, -26.5, 6, 6.5, 1), GOLD, 1.1) + scarf
    if view == "up":
        return coat + belt + twin("M0,-42L10,-41L12,-22Q6,-18 0,-19", look.trim, 1.4) + line("M-4,-34L-5,-21M4,-34L5,-21", look.trim.shade)
    return shape("M-4,-40Q-12,-34 -17,-21Q-11,-18 -5,-21Z", look.trim, 1.4) + at(coat + belt + scarf, scale=(.8, 1))


def body(name, facing, step, flying):
    if facing == "left":
        return mirror(body(name, "right", -step, flying))
    look, female = LOOKS[name], name.startswith("female")
    view = "side" if facing == "right" else facing
    dip = abs(step) * 1.5
    if view == "side":
        legs = leg(look, 2, -flying, True, 16 if flying else -step * 30) + leg(look, -2, 0, True, 30 if flying else step * 30)
        far, near = arm(look, 3, hand(facing, step, False)), arm(look, -1, hand(facing, step, True))
    else:
        lift = (-4, 0) if flying else (min(step, 0) * 4, min(-step, 0) * 4)
        legs = leg(look, -5.5, lift[0], False, -8 * flying) + leg(look, 5.5, lift[1], False, 6 * flying)
        far, near = "".join(arm(look, math.copysign(9, x), (x, y)) for x, y in (hand(facing, step, True), hand(facing, step, False))), ""
    tresses = at(hair_behind(look, view, step), 0, -56 + dip)
    over_back = view == "up" and look.style in ("long", "ponytail")
    return (("" if flying else shadow(17)) + ("" if over_back else tresses) + legs + far + at(torso(look, view, female), 0, dip) + near
            + (tresses if over_back and look.style == "long" else "") + at(head(look, view, female), 0, -56 + dip)
            + (tresses if over_back and look.style == "ponytail" else ""))


def held(drawing, kind, facing, step):
    """One frame of a layer. Shields and bows go in the left hand, everything else in the right."""
    x, y = hand(facing, step, kind not in ("Shields", "Bows", "Crossbows"))
    outward = {"left": -1, "right": 1}.get(facing, math.copysign(1, x))
    side = facing in ("left", "right")
    if kind == "Shields":
        return at(drawing, x + 2 * outward, y - 2, step * 3, (.46 if side else .58, .58))
    if kind == "Bows":
        x += 3 * outward
        drawing = at(drawing, scale=.85)
    lean = LEANS.get(kind, (38, 66))[side]
    return at(at(drawing, turn=lean + step * 4 * (outward if side else 1), scale=.84), x, y, scale=(outward, 1)) + glove(x, y)


def angel_wing():
    quill = shape("M0,-4Q24,-9 40,0Q24,8 0,4Z", IVORY, 1.4) + line("M14,0H32", IVORY.shade, .9)
    quills = "".join(at(quill, x, y, turn, size) for x, y, turn, size in
                     ((4, -2, 62, .62), (9, -7, 44, .75), (13, -13, 24, .85), (16, -19, 2, .9), (17, -24, -22, .92)))
    return quills + shape("M0,3Q0,-24 20,-29Q31,-29 29,-22Q31,-15 24,-13Q24,-5 17,-4Q14,4 8,2Q4,7 0,3Z", IVORY, 1.4) + line("M3,-6Q6,-22 21,-26", GOLD.base, 2.2)


def devil_wing():
    return (shape("M0,0L20,-33Q42,-36 54,-16Q43,-19 42,-1Q32,-9 26,9Q18,-1 8,12Z", RED)
            + line("M20,-32Q36,-20 42,-2M20,-32Q26,-12 26,8", NIGHT.base, 1.8) + rod("M0,0Q12,-12 20,-33Q42,-36 53,-17", NIGHT, 2.4)
            + shape("M17,-33L18,-43L24,-34Z", BONE, 1.2))


def fairy_wing():
    upper, lower = "M0,0C4,-30 30,-46 48,-40C54,-18 30,0 0,0Z", "M0,1C22,-4 40,4 36,19C22,28 6,16 0,1Z"
    return (shape(lower, VIOLET) + at(shape(lower, ROSE, 0), 4, 2, scale=.72) + shape(upper, TEAL) + at(shape(upper, ICE, 0), 4, -3, scale=.8)
            + line("M3,-3Q18,-22 38,-32M3,-3Q22,-10 36,-20", WHITE, 1, .8) + dot(42, -35, 2.2, WHITE) + dot(30, 16, 2, WHITE) + sparkle(24, -26, 4))


WINGS = {"Angel Wings": angel_wing(), "Devil Wings": devil_wing(), "Fairy Wings": fairy_wing()}


def wing_frame(wing, direction, beat):
    spread = at(wing, 3, 0, 6 + beat * 11, (.93 + beat * .05, 1))
    if direction in ("top", "bottom"):
        return at(pair(spread), 0, -33)
    trailing = at(at(spread, -2, -3, -20, (.7, .95)) + at(spread, 0, 0, 8, (.86, 1)), 3, -33)
    return trailing if direction == "left" else mirror(trailing)


def main():
    poses = [(facing, step) for facing in FACINGS for step in STEPS]
    sheet = Sheet("players/bodies", CELL, PIVOT)
    for name in LOOKS:
        for folder, flying in ((name, False), (name + "_with_wings", True)):
            sheet.add(f"Animations/Players/{folder}/{folder}", [body(name, *pose, flying) for pose in poses], 8, True)
        sheet.add(f"Sprites/Player/{name}", body(name, "down", 0, False))
    finish(sheet)

    families = {kind: {name: weapon.markup for name, weapon in weapons.items()} for kind, weapons in WEAPONS.items()}
    for kind, drawings in {**families, "Shields": SHIELDS}.items():
        sheet = Sheet(f"players/{kind.lower()}", CELL, PIVOT)
        for name, markup in drawings.items():
            carried_as = "Crossbows" if kind == "Bows" and not name.endswith("Bow") else kind
            sheet.add(f"Paperdolls/{name}", [held(reuse(sheet, name, markup), carried_as, *pose) for pose in poses])
        finish(sheet)

    sheet = Sheet("players/wings", CELL, PIVOT)
    for name, markup in WINGS.items():
        wing = reuse(sheet, name, markup)
        for direction in ("left", "top", "right", "bottom"):
            sheet.add(f"Sprites/Wings/{name}/{direction}", [wing_frame(wing, direction, math.sin(i * math.pi / 4)) for i in range(8)], 9, True)
    finish(sheet)


if __name__ == "__main__":
    main()
