"""The game's one palette. Every material has a shade, a base and a highlight; light comes from the top left."""
from collections import namedtuple

Tones = namedtuple("Tones", "shade base light")

OUTLINE = "#3a2418"
SHADOW = "#1d1420"

GRASS = Tones("#4f9a45", "#6fb952", "#9ad56a")
LEAF = Tones("#2c6e44", "#3f9150", "#72bf5e")
JUNGLE = Tones("#1c5446", "#27785a", "#4caa6c")
SAND = Tones("#d9b877", "#efd69a", "#fbecc0")
EARTH = Tones("#8d633c", "#b4854f", "#d2a86e")
WOOD = Tones("#6b4226", "#96613a", "#c08a55")
LEATHER = Tones("#5c3824", "#845134", "#ad7549")
STONE = Tones("#6c6f7e", "#9397a3", "#c0c3c9")
SLATE = Tones("#35364a", "#4e5068", "#73768f")
WATER = Tones("#2a7fb8", "#3fa9d6", "#9fe3f0")
ICE = Tones("#5fa8d8", "#9bdcf2", "#e6fbff")
STEEL = Tones("#74839b", "#aebbcc", "#eef4fa")
BRASS = Tones("#9a6a22", "#d1a03e", "#f6dc86")
GOLD = Tones("#cf8a1c", "#f6c23c", "#fff0a0")
BONE = Tones("#b9a888", "#e6dabb", "#fffaea")
RED = Tones("#97282c", "#d4453a", "#f58262")
FIRE = Tones("#d8481c", "#f88a24", "#ffd95a")
BLUE = Tones("#274a96", "#3c72cf", "#7fb0f2")
VIOLET = Tones("#4f2f85", "#7d4fc0", "#b78bea")
ROSE = Tones("#b8487a", "#e878a2", "#ffb8cf")
TEAL = Tones("#1b7478", "#2eaaa2", "#7ee0cc")
POISON = Tones("#4f8a1c", "#86c72e", "#cdf06a")
SKIN = Tones("#d9976c", "#f3bf94", "#ffdfbd")
DARK_SKIN = Tones("#74432a", "#a0643e", "#c58a5c")


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = (round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def blend(first, second, share):
    """As `mix`, for all three tones of two materials."""
    return Tones(*(mix(a, b, share) for a, b in zip(first, second)))


def tinted(tones, colour, share):
    return blend(tones, (colour,) * 3, share)
