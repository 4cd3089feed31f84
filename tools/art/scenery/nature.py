"""What grows and lies about: trees, bushes, rocks, crystals and the small things on the ground."""
import math
from functools import partial

from palette import (BLUE, BONE, EARTH, FIRE, GOLD, GRASS, ICE, JUNGLE, LEAF, OUTLINE, POISON, RED, ROSE, SAND, SHADOW,
                     SLATE, STONE, TEAL, VIOLET, WOOD, Tones, mix, tinted)

from .ground import BASALT, CAVE_ROCK, CRAG, CRYSTAL_ROCK
from .pen import around, box, cloud, disc, line, moved, oval, paired, path, polygon, ring, rod, shadow, sparkle, through

SPRING = Tones(mix(LEAF.base, LEAF.shade, 0.2), mix(GRASS.shade, GRASS.base, 0.55), GRASS.light)
AUTUMN = Tones("#b8622a", "#e29438", "#f8c862")
BLOSSOM = Tones("#d078a0", "#f4a9c4", "#ffe0ea")
PINE = Tones("#22584a", "#33785a", "#5aa470")
LEAF_EDGE = mix(OUTLINE, LEAF.shade, 0.3)


def trunk(height, width, tones=WOOD):
    data = (f"M{-width - 7} 3Q{-width} -6 {-width + 1} {-height}H{width - 1}Q{width} -6 {width + 8} 3"
            f"L{width - 2} 2L0 7L{2 - width} 2Z")
    return (path(data, tones.base) + path(f"M3 {-height}H{width - 1}Q{width} -6 {width + 8} 3L4 4Z", tones.shade)
            + line(f"M{3 - width} -8v-14", tones.light) + path(data, "none", 2.5))


def crown(chance, tones, y, rx, ry, puff):
    puffs = [(x, py, puff * chance.uniform(0.85, 1.12)) for x, py in around(9, rx, ry, 0, y, chance.random())]
    puffs.sort(key=lambda each: -each[1])
    puffs += [(rx * 0.3, y + ry * 0.1, puff * 1.1), (-rx * 0.32, y - ry * 0.12, puff * 1.2)]
    markup = cloud(puffs, tones, LEAF_EDGE)
    for x, py, r in puffs:
        if x * 0.6 + (py - y) < ry * 0.3:
            markup += moved(
                oval(0, 0, r * 0.36, r * 0.2, tones.light) + disc(-r * 0.5, r * 0.16, r * 0.1, tones.light),
                x - r * 0.22, py - r * 0.45, turn=-22)
    return markup


def broadleaf(tones, fruit, chance):
    size = chance.uniform(0.86, 1.08)
    markup = shadow(62) + trunk(62, 12) + crown(chance, tinted(tones, GOLD.base, chance.uniform(0, 0.1)), -112, 48, 38,
                                                29)
    if fruit:
        markup += "".join(
            disc(x + chance.randint(-8, 8), y + chance.randint(-12, 12), 5, fruit, 1.5)
            for x, y in around(7, 44, 30, 0, -106))
    return moved(markup, scale=size)


def pine(tones, chance):
    markup = shadow(48) + trunk(34, 8)
    for width, y in ((60, -30), (49, -68), (36, -104), (23, -136)):
        hem = f"q{-width / 4} 12 {-width / 2} 5q{-width / 4} 12 {-width / 2} 3"
        data = (f"M0 {y - 58}Q{width * 0.45} {y - 18} {width} {y - 4}{hem}q{-width / 4} 9 {-width / 2} -3"
                f"q{-width / 4} 7 {-width / 2} -5Q{-width * 0.45} {y - 18} 0 {y - 58}Z")
        markup += path(data, tones.base) + path(
            f"M0 {y - 58}Q{width * 0.45} {y - 18} {width} {y - 4}{hem}Q10 {y - 20} 0 {y - 58}", tones.shade)
        markup += line(f"M{-width * 0.28} {y - 24}q-6 10 {-width * 0.36} 17", tones.light, 4) + line(
            data, LEAF_EDGE, 2.5)
    return moved(markup, scale=chance.uniform(0.85, 1.08))


def frond(tones):
    data = "M0 0Q30-30 74 8L60 2L58 11L47 1L42 10L33 0L26 8L19 0Z"
    return path(data, tones.base) + line("M5-3Q32-18 62 0", tones.light, 3) + line(data, LEAF_EDGE, 2.2)


def palm(tones, chance):
    lean = chance.choice((-22, -12, 14, 22))
    stem = f"M0 0Q{lean * 0.1} -70 {lean} -136"
    markup = shadow(44, x=lean / 2) + rod(stem, EARTH.base, 15) + moved(line(stem, EARTH.light, 4), -4)
    markup += "".join(
        line(f"M{lean * (t * 0.2 + t * t * 0.8) - 7:.1f} {-138 * t:.1f}q7 5 14 0", EARTH.shade)
        for t in (0.1, 0.24, 0.38, 0.52, 0.66, 0.8))
    for turn, leaf in ((38, tinted(tones, JUNGLE.shade, 0.35)), (-52, tones), (-8, tones)):
        markup += moved(frond(leaf), lean, -138, turn=turn + chance.randint(-8, 8))
        markup += moved(frond(leaf), lean, -138, turn=-turn + chance.randint(-8, 8), mirror=True)
    return markup + "".join(disc(lean + x, y, 7, WOOD.shade, 2) for x, y in ((-7, -131), (7, -130), (0, -123)))


def jungle_tree(chance):
    tones = tinted(JUNGLE, chance.choice((TEAL.base, POISON.base, LEAF.base)), 0.2)
    markup = shadow(68) + trunk(96, 16, tinted(WOOD, JUNGLE.shade, 0.25)) + line("M-13-20q14-4 25-22M-13-52q14-4 25-20",
                                                                                 LEAF.base, 4)
    for x in (-62, -38, 42, 64):
        drop = chance.randint(40, 72)
        markup += rod(f"M{x} -110q5 {drop / 2} 0 {drop}", LEAF.base, 2) + oval(x, drop - 108, 4, 7, LEAF.light, 1.5)
    return moved(markup + crown(chance, tones, -134, 62, 32, 30), scale=chance.uniform(0.88, 1.04))


def dead_tree(chance):
    bark = tinted(WOOD, SLATE.base, 0.55)
    limbs = (("M0-50Q-4-90 8-128", 11), ("M-2-62Q-34-74-44-112", 8), ("M2-78Q34-84 48-120", 7),
             ("M-34-88l-26-8M6-120l-16-26M8-124l18-22M38-98l24-2", 4))
    markup = "".join(line(data, OUTLINE, width + 5) for data, width in limbs) + trunk(58, 10, bark)
    markup += "".join(line(data, bark.base, width) for data, width in limbs) + oval(-1, -34, 3, 6, OUTLINE)
    return shadow(38) + moved(markup, scale=chance.uniform(0.85, 1.15), turn=chance.randint(-5, 5))


def bush(tones, berry, chance):
    puffs = [(0, -28, 18), (-20, -14, 15), (20, -14, 15), (0, -10, 17)]
    markup = shadow(38) + cloud([(x + chance.randint(-3, 3), y, r + chance.randint(-1, 2))
                                 for x, y, r in puffs], tones, LEAF_EDGE)
    markup += oval(-6, -36, 7, 4, tones.light) + oval(-24, -20, 5, 3, tones.light)
    if berry:
        markup += "".join(
            disc(x, y + chance.randint(-5, 5), 3.4, berry, 1) for x, y in around(6, 21, 11, 0, -19, chance.random()))
    return moved(markup, scale=chance.uniform(0.85, 1.15))


def fern(tones, bloom, chance):
    leaf = path("M0 0Q-16-26 0-52Q16-26 0 0Z", tones.base, 2) + path("M0-3Q13-26 0-49Z", tones.shade) + line(
        "M-3-16q-3-10 0-22", tones.light)
    markup = shadow(32) + "".join(
        moved(leaf, scale=chance.uniform(0.78, 0.98), turn=turn) for turn in (-72, 72, -42, 42, -14, 16))
    if bloom:
        markup += "".join(oval(x, y, 7, 6, bloom.base, 1.5)
                          for x, y in around(5, 8, 7, 0, -22)) + disc(0, -22, 4, GOLD.light, 1.5)
    return markup


def rock(tones, size, chance):
    left, top, right = chance.randint(-24, -16), chance.randint(-42, -34), chance.randint(14, 22)
    outline = [(-31, -2), (-30, -18), (left, top + 4), (0, top), (right, top + 7), (31, -14), (30, 0), (12, 7),
               (-16, 6)]
    markup = (polygon(outline, tones.base) + polygon([(right, top + 7), (31, -14), (30, 0), (12, 7),
                                                      (8, -18)], tones.shade) + polygon([(-28, -19), (left, top + 4),
                                                                                         (0, top), (right, top + 7),
                                                                                         (6, -21)], tones.light)
              + line("M-12-12l4 7l-3 6", tones.shade) + polygon(outline, "none", round(2.5 / size, 1)))
    return moved(shadow(38) + markup, scale=size * chance.uniform(0.88, 1.08))


def spike(tones, width, height):
    outline = [(-width, 0), (-width * 0.6, -height * 0.45), (-3, -height), (3, -height), (width * 0.55, -height * 0.4),
               (width, 0), (0, 6)]
    return (polygon(outline, tones.base) + polygon([(2, -height), *outline[4:]], tones.shade)
            + line(through([(-width * 0.55, -10),
                            (-4, -height * 0.8)]), tones.light, 3) + polygon(outline, "none", 2.5))


def stalagmite(tones, chance):
    return (shadow(38) + moved(spike(tones, 13, chance.randint(40, 66)), 20, -4)
            + spike(tones, 20, chance.randint(80, 124)) + moved(spike(tones, 11, chance.randint(26, 44)), -21, 5))


def shard(tones, width, height):
    outline = [(-width * 0.7, 0), (-width, width * 1.3 - height), (0, -height), (width, width * 1.3 - height),
               (width * 0.7, 0), (0, 4)]
    return (polygon(outline, tones.base) + polygon([(2, width * 1.7 - height), *outline[2:]], tones.shade)
            + polygon([*outline[1:3], (2, width * 1.7 - height),
                       (-width * 0.4, -8)], tones.light, opacity=0.8) + polygon(outline, "none", 2))


def crystals(tones, size, chance):
    markup = shadow(30) + "".join(
        moved(shard(tones, width, height + chance.randint(-6, 6)), x, y, turn=turn + chance.randint(-6, 6))
        for x, y, width, height, turn in ((-9, -2, 8, 38, -26), (10, -2, 8, 42, 24), (0, 0, 11, 62, 0),
                                          (9, 6, 6, 20, 42)))
    return moved(markup + sparkle(-9, -48, 7), scale=size)


def mushroom(tones, size, chance):
    cap = "M-30-30Q-28-60 0-61Q28-60 30-30Q0-18-30-30Z"
    edge = round(2.4 / max(size, 0.7), 1)
    markup = (shadow(22) + path("M-9 1Q-5-14-6-30H6Q6-14 10 1Q0 6-9 1Z", BONE.base, edge) + path(cap, tones.base)
              + path("M12-58Q28-52 30-30Q14-24 0-24Q20-34 12-58Z", tones.shade) + path(cap, "none", edge) + "".join(
                  oval(x, y, r, r * 0.7, mix(tones.light, "#ffffff", 0.5))
                  for x, y, r in ((-15, -42, 6), (3, -51, 5), (15, -35, 4))))
    return moved(markup, scale=size * chance.uniform(0.85, 1.05), turn=chance.randint(-7, 7))


def toadstools(tones, chance):
    return "".join(
        moved(mushroom(tones, size, chance), x, y) for x, y, size in ((-10, 4, 0.42), (12, 10, 0.3), (-1, 16, 0.22)))


def reeds(chance):
    markup = ""
    for x in (-14, -5, 5, 14):
        top, lean = -chance.randint(30, 52), x * 0.6
        markup += line(f"M{x * 0.6} 4Q{x * 0.6} -16 {x + lean} {top}M{x * 0.5} 4q{x * 0.4} -16 {x * 1.3} -24",
                       LEAF.shade, 3)
        markup += oval(x + lean, top, 3.2, 8, WOOD.base, 1.5)
    return markup


def tuft(tones, chance):
    return "".join(
        moved(
            path("M-10 0L-14-14L-6-7L-3-20L2-8L10-17L9 0Q0 3-10 0Z", tones.shade)
            + path("M-5 0L-3-14L1-4L7-11L5 0Z", tones.base), chance.randint(-18, 18), y, chance.uniform(0.7, 1.1))
        for y in chance.sample((-8, 6, 20), 2))


def flowers(colour, chance):
    markup = ""
    for x, y in around(chance.randint(3, 5), 17, 13, phase=chance.random()):
        petals = "".join(disc(px, py, 2.9, colour) for px, py in around(5, 3.7, 3.4))
        markup += moved(
            line("M0 0v10M0 9l4-3", LEAF.shade) + petals + disc(0, 0, 2.2, GOLD.shade), x + chance.randint(-7, 7),
            y + chance.randint(-7, 7), chance.uniform(0.75, 1.1))
    return markup


def pebbles(tones, chance):
    return "".join(
        moved(
            oval(1, 2, 8, 5, SHADOW, opacity=0.2) + oval(0, 0, 7, 5, tones.shade)
            + oval(-1, -1.5, 5.5, 3.4, tones.base) + oval(-2, -2.5, 2.5, 1.3, tones.light), chance.randint(-22, 22),
            chance.randint(-18, 18), chance.uniform(0.5, 1.2)) for _ in range(3))


def dropped(markup, chance):
    return moved(markup, chance.randint(-12, 12), chance.randint(-12, 12), turn=chance.randint(-50, 50))


def starfish(chance):
    points = [point for pair in zip(around(5, 12, 12), around(5, 5, 5, phase=0.5)) for point in pair]
    return dropped(
        polygon(points, chance.choice((RED.light, FIRE.base, ROSE.base)), 1.5) + disc(0, 0, 2, SAND.light), chance)


def shell(chance):
    return dropped(
        path("M-3 7L-10-2Q-8-10 0-10Q8-10 10-2L3 7Z", chance.choice(
            (ROSE.light, BONE.light)), 1.5) + line("M0 5V-7M-2 4l-4-9M2 4l4-9", ROSE.base, 1.2), chance)


def skull():
    return (path("M-9 2Q-13-12 0-13Q13-12 9 2L5 4V8H-5V4Z", BONE.base, 1.6) + oval(-4, -2, 2.6, 3, OUTLINE)
            + oval(4, -2, 2.6, 3, OUTLINE))


def bones(chance):
    bone = rod("M-11 0h22M-12-2v4M12-2v4", BONE.base, 2.5)
    return dropped(
        moved(bone, 4, 8) + (moved(skull(), -6, -7) if chance.random() < 0.5 else moved(bone, turn=60)), chance)


def web(chance):
    spokes = "".join(through([(0, 0), point]) for point in around(7, 36, 28))
    threads = "".join(through(around(7, r, r * 0.78)) + "Z" for r in (10, 20, 30))
    return moved(line(spokes + threads, "#ffffff", 1.2, 0.55), turn=chance.randint(-20, 20))


def lily(chance):
    pad = path("M0 0L13-5A14 10 0 1 0 13 5Z", LEAF.light) + line("M0 0L13-5A14 10 0 1 0 13 5Z", LEAF.shade, 1.5)
    bloom = "".join(disc(x, y, 3.4, ROSE.light) for x, y in around(6, 4.5, 3.5, -3, -3)) + disc(-3, -3, 2.4, GOLD.base)
    return dropped(pad + moved(pad, 14, 14, 0.6, 120) + (bloom if chance.random() < 0.6 else ""), chance)


def wave(chance):
    start = chance.randrange(10)
    swell = [(step + start) % 10 / 10 for step in range(10)]
    return [
        line(f"M{-24 + t * 8:.1f} {t * -6:.1f}q10 7 20 0q10 7 20 0", "#ffffff", 3, 0.05 + 0.7 * math.sin(t * math.pi))
        for t in swell
    ]


def sea_rock(tones, chance):
    stones = moved(rock(tones, 0.6, chance), 30, 8) + rock(tones, 1.15, chance)
    return [
        oval(6, 2, 50, 17, "#ffffff", opacity=0.4)
        + ring(6, 2, 50 + step * 3, 17 + step, "#ffffff", 3, 0.8 - step * 0.13) + stones for step in range(6)
    ]


def butterfly(chance):
    colour, start = chance.choice((GOLD.light, ROSE.light, ICE.light)), chance.random()
    return [
        moved(
            paired(oval(spread, -2, spread, 5, colour, 1) + oval(spread * 0.7, 4, spread * 0.7, 3, colour, 1))
            + line("M0-4v9", OUTLINE), x, y)
        for (x, y), spread in zip(around(12, 20, 11, phase=start * 12), (5, 2.2) * 6)
    ]


def seaweed(chance):
    return dropped(line("M-14 4q5-10 11-3t13-5M-8 9q6-5 11-1t12 0", mix(LEAF.shade, EARTH.base, 0.3), 3.5), chance)


def leaves(tones, chance):
    leaf = path("M-7 0Q0-7 7 0Q0 7-7 0Z", tones.base) + line("M-8 0h12", tones.shade, 1)
    return "".join(
        moved(leaf, x, y, chance.uniform(0.7, 1.1), chance.randrange(180))
        for x, y in around(3, 18, 14, phase=chance.random()))


def ribcage():
    markup = shadow(140, 30) + rod("M-120-6Q0-26 96-8", BONE.shade, 10)
    for x, height in ((-92, 56), (-60, 84), (-26, 102), (8, 98), (42, 78)):
        markup += rod(f"M{x + 12} -18q22 {-height * 0.6} 0 {-height}", BONE.shade, 7) + rod(
            f"M{x} 6q-24 {-height * 0.7} 4 {-height - 14}", BONE.base, 9)
    return markup + rod("M92-40q-20-14-14-38M124-40q20-14 14-38", BONE.light, 7) + moved(skull(), 108, -16, 2.8)


def register(props):
    for name, tones, fruit in (("Oak", LEAF, None), ("Beech", SPRING, None), ("AppleTree", SPRING, RED.base),
                               ("Maple", AUTUMN, None), ("Cherry", BLOSSOM, None)):
        props.add(name, "trees", partial(broadleaf, tones, fruit), 3, (1, 1))
    props.add("Pine", "trees", partial(pine, PINE), 3, (1, 1))
    props.add("DarkPine", "trees", partial(pine, tinted(PINE, SLATE.shade, 0.4)), 3, (1, 1))
    props.add("Palm", "trees", partial(palm, SPRING), 4, (1, 1))
    props.add("JungleTree", "trees", jungle_tree, 5, (1, 1))
    props.add("DeadTree", "trees", dead_tree, 3, (1, 1))
    for name, tones, berry in (("Bush", LEAF, None), ("BerryBush", LEAF, RED.light), ("RoseBush", SPRING, ROSE.light),
                               ("Gorse", tinted(SPRING, EARTH.base, 0.35), GOLD.base), ("JungleBush", JUNGLE, None)):
        props.add(name, "small", partial(bush, tones, berry), 3, (1, 1))
    props.add("Fern", "small", partial(fern, SPRING, None), 2)
    props.add("GreatFern", "trees",
              lambda chance: moved(fern(tinted(JUNGLE, POISON.base, 0.3), None, chance), scale=1.7), 2, (1, 1))
    props.add("Orchid", "small", partial(fern, tinted(JUNGLE, TEAL.light, 0.2), ROSE), 1)
    props.add("FireLily", "small", partial(fern, LEAF, FIRE), 1)
    props.add("Reeds", "small", reeds, 3)
    for name, tones in (("", tinted(STONE, CRAG.base, 0.4)), ("Cave", tinted(CAVE_ROCK, SAND.base, 0.2)),
                        ("Blue", tinted(CRYSTAL_ROCK, ICE.base, 0.18)), ("Black", tinted(BASALT, STONE.base, 0.15))):
        props.add(f"{name}Rock", "small", partial(rock, tones, 0.95), 3, (1, 1))
        props.add(f"{name}Boulder", "trees", partial(rock, tones, 2.2), 2, (2, 1))
        props.add(f"{name}Spire", "tall", partial(stalagmite, tones), 3, (1, 1))
        props.add(f"{name}Pebbles", "flat", partial(pebbles, tones), 4)
    for name, tones in (("Ice", ICE), ("Violet", tinted(VIOLET, ROSE.light, 0.25)), ("Amber", GOLD)):
        props.add(f"{name}Crystal", "small", partial(crystals, tones, 0.9), 3, (1, 1))
        props.add(f"Great{name}Crystal", "trees", partial(crystals, tones, 2.3), 2, (2, 1))
    for name, tones in (("Red", RED), ("Teal", TEAL)):
        props.add(f"{name}Mushroom", "trees", partial(mushroom, tones, 1.9), 3, (1, 1))
        props.add(f"{name}Toadstools", "flat", partial(toadstools, tones), 2)
    for name, colour in (("Daisies", "#ffffff"), ("Buttercups", GOLD.light), ("Poppies", RED.light),
                         ("Bluebells", BLUE.light)):
        props.add(name, "flat", partial(flowers, colour), 3)
    props.add("Tuft", "flat", partial(tuft, tinted(GRASS, LEAF.base, 0.2)), 4)
    props.add("DryTuft", "flat", partial(tuft, Tones("#a3964a", "#c9bb68", SAND.light)), 3)
    props.add("DarkTuft", "flat", partial(tuft, JUNGLE), 3)
    for name, draw in (("Starfish", starfish), ("Shell", shell), ("Bones", bones), ("Web", web), ("Lily", lily),
                       ("Wave", wave), ("Butterfly", butterfly), ("Seaweed", seaweed),
                       ("Leaves", partial(leaves, SPRING))):
        props.add(name, "flat", draw, 4)
    props.add("SeaRock", "trees", partial(sea_rock, tinted(STONE, CRAG.base, 0.4)), 2, (1, 1))
    props.picture(
        "Stump", "small",
        shadow(28) + trunk(22, 16) + oval(0, -22, 16, 9, EARTH.light, 2.5) + ring(0, -22, 8, 4, EARTH.base, 2), (1, 1))
    props.picture(
        "Log", "small",
        shadow(46, 12) + box(-42, -24, 80, 26, WOOD.base, 2.5, 10) + line("M-32-17h34M-14-7h36", WOOD.shade)
        + oval(36, -11, 9, 13, EARTH.light, 2.5) + ring(36, -11, 4, 6, EARTH.base, 1.5)
        + oval(-14, -23, 14, 5, GRASS.base), (1, 1))
    props.picture(
        "Nest", "small",
        shadow(36) + oval(0, -8, 32, 17, WOOD.light, 2.5) + oval(0, -12, 22, 9, WOOD.shade)
        + "".join(oval(x, -17, 7, 9, BONE.light, 1.5)
                  for x in (-10, 10, 0)) + line("M-34-4l20 6M-8 5l26-3M16-1l20-8", WOOD.shade), (1, 1))
    props.picture("Ribcage", "large", ribcage(), (4, 1))
