"""Light, fire and motion: the motifs that effects and skill icons share. `t` runs from 0 to 1 over an animation."""
import math
import random

from palette import BLUE, EARTH, FIRE, GOLD, GRASS, ICE, LEAF, RED, ROSE, STEEL, Tones, VIOLET
from pen import (NIGHT, WHITE, around, at, circle, crescent, dot, flat, glow, halo, line, n, polar, polyline, rod,
                 shape, sparkle, star, twin)

HOLY = Tones(GOLD.shade, GOLD.base, "#fffbe0")
SPARK = Tones(BLUE.base, ICE.base, WHITE)
GLINT = Tones(STEEL.shade, STEEL.light, WHITE)
LIFE = Tones(LEAF.base, GRASS.light, "#f0ffd8")
ARCANE = Tones(VIOLET.base, VIOLET.light, "#f6e6ff")
BLOOD = Tones(RED.shade, RED.base, ROSE.light)
GLOOM = Tones(NIGHT.base, VIOLET.base, VIOLET.light)


def ease(t):
    return 1 - (1 - min(max(t, 0), 1)) ** 2.5


def fade(t, hold=.55):
    return min(1, (1 - t) / (1 - hold))


def swell(t):
    """Rises quickly to 1, holds, and falls to 0."""
    return max(0, min(1, 1.6 * math.sin(math.pi * t)))


def scatter(count):
    """For each of `count` particles, an evenly spread angle and two chances; the same on every call."""
    chance = random.Random(count).random
    return [((i + chance() * .7) * 360 / count, chance(), chance()) for i in range(count)]


def streak(path, tones, width):
    return line(path, tones.shade, width * 2.3, .4) + line(path, tones.base, width * 1.3) + line(path, tones.light, width * .55)


def flame(tones=FIRE, t=0):
    """A fire 40 high that stands on (0, 0)."""
    a, b = 4 * math.sin(t * math.tau), 3 * math.cos(t * math.tau)
    tongues = (f"M0,0C-15,0 -16,-12 {n(-11 + b)},{n(-25 - a)}Q-8,-19 -5,-19Q-7,-31 {n(a)},-40Q3,-28 8,-22Q11,-23 {n(12 - b)},{n(-29 + a)}"
               "C17,-14 16,0 0,0Z")
    return flat(tongues, tones.shade) + at(flat(tongues, tones.base), 0, -1, scale=.76) + at(flat(tongues, tones.light), 0, -2, scale=(-.46, .46))


def comet(tones, t=0, core=""):
    """A ball of radius 11 at (0, 0) that flies to the right."""
    embers = "".join(dot(-14 - 34 * ((t + a) % 1), (b - .5) * 24, 2.4 * (1.1 - (t + a) % 1), tones.base) for _, a, b in scatter(6))
    return (glow(0, 0, 23, tones.base, .7) + embers + at(flame(tones, t), 12, 0, -90, (.85, 1.35))
            + (core or dot(2, 0, 8, tones.light) + dot(3, 0, 4.5, WHITE)))


def boulder(tones=EARTH):
    return shape("M-9,-7L0,-11L9,-7L11,3L4,10L-6,9L-11,1Z", tones) + line("M-4,-4L2,-1L8,-4M2,-1L1,7", tones.shade)


def lightning(start, end, seed, tones=SPARK, width=3, jag=9):
    chance = random.Random(seed).uniform
    points = [(start[0] + (end[0] - start[0]) * i / 7, start[1] + (end[1] - start[1]) * i / 7) for i in range(8)]
    across = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])) + 90
    for i in range(1, 7):
        dx, dy = polar(chance(.3, 1) * jag * (-1) ** i, across)
        points[i] = points[i][0] + dx, points[i][1] + dy
    fork = polar(jag * 2.4, across + chance(-60, -30))
    return (streak(polyline([points[3], (points[3][0] + fork[0], points[3][1] + fork[1])]), tones, width * .45)
            + streak(polyline(points), tones, width))


def arrow(head=STEEL, fletching=RED):
    """An arrow 48 long, centred, pointing right."""
    vane = shape("M-24,-6L-15,-5L-11,0H-21Z", fletching, 1.1)
    return vane + at(vane, scale=(1, -1)) + rod("M-22,0H14", EARTH, 1.8) + shape("M11,-5.5L25,0L11,5.5L13.5,0Z", head, 1.2)


def trail(tones, length=46, width=6):
    return flat(f"M14,0L0,{-width}L{-length},0L0,{width}Z", tones.base, .55) + flat(f"M10,0L0,{n(-width / 2.5)}L{n(-length * .7)},0L0,{n(width / 2.5)}Z", tones.light, .9)


def arc(radius, thickness, start, end, tones):
    return (flat(crescent(radius + 2, thickness * 1.45, start, end), tones.shade, .5) + flat(crescent(radius, thickness, start, end), tones.base)
            + flat(crescent(radius, thickness * .45, start, end), tones.light))


def sweep(t, radius, thickness, start, end, tones):
    """A blade's path: its tip races ahead and its tail catches up."""
    if not 0 < t < 1:
        return ""
    tail, tip = start + (end - start) * t ** 2.5 * .8, start + (end - start) * ease(t * 1.5 + .1)
    return at(arc(radius, thickness * (1 - t * .45), tail, tip, tones) + sparkle(*polar(radius, tip), 9 * (1 - t) + 1), opacity=fade(t))


def sparks(t, radius, tones, count=9):
    return "".join(at(flat(f"M0,0L-4,-2L{n(-radius * .4 * (1 - t) - 5)},0L-4,2Z", tones.light if b > .5 else tones.base),
                      *polar(radius * (.35 + .65 * ease(t)) * (.7 + .3 * a), angle), angle) for angle, a, b in scatter(count))


def flash(radius, tones, tips=8):
    return glow(0, 0, radius, tones.base, .8) + flat(star(tips, radius * .85, radius * .3), tones.base) + flat(star(tips, radius * .55, radius * .2), tones.light)


def impact(t, radius, tones):
    if not 0 < t < 1:
        return ""
    return at(at(flash(radius * .85, tones, 6), turn=15, scale=min(.5 + t * 2.5, 1.5 * (1 - t))) + sparks(t, radius, tones), opacity=fade(t))


def wave(t, radius, tones, width=5):
    if not 0 < t < 1:
        return ""
    reach = radius * (.15 + .85 * ease(t))
    return at(halo(reach, tones.base, .75) + line(circle(reach * .93), tones.light, width * (1.1 - t)), opacity=fade(t))


def explosion(t, radius, tones):
    """Tongues of flame that burst from a white core and break away as they thin out."""
    size = radius / 64 * min(.6 + t * 2.5, 1.7 * (1 - t))
    tongues = "".join(at(flame(tones, a + t), *polar(radius * .62 * t ** 1.3, angle), angle + 90, (size * .85, size * (.8 + .35 * b)))
                      for angle, a, b in scatter(9))
    return glow(0, 0, radius, tones.base, 1 - t) + tongues + glow(0, 0, radius * .55, tones.light, 1.5 - t * 2) + glow(0, 0, radius * .36, WHITE, 1.2 - t * 2.2)


def shatter(t, radius, piece):
    """Copies of `piece` thrown outwards, which then fall."""
    places = ((polar(radius * ease(t) * (.5 + .5 * a), angle), angle, b) for angle, a, b in scatter(8))
    return "".join(at(piece, x, y + 14 * t * t, angle - 90, (.4 + .3 * b) * fade(t)) for (x, y), angle, b in places)


def cloud(t, radius, tones):
    puffs = "".join(glow(*polar(radius * .62 * ease(t + .1) * (.6 + .4 * a), angle), radius * (.3 + .14 * b), tones.base if b > .4 else tones.shade)
                    for angle, a, b in scatter(13))
    return at(puffs + at(rising(t, line(circle(4), tones.light, 1.5), 8, radius * .6, radius), 0, radius * .4), opacity=fade(t))


def rising(t, drawing, count, width, height):
    """Copies of `drawing` that float up from (0, 0), each growing and then dwindling."""
    return "".join(at(drawing, (angle / 180 - 1) * width, -height * ((t + i * .382) % 1), scale=swell((t + i * .382) % 1) * (.6 + .5 * size))
                   for i, (angle, _, size) in enumerate(scatter(count)))


def runes(radius, tones, turn=0):
    letters = around(line(f"M-3,{n(-radius * .76)}l3,{n(-radius * .13)}l3,{n(radius * .13)}", tones.light, 1.5), 12)
    return at(halo(radius * 1.08, tones.base, .8) + line(circle(radius) + circle(radius * .68), tones.light, 1.8) + letters
              + line(star(4, radius * .68, radius * .26), tones.light, 1.5), turn=turn)


def spiral(radius, tones, arms, turn=0, width=7):
    steps = max(10, round(radius / 5))
    shares = [i / steps for i in range(steps + 1)]
    inner = [polar(radius * (.1 + .9 * s) - width * math.sin(math.pi * s), s * 170 - 2) for s in shares]
    outer = [polar(radius * (.1 + .9 * s), s * 170) for s in shares]
    return around(flat(polyline(outer + inner[::-1]) + "Z", tones.base, .8) + line(polyline(outer), tones.light, width * .22), arms, turn)


def tornado(t, tones=GLINT):
    """A funnel 80 high, centred."""
    def coil(level):
        radius, phase = 7 + level * 4.6, t * 360 + level * 70
        return at(dot(0, 0, radius, tones.shade, .5) + arc(radius, 7 + level, phase, phase + 270, tones),
                  4 * math.sin(t * math.tau + level * .9), 34 - level * 11, scale=(1, .38))
    return "".join(coil(level) for level in range(7))


def claws(tones, reach=1):
    mark = "M-15,-24Q7,-7 12,24Q-1,0 -15,-24Z"
    return "".join(at(line(mark, tones.shade, 3, .8) + flat(mark, tones.light), 11 * i, -4 * i, scale=(1, reach)) for i in (-1, 0, 1))


def drop(tones):
    return twin("M0,-12Q3,-5 7,1C11,13 1,12 0,12", tones, 1.3, "ball") + dot(-3, 4, 1.4, WHITE, .8, 2.4)


def snowflake(tones=ICE):
    return around(streak("M0,0V-20M-5,-16L0,-11L5,-16", tones, 1.8), 6)
