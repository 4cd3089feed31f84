"""Birds, bats and whatever else hangs in the air."""
from monsters.features import (DUSK, NIGHT, SNOW, SPECTRE, WINE, bat_wing, embers, eye, eyes, feather_wing, fire, gem,
                               maw, wings)
from monsters.figure import Creature, Flat, Glow, Joint, Paint, dim
from monsters.shapes import blob, dots, leaf, limb, oval, polar, spikes, strand, tuft
from palette import BLUE, BONE, EARTH, FIRE, GOLD, ICE, LEATHER, RED, ROSE, SLATE, STEEL, TEAL, VIOLET, WOOD, blend


def bird(plumage, tips, hood, beak=GOLD, iris=GOLD.shade, crest=(), train=()):
    def talon(motion, x, tones):
        toes = strand(f"{x},-32 {x + 3},-22 / {x - 2},-18 {x + 3},-22! {x + 9},-20 / {x + 3},-22 {x + 5},-16", 3)
        return Joint(motion, x, -32, Paint(toes, tones))

    head = blob("1,-68 8,-79 20,-79 27,-70 25,-58 22,-50! 18,-54! 13,-47! 10,-53! 3,-49! 3,-55! -4,-55!")
    return [
        wings(feather_wing, plumage, tips, -5, -52, 16, 0.92),
        Joint("tail", -10, -36, train, [Paint(leaf(-8, -38, angle, 27, 10), hood) for angle in (-150, -110, -130)]),
        talon("thrust", 8, dim(beak)),
        Paint(
            oval(2, -44, 14, 18, 28), plumage, (strand("4,-42 6,-39! 9,-42 / -3,-38 -1,-35! 2,-38", 1.2), plumage.light)
        ),
        talon("thrust", -1, beak),
        Joint(
            "head",
            10,
            -54,
            crest,
            Paint(head, hood),
            Joint("jaw", 22, -64, Paint(blob("21,-65! 32,-63! 23,-59"), dim(beak))),
            Paint(blob("22,-71 30,-72 36,-66 35,-58! 31,-63 20,-63!"), beak),
            eye(15, -69, 4.4, iris, 1),
        ),
    ]


def _crest(tones, count, length):
    return [Paint(leaf(11, -73, -95 + 18 * index, length, 8), tones) for index in range(count)]


def _streamers(tones, tips):
    return [
        [Paint(limb(f"-8,-36,2 {x * 0.6},{y - 4},1.6 {x},{y},1.2"), tones), Paint(leaf(x + 3, y, -100, 16, 10), tips)]
        for x, y in ((-40, -26), (-36, -13))
    ]


def eagle():
    return Creature(bird(WOOD, LEATHER, SNOW), "fly", "flip")


def silver_eagle():
    return Creature(bird(STEEL, blend(BLUE, ICE, 0.5), SNOW, SLATE, BLUE.base, _crest(ICE, 2, 26)), "fly", "flip", 1.12)


def golden_eagle():
    parts = bird(
        GOLD,
        blend(GOLD, WOOD, 0.5),
        blend(GOLD, BONE, 0.6),
        SLATE,
        RED.base,
        _crest(GOLD, 3, 28),
        _streamers(GOLD, RED),
    )
    return Creature(parts, "fly", "flip", 1.25)


def phoenix():
    crest = [fire(6, -72, 24, 14, -60), fire(13, -76, 28, 16, -20)]
    train = [
        [Paint(limb(f"-8,-36,3 {x * 0.6},{y + 3},2.4 {x},{y},2"), RED), fire(x, y, 26, 15, angle)]
        for x, y, angle in ((-38, -30, -65), (-34, -17, -85), (-20, -11, -105))
    ]
    sparks = Joint(
        "drift",
        0,
        0,
        Flat(tuft(-30, -96, 3, 4, 4, 0.6) | tuft(44, -38, 3, 4, 4, 0.6) | tuft(28, -24, 2, 3, 4, 0.6), FIRE.light),
    )
    return Creature(
        [
            Glow(oval(2, -56, 46), FIRE.base),
            bird(RED, blend(FIRE, GOLD, 0.4), FIRE, GOLD, TEAL.base, crest, train),
            sparks,
        ],
        "fly",
        "flip",
        2.25,
        28,
    )


def cave_bat():
    fur = blend(LEATHER, VIOLET, 0.4)
    ear = lambda x, angle: Paint(leaf(x, -60, angle, 25, 14), fur, (leaf(x, -64, angle, 17, 7), ROSE.base))
    return Creature(
        [
            wings(bat_wing, fur, blend(ROSE, fur, 0.55), -8, -48, 18, 0.8),
            Joint("tail", 0, -38, Paint(strand("-5,-38 -6,-28! -9,-26 / 6,-38 6,-28! 9,-26", 2.6), dim(fur))),
            ear(9, 20),
            ear(-6, -20),
            Paint(tuft(1, -50, 17, 17, 13, 0.12), fur, (oval(3, -35, 10, 7), EARTH)),
            eyes(-2, -54, 4.6, 12, RED.base, white=GOLD.light),
            Flat(oval(5, -49, 2.2, 1.6), ROSE.base),
            maw("-3,-46! 5,-45 12,-46! 9,-39 1,-39", "0,-46,180,6,3.4 9,-46,180,6,3.4"),
        ],
        "fly",
        "flip",
        shadow=20,
    )


def frost_wisp():
    return Creature(
        [
            Glow(oval(0, -50, 34, 38), ICE.base),
            Joint("tail", 0, -36, Paint(limb("0,-36,9 -4,-22,4 -13,-16,.6"), ICE)),
            fire(0, -34, 60, 42, -6, ICE),
            Flat(oval(3, -44, 13, 11), ICE.light),
            eyes(-1, -46, 4.2, 11, BLUE.base),
            maw("2,-37! 5,-39 9,-37! 5,-34", "5,-39,180,2,2"),
            Joint("drift", 0, 0, gem(-28, -36, -15, 18, 8, ICE)),
            Joint("cast", 0, -40, gem(29, -38, 25, 22, 9, ICE)),
        ],
        "fly",
        "melt",
        shadow=17,
    )


def ghost():
    shroud = blob(
        "4,-96 21,-88 26,-68 22,-42 17,-22! 10,-29 3,-16! -4,-26 -15,-14! -17,-24 -34,-21! -23,-38 -18,-66 -13,-88"
    )
    links = [
        Paint(
            oval(-24 - index * 1.5, -42 + index * 6, 2.6, 4) - oval(-24 - index * 1.5, -42 + index * 6, 0.8, 2), SLATE
        )
        for index in range(4)
    ]
    return Creature(
        [
            Glow(oval(0, -56, 38, 48), ICE.base),
            Joint(
                "swing",
                20,
                -56,
                Paint(limb("18,-56,6 32,-58,5 38,-53,3") | spikes("38,-53,150,8,4 35,-52,180,8,4"), dim(SPECTRE)),
            ),
            Paint(shroud, SPECTRE, (strand("-8,-44 -12,-28 / 6,-40 4,-26", 1.4), SPECTRE.shade)),
            Flat(oval(1, -72, 6, 8, 12) | oval(17, -72, 5, 7.4, -12), NIGHT.shade),
            embers(2, -71, 2.8, 15, TEAL),
            Joint("flicker", 10, -60, Flat(blob("4,-56 10,-61 15,-56 14,-46 10,-49 5,-46"), NIGHT.shade)),
            Joint("arm", -13, -56, links, Paint(limb("-12,-57,5.5 -21,-50,5 -24,-44,3"), SPECTRE)),
        ],
        "fly",
        "melt",
        shadow=20,
    )


def watcher():
    feelers = [
        Joint(
            ("tail", "other_tail")[index % 2],
            x,
            -44,
            Paint(limb(f"{x},-44,4 {x - 3},-31,3 {x + 1},-22,2 {x - 4},{end},.7"), dim(DUSK)),
        )
        for index, (x, end) in enumerate(((-10, -17), (11, -17), (0, -11)))
    ]
    return Creature(
        [
            feelers,
            wings(bat_wing, DUSK, TEAL, -15, -60, 30, 0.48),
            Paint(spikes("-9,-76,-25,13,8 1,-79,0,16,9 11,-76,25,13,8"), BONE),
            Paint(oval(1, -60, 21), DUSK),
            eye(5, -59, 13, TEAL.base, 0.35),
        ],
        "fly",
        "melt",
        shadow=19,
    )


def beholder():
    def lens(index, angle):
        x, y = polar(0, -46, angle, 42)
        return Joint(
            ("drift", "other_drift")[index % 2],
            x,
            y,
            Glow(oval(x, y, 12), TEAL.base),
            Paint(tuft(x, y, 8.5, 11, 4, 0.3), TEAL),
            eye(x, y, 3.8, FIRE.shade),
        )

    roots = [
        Joint(
            ("tail", "other_tail")[index % 2],
            x,
            -26,
            Paint(limb(f"{x},-26,5 {x * 1.4},-16,3 {x * 1.2 - 4},-8,.6"), dim(WINE)),
        )
        for index, x in enumerate((-15, 14, -2))
    ]
    return Creature(
        [
            roots,
            [lens(index, angle) for index, angle in enumerate((-108, -66, 66, 108))],
            [
                gem(*polar(0, -46, angle, 22), angle, length, 12, ICE)
                for angle, length in ((-32, 21), (32, 21), (0, 30))
            ],
            Paint(
                oval(0, -46, 28, 27) | spikes("-25,-36,-115,8,8 -20,-28,-135,8,8"),
                WINE,
                (dots("-19,-52,3 -14,-61,2 -21,-43,2 -15,-36,1.5"), WINE.shade),
            ),
            eye(5, -53, 12, FIRE.base, 0.4),
            maw(
                "-12,-37! 5,-35 23,-39! 16,-26 4,-23 -7,-27",
                "-7,-37,175,6,5 0,-36,180,7,5 8,-36,180,7,5 16,-38,185,7,5 -3,-24,5,5,4 4,-23,0,5,4 12,-24,-5,5,4",
                "5,-24,8,4",
            ),
        ],
        "fly",
        "melt",
        1.95,
        28,
    )


LOOKS = {
    "Eagle": eagle,
    "SilverEagle": silver_eagle,
    "GoldenEagle": golden_eagle,
    "Phoenix": phoenix,
    "CaveBat": cave_bat,
    "FrostWisp": frost_wisp,
    "Ghost": ghost,
    "Watcher": watcher,
    "Beholder": beholder,
}
