#!/usr/bin/python3
"""Paints the lobby's backdrop: the valley at sunrise, with the lost castle on its crag."""
import math
import random

from palette import EARTH, GOLD, GRASS, LEAF, ROSE, SAND, STONE, WOOD, Tones, mix
from pen import at, box, circle, dot, finish, flat, glow, line, n, polyline, shape
from sheet import Sheet

WIDTH, HEIGHT = 1280, 720
HAZE = "#f7cfa6"
chance = random.Random(12)


def wash(sheet, name, top, bottom, *colours):
    """A vertical gradient between two heights of the painting."""
    stops = "".join(f'<stop offset="{n(i / (len(colours) - 1))}" stop-color="{colour}"/>' for i, colour in enumerate(colours))
    sheet.define(f'<linearGradient id="wash.{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" y2="{bottom}">'
                 f"{stops}</linearGradient>")
    return f"url(#wash.{name})"


def cloud(x, y, size):
    puffs = [(-70, 0, 20), (-38, -12, 30), (4, -22, 38), (48, -8, 28), (80, 2, 18)]
    body = "".join(circle(radius, dx, dy) for dx, dy, radius in puffs)
    return at(at(flat(body, "#f3b9ac"), 3, 7) + flat(body, "#fff3e2"), x, y, scale=(size, size * .62))


def mountain(x, top, half, tones, foot=520):
    """A peak with a lit and a shaded face, and snow."""
    def down(share, across):
        return x + half * across * share, top + (foot - top) * share

    spine = [(x, top), down(.2, -.15), down(.38, .3), down(.65, -.05), down(1, .2)]
    snow = [(x, top), down(.27, -1), down(.22, -.55), down(.32, -.2), down(.23, .2), down(.3, .6), down(.24, 1)]
    return (flat(polyline([down(1, -1), (x, top), down(1, 1)]) + "Z", tones.base) + flat(polyline(snow) + "Z", tones.light)
            + flat(polyline(spine + [down(1, 1)]) + "Z", tones.shade, .55))


def rolling(level, swell, length, shift):
    """The height of a line of hills at each x."""
    return lambda x: level + swell * math.sin(x / length + shift) + swell * .35 * math.sin(x / length * 2.3 + shift * 3)


def land(height):
    return polyline([(x, height(x)) for x in range(0, WIDTH + 1, 16)] + [(WIDTH, HEIGHT), (0, HEIGHT)]) + "Z"


def far_pine(x, y, size, colour):
    tiers = "".join(polyline([(-9 + 2 * i, -7 * i), (0, -16 - 6 * i), (9 - 2 * i, -7 * i)]) + "Z" for i in range(3))
    return at(flat(tiers, colour), x, y, scale=size)


def castle(tones):
    def tower(x, height, half):
        roof = polyline([(x - half - 4, -height), (x, -height - half * 3), (x + half + 4, -height)]) + "Z"
        flag = line(f"M{x},{-height - half * 3}v-12", tones.shade, 1.4) + flat(f"M{x},{-height - half * 3 - 12}l13,3l-13,4Z", ROSE.shade)
        return (flat(box(x - half, -height, 2 * half, height + 8, 0), tones.base) + flat(box(x, -height, half, height + 8, 0), tones.shade, .6)
                + flag + flat(roof, "#6b4a86") + flat(box(x - 2, -height + 12, 4, 9), GOLD.light))

    crag = flat("M-150,150L-104,46L-84,2L86,0L110,60L170,150Z", tones.shade) + flat("M-150,150L-104,46L-84,2L-20,2L-46,58L-30,150Z", tones.base)
    merlons = "".join(box(x, -42, 7, 8, 0) for x in range(-66, 66, 12))
    return (crag + tower(-22, 92, 13) + tower(16, 122, 16) + flat(box(-68, -36, 136, 42, 0) + merlons, tones.light)
            + flat("M-9,6v-16a9,9 0 0 1 18,0v16Z", "#4a3768") + tower(-68, 58, 12) + tower(68, 66, 12))


def tree(x, y, size):
    puffs = [(-52, -118, 46), (50, -122, 48), (0, -168, 56), (-6, -108, 50)]
    crown = "".join(shape(circle(radius, dx, dy), LEAF, 2.2, "ball") for dx, dy, radius in puffs)
    trunk = shape("M-22,0Q-9,-22 -12,-90H12Q9,-22 24,0Q0,8 -22,0Z", WOOD, 2.2)
    return at(glow(8, 0, 80, "#1d1420", .5, 18) + trunk + crown, x, y, scale=size)


def meadow_life(height):
    drawn = ""
    for _ in range(90):
        x = chance.uniform(10, WIDTH - 10)
        y = chance.uniform(height(x) + 18, HEIGHT - 6)
        if chance.random() < .6:
            drawn += at(line("M-5,0l-3,-8M0,0v-11M5,0l3,-8", GRASS.shade, 2), x, y)
        else:
            drawn += dot(x, y, 4.2, chance.choice([ROSE.light, "#fffaf0", GOLD.light])) + dot(x, y, 1.6, GOLD.shade)
    return drawn


def painting(sheet):
    parts = [flat(box(0, 0, WIDTH, HEIGHT, 0), wash(sheet, "sky", 0, 470, "#2f4a94", "#6d7fc4", "#e9a9b0", "#ffdca0")),
             glow(330, 400, 320, "#fff0b8", .9), dot(330, 392, 52, "#fff8dc"),
             cloud(120, 300, .9), cloud(760, 250, 1.1), cloud(1120, 90, 1.3), cloud(520, 330, .55)]
    distant, nearer = Tones("#8577b6", "#b9a0cb", "#ffeee6"), Tones("#5d5b9e", "#8f86bf", "#fff3ec")
    parts += [mountain(x, top, half, distant) for x, top, half in [(150, 350, 150), (500, 372, 190), (850, 280, 260)]]
    parts += [mountain(x, top, half, nearer) for x, top, half in [(1060, 230, 220), (720, 350, 200)]]
    parts.append(at(castle(Tones("#5f5590", "#857bb0", "#a79cc6")), 600, 405, scale=.85))

    for number, (level, haze) in enumerate([(492, .5), (528, .25)]):
        height = rolling(level, 16, 150, number * 2.4)
        green = mix(LEAF.light, HAZE, haze)
        parts.append(flat(land(height), wash(sheet, f"hills{number}", level - 20, level + 70, green, mix(green, LEAF.shade, .4))))
        groves = [x for x in range(20, WIDTH - 10, 13) if math.sin(x / 70 + number * 2) > .1]
        parts += [far_pine(x, height(x) + chance.uniform(3, 20), chance.uniform(.7, 1.1) + number * .45,
                           mix(LEAF.shade, HAZE, haze * chance.uniform(.4, .8))) for x in groves]

    meadow = rolling(585, 12, 210, 4)
    parts += [flat(land(meadow), wash(sheet, "meadow", 570, HEIGHT, GRASS.light, GRASS.base, GRASS.shade)), meadow_life(meadow),
              shape("M150,719Q330,640 470,622T574,594H606Q640,626 520,650T440,719Z", SAND, 1.2, outline=EARTH.light),
              shape("M742,690q4,-34 34,-36t40,36q-36,10 -74,0Z", STONE, 2.2), tree(104, 632, 1), tree(1160, 690, 1.2)]
    return "".join(parts)


def main():
    backdrop = Sheet("lobby", (WIDTH, HEIGHT), columns=1)
    backdrop.add("Images/LobbyBackdrop", at(painting(backdrop), -WIDTH / 2, -HEIGHT / 2))
    finish(backdrop)


if __name__ == "__main__":
    main()
