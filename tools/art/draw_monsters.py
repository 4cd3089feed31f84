#!/usr/bin/python3
"""Draws the monsters, the castle's objects and the pets into content/art."""
import argparse
import multiprocessing
import pathlib
import re

from monsters import beasts, bewitched, brutes, castle, critters, fliers, overlords, pets, undead
from monsters.poses import CLIPS
from monsters.portraits import write_portraits
from monsters.render import write_sheet

MONSTERS = (
    critters.LOOKS | beasts.LOOKS | fliers.LOOKS | bewitched.LOOKS | brutes.LOOKS | overlords.LOOKS | undead.LOOKS
)

# The looks, the folder they belong in, and the clips they need.
GROUPS = (
    (MONSTERS, "Monsters", tuple(CLIPS)),
    (castle.BREAKABLE, "Monsters", ("idle", "hurt", "die")),
    (castle.STANDING, "Monsters", ("idle",)),
    (pets.PETS, "Pets", ("idle", "walk")),
)


def draw(look, make, folder, clips):
    file_name = re.sub(r"(?<=.)([A-Z])", r"_\1", look).lower()
    write_sheet(f"{folder.lower()}/{file_name}", f"Sprites/{folder}/{look}", make(), clips)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("looks", nargs="*", help="draw only these")
    parser.add_argument(
        "--portraits", type=pathlib.Path, metavar="SVG", help="write one picture of all monsters instead"
    )
    options = parser.parse_args()
    if options.portraits:
        write_portraits(options.portraits, MONSTERS)
        return

    jobs = {look: (look, make, folder, clips) for looks, folder, clips in GROUPS for look, make in looks.items()}
    if unknown := set(options.looks) - set(jobs):
        parser.error(f"no such look: {', '.join(sorted(unknown))}")
    with multiprocessing.Pool() as pool:
        pool.starmap(draw, [jobs[look] for look in options.looks or jobs])


if __name__ == "__main__":
    main()
