"""Lines the whole bestiary up in one picture, to scale and by level, for the documentation."""
import json

from monsters.poses import Pose
from monsters.render import Puppet
from palette import BONE, OUTLINE
from sheet import CONTENT, PIXELS_PER_UNIT

WIDTH = 1500
BOSS_HEIGHT = 2.6
SMALL_COLUMNS = 10
BOSS_COLUMNS = 5
CAPTION = 44


def _first_of_each_look():
    kinds = {}
    for template in json.loads((CONTENT / "templates/monsters.json").read_text()).values():
        if "look" in template and "minLevel" in template:
            kinds.setdefault(template["look"], template)
    return sorted(kinds.values(), key=lambda kind: ("habitat" not in kind, kind["minLevel"]))


def _portrait(kind, creature, x, y):
    puppet = Puppet(creature, prefix=kind["look"])
    frame = puppet.frame(Pose())
    return (
        f'<defs>{"".join(puppet.definitions)}</defs><g transform="translate({x} {y})">{frame}'
        f'<text y="{CAPTION - 10}" fill="{OUTLINE}">{kind["npcName"]}</text></g>'
    )


def write_portraits(target, looks):
    kinds = _first_of_each_look()
    markup, top = [], 0
    for bosses, columns in ((False, SMALL_COLUMNS), (True, BOSS_COLUMNS)):
        group = [kind for kind in kinds if (kind["height"] >= BOSS_HEIGHT) == bosses]
        for first in range(0, len(group), columns):
            row = group[first : first + columns]
            top += round(max(kind["height"] for kind in row) * PIXELS_PER_UNIT) + CAPTION + 12
            markup += [
                _portrait(kind, looks[kind["look"]](), WIDTH / len(row) * (column + 0.5), top - CAPTION)
                for column, kind in enumerate(row)
            ]
    target.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{WIDTH}" '
        f'height="{top + 12}" stroke-linejoin="round" font-family="Vollkorn, serif" font-size="16" '
        'text-anchor="middle">'
        f'<rect width="100%" height="100%" fill="{BONE.base}"/>{"".join(markup)}</svg>\n'
    )
