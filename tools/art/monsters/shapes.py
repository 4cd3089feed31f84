"""Outlines to draw creatures with, in pixels, y pointing down. They combine with | (union), & and - ."""
import math

from shapely import affinity
from shapely.geometry import LineString, MultiPoint, Point, Polygon
from shapely.ops import unary_union

STEPS_PER_SPAN = 8


def _knots(text):
    """Reads "x,y x,y! ...", where ! marks a sharp corner and further numbers ride along."""
    return [([float(number) for number in word.rstrip("!").split(",")], word.endswith("!")) for word in text.split()]


def _spline(text, closed):
    knots = _knots(text)
    count = len(knots)

    def at(index):
        return knots[index % count if closed else max(0, min(count - 1, index))]

    def tangent(index, chord):
        return chord if at(index)[1] else [(b - a) / 2 for a, b in zip(at(index - 1)[0], at(index + 1)[0])]

    points = []
    for index in range(count if closed else count - 1):
        start, end = at(index)[0], at(index + 1)[0]
        chord = [b - a for a, b in zip(start, end)]
        spans = list(zip(start, end, tangent(index, chord), tangent(index + 1, chord)))
        for step in range(STEPS_PER_SPAN):
            t = step / STEPS_PER_SPAN
            points.append(
                [
                    a + (b - a) * t * t * (3 - 2 * t) + t * (1 - t) * (out * (1 - t) - into * t)
                    for a, b, out, into in spans
                ]
            )
    return points if closed else points + [knots[-1][0]]


def blob(text):
    """A smooth closed outline through "x,y" points."""
    return Polygon(_spline(text, closed=True)).buffer(0)


def poly(text, rounding=0):
    shape = Polygon([point for point, _ in _knots(text)]).buffer(0)
    return shape.buffer(-rounding).buffer(rounding) if rounding else shape


def box(left, top, right, bottom, rounding=0):
    return poly(f"{left},{top} {right},{top} {right},{bottom} {left},{bottom}", rounding)


def oval(x, y, rx, ry=None, angle=0):
    return affinity.rotate(affinity.scale(Point(x, y).buffer(1), rx, ry or rx), angle)


def limb(text):
    """A smooth tube through "x,y,radius" points: a leg, a tail, a horn."""
    discs = [Point(x, y).buffer(max(radius, 0.2), 8) for x, y, radius in _spline(text, closed=False)]
    return unary_union([(a | b).convex_hull for a, b in zip(discs, discs[1:])])


def strand(text, width):
    """A line of even width through "x,y" points; several lines are separated by /."""
    return unary_union([LineString(_spline(part, closed=False)).buffer(width / 2, 3) for part in text.split("/")])


def dots(text):
    return unary_union([oval(*numbers) for numbers, _ in _knots(text)])


def polar(x, y, angle, length):
    """The point `length` away from (x, y); angle 0 is up and 90 is right."""
    return x + length * math.sin(math.radians(angle)), y - length * math.cos(math.radians(angle))


def spikes(text):
    """Triangles from "x,y,angle,length,width": teeth, claws, thorns."""
    return unary_union(
        [
            MultiPoint(
                [polar(x, y, angle - 90, width / 2), polar(x, y, angle + 90, width / 2), polar(x, y, angle, length)]
            ).convex_hull
            for (x, y, angle, length, width), _ in _knots(text)
        ]
    )


def leaf(x, y, angle, length, width):
    """A pointed leaf, feather or ear growing from (x, y)."""
    shape = blob(f"0,0! {-width / 2},{-length * 0.5} 0,{-length}! {width / 2},{-length * 0.5}")
    return move(shape, x, y, angle)


def flame(x, y, angle, length, width):
    shape = blob("0,.1 -.5,-.12 -.42,-.45 -.46,-.7! -.2,-.52! -.1,-.78 .12,-1! .14,-.74 .28,-.52! .44,-.66! .52,-.15")
    return move(affinity.scale(shape, width, length, origin=(0, 0)), x, y, angle)


def tuft(x, y, rx, ry, count, depth=0.25):
    """An oval with a shaggy edge: a mane, a ruff, a spark."""
    points = []
    for index in range(count * 2):
        dx, dy = polar(0, 0, 180 * index / count, 1 - depth * (index % 2))
        points.append((x + dx * rx, y + dy * ry))
    return Polygon(points)


def move(shape, x=0, y=0, angle=0, scale=1, flip=False):
    shape = affinity.scale(shape, -scale if flip else scale, scale, origin=(0, 0))
    return affinity.translate(affinity.rotate(shape, angle, origin=(0, 0)), x, y)


def mirrored(shape, x=0):
    """The shape together with its reflection in the upright line at `x`."""
    return shape | affinity.scale(shape, -1, 1, origin=(x, 0))
