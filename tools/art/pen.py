"""The strokes that heroes, items, icons and effects are drawn with. Each returns SVG markup; y points down."""
import math
import re

from palette import OUTLINE, SHADOW, Tones, mix
from sheet import number

WHITE = "#ffffff"
IVORY = Tones("#b9c2dc", "#f2f3fa", WHITE)
NIGHT = Tones("#211a30", "#3a2f4f", "#62527e")
DUSK = Tones("#43365e", "#655588", "#9483b8")
BRONZE = Tones("#8a4c22", "#c47c38", "#efb46c")


def n(value):
    return number(value, 2)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def polyline(points):
    return "M" + "L".join(f"{n(x)},{n(y)}" for x, y in points)


def star(tips, outer, inner, turn=-90):
    return polyline(polar(inner if i % 2 else outer, turn + i * 180 / tips) for i in range(2 * tips)) + "Z"


def circle(radius, x=0, y=0, height=None):
    arc = f"a{n(radius)},{n(height or radius)} 0 1 0 "
    return f"M{n(x - radius)},{n(y)}{arc}{n(2 * radius)},0{arc}{n(-2 * radius)},0Z"


def box(x, y, width, height, corner=2):
    wide, high, c = width - 2 * corner, height - 2 * corner, corner
    return (f"M{n(x + c)},{n(y)}h{n(wide)}q{c},0 {c},{c}v{n(high)}q0,{c} -{c},{c}h{n(-wide)}q-{c},0 -{c},-{c}"
            f"v{n(-high)}q0,-{c} {c},-{c}Z")


def symmetric(half):
    """Completes an outline from its right half: absolute M, L, Q and C steps that start and end on x = 0."""
    steps = [(kind, re.findall(r"(-?[\d.]+),(-?[\d.]+)", rest)) for kind, rest in re.findall(r"([MLQC])([^MLQC]*)", half)]
    back = ""
    for (kind, points), (_, before) in zip(steps[:0:-1], steps[-2::-1]):
        back += kind + " ".join(f"{n(-float(x))},{y}" for x, y in points[-2::-1] + before[-1:])
    return half + back + "Z"


def crescent(radius, thickness, start, end):
    """A swept arc that is sharp at both ends and heaviest near `end`."""
    # A large arc needs more corners to look round.
    steps = max(18, round(radius * abs(end - start) / 1000))
    shares = [i / steps for i in range(steps + 1)]
    outer = [polar(radius, start + (end - start) * s) for s in shares]
    inner = [polar(radius - thickness * math.sin(math.pi * s ** 1.6), start + (end - start) * s) for s in shares]
    return polyline(outer + inner[::-1]) + "Z"


def _faded(opacity, attribute="opacity"):
    return "" if opacity >= 1 else f' {attribute}="{n(max(opacity, 0))}"'


def _paint(kind, *colours):
    return f"url(#{kind}-{'-'.join(colour[1:] for colour in colours)})"


def flat(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}"{_faded(opacity, "fill-opacity")}/>'


def line(path, colour=OUTLINE, width=1.2, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{n(width)}"{_faded(opacity, "stroke-opacity")}/>'


def shape(path, tones, width=1.6, kind="cel", outline=OUTLINE):
    """An outlined surface, lit from the top left."""
    stroke = f' stroke="{outline}" stroke-width="{n(width)}"' if width else ""
    return f'<path d="{path}" fill="{_paint(kind, *tones)}"{stroke}/>'


def twin(half, tones, width=1.6, kind="cel"):
    return shape(symmetric(half), tones, width, kind)


def rod(path, tones, width=3):
    shine = at(line(path, tones.light, width * .3), -width * .2, -width * .2)
    return line(path, OUTLINE, width + 2.8) + line(path, tones.base, width) + shine


def dot(x, y, radius, colour, opacity=1, height=None):
    return (f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(radius)}" ry="{n(height or radius)}" fill="{colour}"'
            f'{_faded(opacity, "fill-opacity")}/>')


def ball(x, y, radius, tones, width=1.4):
    return shape(circle(radius, x, y), tones, width, "ball") + dot(x - radius * .35, y - radius * .4, radius * .22, WHITE, .85)


def gem(x, y, size, tones):
    facets = flat("M0,-5L-4,0H0Z", tones.light) + flat("M0,5L4,0H0Z", tones.shade)
    outline = "M0,-5L4,0L0,5L-4,0Z"
    return at(flat(outline, tones.base) + facets + line(outline, OUTLINE, min(1.1, 7.5 / size)), x, y, scale=size / 5)


def glow(x, y, radius, colour, opacity=1, height=None):
    return dot(x, y, radius, _paint("glow", colour), opacity, height)


def halo(radius, colour, opacity=1, height=None):
    """A ring of light that fades towards its middle."""
    return dot(0, 0, radius, _paint("halo", colour), opacity, height)


def shadow(radius, y=0):
    return glow(0, y, radius * 1.25, SHADOW, .6, radius * .5)


def sparkle(x, y, size, colour=WHITE, opacity=1):
    return at(flat("M0,-5Q.7,-.7 5,0Q.7,.7 0,5Q-.7,.7 -5,0Q-.7,-.7 0,-5Z", colour, opacity), x, y, scale=size / 5)


def at(markup, x=0, y=0, turn=0, scale=1, opacity=1):
    """Places `markup`; `scale` is one factor or a pair."""
    factors = scale if isinstance(scale, tuple) else (scale,)
    steps = [f"translate({n(x)} {n(y)})" if x or y else "", f"rotate({n(turn)})" if turn else "",
             f"scale({' '.join(n(f if abs(f) > .01 else .01) for f in factors)})" if scale != 1 else ""]
    transform = f' transform="{"".join(steps)}"' if any(steps) else ""
    return f"<g{transform}{_faded(opacity)}>{markup}</g>" if markup else ""


def mirror(markup):
    return at(markup, scale=(-1, 1))


def pair(markup):
    return mirror(markup) + markup


def around(markup, count, turn=0):
    return "".join(at(markup, turn=turn + i * 360 / count) for i in range(count))


def reuse(sheet, name, markup):
    """Defines `markup` once in `sheet` and returns what shows it."""
    key = re.sub(r"\W+", "-", name.lower())
    sheet.define(f'<g id="{key}">{markup}</g>')
    return f'<use xlink:href="#{key}"/>'


def _gradient(name):
    kind, *codes = name.split("-")
    colours = ["#" + code for code in codes]
    if kind in ("glow", "halo"):
        strengths = [(0, 1), (.45, .6), (.8, .13), (1, 0)] if kind == "glow" else [(0, 0), (.55, .08), (.8, .4), (.93, 1), (1, 0)]
        stops = "".join(f'<stop offset="{o}" stop-color="{colours[0]}" stop-opacity="{s}"/>' for o, s in strengths)
        return f'<radialGradient id="{name}" cx=".5" cy=".5" r=".5">{stops}</radialGradient>'
    shade, base, light = colours
    tag, geometry, bands = {
        "cel": ("linear", 'x1=".1" y1="0" x2=".9" y2="1"',
                [(0, light), (.24, mix(light, base, .35)), (.27, base), (.66, base), (.69, mix(shade, base, .3)), (1, shade)]),
        "ridge": ("linear", 'x1="0" y1="0" x2="1" y2="0"', [(0, base), (.48, light), (.52, base), (1, shade)]),
        "ball": ("radial", 'cx=".38" cy=".34" r=".72"',
                 [(0, light), (.3, mix(light, base, .4)), (.36, base), (.68, base), (.74, mix(shade, base, .3)), (1, shade)]),
        "soft": ("radial", 'cx=".4" cy=".35" r=".8"', [(0, light), (.5, base), (1, shade)]),
    }[kind]
    stops = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in bands)
    return f'<{tag}Gradient id="{name}" {geometry}>{stops}</{tag}Gradient>'


def finish(sheet):
    """Writes `sheet` with the gradients that its drawings use."""
    used = sorted(set(re.findall(r"url\(#([\w-]+)\)", "".join(sheet.frames + sheet.definitions))))
    sheet.definitions[:0] = map(_gradient, used)
    sheet.write()
