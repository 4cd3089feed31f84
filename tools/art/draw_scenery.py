#!/usr/bin/python3
"""Writes the ground, wall, prop and town-figure sheets. The maps number their cells: run tools/maps/generate.py next."""
from scenery.catalogue import all_props
from scenery.ground import GROUNDS, ground_tiles
from scenery.masonry import MASONRY, wall_tiles
from scenery.townsfolk import town_sheet


def main():
    sheets = [town_sheet(), *all_props().sheets.values(), *(wall_tiles(name).sheet for name in MASONRY)]
    for tiles in map(ground_tiles, GROUNDS):
        sheets += [tiles.sheet, tiles.face_sheet] if tiles.face_sheet else [tiles.sheet]
    for sheet in sheets:
        sheet.write()


if __name__ == "__main__":
    main()
