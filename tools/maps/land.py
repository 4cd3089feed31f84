"""A stretch of the world under construction: its ground, what stands on it, and where one can walk."""
import math
import random
from collections import defaultdict, namedtuple

from art import all_props, masonry
from field import Bounds, Field, curve

VIEW = 18  # scenery is kept this far from anywhere a player can stand
PORTAL_SIZE = (2, 1)
# Nothing hunts this close to where players arrive: a monster spawns up to 5 off, roams 3 and sees up to 5.
ARRIVAL_PEACE = 13
SAFE_ZONE = Bounds(52, -79, 104, -51)
SAFE_ZONE_PEACE = 7

Placed = namedtuple("Placed", "template x y size", defaults=(None,))
Tile = namedtuple("Tile", "sheet frames")


class Land:

    def __init__(self, name, region, bounds, pieces=None):
        """A land that is no rectangle is cut into `pieces`, a map file each, so that it overlaps no neighbour."""
        self.name, self.region, self.bounds = name, region, Bounds(*bounds)
        self.pieces = {f"{name}_{part}": Bounds(*piece)
                       for part, piece in pieces.items()} if pieces else {
                           name: self.bounds
                       }
        self.chance = random.Random(name)
        self.grounds = []
        self.tiles = defaultdict(dict)  # (layer, half a cell east, half a cell south) -> cell -> Tile
        self.walkable = set()
        self.visible = set()
        self.objects = []
        self.arrivals = []
        self.spots = []  # every point that must be reachable
        self.waypoints = {}
        self.npc_positions = {}
        self.bosses = {}
        self._taken = set()
        self._herds = []

    def field(self):
        return Field(self.bounds)

    def everywhere(self):
        return ~self.field()

    def patches(self, size, rarity):
        """Blotches about `size` across; a `rarity` of 0 covers half the land, and 1 none of it."""
        hills = Field.noise(self.bounds, size, self.chance.random())
        return hills.grown(-rarity).scaled(size / 2).rough(0.8, size * 0.57).smoothed()

    def paint(self, ground, shape):
        self.grounds.append((ground, shape))

    def allow(self, shape):
        self.walkable.update(shape.inside())

    def forbid(self, shape):
        self.walkable.difference_update(shape.inside())

    def keep_clear(self, shape):
        self._taken.update(shape.inside())

    def enclose(self, ground, floor):
        """Raises a cliff of `ground` all around `floor`, its south-looking faces ending where the floor begins."""
        self.paint(ground, ~(floor | floor.moved(1)))

    def build_walls(self, kind, floor):
        """Walls `floor` in with masonry; gives the places at the foot of the walls that look into it."""
        tiles, width = masonry.wall_tiles(kind), self.bounds.width
        rooms = set(floor.inside())
        feet = {cell - width for cell in rooms} - rooms
        heads = {cell - width for cell in feet} - rooms
        inner = rooms | feet | heads
        tops = {cell + row * width + column for cell in inner for row in (-1, 0, 1) for column in (-1, 0, 1)} - inner
        # A gap one cell across would show as a slit, so it is built over.
        solid = inner | tops
        tops |= {
            cell + step
            for cell in tops
            for step in (1, width)
            if cell + step not in solid and cell + 2 * step in solid
        }
        outer_heads = {cell + width for cell in tops} - inner - tops
        outer_feet = {cell + width for cell in outer_heads} - inner - tops
        sides = {masonry.NORTH: -width, masonry.EAST: 1, masonry.SOUTH: width, masonry.WEST: -1}
        walls = self.tiles["Walls", False, False]
        for cells, choices in ((heads | outer_heads, tiles.upper), (feet | outer_feet, tiles.lower)):
            walls.update((cell, Tile(tiles.sheet, [self.chance.choice(choices)])) for cell in sorted(cells))
        for cell in sorted(tops):
            walls[cell] = Tile(tiles.sheet,
                               [tiles.tops[sum(side for side, step in sides.items() if cell + step in tops)]])
        self._taken.update(walls)
        for cell in sorted(feet | outer_feet):
            walls.setdefault(cell + width, Tile(tiles.sheet, [tiles.shade]))
        for cell in sorted(tops | heads | feet):
            walls.setdefault(cell + 1, Tile(tiles.sheet, [tiles.side_shade]))
        return [self.bounds.centre(cell) for cell in sorted(feet) if {cell - 1, cell + 1} <= feet]

    def boardwalk(self, left, bottom, right, top):
        """A bridge or a pier, running east."""
        deck = self.field().box(left, bottom, right, top)
        self.allow(deck)
        self.keep_clear(deck.grown(1))
        for cell in deck.inside():
            self.put("Planks", *self.bounds.centre(cell))
        self.row("PlankEnds", (left + 0.5, bottom - 0.5), (right - 0.5, bottom - 0.5))
        for y in (bottom, top):
            self.row("Post", (left, y), (right, y), 2)

    def put(self, name, x, y, glow=None):
        prop = all_props().by_name[name]
        width, depth = prop.footprint
        if prop.layer in ("Details", "Light") or (width and self.bounds.cell(x, y) in self.walkable):
            # What blocks the way sits squarely on the cells it blocks.
            x, y = (round(x) if width and width % 2 == 0 else math.floor(x) + 0.5), math.floor(y) + 0.5
        east, south = round(x * 2) % 2 == 0, round(y * 2) % 2 == 0
        x, y = round(x * 2) / 2, round(y * 2) / 2
        cell = self.bounds.cell(x - east / 2, y + south / 2)
        self.tiles[prop.layer, east, south][cell] = Tile(prop.sheet, self.chance.choice(prop.variants))
        covered = [each for each, _, _ in self.bounds.cells(x - width / 2, y - 0.5, x + width / 2, y - 0.5
                                                            + depth)] if width else []
        self.walkable.difference_update(covered)
        self._taken.update(covered + [cell] * (prop.layer == "Props"))
        if glow:
            self.put(f"{glow}Glow", x, y)

    def arrange(self, x, y, props):
        """Puts each (name, dx, dy) or (name, dx, dy, glow) relative to a point, and keeps scattered things off them."""
        for name, dx, dy, *glow in props:
            self.put(name, x + dx, y + dy, *glow)
            self._clear_around(x + dx, y + dy, 1.4)

    def row(self, name, start, end, step=1, glow=None):
        count = round(math.dist(start, end) / step)
        for n in range(count + 1):
            self.put(name, *(a + (b - a) * n / count for a, b in zip(start, end)), glow)

    def circle(self, names, x, y, rx, ry, count, glow=None):
        for n in range(count):
            angle = 2 * math.pi * (n + 0.5) / count
            self.put(names[n % len(names)], x + rx * math.cos(angle), y + ry * math.sin(angle), glow)

    def line_way(self, name, points, step, aside, glow=None):
        """Puts a prop every `step` along a way, on alternate sides."""
        line = list(curve(points))
        for n, index in enumerate(range(step // 2, len(line) - 1, step)):
            (x, y), (ahead_x, ahead_y) = line[index], line[index + 1]
            side = aside * (-1)**n / math.dist(line[index], line[index + 1])
            place = x + (y - ahead_y) * side, y + (ahead_x - x) * side
            if self.bounds.cell(*place) in self.walkable and self.bounds.cell(*place) not in self._taken:
                self.put(name, *place, glow)

    def scatter(self, names, shape, density, room=0.0, glow=None):
        """Strews props over `shape`, `density` to a cell, each claiming `room` around itself."""
        cells = shape.inside()
        for cell in self.chance.sample(cells, min(len(cells), round(len(cells) * density))):
            x, y = self.bounds.centre(cell)
            if cell in self._taken or not self.bounds.holds(x + 1, y - 1):
                continue
            if room and cell not in self.walkable:
                x, y = x + self.chance.choice((0, 0.5)), y - self.chance.choice((0, 0.5))
            self.put(self.chance.choice(names), x, y, glow)
            self._clear_around(x, y, room)

    def strew(self, names, shape, density):
        """Like `scatter`, for flat things, which may lie wherever no other does."""
        cells, details, walls = shape.inside(), self.tiles["Details", False, False], self.tiles["Walls", False, False]
        for cell in self.chance.sample(cells, round(len(cells) * density)):
            if cell not in details and (cell not in walls or cell in self.walkable):
                self.put(self.chance.choice(names), *self.bounds.centre(cell))

    def _clear_around(self, x, y, radius):
        self._taken.update(cell for cell, px, py in self.bounds.cells(x - radius, y - radius, x + radius, y + radius)
                           if math.hypot(px - x, py - y) <= radius)

    def spot(self, x, y, room=2.0):
        """Marks a point that must stay free and reachable."""
        self.spots.append((x, y))
        self._clear_around(x, y, room)
        return [x, y]

    def arrival(self, x, y):
        self.arrivals.append((x, y))
        return self.spot(x, y, 2.5)

    def figure(self, template, x, y, npc_type=False):
        self.objects.append(Placed(template, x, y))
        self.spot(x, y)
        if npc_type:
            self.npc_positions[template] = [x, y]

    def waystone(self, warp_point, x, y):
        self.figure("Waystone", x, y)
        self.waypoints[warp_point] = [x, y]
        self.arrival(x, y - 2.5)

    def portal(self, x, y, arrival_y):
        """A portal, and beside it the point where its partner sets travellers down."""
        self.objects.append(Placed("ZonePortal", x, y, size=PORTAL_SIZE))
        self.spot(x, y)
        self.arrival(x, arrival_y)
        self.put("IceGlow", x, y)

    def boss(self, name, *places):
        self.bosses[name] = [self.spot(x, y, 4.5) for x, y in places]

    def herd(self, template, x, y, rx, ry, count, peace=ARRIVAL_PEACE):
        self._herds.append((template, x, y, rx, ry, count, peace))

    def finish(self):
        """Walls off what no arrival reaches, and only then places the monsters."""
        width = self.bounds.width
        self.walkable = flood([self.bounds.cell(*point) for point in self.arrivals], self.walkable, width)
        self.visible = self.walkable
        for step in (1, width):
            rim = [cell for cell in self.visible if cell + step not in self.visible or cell - step not in self.visible]
            self.visible = self.visible | {cell + n * step for cell in rim for n in range(-VIEW, VIEW + 1)}
        homes = []
        for herd in self._herds:
            self._place_herd(homes, *herd)
        return self

    def _place_herd(self, homes, template, x, y, rx, ry, count, peace):
        width = self.bounds.width
        places = [
            (px, py)
            for cell, px, py in self.bounds.cells(x - rx, y - ry, x + rx, y + ry)
            if math.hypot((px - x) / rx, (py - y) / ry) <= 1 and all(
                cell + step in self.walkable for step in (0, 1, -1, width, -width)) and all(
                    math.dist((px, py), point) >= peace
                    for point in self.arrivals) and max(SAFE_ZONE.left - px, px - SAFE_ZONE.right, SAFE_ZONE.bottom
                                                        - py, py - SAFE_ZONE.top) >= SAFE_ZONE_PEACE
        ]
        if len(places) < count * 4:
            raise ValueError(f"{self.name}: no room for {count} of {template} at ({x}, {y})")
        near = [home for home in homes if abs(home[0] - x) < rx + 6 and abs(home[1] - y) < ry + 6]
        for _ in range(count):
            # The loneliest of a few tries spreads the herd evenly without ranking it.
            home = max(self.chance.sample(places, 4), key=lambda place: min(
                (math.dist(place, other) for other in near), default=0))
            places.remove(home)
            near.append(home)
            homes.append(home)
            self.objects.append(Placed(template, *home))


def flood(starts, cells, width):
    """The `cells` reached from `starts` in straight steps, through gaps a whole cell wide."""
    reached = {cell for cell in starts if cell in cells}
    front = list(reached)
    while front:
        cell = front.pop()
        for neighbour in (cell - 1, cell + 1, cell - width, cell + width):
            if neighbour in cells and neighbour not in reached:
                reached.add(neighbour)
                front.append(neighbour)
    return reached
