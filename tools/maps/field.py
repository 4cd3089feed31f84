"""Shapes on a map's grid, held as each cell's distance to the outline: positive inside, negative outside."""
import math
import random
from collections import namedtuple

REACH = 9.0  # distances are only kept this far outside a shape


class Bounds(namedtuple("Bounds", "left bottom right top")):
    """A rectangle of whole world units. Its cells are numbered in rows from the top left."""

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.top - self.bottom

    def holds(self, x, y):
        return self.left <= x < self.right and self.bottom <= y < self.top

    def cell(self, x, y):
        return (self.top - 1 - math.floor(y)) * self.width + math.floor(x) - self.left

    def centre(self, cell):
        return self.left + cell % self.width + 0.5, self.top - cell // self.width - 0.5

    def cells(self, left, bottom, right, top):
        """The (cell, x, y) of every cell that the given rectangle touches."""
        for y in range(max(math.floor(bottom), self.bottom), min(math.ceil(top), self.top)):
            for x in range(max(math.floor(left), self.left), min(math.ceil(right), self.right)):
                yield self.cell(x, y), x + 0.5, y + 0.5


def curve(points, step=1.0):
    """Points about `step` apart on a smooth line through `points`."""
    padded = [points[0], *points, points[-1]]
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        count = max(1, round(math.dist(start, end) / step))
        for t in (n / count for n in range(count)):
            yield tuple(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                        for a, b, c, d in zip(before, start, end, after))
    yield points[-1]


class Field:
    """`oval`, `box` and `way` add to the shape and return it; everything else makes a new one."""

    def __init__(self, bounds, values=None):
        self.bounds = bounds
        self.values = values or [-REACH] * (bounds.width * bounds.height)

    @staticmethod
    def noise(bounds, size, seed):
        """Smooth hills between -1 and 1, about `size` units across."""
        chance = random.Random(seed)
        lattice = [[chance.uniform(-1, 1)
                    for _ in range(int(bounds.width / size) + 2)]
                   for _ in range(int(bounds.height / size) + 2)]

        def steps(count):
            return [(int(whole), t * t * (3 - 2 * t)) for whole, t in (divmod(n / size, 1) for n in range(count))]

        columns, values = steps(bounds.width), []
        for row, down in steps(bounds.height):
            blend = [upper + (lower - upper) * down for upper, lower in zip(lattice[row], lattice[row + 1])]
            values += [blend[column] + (blend[column + 1] - blend[column]) * across for column, across in columns]
        return Field(bounds, values)

    def _add(self, left, bottom, right, top, depth):
        values = self.values
        for cell, x, y in self.bounds.cells(left - REACH, bottom - REACH, right + REACH, top + REACH):
            values[cell] = max(values[cell], depth(x, y))
        return self

    def oval(self, x, y, rx, ry):

        def depth(px, py):
            level = math.hypot((px - x) / rx, (py - y) / ry)
            slope = math.hypot((px - x) / rx**2, (py - y) / ry**2)
            return level * (1 - level) / slope if slope else min(rx, ry)

        return self._add(x - rx, y - ry, x + rx, y + ry, depth)

    def ovals(self, ovals):
        for each in ovals:
            self.oval(*each)
        return self

    def box(self, left, bottom, right, top):
        return self._add(left, bottom, right, top, lambda x, y: min(x - left, right - x, y - bottom, top - y))

    def boxes(self, boxes):
        for each in boxes:
            self.box(*each)
        return self

    def way(self, points, width):
        half = width / 2
        for x, y in curve(points):
            self._add(x - half, y - half, x + half, y + half, lambda px, py: half - math.hypot(px - x, py - y))
        return self

    def ways(self, ways, width):
        for points in ways:
            self.way(points, width)
        return self

    def grown(self, distance):
        return Field(self.bounds, [value + distance for value in self.values])

    def scaled(self, factor):
        return Field(self.bounds, [value * factor for value in self.values])

    def rough(self, amount, size):
        hills = Field.noise(self.bounds, size, f"{self.bounds}{amount}{size}")
        return Field(self.bounds, [value + amount * hill for value, hill in zip(self.values, hills.values)])

    def smoothed(self):
        """The shape with its corners rounded, and without specks and slivers."""
        values = self.values
        for step in (1, self.bounds.width):
            before, after = values[:step] + values[:-step], values[step:] + values[-step:]
            values = [(a + 2 * b + c) / 4 for a, b, c in zip(before, values, after)]
        return Field(self.bounds, values)

    def moved(self, north):
        """The shape moved by a whole number of cells."""
        values, shift = self.values, abs(north) * self.bounds.width
        return Field(self.bounds, values[shift:] + values[-shift:] if north > 0 else values[:shift] + values[:-shift])

    def inside(self):
        return [cell for cell, value in enumerate(self.values) if value > 0]

    def __or__(self, other):
        return Field(self.bounds, list(map(max, self.values, other.values)))

    def __and__(self, other):
        return Field(self.bounds, list(map(min, self.values, other.values)))

    def __invert__(self):
        return self.scaled(-1)

    def __sub__(self, other):
        return self & ~other
