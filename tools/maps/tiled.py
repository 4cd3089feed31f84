"""Turns a finished land into Tiled maps."""
import base64
import json
import struct
import zlib
from collections import defaultdict, namedtuple

from art import CONTENT, FRAME_MILLISECONDS, PIXELS_PER_UNIT, ground
from land import Tile

HALF_TILE = PIXELS_PER_UNIT // 2
LAYER_ORDER = ("Inlays", "Details", "Walls", "Light", "Props")
Layer = namedtuple("Layer", "name tiles east south")


def _without_saddles(values, width):
    """No tile shows two opposite corners alone, so such places are filled in."""
    values = list(values)
    changed = True
    while changed:
        changed = False
        rows = zip(values, values[1:], values[width:], values[width + 1:])
        for cell in [cell for cell, (a, b, c, d) in enumerate(rows) if (a > 0) == (d > 0) != (b > 0) == (c > 0)]:
            values[cell + 1 if values[cell] > 0 else cell] = 0.01
            changed = True
    return values


def _outline(corners):
    """The outline through a tile whose corner depths are given clockwise from the top left."""
    inside = [depth > 0 for depth in corners]
    first = next(n for n in range(4) if inside[n] and not inside[n - 1])

    def step(side):
        a, b = corners[side % 4], corners[(side + 1) % 4]
        near, far = (a, b) if side % 4 < 2 else (b, a)
        return min(int(near / (near - far) * len(ground.CROSSINGS)), len(ground.CROSSINGS) - 1)

    return first, sum(inside), step(first - 1), step(first + sum(inside) - 1)


def _ground_layers(land):
    """The ground from the bottom up, without the tiles that a higher one hides."""
    width, count = land.bounds.width, land.bounds.width * land.bounds.height
    bare = [cell for cell in sorted(land.visible) if 0 <= cell < count]
    layers = []
    for name, shape in reversed(land.grounds):
        look, tiles = ground.GROUNDS[name], ground.ground_tiles(name)
        # Cliffs and straight-edged floors must meet their walls.
        values = _without_saddles((shape if look.face or not look.bulge else shape.smoothed()).values, width)
        tops, faces, still_bare = {}, {}, []
        for cell in bare:
            east, south = int(cell % width < width - 1), width * (cell + width < count)
            corners = values[cell], values[cell + east], values[cell + south + east], values[cell + south]
            if min(corners) > 0:
                tops[cell] = Tile(tiles.sheet, [land.chance.choice(tiles.full)])
                continue
            still_bare.append(cell)
            if max(corners) > 0:
                outline = _outline(corners)
                tops[cell] = Tile(tiles.sheet, [tiles.edges[outline]])
                if outline in tiles.faces:
                    faces[cell] = Tile(tiles.face_sheet, [tiles.faces[outline]])
        layers += [Layer(name, tops, True, True), Layer(f"{name}_face", faces, True, True)]
        bare = still_bare
    return layers[::-1]


def _properties(**values):
    kinds = {bool: "bool", int: "int", float: "float", str: "string"}
    return [{"name": name, "type": kinds[type(value)], "value": value} for name, value in values.items()]


class _MapFile:

    def __init__(self, land, bounds):
        self.land, self.bounds = land, bounds
        self.tilesets = {}
        self.layers = []
        self.next_gid = 1

    def _gid(self, tile):
        sheet = tile.sheet
        if sheet.name not in self.tilesets:
            (width, height), (cell_width, cell_height) = sheet.size, sheet.cell
            count = sheet.columns * (height // cell_height)
            self.tilesets[sheet.name] = {
                "firstgid": self.next_gid,
                "name": sheet.name,
                "image": f"../art/{sheet.name}.svg",
                "imagewidth": width,
                "imageheight": height,
                "tilewidth": cell_width,
                "tileheight": cell_height,
                "columns": sheet.columns,
                "tilecount": count,
                "margin": 0,
                "spacing": 0,
                "tileoffset": {
                    "x": HALF_TILE - sheet.pivot[0],
                    "y": cell_height - sheet.pivot[1] - HALF_TILE
                }
            }
            self.next_gid += count
        tileset = self.tilesets[sheet.name]
        if len(tile.frames) > 1 and all(each["id"] != tile.frames[0] for each in tileset.get("tiles", ())):
            animation = [{"tileid": frame, "duration": FRAME_MILLISECONDS} for frame in tile.frames]
            tileset.setdefault("tiles", []).append({"id": tile.frames[0], "animation": animation})
        return tileset["firstgid"] + tile.frames[0]

    def _add_layer(self, name, kind, **keys):
        self.layers.append({
            "id": len(self.layers) + 1,
            "name": name,
            "type": kind,
            "x": 0,
            "y": 0,
            "opacity": 1,
            "visible": True,
            **keys
        })

    def add_tiles(self, layer, **keys):
        self._add_grid(layer, {(0, 0): {cell: tile for cell, tile in layer.tiles.items()
                                        if self.bounds.holds(*self.land.bounds.centre(cell))}}, **keys)

    def add_overhang(self, layer):
        """The game paints the flat layers of each map within its border, so a picture that reaches over it from a
        neighbouring piece of the same land is repeated here: on the nearest cell inside, and drawn back where it was."""
        shifted = defaultdict(dict)
        for cell, tile in layer.tiles.items():
            x, y = self.land.bounds.centre(cell)
            elsewhere = not self.bounds.holds(x, y) and any(piece.holds(x, y) for piece in self.land.pieces.values())
            if not elsewhere or not self._overhangs(layer, tile, x, y):
                continue
            inside = min(max(x, self.bounds.left + 0.5), self.bounds.right - 0.5), min(max(y, self.bounds.bottom + 0.5),
                                                                                        self.bounds.top - 0.5)
            shifted[round(inside[0] - x), round(y - inside[1])][self.land.bounds.cell(*inside)] = tile
        self._add_grid(layer, {shift: shifted[shift] for shift in sorted(shifted)})

    def _overhangs(self, layer, tile, x, y):
        (width, height), (pivot_x, pivot_y) = tile.sheet.cell, tile.sheet.pivot
        left = x + (HALF_TILE * layer.east - pivot_x) / PIXELS_PER_UNIT
        top = y - (HALF_TILE * layer.south - pivot_y) / PIXELS_PER_UNIT
        return (left < self.bounds.right and left + width / PIXELS_PER_UNIT > self.bounds.left
                and top > self.bounds.bottom and top - height / PIXELS_PER_UNIT < self.bounds.top)

    def _add_grid(self, layer, grids, **keys):
        """A tile layer for each shift, in cells east and south, of the tiles of land cells that it holds."""
        for (east, south), tiles in grids.items():
            gids = [0] * (self.bounds.width * self.bounds.height)
            for cell, tile in tiles.items():
                gids[self.bounds.cell(*self.land.bounds.centre(cell))] = self._gid(tile)
            if any(gids):
                data = base64.b64encode(zlib.compress(struct.pack(f"<{len(gids)}I", *gids), 9)).decode()
                self._add_layer(layer.name, "tilelayer", width=self.bounds.width, height=self.bounds.height,
                                offsetx=HALF_TILE * layer.east - PIXELS_PER_UNIT * east,
                                offsety=HALF_TILE * layer.south - PIXELS_PER_UNIT * south, **keys, encoding="base64",
                                compression="zlib", data=data)

    def write(self, name):
        objects = []
        for placed in (each for each in self.land.objects if self.bounds.holds(each.x, each.y)):
            width, height = (side * PIXELS_PER_UNIT for side in placed.size or (0, 0))
            objects.append({
                "id": len(objects) + 1,
                "name": "",
                "type": placed.template,
                "x": (placed.x - self.bounds.left) * PIXELS_PER_UNIT - width / 2,
                "y": (self.bounds.top - placed.y) * PIXELS_PER_UNIT - height / 2,
                "width": width,
                "height": height,
                "rotation": 0,
                "visible": True,
                **({} if placed.size else {
                       "point": True
                   })
            })
        self._add_layer("Objects", "objectgroup", draworder="topdown", objects=objects)
        document = {
            "type": "map",
            "version": "1.8",
            "orientation": "orthogonal",
            "renderorder": "right-down",
            "infinite": False,
            "width": self.bounds.width,
            "height": self.bounds.height,
            "tilewidth": PIXELS_PER_UNIT,
            "tileheight": PIXELS_PER_UNIT,
            "nextlayerid": len(self.layers) + 1,
            "nextobjectid": len(objects) + 1,
            "properties": _properties(originX=self.bounds.left, originY=self.bounds.top, region=self.land.region),
            "tilesets": list(self.tilesets.values()),
            "layers": self.layers
        }
        write_json(CONTENT / "maps" / f"{name}.json", document)


def _laid_out(value, indent=""):
    """JSON with whatever is short, or has nothing nested in it, on one line."""
    flat = json.dumps(value)
    members = value.values() if isinstance(value, dict) else value if isinstance(value, list) else ()
    if len(flat) <= 120 or not any(isinstance(member, (dict, list)) for member in members):
        return flat
    keys = [f"{json.dumps(key)}: " for key in value] if isinstance(value, dict) else [""] * len(value)
    lines = ",\n".join(f"{indent}  {key}{_laid_out(member, indent + '  ')}" for key, member in zip(keys, members))
    return f"{flat[0]}\n{lines}\n{indent}{flat[-1]}"


def write_json(path, document):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(_laid_out(document) + "\n")


def write_maps(land):
    layers = _ground_layers(land)
    for (name, east, south), tiles in sorted(land.tiles.items(), key=lambda item:
                                             (LAYER_ORDER.index(item[0][0]), item[0])):
        layers.append(Layer(name, {cell: tile for cell, tile in tiles.items() if cell in land.visible}, east, south))
    marker = Tile(ground.ground_tiles("lava").sheet, [0])  # only an editor ever shows it
    walls = {cell: marker for cell in range(land.bounds.width * land.bounds.height) if cell not in land.walkable}
    for name, bounds in land.pieces.items():
        file = _MapFile(land, bounds)
        for layer in layers:
            standing = layer.name == "Props"
            file.add_tiles(layer, **({"properties": _properties(standing=True)} if standing else {}))
            if not standing and len(land.pieces) > 1:
                file.add_overhang(layer)
        file.add_tiles(Layer("MoveBlock", walls, False, False), visible=False, opacity=0.5)
        file.write(name)
