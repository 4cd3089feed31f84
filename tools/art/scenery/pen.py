"""The few SVG shapes the scenery is drawn with. Pixels, y down, with (0, 0) where the thing stands."""
import math

from palette import OUTLINE, SHADOW
from sheet import number


def _paint(fill, edge, opacity):
    return (f'fill="{fill}"' + (f' stroke="{OUTLINE}" stroke-width="{edge}"' if edge else "") +
            (f' fill-opacity="{opacity:.2f}"' if opacity < 1 else ""))


def path(data, fill, edge=0, opacity=1):
    return f'<path d="{data}" {_paint(fill, edge, opacity)}/>'


def through(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def polygon(points, fill, edge=0, opacity=1):
    return path(through(points) + "Z", fill, edge, opacity)


def oval(x, y, rx, ry, fill, edge=0, opacity=1):
    return (f'<ellipse cx="{number(x)}" cy="{number(y)}" rx="{number(rx)}" ry="{number(ry)}" '
            f'{_paint(fill, edge, opacity)}/>')


def disc(x, y, radius, fill, edge=0, opacity=1):
    return oval(x, y, radius, radius, fill, edge, opacity)


def box(x, y, width, height, fill, edge=0, corner=0, opacity=1):
    rounding = f'rx="{corner}" ' if corner else ""
    return (f'<rect x="{number(x)}" y="{number(y)}" width="{number(width)}" height="{number(height)}" {rounding}'
            f'{_paint(fill, edge, opacity)}/>')


def line(data, colour, width=2, opacity=1):
    faded = f' stroke-opacity="{opacity:.2f}"' if opacity < 1 else ""
    return f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{number(width)}"{faded}/>'


def rod(data, colour, width):
    """A thick line with an outline."""
    return line(data, OUTLINE, width + 4) + line(data, colour, width)


def ring(x, y, rx, ry, colour, width, opacity=1):
    return line(f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0", colour, width, opacity)


def moved(markup, x=0, y=0, scale=1, turn=0, mirror=False):
    steps = f"translate({number(x)} {number(y)})" + (f" rotate({number(turn)})" if turn else "")
    if scale != 1 or mirror:
        steps += f" scale({-scale if mirror else scale:.2f} {scale:.2f})"
    return f'<g transform="{steps}">{markup}</g>'


def paired(markup):
    return markup + moved(markup, mirror=True)


def shadow(rx, ry=None, x=3, y=2):
    ry = ry or rx * 0.36
    return oval(x, y, rx, ry, SHADOW, opacity=0.12) + oval(x, y, rx * 0.82, ry * 0.78, SHADOW, opacity=0.13)


def block(x, y, width, height, tones, corner=2):
    """An outlined box, lit along its top and shaded down its right side."""
    side = min(width * 0.26, 14)
    return (box(x, y, width, height, tones.base, corner=corner) + box(x + width - side, y, side, height, tones.shade)
            + box(x + 1, y + 1, width - side - 1, min(4, height / 3), tones.light)
            + box(x, y, width, height, "none", 2.5, corner))


def cloud(puffs, tones, edge=OUTLINE):
    """A mass of round puffs (x, y, radius) under one outline: a tree's crown, a bush, a beard."""
    markup = "".join(disc(x, y, r + 2.5, edge) for x, y, r in puffs)
    for x, y, r in puffs:
        markup += disc(x, y, r, tones.shade) + disc(x - r * 0.1, y - r * 0.15, r * 0.81, tones.base)
    return markup


def around(count, rx, ry, x=0, y=0, phase=0):
    angles = (2 * math.pi * (step + phase) / count for step in range(count))
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def sparkle(x, y, size, colour="#ffffff", opacity=1):
    return moved(path("M0-6Q1-1 6 0Q1 1 0 6Q-1 1-6 0Q-1-1 0-6", colour, opacity=opacity), x, y, size / 6)
