"""Turns a creature into a sprite sheet: each rigid piece is defined once, and every frame poses the pieces."""
import itertools
import math

import numpy

from monsters.figure import Moods, Paint, flatten, place
from monsters.poses import CLIPS, MOTIONS, body_move
from palette import SHADOW
from sheet import Sheet, number

MARGIN = 4
COLUMNS = 6
FALL_BOUNCE = 9
SHADOW_FLATNESS = 0.3


def _matrix(move, x, y, scale):
    cos, sin = math.cos(math.radians(move.angle)), math.sin(math.radians(move.angle))
    turn = numpy.array([[cos * move.sx, -sin * move.sy], [sin * move.sx, cos * move.sy]])
    shift = numpy.array([x + move.dx * scale, y + move.dy * scale]) - turn @ (x, y)
    return numpy.vstack([numpy.column_stack([turn, shift]), (0, 0, 1)])


def _transform(matrix):
    values = [number(value, 3) for value in matrix[:2, :2].T.flat] + [number(value) for value in matrix[:2, 2]]
    return f'transform="matrix({" ".join(values)})"'


class Puppet:
    """Poses one creature, and remembers the pieces used and how far the frames reach."""

    def __init__(self, creature, prefix="p"):
        self.creature = creature
        self.prefix = prefix
        self.parts = place(creature.parts, scale=creature.scale)
        self.outline = min(3, 1.5 + 0.7 * creature.scale)
        self.pieces = {}
        self.definitions = []
        radius = creature.shadow * creature.scale
        self.reach = [(-radius, 0), (radius, radius * SHADOW_FLATNESS)]
        self.shadow = "".join(
            f'<ellipse rx="{number(size)}" ry="{number(size * SHADOW_FLATNESS)}" fill="{SHADOW}" fill-opacity=".13"/>'
            for size in (radius, radius * 0.8)
            if size
        )

    def _piece(self, paints):
        if paints not in self.pieces:
            name = f"{self.prefix}{len(self.pieces)}"
            hull = [(x, y, 1) for paint in paints for x, y in paint.shape.convex_hull.exterior.coords]
            self.pieces[paints] = name, numpy.array(hull).T
            self.definitions.append(f'<g id="{name}">{"".join(paint.markup(self.outline) for paint in paints)}</g>')
        return self.pieces[paints]

    def _posed(self, parts, pose, matrix):
        """Yields (piece name, its hull, its matrix) from back to front."""
        for rigid, run in itertools.groupby(flatten(parts), lambda part: isinstance(part, Paint)):
            if rigid:
                yield *self._piece(tuple(run)), matrix
                continue
            for part in run:
                if isinstance(part, Moods):
                    yield from self._posed(part.looks[pose.mood], pose, matrix)
                else:
                    turn = _matrix(MOTIONS[part.motion](pose), part.x, part.y, self.creature.scale)
                    yield from self._posed(part.parts, pose, matrix @ turn)

    def frame(self, pose):
        scale = self.creature.scale
        posed = list(self._posed(self.parts, pose, _matrix(body_move(self.creature, pose), 0, 0, scale)))
        points = numpy.hstack([matrix @ hull for _, hull, matrix in posed])[:2]
        low, high = points.min(axis=1), points.max(axis=1)

        # However it turns as it falls, a body comes to rest on its shadow.
        settle = numpy.identity(3)
        if pose.fall and self.creature.gait != "still":
            bounce = FALL_BOUNCE * math.sin(pose.fall * math.pi) * (self.creature.death != "melt")
            landed = 1 if high[1] > 0 else pose.fall
            settle[:2, 2] = -(low[0] + high[0]) / 2 * pose.fall, (5 * scale - high[1]) * landed - bounce
        self.reach += [low + settle[:2, 2], high + settle[:2, 2]]
        return self.shadow + "".join(
            f'<use xlink:href="#{name}" {_transform(settle @ matrix)}/>' for name, _, matrix in posed
        )


def write_sheet(name, folder, creature, clips):
    """Writes the sheet `name` with the sprites `folder`/<clip>."""
    puppet = Puppet(creature)
    frames = {clip: [puppet.frame(pose) for pose in CLIPS[clip].poses] for clip in clips}
    left, top = (math.floor(value) - MARGIN for value in numpy.min(puppet.reach, axis=0))
    right, bottom = (math.ceil(value) + MARGIN for value in numpy.max(puppet.reach, axis=0))

    sheet = Sheet(name, (right - left, bottom - top), (-left, -top), COLUMNS)
    for definition in puppet.definitions:
        sheet.define(definition)
    for clip in clips:
        sheet.add(f"{folder}/{clip}", frames[clip], CLIPS[clip].fps, CLIPS[clip].loop)
    sheet.write()
