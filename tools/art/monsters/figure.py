"""What a creature is made of: painted shapes, hung on joints that the poses move. Lists are drawn back to front."""
import math
from dataclasses import dataclass, field

from shapely import affinity
from shapely.geometry import Point

from monsters.shapes import move
from palette import OUTLINE, Tones, mix
from sheet import number

TOLERANCE = 0.12
GLOW_RINGS = 5


def dim(tones):
    """The tones of a limb on the far side of the body."""
    return Tones(mix(tones.shade, OUTLINE, 0.25), mix(tones.shade, tones.base, 0.25), tones.base)


def _path(shape, style):
    rings = []
    for piece in getattr(shape, "geoms", [shape]):
        if piece.geom_type == "Polygon" and piece.area > 0.4:
            piece = piece.simplify(TOLERANCE)
            rings += [piece.exterior, *piece.interiors]
    data = ""
    for ring in rings:
        points = [(round(x, 1), round(y, 1)) for x, y in ring.coords[:-1]]
        steps = " ".join(f"{number(b[0] - a[0])} {number(b[1] - a[1])}" for a, b in zip(points, points[1:]))
        data += f"M{number(points[0][0])} {number(points[0][1])}l{steps}z".replace(" -", "-")
    return f'<path d="{data}" {style}/>' if data else ""


class Paint:
    """An outlined shape, lit from the top left, with markings (shape, tones or colour) that stay inside it."""

    def __init__(self, shape, tones, *marks):
        self.shape, self.tones, self.marks = shape, tones, marks

    def moved(self, change):
        return type(self)(change(self.shape), self.tones, *((change(shape), tones) for shape, tones in self.marks))

    def markup(self, outline):
        girth = 2 * self.shape.area / self.shape.length
        outline = min(outline, 1.1 + girth * 0.22)
        edge = self.shape.buffer(outline * 0.2, 3)
        inside = edge.buffer(-outline / 2, 3)
        stroke = f'stroke="{OUTLINE}" stroke-width="{number(outline)}"'
        if isinstance(self.tones, str):
            return _path(edge, f'fill="{self.tones}" {stroke}') + self._marks(inside, inside)

        depth = min(girth * 0.42, 9)
        lit = inside & affinity.translate(inside, -depth * 0.6, -depth)
        rim = inside.buffer(-girth * 0.13, 3)
        shine = (rim - affinity.translate(rim, depth * 0.4, depth * 0.55)).buffer(-girth * 0.05).buffer(girth * 0.05)
        return (
            _path(edge, f'fill="{self.tones.shade}" {stroke}')
            + _path(lit, f'fill="{self.tones.base}"')
            + _path(shine & lit, f'fill="{self.tones.light}"')
            + self._marks(inside, lit)
        )

    def _marks(self, inside, lit):
        markup = ""
        for shape, tones in self.marks:
            if isinstance(tones, str):
                markup += _path(shape & inside, f'fill="{tones}"')
            else:
                markup += _path(shape & inside, f'fill="{tones.shade}"') + _path(shape & lit, f'fill="{tones.base}"')
        return markup


class Flat(Paint):
    """A patch of one colour without an outline."""

    def markup(self, outline):
        return _path(self.shape, f'fill="{self.tones}"') + self._marks(self.shape, self.shape)


class Glow(Paint):
    """Light around a shape, fading towards its edge."""

    def markup(self, outline):
        step = math.sqrt(self.shape.area) * 0.05
        return "".join(
            _path(self.shape.buffer(-step * ring), f'fill="{self.tones}" fill-opacity=".09"')
            for ring in range(GLOW_RINGS)
        )


class Joint:
    """Parts that turn about (x, y) as the named motion of `poses.MOTIONS` says."""

    def __init__(self, motion, x, y, *parts):
        self.motion, self.x, self.y, self.parts = motion, x, y, parts

    def moved(self, change):
        pivot = change(Point(self.x, self.y))
        return Joint(self.motion, pivot.x, pivot.y, *transformed(self.parts, change))


class Moods:
    """Parts that look one way awake, another in pain and a third in death."""

    def __init__(self, awake, pained, dead):
        self.looks = {"awake": awake, "pained": pained, "dead": dead}

    def moved(self, change):
        return Moods(*(transformed(parts, change) for parts in self.looks.values()))


def flatten(parts):
    for part in parts:
        if isinstance(part, (list, tuple)):
            yield from flatten(part)
        else:
            yield part


def transformed(parts, change):
    return [part.moved(change) for part in flatten(parts)]


def place(parts, x=0, y=0, angle=0, scale=1, flip=False):
    """A copy of the parts somewhere else; it is shaded where it ends up."""
    return transformed([parts], lambda shape: move(shape, x, y, angle, scale, flip))


@dataclass
class Creature:
    """Parts standing on (0, 0) and facing right. `gait` and `death` are keys of `GAITS` and `DEATHS`."""

    parts: list = field(repr=False)
    gait: str = "walk"
    death: str = "topple"
    scale: float = 1
    shadow: float = 24
