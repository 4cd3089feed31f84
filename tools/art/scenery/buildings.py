"""Houses, stalls and the landmarks that are seen from afar."""
from palette import (BLUE, BONE, BRASS, EARTH, FIRE, GOLD, LEAF, OUTLINE, POISON, RED, ROSE, SHADOW, SLATE, STEEL,
                     STONE, TEAL, VIOLET, WATER, WOOD, Tones, mix, tinted)

from .ground import CAVE_ROCK, CRAG
from .nature import bush, rock
from .pen import block, box, disc, line, moved, oval, paired, path, polygon, ring, rod, shadow, sparkle

PLASTER = Tones("#d8c39a", "#f4e6c4", "#fff8e4")
SANDSTONE = Tones("#a08c74", "#c9b696", "#eadcbc")
MOSSY = tinted(STONE, "#8fa860", 0.42)
TERRACOTTA = Tones("#a4452e", "#d0683e", "#ee9660")
THATCH = Tones("#b08434", "#dab04e", "#f2d67c")
DARKNESS = "#1c1420"


def arch(x, y, width, height, fill, edge=2.5):
    radius = width / 2
    return path(f"M{x - radius} {y}v{radius - height}a{radius} {radius} 0 0 1 {width} 0V{y}Z", fill, edge)


def brickwork(x, y, width, height, tones):
    joints = ""
    for row, top in enumerate(range(y, y + height - 8, 16)):
        joints += f"M{x + 2} {top}h{width - 4}" if row else ""
        joints += "".join(
            f"M{left} {top}v{min(16, y + height - top)}" for left in range(x + 12 + row % 2 * 14, x + width - 6, 28))
    return block(x, y, width, height, tones) + line(joints, mix(tones.shade, OUTLINE, 0.15), 1.6, 0.7)


def window(x, y):
    return moved(
        arch(0, 0, 30, 38, GOLD.light) + line("M0-37V0M-14-18h28", WOOD.shade, 3) + block(-20, 0, 40, 9, WOOD)
        + "".join(disc(dx, -1, 5, LEAF.base) + disc(dx, -3, 3, ROSE.base) for dx in (-13, 0, 13)), x, y)


def door(x):
    return moved(
        arch(0, 8, 56, 82, SANDSTONE.light) + arch(0, 8, 42, 74, WOOD.base) + line("M-7 6v-68M7 6v-68", WOOD.shade)
        + disc(13, -24, 3, BRASS.light, 1.2) + block(-32, 6, 64, 10, SANDSTONE), x, 0)


def roof(half, eaves, ridge, tones):
    inset, rows = 30, 6
    outline = [(-half, eaves), (inset - half, ridge), (half - inset, ridge), (half, eaves)]
    markup = polygon(outline, tones.base)
    for row in range(rows, 0, -1):
        y, reach = ridge + (eaves - ridge) * row / rows, half - inset * (1 - row / rows)
        count = round(reach / 14)
        hem = f"M{-reach:.1f} {y - 4:.1f}" + f"q{reach / count:.2f} 15 {2 * reach / count:.2f} 0" * count
        markup += path(hem + f"l-5 {(ridge - eaves) / rows + 4:.1f}H{5 - reach:.1f}Z",
                       mix(tones.light, tones.base, 0.35 + row * 0.11))
        markup += line(hem, OUTLINE if row == rows else tones.shade, 2.5)
    return (markup
            + line(f"M{-half} {eaves - 4}L{inset - half} {ridge}M{half} {eaves - 4}L{half - inset} {ridge}", OUTLINE, 3)
            + box(inset - half - 6, ridge - 7, 2 * (half - inset) + 12, 13, tones.shade, 2.5, 6))


def house(tones, half=150, emblem=None):
    markup = box(-half + 4, -10, 2 * half + 14, 34, SHADOW, corner=14, opacity=0.2) + block(
        -half, -112, 2 * half, 120, PLASTER)
    markup += box(-half, -112, 2 * half, 24, SHADOW, opacity=0.16) + brickwork(-half, -18, 2 * half, 26, SANDSTONE)
    markup += "".join(box(x - 5, -112, 10, 94, WOOD.shade, 1.5) for x in (5 - half, -46, 46, half - 5))
    markup += door(0) + window(-(half + 42) / 2, -42) + window((half + 42) / 2, -42)
    markup += roof(half + 18, -106, -232, tones) + brickwork(half - 84, -268, 34, 64, SANDSTONE) + block(
        half - 89, -275, 44, 11, STONE)
    gable = "M-56-98L0-168L56-98"
    markup += path(gable + "Z", PLASTER.base, 2.5) + rod(gable, tones.shade, 9)
    return markup + (moved(emblem, 0, -124) if emblem else disc(0, -124, 12, GOLD.light, 2.5)
                     + line("M-11-124h22M0-135v22", WOOD.shade))


def shield(tones):
    return path("M-13-14h26v14q0 12-13 17q-13-5-13-17z", tones.base, 2) + line("M0-10v22M-9-3h18", GOLD.base, 3)


def bottle(tones):
    return box(-3, -22, 6, 10, BONE.light, 1.5) + disc(0, -7, 8, tones.base, 1.8) + disc(-3, -9, 2, "#ffffff")


def blade():
    return path("M-3-10V-40L0-46L3-40V-10Z", STEEL.light, 1.6) + rod("M-7-10h14M0-9v8", BRASS.base, 2)


def helm():
    return arch(0, 0, 24, 26, STEEL.base, 2) + line("M-7-12h14M0-12v9", OUTLINE, 2.5) + line(
        "M-7-18q2-4 6-5", STEEL.light)


def bow():
    return line("M-4-40V0", BONE.light, 1.5) + rod("M-4-40Q18-20-4 0", WOOD.light, 3)


def book(tones):
    return block(-10, -24, 20, 24, tones) + sparkle(-1, -12, 5, GOLD.light)


def fruit(tones):
    return "".join(disc(x, y, 6, tones.base, 1.4)
                   for x, y in ((-8, -12), (8, -12), (0, -16))) + block(-15, -10, 30, 11, WOOD)


def stall(tones, wares):
    markup = shadow(104, 22) + box(-84, -112, 168, 90, mix(tones.shade, SHADOW, 0.45), 2) + paired(
        box(80, -120, 8, 124, WOOD.base, 2))
    markup += block(-90, -32, 180, 38, WOOD) + line("M-86-18h172M-86-6h172", WOOD.shade) + box(
        -94, -44, 188, 14, WOOD.light, 2.5, 3)
    markup += "".join(moved(ware, x, -37) for ware, x in zip(wares * 5, range(-64, 65, 32)))
    for stripe in range(8):
        top, hem = -84 + stripe * 21, -100 + stripe * 25
        cloth = tones if stripe % 2 == 0 else PLASTER
        markup += polygon([(top, -156), (top + 21.5, -156), (hem + 25.5, -108), (hem, -108)],
                          mix(cloth.base, cloth.light, 0.3))
        markup += path(f"M{hem} -108v7q12.5 16 25 0v-7z", mix(cloth.base, cloth.shade, 0.45), 2)
    return markup + polygon([(-84, -156), (84, -156), (100, -108), (-100, -108)], "none", 2.5)


def tent(tones):
    return (shadow(108, 26) + line("M-70-40L-112 8M70-40L112 8", BONE.shade)
            + path("M-92 6Q-46-50 0-128Q46-50 92 6Z", tones.base) + path("M0-128Q46-50 92 6H36Z", tones.shade)
            + line("M-14-94Q-40-46-68-6", tones.light, 5) + path("M-92 6Q-46-50 0-128Q46-50 92 6Z", "none", 2.5)
            + path("M-28 6Q-8-30 0-76Q8-30 28 6Z", DARKNESS, 2) + rod("M0-126v-22", WOOD.base, 3)
            + path("M2-150l24 7l-24 8z", GOLD.base, 2))


def cone(half, y, height, tones):
    data = (f"M{-half} {y}Q{-half * 0.3} {y - height * 0.4} 0 {y - height}"
            f"Q{half * 0.3} {y - height * 0.4} {half} {y}Q0 {y + 22} {-half} {y}Z")
    return (path(data, tones.base) + path(
        f"M0 {y - height}Q{half * 0.3} {y - height * 0.4} {half} {y}Q{half * 0.6} {y + 8} {half * 0.25} {y + 10}Z",
        tones.shade)
            + line(f"M-8 {y - height * 0.62}Q{-half * 0.35} {y - height * 0.25} {-half * 0.62} {y - 4}", tones.light, 4)
            + path(data, "none", 2.5))


def tower(stone, tones):
    return (shadow(74, 24, y=14) + brickwork(-54, -136, 108, 160, stone) + arch(-2, -78, 18, 36, DARKNESS)
            + moved(shield(tones), -2, -36, 1.2) + block(-62, -152, 124, 22, stone) + cone(74, -154, 98, tones)
            + rod("M0-250v-26", WOOD.shade, 2) + path("M2-278q14-4 30 6q-16 2-30 10z", GOLD.base, 2))


def taper(foot, top, height, tones):
    outline = f"M{-foot} 0L{-top} {-height}H{top}L{foot} 0Q0 24 {-foot} 0Z"
    return path(outline, tones.base) + path(f"M{top * 0.45} {-height}H{top}L{foot} 0Q{foot * 0.7} 8 {foot * 0.45} 10Z",
                                            tones.shade) + path(outline, "none", 2.5)


def lighthouse():
    markup = shadow(84) + taper(62, 38, 230, PLASTER)
    for y, low, high in ((-70, 55, 50), (-156, 46, 42)):
        markup += path(f"M{-low} {y}Q0 {y + 20} {low} {y}L{high} {y - 42}Q0 {y - 24} {-high} {y - 42}Z", RED.base, 2)
    markup += arch(0, 11, 36, 58, WOOD.base) + arch(0, -112, 16, 26, BLUE.shade) + block(-52, -240, 104, 14, SLATE)
    return markup + box(-28, -284, 56, 44, GOLD.light, 2.5) + disc(0, -262, 12, "#ffffff") + line(
        "M-12-284v44M12-284v44", OUTLINE) + cone(42, -288, 46, RED)


def windmill():
    body = shadow(92) + taper(72, 48, 170, PLASTER) + arch(0, 11, 42, 66, WOOD.base) + arch(
        0, -84, 20, 30, GOLD.light) + cone(64, -170, 78, TERRACOTTA)
    sail = box(4, -142, 32, 108, BONE.light, 2) + line("M4-120h32M4-98h32M4-76h32M4-54h32M20-142v108",
                                                       BONE.shade) + rod("M0 0v-146", WOOD.base, 5)
    hub = disc(0, -186, 10, WOOD.light, 2.5)
    return [
        body + "".join(moved(sail, 0, -186, turn=turn + phase)
                       for turn in range(0, 360, 90)) + hub
        for phase in range(0, 90, 9)
    ]


def fountain():
    stone = SANDSTONE
    basin = (shadow(112, 44, y=-14) + path("M-98-46v22A98 50 0 0 0 98-24v-22Z", stone.shade, 2.5)
             + oval(0, -46, 98, 50, stone.light, 2.5) + oval(0, -46, 82, 38, WATER.shade, 2)
             + oval(0, -42, 78, 32, WATER.base))
    bowl = (block(-12, -104, 24, 62, stone, 6) + path("M-44-112Q-38-86 0-86Q38-86 44-112Z", stone.base, 2.5)
            + oval(0, -112, 44, 15, stone.light, 2.5) + oval(0, -112, 34, 9, WATER.base)
            + block(-6, -142, 12, 32, stone, 4) + disc(0, -146, 9, GOLD.base, 2))
    frames = []
    for step in range(4):
        t = step / 4
        drops = "".join(disc(38 + 20 * u, -112 + 66 * u * u, 3, "#ffffff") for u in (t / 2 + 0.05, t / 2 + 0.55))
        frames.append(basin + ring(0, -42, 34 + step * 10, 13 + step * 4, WATER.light, 2.5, 1 - t) + bowl + paired(
            line("M38-112Q50-110 59-44M3-154Q20-176 26-114", WATER.light, 4, 0.85) + drops
            + oval(59, -42, 7 + step, 3, "#ffffff", opacity=0.8)))
    return frames


def well():
    return (shadow(50) + brickwork(-36, -34, 72, 40, SANDSTONE) + oval(0, -34, 37, 14, SANDSTONE.light, 2.5)
            + oval(0, -34, 26, 8, BLUE.shade, 2) + paired(box(29, -98, 7, 64, WOOD.base, 2))
            + line("M0-90v30", BONE.shade) + block(-8, -64, 16, 14, WOOD)
            + polygon([(-50, -86), (-32, -120), (32, -120),
                       (50, -86)], TERRACOTTA.base, 2.5) + line("M-38-102h76", TERRACOTTA.shade))


def wreck():
    hull = "M-170-104Q-150 0-70 10H110L128-18L106-34L132-52L112-76Q-40-58-170-104Z"
    return (shadow(176, 30) + rod("M-10-70L22-270", WOOD.base, 10) + path(
        "M-50-246L88-222Q100-170 74-126L56-150L40-122L14-156L-14-136L-30-164L-58-150Q-36-200-50-246Z", BONE.light, 2.5)
            + path("M-45-214L92-192L91-170L-46-192Z", RED.light) + rod("M-58-248L96-221", WOOD.light, 5)
            + line("M20-264L-166-110", BONE.shade)
            + path("M-170-104Q-30-122 96-100L112-76Q-40-50-170-104Z", WOOD.shade, 2.5) + path(hull, WOOD.base, 3)
            + line("M-160-74Q-30-32 120-52M-144-44Q-30-10 108-30M-118-16Q-20 6 116-8", WOOD.shade, 2.5)
            + rod("M-196-122L-168-102Q-40-58 110-76", WOOD.light, 6)
            + path("M10-30l20-12l18 10l16-6l-4 26l-26 8l-22-8z", DARKNESS, 2)
            + "".join(disc(x, y, 7, DARKNESS, 2) for x, y in ((-100, -62), (-52, -52))))


def rowing_boat():
    return (oval(2, 2, 78, 22, SHADOW, opacity=0.18) + path("M-76-24Q-56 14 0 12Q54 12 68-6V-24Z", WOOD.base, 2.5)
            + path("M-76-24Q-10-56 68-36V-16Q-10 6-76-24Z", WOOD.light, 2.5)
            + path("M-60-24Q-10-47 61-32V-20Q-10-3-60-24Z", WOOD.shade) + block(-16, -40, 13, 28, WOOD)
            + block(28, -38, 13, 25, WOOD) + rod("M8-26L-34 16", EARTH.light, 3))


def cave_mouth(tones, chance):
    markup = arch(0, 4, 190, 168, tones.shade) + arch(0, 6, 132, 130, mix(tones.shade, DARKNESS, 0.7)) + arch(
        0, 6, 100, 108, DARKNESS, 0)
    for x, y, size in ((0, -126, 1.3), (-52, -108, 1.15), (54, -108, 1.15), (-82, -58, 1.15), (84, -58, 1.15),
                       (-94, 4, 1.4), (96, 4, 1.4)):
        markup += moved(rock(tones, size, chance), x, y)
    return markup


def gateway(stone, gem):
    return (brickwork(-104, -168, 208, 176, stone) + arch(0, 8, 148, 156, stone.light) + arch(0, 8, 116, 138, DARKNESS)
            + paired(block(78, -184, 36, 196, stone) + block(72, -196, 48, 16, stone) + block(72, -6, 48, 20, stone))
            + polygon([(0, -172), (15, -150), (0, -128), (-15, -150)], gem.base, 2.5) + sparkle(-3, -154, 6))


def temple(chance):
    markup = shadow(210, 34)
    for half, y in ((192, -56), (152, -116), (112, -176)):
        markup += brickwork(-half, y, 2 * half, 64, MOSSY) + block(-half - 5, y - 8, 2 * half + 10, 13, MOSSY)
        markup += "".join(
            rod(f"M{x} {y - 6}q6 16 0 {chance.randint(24, 50)}", LEAF.base, 3)
            for x in (22 - half, 44 - half, half - 30))
    markup += brickwork(-64, -262, 128, 80, MOSSY) + block(-76, -280, 152, 22, MOSSY) + arch(
        0, -182, 52, 64, DARKNESS) + disc(0, -296, 20, GOLD.base, 2.5)
    markup += "".join(
        box(-44, y, 88, 14, MOSSY.light, 1.5) + box(-43, y + 9, 86, 5, MOSSY.shade) for y in range(-182, 8, 14))
    return markup + sparkle(-5, -300, 10) + paired(block(44, -186, 14, 200, MOSSY)) + moved(
        bush(LEAF, None, chance), -170, 14)


def stone_head():
    return (shadow(72) + block(-50, -126, 100, 132, MOSSY, 18) + block(-58, -140, 116, 30, MOSSY, 6) + paired(
        box(12, -90, 24, 12, TEAL.light, 2.5, 4) + line("M8-98h32", MOSSY.shade, 5) + block(50, -92, 13, 44, MOSSY, 5))
            + path("M-6-90h12l7 36h-26z", MOSSY.light, 2) + box(-24, -38, 48, 14, DARKNESS, 2, 6)
            + oval(-28, -139, 28, 9, LEAF.base) + rod("M-44-136q-8 30 2 58", LEAF.base, 3))


def throne(stone, cloth):
    return (block(-92, -14, 184, 26, stone) + block(-70, -32, 140, 22, stone)
            + path("M-42-40V-150L-24-136L0-180L24-136L42-150V-40Z", BRASS.base, 2.5) + arch(0, -56, 56, 78, cloth.base)
            + block(-36, -64, 72, 30, cloth, 6) + paired(block(34, -84, 17, 54, BRASS, 5))
            + disc(0, -150, 7, cloth.light, 2))


def register(props):
    for name, tones in (("Red", TERRACOTTA), ("Blue", tinted(BLUE, STEEL.shade,
                                                             0.3)), ("Teal", TEAL), ("Thatched", THATCH)):
        props.picture(f"{name}House", "large", house(tones), (5, 3))
    props.picture("TownHall", "large", house(tinted(BLUE, STEEL.shade, 0.3), 200, shield(RED)), (7, 3))
    props.picture("GuildHall", "large", house(TERRACOTTA, 200, shield(BLUE)), (7, 3))
    props.picture("WizardHouse", "large", house(VIOLET, emblem=sparkle(0, 0, 16, GOLD.shade)), (5, 3))
    stalls = {
        "Weapon": (RED, [blade()]),
        "Armour": (STEEL, [helm(), moved(shield(BLUE), y=-15)]),
        "Bow": (LEAF, [bow()]),
        "Mage": (VIOLET, [book(BLUE), book(RED), book(TEAL)]),
        "Potion": (ROSE, [bottle(RED), bottle(BLUE), bottle(POISON)]),
        "Goods": (FIRE, [fruit(RED), book(WOOD), fruit(GOLD)]),
        "Market": (TEAL, [fruit(GOLD), helm(), bottle(VIOLET), blade()])
    }
    for name, (tones, wares) in stalls.items():
        props.picture(f"{name}Stall", "trees", stall(tones, wares), (3, 1))
    for name, tones in (("Tent", PLASTER), ("RedTent", TERRACOTTA)):
        props.picture(name, "large", tent(tones), (3, 1))
    for name, stone, tones in (("", SANDSTONE, TERRACOTTA), ("Castle", STONE, SLATE),
                               ("Chaos", tinted(SLATE, VIOLET.light, 0.3), RED)):
        props.picture(f"{name}Tower", "large", tower(stone, tones), (1, 1))
    for name, stone, gem in (("Castle", STONE, BLUE), ("Dungeon", tinted(SLATE, TEAL.light, 0.18), POISON),
                             ("Jungle", MOSSY, GOLD), ("Arena", tinted(SLATE, RED.shade, 0.35), FIRE)):
        props.picture(f"{name}Gateway", "large", gateway(stone, gem))
    props.add("CaveMouth", "large", lambda chance: cave_mouth(CRAG, chance))
    props.add("DeepMouth", "large", lambda chance: cave_mouth(CAVE_ROCK, chance))
    props.add("Temple", "large", temple, footprint=(7, 3))
    props.picture("Lighthouse", "large", lighthouse(), (2, 2))
    props.picture("Windmill", "large", windmill(), (3, 2))
    props.picture("Fountain", "large", fountain(), (3, 2))
    props.picture("Wreck", "large", wreck(), (5, 2))
    props.picture("Boat", "trees", rowing_boat(), (2, 1))
    props.picture("Well", "tall", well(), (1, 1))
    props.picture("StoneHead", "trees", stone_head(), (2, 1))
    props.picture("Throne", "trees", throne(STONE, RED), (3, 1))
