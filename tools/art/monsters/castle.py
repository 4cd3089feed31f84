"""What stands in the Chaos Castle without fighting back."""
from monsters.bewitched import chest_base, chest_lid
from monsters.biped import ROBE, SLIM, belt, biped, pauldron, skull, sword
from monsters.features import SNOW, VOID, beads, feather_wing, gem, line, orb, wings
from monsters.figure import Creature, Flat, Glow, Joint, Moods, Paint, place
from monsters.shapes import blob, box, dots, mirrored, oval, poly, spikes, strand, tuft
from palette import BLUE, BRASS, GOLD, ICE, RED, ROSE, SKIN, SLATE, STEEL, STONE, VIOLET, WOOD, blend

CHAOS = blend(VIOLET, ROSE, 0.45)


def _pillars(height):
    """The posts of a gateway four units wide."""
    courses = strand(" / ".join(f"-134,{y} -96,{y}" for y in range(-28, -height, -26)), 1.6)
    return [
        Paint(mirrored(box(-128, -height, -100, 0)), STONE, (mirrored(courses), STONE.shade)),
        Paint(mirrored(box(-133, -16, -95, 2, 3) | box(-133, -height - 12, -95, -height + 4, 3)), STONE),
    ]


def doors():
    opening = box(-102, -120, 102, -2) | oval(0, -120, 102, 56)
    planks = strand(" / ".join(f"{x},-180 {x},0" for x in (-76, -51, -26, 26, 51, 76)), 1.8)
    rivets = mirrored(dots(" ".join(f"{x},{y},2.6" for x in (14, 38, 63, 88) for y in (-32, -118))))
    arch = (oval(0, -120, 124, 80) - oval(0, -120, 100, 55)) & box(-130, -210, 130, -120)
    joints = mirrored(strand("34,-170 42,-198 / 64,-160 80,-184 / 88,-144 110,-160", 1.8))
    leaves = [
        Paint(
            opening,
            WOOD,
            (planks, WOOD.shade),
            (box(-104, -40, 104, -24) | box(-104, -126, 104, -110), SLATE),
            (rivets, STEEL.base),
            (box(-2, -180, 2, 0), VOID),
        ),
        Paint(mirrored(oval(20, -66, 12) - oval(20, -66, 7.5)), BRASS),
        Paint(mirrored(oval(20, -79, 6)), BRASS),
    ]
    cracks = line("-40,-150 -28,-112! -46,-88! -30,-52 / 52,-8 44,-52! 62,-74! 50,-104", 3, VOID)
    wreck = [
        Paint(mirrored(poly("-102,-2 -102,-110 -88,-78 -78,-92 -68,-44 -56,-56 -44,-2")), WOOD, (planks, WOOD.shade))
    ]
    frame = [Paint(arch, STONE, (joints, STONE.shade)), _pillars(124), place(skull(CHAOS), -3, -186, scale=1.15)]
    return Creature([Moods(leaves, [leaves, cracks], wreck), frame], "still", "stand", shadow=0)


def entrance_block():
    bars = strand(" / ".join(f"{x},-4 {x},-84" for x in range(-84, 85, 24)), 6) | spikes(
        " ".join(f"{x},-82,0,20,13" for x in range(-84, 85, 24))
    )
    return Creature(
        [
            Glow(box(-112, -112, 112, 4, 20), CHAOS.base),
            Paint(bars, SLATE),
            Paint(box(-102, -70, 102, -62) | box(-102, -28, 102, -20), SLATE),
            _pillars(92),
            Joint("drift", 0, 0, orb(-114, -120, 9, CHAOS), orb(114, -120, 9, CHAOS)),
            Paint(tuft(0, -45, 25, 25, 8, 0.25), BRASS),
            orb(0, -45, 10, CHAOS),
        ],
        "still",
        shadow=0,
    )


def crystal():
    prism = Paint(
        poly("0,-146 24,-112 21,-64 0,-36 -21,-64 -24,-112"),
        CHAOS.base,
        (poly("0,-146 -9,-108 -8,-68 0,-36 -30,-64 -30,-112"), CHAOS.light),
        (poly("0,-146 10,-108 9,-68 0,-36 30,-64 30,-112"), CHAOS.shade),
    )
    shard = [Glow(oval(0, -88, 52, 68), CHAOS.base), prism, Flat(tuft(-12, -108, 7, 10, 4, 0.7), SNOW.light)]
    return Creature(
        [
            Paint(box(-38, -14, 38, 6, 5), SLATE),
            Paint(
                box(-28, -26, 28, -10, 4),
                STONE,
                (strand("-16,-18 -10,-18 / -3,-18 3,-18 / 10,-18 16,-18", 3), CHAOS.base),
            ),
            Paint(mirrored(blob("-30,-22! -37,-38 -30,-56! -28,-38 -19,-24!")), BRASS),
            Joint("drift", 0, 0, shard, Moods([], *[[line("4,-128 -4,-106! 8,-92! -2,-70", 2.4, SNOW.light)]] * 2)),
            Joint("other_drift", 0, 0, gem(-42, -84, -15, 22, 10, CHAOS), gem(42, -98, 15, 18, 9, CHAOS)),
        ],
        "still",
        "melt",
        shadow=46,
    )


def reward_chest():
    return Creature(
        [
            Glow(oval(0, -26, 46, 38), GOLD.base),
            chest_base(RED, GOLD),
            chest_lid(RED, GOLD),
            Paint(tuft(0, -27, 10, 11, 4, 0.3), GOLD),
            orb(0, -27, 4, ICE),
            Paint(dots("-33,1,4.4,2.6 32,2,4.4,2.6"), GOLD),
            Joint("flicker", -26, -52, Flat(tuft(-26, -54, 5, 7, 4, 0.7), GOLD.light)),
            Joint("drift", 0, 0, Flat(tuft(33, -42, 4, 5, 4, 0.7), GOLD.light)),
        ],
        "still",
        scale=1.55,
        shadow=38,
    )


def archangel():
    head = [
        Joint("drift", 0, 0, Paint(oval(0, -27, 14, 5) - oval(0, -27, 9.5, 2), GOLD)),
        Paint(blob("0,-19 17,-10 19,16! 0,12 -20,18! -18,-9"), GOLD),
        Paint(oval(1, 1, 15, 14.5), SKIN),
        Paint(blob("-17,4! -15,-13 2,-18 16,-10 17,0! 6,-10! -6,-5"), GOLD),
        beads(-1, 2, 2.7, 10),
        line("1,10 4,11 8,10", 1.3),
    ]
    body = [
        Paint(blob(ROBE), SNOW, (strand("-20,-5 -4,-1 8,-2 20,-5", 5), GOLD), (poly("-2,-48 7,-48 9,0 -3,0"), BLUE)),
        belt(13, GOLD, ICE, -30),
    ]
    parts = biped(
        SLIM,
        SKIN,
        body,
        head,
        sword(44, 3.6, ICE, GOLD),
        "cast",
        behind=wings(feather_wing, SNOW, SNOW, -8, -44, 16, 1.1, resting=True),
        sleeves=SNOW,
        shoulder=pauldron(GOLD, size=7),
        floating=True,
    )
    return Creature([Glow(oval(0, -56, 48, 52), GOLD.light), place(parts, y=-7)], "fly", scale=1.4)


BREAKABLE = {"CastleDoors": doors, "CastleCrystal": crystal}
STANDING = {"EntranceBlock": entrance_block, "RewardChest": reward_chest, "Archangel": archangel}
