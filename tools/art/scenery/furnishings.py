"""Made things: fences, lamps, camp gear, ruins, floor inlays and the light that lamps throw."""
from functools import partial

from palette import (BLUE, BONE, BRASS, EARTH, FIRE, GOLD, ICE, LEAF, OUTLINE, POISON, RED, ROSE, SHADOW, SLATE, STEEL,
                     STONE, TEAL, VIOLET, WOOD, mix, tinted)

from .buildings import DARKNESS, MOSSY, SANDSTONE, THATCH, arch, blade, brickwork, shield
from .nature import skull
from .pen import (around, block, box, cloud, disc, line, moved, oval, paired, path, polygon, ring, rod, shadow, sparkle,
                  through)

GLOWS = {"Warm": "#ffc05a", "Ice": "#7ee8ff", "Violet": "#d08cff", "Green": "#a6f060", "Red": "#ff6a30"}
DARK_STONE = tinted(SLATE, STONE.base, 0.3)


def burning(stand, y, tones, size=1):
    """The frames of `stand` with a flame on it at height `y`."""
    frames = []
    for lean, height in ((-4, 38), (1, 43), (5, 37), (0, 33)):
        tongue = f"M0 0C-20-2-14-20 {lean} {-height}C{lean + 2} -22 22-6 0 0Z"
        flame = path(tongue, tones.shade) + moved(path(tongue, tones.base), scale=0.78) + moved(
            path(tongue, tones.light), scale=0.46)
        frames.append(stand + moved(flame + disc(-lean * 2, -height - 5, 1.6, tones.light), 0, y, size))
    return frames


def barrel():
    body = "M-16-38Q-23-18-16 2Q0 9 16 2Q23-18 16-38Z"
    return (shadow(25) + path(body, WOOD.base) + path("M7-38Q12-18 7 5L16 2Q23-18 16-38Z", WOOD.shade)
            + line("M-19-26q19 8 38 0M-19-9q19 8 38 0", SLATE.light, 3.5) + path(body, "none", 2.5)
            + oval(0, -38, 16, 7, WOOD.light, 2.5))


def crate():
    return (shadow(29) + box(-21, -46, 42, 14, WOOD.light, 2.5) + box(-21, -32, 42, 36, WOOD.base, 2.5)
            + line("M-16-27h32v26h-32zM-16-27l32 26M16-27l-32 26", WOOD.shade, 3))


def sack():
    return path("M-6-28Q-22-10-15 2Q0 8 15 2Q22-10 6-28L10-36H-10Z", BONE.shade, 2.2) + line(
        "M-6-28h12", WOOD.shade, 3) + line("M-8-18q-4 8-3 14", BONE.base, 3)


def lamp_post():
    return (shadow(18) + block(-9, -10, 18, 13, SLATE) + rod("M0-10V-88", SLATE.base, 4)
            + polygon([(-8, -86), (-12, -110), (12, -110), (8, -86)], GOLD.light, 2.5) + oval(0, -98, 4, 6, "#ffffff")
            + polygon([(-16, -110), (0, -123), (16, -110)], SLATE.base, 2.5))


def cloth(tones):
    return (path("M-18 0h36v66l-18-12l-18 12z", tones.base, 2.2) + path("M9 1h8v63l-8-6z", tones.shade)
            + sparkle(-1, 26, 11, GOLD.base) + rod("M-22 0h44", BRASS.base, 3))


def pillar(tones, chance=None):
    """Whole, or broken off when given a random source."""
    height = chance.randint(34, 84) if chance else 132
    markup = shadow(34) + block(-25, -12, 50, 20, tones) + block(-18, -height, 36, height - 10, tones) + line(
        f"M-9-16V{8 - height}M1-16V{8 - height}", tones.shade)
    if not chance:
        return markup + block(-26, -height - 14, 52, 18, tones)
    return markup + polygon([(-18, 2 - height), (-18, -height - 12), (-6, -height - 5), (3, -height - 15),
                             (18, -height), (4, 7 - height)], tones.light, 2.2) + oval(-12, 0, 12, 5, LEAF.base)


def statue(tones):
    return (shadow(38) + block(-28, -26, 56, 34, tones) + block(-33, -34, 66, 11, tones)
            + path("M-21-34L-15-92H15L21-34Z", tones.base, 2.5) + path("M6-90h8l6 55H8z", tones.shade)
            + paired(oval(18, -88, 10, 8, tones.light, 2.2)) + arch(0, -92, 34, 38, tones.light)
            + line("M-10-110h20M0-110v12", OUTLINE, 3) + path("M-4-72h8v30l-4 7l-4-7z", tones.light, 1.8)
            + rod("M-11-73h22M0-74v-9", tones.light, 3))


def obelisk(stone, rune):
    outline = [(-22, 2), (-15, -122), (0, -144), (15, -122), (22, 2)]
    return (shadow(34) + polygon(outline, stone.base) + polygon([(7, 2), *outline[2:]], stone.shade)
            + polygon(outline, "none", 2.5)
            + line("M-8-108l8 7l-8 7M-9-82h10l-10 14h10M-4-54v18M-10-46h12", rune.light, 2.6)
            + block(-28, -10, 56, 17, stone))


def totem():
    markup = shadow(28) + paired(path("M14-108L52-122L44-102L34-104L30-92L14-90Z", TEAL.base, 2.2))
    for y, tones in ((-38, WOOD), (-80, RED), (-122, GOLD)):
        markup += block(-19, y, 38, 42, tones,
                        6) + paired(disc(8, y + 14, 5, BONE.light, 1.5) + disc(8, y + 14, 2, OUTLINE)) + box(
                            -10, y + 26, 20, 8, BONE.light, 1.5, 2)
    return markup


def gravestone(chance):
    mark = chance.choice(("M0-38v22M-7-31h14", "M-8-32h16M-8-24h16M-5-16h10"))
    return shadow(24) + oval(0, 4, 20, 8, EARTH.shade) + moved(
        arch(3, 2, 32, 48, STONE.shade) + arch(-1, 2, 30, 48, STONE.base) + line(mark, STONE.shade, 3),
        turn=chance.randint(-8, 8))


def rampart(upright):
    """One cell of the outpost's wall, running east or (upright) north."""
    top = mix(SANDSTONE.light, SANDSTONE.base, 0.25)
    if upright:
        return (box(20, -52, 14, 64, SHADOW, opacity=0.16) + brickwork(-20, -26, 40, 44, SANDSTONE)
                + box(-20, -90, 40, 65, top) + line("M-20-90v64M20-90v64", OUTLINE, 2.5)
                + box(-14, -66, 28, 24, SANDSTONE.shade, 2, 2) + box(-14, -78, 28, 24, SANDSTONE.light, 2, 2))
    return (box(-32, 18, 64, 12, SHADOW, opacity=0.18) + box(-33, -26, 66, 44, SANDSTONE.base)
            + box(-33, -46, 66, 20, top)
            + line("M-32-11h64M-32 4h64M-16-26v15M16-26v15M0-11v15M-31-11v15M-16 4v14M16 4v14", SANDSTONE.shade, 1.8)
            + line("M-32-46h64M-32-26h64M-32 18h64", OUTLINE, 2.5) + box(-15, -44, 30, 18, SANDSTONE.base, 2, 2)
            + box(-15, -58, 30, 16, SANDSTONE.light, 2, 2))


def planks(chance):
    return box(-33, -33, 66, 66, WOOD.shade) + "".join(
        box(x, -33, 14, 66, mix(WOOD.base, WOOD.light, chance.uniform(0.4, 0.9)))
        + line(f"M{x + 7} {chance.randint(-24, 8)}v14", WOOD.base, 1.4) for x in range(-31, 32, 16))


def crop(tones, chance):
    return "".join(
        moved(
            oval(0, 6, 13, 5, SHADOW, opacity=0.2) + paired(oval(8, 2, 7, 4, LEAF.base, 1.2))
            + oval(0, -2, 10, 9, tones.base, 1.6)
            + line("M-3-8q-4 6 0 12M3-8q4 6 0 12", tones.shade, 1.4), x, chance.randint(-3, 3)) for x in (-16, 16))


def table():
    plates = "".join(oval(x, -42, 12, 6, STEEL.light, 1.5) + block(x + 17, -58, 8, 14, BRASS) for x in (-66, 40))
    return (shadow(96, 16) + paired(block(68, -26, 12, 30, WOOD)) + block(-90, -30, 180, 12, WOOD)
            + box(-92, -60, 184, 32, WOOD.light, 2.5, 3) + box(-24, -60, 48, 48, BLUE.base, 2) + plates
            + rod("M0-42v-24M-11-68q0 12 11 12t11-12", BRASS.base, 2)
            + "".join(oval(x, -76, 3, 5.5, FIRE.light) for x in (-11, 0, 11)))


def bunting():
    """Pennants strung over a street, from a pole 2.5 units to each side."""
    markup = paired(rod("M160 2V-128", WOOD.base, 4) + disc(160, -131, 5, GOLD.base, 2)) + line(
        "M-160-122Q0-66 160-122", OUTLINE)
    for n, x in enumerate(range(-140, 141, 28)):
        pennant = polygon([(-10, 0), (10, 0), (0, 22)], (RED, GOLD, BLUE, BONE, LEAF)[n % 5].base, 1.6)
        markup += moved(pennant, x, -94 - 28 * (x / 160)**2, turn=-x / 8)
    return markup


def flower_bed(chance):
    colours = chance.sample((ROSE.light, RED.light, GOLD.light, "#ffffff", VIOLET.light), 2)
    markup = cloud([(-18, 2, 14), (18, 2, 14), (0, -4, 16), (0, 8, 12)], LEAF, LEAF.shade)
    for x, y in around(7, 19, 10, phase=chance.random()) + [(0, -2)]:
        colour = chance.choice(colours)
        markup += "".join(disc(px, py, 2.7, colour)
                          for px, py in around(5, 3.4, 3.2, x, y)) + disc(x, y, 1.8, GOLD.shade)
    return markup


def rug():
    return (box(-150, -96, 300, 192, BLUE.shade, 2.5, 5) + line("M-136-82h272v164h-272z", BRASS.base, 5)
            + line("M0-62L104 0L0 62L-104 0Z", BLUE.base, 9) + sparkle(0, 0, 30, BRASS.base)
            + line("".join(f"M-159 {y}h8M151 {y}h8" for y in range(-88, 89, 11)), BONE.shade, 3))


def sigil(colour):
    star = around(7, 132, 104, phase=-1.75)
    return (ring(0, 0, 164, 130, colour, 5, 0.6) + ring(0, 0, 134, 106, colour, 3, 0.6)
            + line(through(star[n * 3 % 7] for n in range(7)) + "Z", colour, 3, 0.5)
            + "".join(sparkle(x, y, 8, colour, 0.7) for x, y in around(14, 149, 118)))


def compass():
    markup = oval(0, 0, 190, 150, "#8f8068") + oval(0, 0, 184, 145, "#dccba8") + oval(0, 0, 160, 126, "#b5745a") + oval(
        0, 0, 150, 118, "#e8dabb")
    markup += line("".join(through(pair) for pair in zip(around(28, 161, 127), around(28, 184, 145))), "#b3a28a", 2)
    inner = around(8, 62, 49, phase=-0.5)
    for n, tip in enumerate(around(8, 146, 115)):
        markup += polygon([inner[n], tip, (0, 0)], "#6f93b4") + polygon([inner[(n + 1) % 8], tip, (0, 0)], "#a5c2d4")
    return markup


def stairs():
    steps = "".join(
        box(-62, -48 + n * 16, 124, 17, mix(STONE.light, DARKNESS, 0.15 + n * 0.16))
        + box(-62, -48 + n * 16, 124, 4, SHADOW, opacity=0.3) for n in range(6))
    return box(-76, -50, 152, 112, STONE.base, 2.5, 4) + steps + box(-62, -48, 124, 97, "none", 2.5)


def register(props):
    bowl = shadow(26) + rod("M-13 2L0-26L13 2", SLATE.base, 4) + path("M-22-40Q-18-20 0-20Q18-20 22-40Z", SLATE.light,
                                                                      2.5) + oval(0, -40, 22, 7, DARKNESS, 2.5)
    hearth = ("".join(
        oval(x, y, 8, 6, STONE.base, 2) for x, y in sorted(around(9, 27, 14, 0, -4), key=lambda point: point[1]))
              + rod("M-15 0L14-10M15 0L-14-10", WOOD.shade, 6))
    for name, tones in (("Brazier", FIRE), ("GhostBrazier", POISON), ("ChaosBrazier", tinted(VIOLET, ROSE.light, 0.3))):
        props.picture(name, "tall", burning(bowl, -37, tones, 1.15), (1, 1))
    props.picture("Campfire", "small", burning(hearth, -3, FIRE, 1.2), (1, 1))
    props.picture("Torch", "tall",
                  burning(shadow(14) + rod("M0 2V-56", WOOD.base, 5) + block(-8, -66, 16, 12, SLATE), -64, FIRE, 0.8))
    props.picture("WallTorch", "tall",
                  burning(rod("M0-10V-32", WOOD.base, 4) + block(-7, -38, 14, 9, SLATE), -37, FIRE, 0.7))
    props.picture("LampPost", "tall", lamp_post(), (1, 1))
    for name, tones in (("Red", RED), ("Blue", BLUE), ("Violet", VIOLET)):
        props.picture(f"{name}Hanging", "tall", moved(cloth(tones), 0, -80, 1.15))
        props.picture(
            f"{name}Banner", "tall",
            shadow(16) + rod("M0 2V-134", WOOD.shade, 4) + disc(0, -138, 5, GOLD.base, 2)
            + moved(cloth(tones), 0, -124), (1, 1))
    props.picture(
        "Window", "tall",
        arch(0, -6, 42, 68, STONE.light) + arch(0, -10, 30, 58, ICE.shade)
        + line("M0-66v56M-14-30h28M-14-48h28", OUTLINE))
    props.picture(
        "CellDoor", "tall",
        arch(0, 30, 56, 96, DARKNESS) + moved(skull(), 4, 18)
        + line("M-18 30v-86M-6 30v-94M6 30v-94M18 30v-86M-26-30h52M-26 6h52", STEEL.shade, 3))
    for name, tones in (("", STONE), ("Mossy", MOSSY), ("Dark", DARK_STONE)):
        props.picture(f"{name}Pillar", "tall", pillar(tones), (1, 1))
        props.add(f"Broken{name}Pillar", "tall", partial(pillar, tones), 3, (1, 1))
        props.picture(f"{name}Statue", "tall", statue(tones), (1, 1))
    props.picture("Menhir", "tall", obelisk(MOSSY, TEAL), (1, 1))
    props.picture("Obelisk", "tall", obelisk(SLATE, FIRE), (1, 1))
    props.picture("Totem", "tall", totem(), (1, 1))
    props.add("Gravestone", "small", gravestone, 3, (1, 1))
    small = {
        "Barrel":
        barrel(),
        "Crate":
        crate(),
        "Sacks":
        shadow(32) + moved(sack(), -12, -4) + moved(sack(), 12, 3),
        "Rampart":
        rampart(False),
        "RampartSide":
        rampart(True),
        "Fence":
        rod("M-32-26h64M-32-12h64", WOOD.light, 4) + shadow(10) + block(-6, -38, 12, 42, WOOD, 4),
        "FenceSide":
        rod("M0-20v-62", WOOD.light, 4) + shadow(10) + block(-6, -38, 12, 42, WOOD, 4),
        "Signpost":
        shadow(18) + block(-4, -70, 8, 73, WOOD) + path("M-22-68h42l11 9l-11 9h-42z", WOOD.light, 2.2)
        + path("M22-45h-42l-11 9l11 9h42z", WOOD.light, 2.2) + line("M-14-59h30M-16-36h30", WOOD.shade, 2.5),
        "Haystack":
        shadow(42) + path("M-36 0Q-40-52 0-62Q40-52 36 0Q0 12-36 0Z", THATCH.base, 2.5)
        + line("M12-46l6 14M22-22l3 16M2-24v18M-20-18l-2 14", THATCH.shade, 2.5)
        + line("M-12-50l-9 16M-4-44l-3 12", THATCH.light, 3),
        "Bench":
        shadow(44, 10) + paired(block(26, -36, 7, 40, SLATE)) + block(-40, -42, 80, 13, WOOD)
        + box(-42, -22, 84, 13, WOOD.light, 2.2, 3),
        "Planter":
        shadow(34) + cloud([(-16, -26, 12), (16, -26, 12),
                            (0, -31, 14)], LEAF) + block(-28, -20, 56, 23, SANDSTONE) + "".join(
                                disc(x, y, 4, colour, 1)
                                for x, y, colour in ((-18, -30, ROSE.light), (-4, -38, GOLD.light), (8, -29, RED.light),
                                                     (20, -32, "#ffffff"))),
        "WeaponRack":
        shadow(40, 10) + paired(block(28, -52, 7, 55, WOOD)) + block(-36, -44, 72, 8, WOOD)
        + "".join(moved(blade(), x, 0, 1.35) for x in (-17, 0, 17)),
        "Target":
        shadow(28) + rod("M-16 2L0-50L16 2", WOOD.base, 4) + disc(0, -38, 24, BONE.light, 2.5)
        + disc(0, -38, 16, RED.base) + disc(0, -38, 10, BONE.light) + disc(0, -38, 5, GOLD.base),
        "Minecart":
        shadow(40) + cloud([(-14, -40, 10), (14, -40, 10), (0, -45, 12)], GOLD) + polygon([(-35, -38), (35, -38),
                                                                                           (28, -6),
                                                                                           (-28, -6)], SLATE.light, 2.5)
        + line("M-32-31h64", STEEL.base, 3) + paired(disc(17, -4, 9, SLATE.shade, 2.5) + disc(17, -4, 3, STEEL.base)),
        "Tomb":
        shadow(50, 14) + block(-42, -26, 84, 32, DARK_STONE) + box(-46, -50, 92, 28, DARK_STONE.light, 2.5, 5)
        + line("M-30-36h58M-14-44v16", DARK_STONE.shade, 4),
        "Skulls":
        shadow(32) + "".join(
            moved(skull(), x, y, 1.1) for x, y in ((0, -32), (-10, -18), (11, -18), (-20, -3), (21, -3), (0, -1))),
        "Cauldron":
        shadow(32) + oval(0, -18, 27, 22, SLATE.base, 2.5) + oval(0, -32, 23, 9, POISON.base, 3)
        + disc(-7, -35, 4, POISON.light) + disc(8, -44, 3, POISON.light),
        "Rubble":
        shadow(40) + moved(block(-18, -20, 36, 20, STONE), -16, 0, turn=-8)
        + moved(block(-14, -18, 28, 18, STONE), 20, 4, turn=12)
        + moved(block(-15, -16, 30, 16, STONE), 0, -19, turn=14),
    }
    for name, markup in small.items():
        props.picture(name, "small", markup, (1, 1))
    props.picture(
        "Post", "small",
        block(-7, -26, 14, 34, WOOD, 4) + oval(0, -26, 7, 4, EARTH.light, 2)
        + line("M-7-14l14 3M-7-9l14 3", BONE.base, 2.5))
    props.picture(
        "Candles", "small", "".join(
            block(x - 4, y - height, 8, height, BONE) + oval(x, y - height - 6, 3, 5.5, FIRE.light)
            for x, y, height in ((0, -4, 24), (-12, 2, 14), (11, 4, 17))))
    props.picture(
        "Armour", "tall",
        shadow(24) + block(-18, -8, 36, 12, WOOD)
        + paired(block(2, -34, 10, 27, STEEL) + oval(19, -60, 9, 8, STEEL.base, 2)) + block(-15, -66, 30, 34, STEEL, 7)
        + arch(0, -66, 26, 28, STEEL.base) + line("M-8-80h16", OUTLINE, 3) + oval(0, -98, 4, 7, RED.base, 1.5)
        + moved(shield(RED), -14, -36), (1, 1))
    props.picture(
        "Bookcase", "tall",
        shadow(40, 10) + block(-32, -104, 64, 108, WOOD) + "".join(
            box(-26, y, 52, 26, DARKNESS) + "".join(
                box(x, y + 4 + (x + y) % 5, 8, 22 - (x + y) % 5, (RED, BLUE, TEAL, BRASS, VIOLET, LEAF, BONE)[
                    (x + y) % 7].shade, 1) for x in range(-25, 20, 9)) for y in (-97, -65, -33)), (1, 1))
    props.picture(
        "RuinedWall", "trees",
        shadow(100, 18) + brickwork(-88, -104, 58, 112, STONE) + brickwork(-32, -72, 62, 80, STONE)
        + brickwork(28, -40, 60, 48, STONE) + arch(-60, -48, 20, 38, DARKNESS) + cloud([(-22, -70, 11), (-6, -72, 9),
                                                                                        (-26, -54, 8),
                                                                                        (70, 0, 12)], LEAF), (3, 1))
    props.picture("Table", "trees", table(), (3, 1))
    props.picture("Bunting", "large", bunting())
    props.add("FlowerBed", "flat", flower_bed, 4)
    props.picture(
        "PlankEnds", "flat",
        box(-32, -32, 64, 24, SHADOW, opacity=0.2) + box(-33, -33, 66, 11, WOOD.shade)
        + box(-33, -23, 66, 2.5, OUTLINE))
    props.picture("Rug", "inlays", rug())
    props.add("Planks", "flat", planks, 3)
    props.picture(
        "Rails", "flat",
        "".join(box(x, -20, 9, 40, WOOD.shade, corner=2)
                for x in (-21, 11)) + box(-33, -14, 66, 4, STEEL.shade) + box(-33, 10, 66, 4, STEEL.shade))
    props.picture(
        "Grate", "flat",
        box(-24, -20, 48, 40, DARKNESS, 2, 3) + line("M-12-19v38M0-19v38M12-19v38M-23-7h46M-23 7h46", SLATE.light, 3))
    props.add("Cabbages", "flat", partial(crop, POISON), 2)
    props.add("Pumpkins", "flat", partial(crop, FIRE), 2)
    props.picture("Compass", "inlays", compass())
    props.picture("Stairs", "inlays", stairs())
    for name, colour in GLOWS.items():
        props.picture(f"{name}Sigil", "inlays", sigil(colour))
        stops = "".join(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                        for offset, opacity in ((0, 0.4), (0.35, 0.22), (0.7, 0.06), (1, 0)))
        props.sheets["glows"].define(
            f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="158">{stops}</radialGradient>'
        )
        props.picture(f"{name}Glow", "glows", disc(0, 0, 158, f"url(#{name})"))
