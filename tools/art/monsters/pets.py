"""The companions that follow a player, named after their items."""
from monsters.features import SNOW, bat_wing, beads, feather_wing, line, wings
from monsters.figure import Creature, Flat, Joint, Paint, dim
from monsters.shapes import blob, box, dots, leaf, limb, oval, spikes, strand, tuft
from palette import BLUE, BONE, EARTH, GOLD, GRASS, ICE, LEATHER, RED, ROSE, SAND, STEEL, TEAL, VIOLET, blend

SCALE = 0.8


def _paws(tones, spread):
    return [
        Joint("leg", spread, -12, Paint(limb(f"{spread},-12,4.4 {spread + 1},-3,4.6"), dim(tones))),
        Joint("other_leg", -spread, -12, Paint(limb(f"{-spread},-12,4.4 {-spread},-2,4.8"), tones)),
    ]


def _face(x, y):
    return [
        beads(x, y, 3.2, 11),
        line(f"{x + 3},{y + 7} {x + 6},{y + 8.5} {x + 9},{y + 7}"),
        Flat(oval(x - 5, y + 6, 2.8, 1.8), ROSE.base),
    ]


def safeguard():
    """A guardian spirit behind a little shield."""
    shield = blob("9,-29! 18,-31 27,-29! 25,-17 18,-9! 11,-17")
    return Creature(
        [
            wings(feather_wing, SNOW, SNOW, -11, -32, 22, 0.5),
            Paint(oval(0, -38, 16, 15) | limb("-2,-30,10 -5,-17,4 -13,-12,.6"), ICE),
            _face(0, -40),
            Joint("drift", 0, 0, Paint(oval(0, -60, 11, 4.4) - oval(0, -60, 7, 1.4), GOLD)),
            Joint(
                "thrust",
                10,
                -24,
                Paint(shield, STEEL, (shield.buffer(-2.6), BLUE), (tuft(18, -21, 4, 6, 4, 0.6), GOLD)),
            ),
        ],
        "fly",
        scale=SCALE,
        shadow=16,
    )


def strengthening():
    """A dragon whelp."""
    return Creature(
        [
            Joint("tail", -8, -14, Paint(limb("-8,-14,6 -21,-12,4 -28,-21,2") | spikes("-28,-19,-20,12,12"), RED)),
            wings(bat_wing, RED, VIOLET, -7, -26, 12, 0.52, resting=True),
            _paws(RED, 6),
            Paint(oval(0, -19, 12, 13), RED, (oval(5, -16, 7, 10), SAND)),
            Joint("arm", -2, -24, Paint(limb("-3,-24,3 1,-18,3"), RED)),
            Joint(
                "head",
                3,
                -30,
                Paint(limb("-4,-52,3.4 -10,-63,.5") | limb("8,-54,3.2 7,-64,.5"), BONE),
                Paint(oval(4, -42, 16, 14) | oval(15, -37, 9, 7), RED),
                _face(3, -44),
            ),
        ],
        scale=SCALE,
        shadow=20,
    )


def winging():
    """A swift little bird."""
    return Creature(
        [
            wings(feather_wing, TEAL, TEAL, -10, -26, 22, 0.52),
            Joint("tail", 1, -44, [Paint(leaf(1, -42, angle, 18, 8), GOLD) for angle in (-35, 25, -5)]),
            Paint(strand("-4,-14 -4,-8 / 6,-14 6,-8", 3.4), GOLD),
            Paint(oval(1, -29, 16, 17), GRASS, (dots("-2,-33,8 10,-33,7 4,-16,9,7"), SNOW)),
            beads(-2, -33, 3.4, 12),
            Paint(spikes("4.5,-29,175,7,6"), GOLD),
        ],
        "fly",
        scale=SCALE,
        shadow=16,
    )


def collector():
    """A mouse with a sack of coins."""
    fur = blend(EARTH, SAND, 0.3)
    ear = lambda x, y, size: Paint(oval(x, y, size), fur, (oval(x + 1, y, size * 0.6), ROSE))
    return Creature(
        [
            Joint("tail", -8, -8, Paint(limb("-8,-8,2 -22,-4,1.6 -33,-10,1"), ROSE)),
            Joint(
                "cape",
                -6,
                -30,
                Paint(dots("-22,-40,5 -15,-42,5"), GOLD),
                Paint(blob("-8,-38! -28,-37! -25,-32! -31,-20 -20,-11 -7,-17"), LEATHER, (dots("-21,-22,4"), GOLD)),
            ),
            _paws(fur, 6),
            Paint(oval(0, -18, 11, 12), fur, (oval(5, -15, 7, 9), BONE)),
            Joint(
                "thrust",
                6,
                -20,
                Paint(oval(16, -18, 6), GOLD, (box(15, -21, 17, -15), GOLD.shade)),
                Paint(limb("2,-21,3 10,-17,3"), fur),
            ),
            Joint(
                "head",
                3,
                -28,
                ear(14, -52, 7.5),
                Paint(blob("-9,-40 2,-51 15,-47 25,-36 12,-27 -3,-29"), fur),
                ear(-6, -51, 9),
                Paint(oval(25, -37, 2.4), ROSE),
                _face(5, -41),
            ),
        ],
        "hop",
        scale=SCALE,
        shadow=22,
    )


PETS = {"Safeguard": safeguard, "Strengthening": strengthening, "Winging": winging, "Collector": collector}
