"""The register of props: which sheet holds each, how it is layered, and how much ground it blocks."""
import random
from collections import namedtuple

from sheet import Sheet

FRAME_MILLISECONDS = 160
Prop = namedtuple("Prop", "sheet layer variants footprint")


class Props:

    def __init__(self):
        self.sheets = {
            "flat": Sheet("props/flat", (80, 80)),
            "small": Sheet("props/small", (112, 120), (56, 92)),
            "tall": Sheet("props/tall", (128, 208), (64, 180)),
            "trees": Sheet("props/trees", (208, 248), (104, 218), 8),
            "large": Sheet("props/large", (448, 432), (224, 384), 6),
            "inlays": Sheet("props/inlays", (400, 400), columns=4),
            "glows": Sheet("props/glows", (320, 320), columns=4),
        }
        self.by_name = {}

    def add(self, name, size, draw, variants=1, footprint=(0, 0)):
        """`draw` takes a random source and gives a picture, or a list of frames for an animation.

        The footprint is the width and depth in cells that the prop blocks, from its own cell northwards.
        """
        sheet = self.sheets[size]
        pictures = [draw(random.Random(f"{name}{variant}")) for variant in range(variants)]
        cells = [[sheet.frame(markup) for markup in ([each] if isinstance(each, str) else each)] for each in pictures]
        layer = {"flat": "Details", "inlays": "Inlays", "glows": "Light"}.get(size, "Props")
        self.by_name[name] = Prop(sheet, layer, cells, footprint)

    def picture(self, name, size, markup, footprint=(0, 0)):
        self.add(name, size, lambda _: markup, footprint=footprint)
