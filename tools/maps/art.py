"""The maps' view of tools/art, whose sheets are their tilesets."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "art"))

from scenery import ground, masonry  # noqa: E402
from scenery.catalogue import all_props  # noqa: E402
from scenery.props import FRAME_MILLISECONDS  # noqa: E402
from sheet import CONTENT, PIXELS_PER_UNIT  # noqa: E402

__all__ = ["CONTENT", "FRAME_MILLISECONDS", "PIXELS_PER_UNIT", "all_props", "ground", "masonry"]
