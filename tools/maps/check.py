"""What must hold for the world to be playable; the generator writes nothing otherwise."""
import itertools
import math

from land import flood

# Each pair of portals leads to the arrival point beside the other.
PORTAL_PAIRS = (((286.5, 58.5), (286.5, 78.5)), ((307.5, 57.5), (307.5, 77.5)), ((231.5, 238.5), (322.5, 216.5)),
                ((571.5, 309.5), (542, 148.5)), ((808.5, 13), (808.5, 106)), ((808.5, 154), (808.5, 207)),
                ((808.5, 200), (808.5, 263)), ((784, 122), (879, 131)), ((833, 122), (928, 131)),
                ((892, 131), (892, 210)), ((914, 131), (914, 210)), ((944.5, 263), (944.5, 281)))
BODY_HALF_WIDTH = 0.3


def _body_cells(land, x, y):
    return {
        land.bounds.cell(x + dx, y + dy)
        for dx in (-BODY_HALF_WIDTH, BODY_HALF_WIDTH)
        for dy in (-BODY_HALF_WIDTH, BODY_HALF_WIDTH)
    }


def _walk_from(land, point):
    """The cells reached on foot without touching a portal."""
    triggers = {
        cell
        for each in land.objects if each.size
        for cell, _, _ in land.bounds.cells(each.x - each.size[0] / 2, each.y - each.size[1] / 2, each.x
                                            + each.size[0] / 2, each.y + each.size[1] / 2)
    }
    reached = flood([land.bounds.cell(*point)], land.walkable - triggers, land.bounds.width)
    return reached | flood([cell + step * land.bounds.width
                            for cell in reached
                            for step in (-1, 1)], triggers, land.bounds.width)


def _unreached(lands, start):
    """What a player who sets out from `start` and takes every portal never gets to."""
    portals = {(each.x, each.y): land for land in lands for each in land.objects if each.size}
    partners = dict(PORTAL_PAIRS) | {second: first for first, second in PORTAL_PAIRS}
    if set(portals) != set(partners):
        yield f"portals without a partner: {set(portals) ^ set(partners)}"
        return
    reached = {land: set() for land in lands}
    ahead = [(lands[0], start)]
    while ahead:
        land, point = ahead.pop()
        if land.bounds.cell(*point) in reached[land]:
            continue
        reached[land] |= _walk_from(land, point)
        for portal in (each for each, owner in portals.items()
                       if owner is land and land.bounds.cell(*each) in reached[land]):
            exit_portal = partners[portal]
            ahead.append(
                (portals[exit_portal], min(portals[exit_portal].arrivals,
                                           key=lambda each: math.dist(each, exit_portal))))
    for land in lands:
        points = land.spots + [(each.x, each.y) for each in land.objects]
        if lost := [point for point in points if land.bounds.cell(*point) not in reached[land]]:
            yield f"{land.name}: {len(lost)} places cannot be reached from the start, such as {lost[0]}"


def faults(fields, closed_grounds, start):
    """Every fault of the world, a line each. `fields` are joined by portals, and the first holds `start`."""
    lands = fields + closed_grounds
    yield from _unreached(fields, start)
    for land in lands:
        yield from (f"{land.name}: {point} is in a wall" for point in land.spots
                    if land.bounds.cell(*point) not in land.walkable)
        yield from (f"{land.name}: no room to arrive at {point}" for point in land.arrivals
                    if not _body_cells(land, *point) <= land.walkable)
    pieces = [piece for land in lands for piece in land.pieces.items()]
    for (name, a), (other, b) in itertools.combinations(pieces, 2):
        if a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top:
            yield f"{name} overlaps {other}"
