"""Groups of props that more than one region uses, as (name, dx, dy) with perhaps the colour of a glow."""

CAMP = (("Tent", -3, 2), ("RedTent", 3, 2.5), ("Campfire", 0, -1, "Warm"), ("Log", -2, -2), ("Stump", 2, -2),
        ("Barrel", 5, 1), ("Sacks", -5, 0), ("Crate", 6, 2))
STORES = (("Crate", 0, 0), ("Barrel", 1, 0), ("Crate", 0, 1), ("Sacks", -1, 0))
GRAVES = tuple(("Gravestone", dx + dy % 2, dy) for dx in (-4, -2, 0, 2) for dy in (-3, 0, 3))


def ruin(stone=""):
    whole, broken = f"{stone}Pillar", f"Broken{stone}Pillar"
    return ((whole, -5, 3), (broken, -2, 4), (f"{stone}Statue", 0, 1), (whole, 2, 4), (broken, 5, 3), (broken, -5, -2),
            (whole, 5, -2), (broken, 2, -4))
