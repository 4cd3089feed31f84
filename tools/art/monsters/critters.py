"""Things that scuttle, slither, hop and ooze."""
from monsters.features import GULLET, NIGHT, WHITE, embers, eye, eyes, gem, line, maw
from monsters.figure import Creature, Flat, Joint, Paint, dim, place
from monsters.shapes import blob, box, dots, leaf, limb, move, oval, poly, spikes, strand
from palette import (BLUE, BONE, EARTH, FIRE, GOLD, GRASS, ICE, JUNGLE, LEAF, POISON, RED, ROSE, SAND, SLATE, TEAL,
                     VIOLET, WOOD, blend)


def _legs(tones, rows, thickness=2.8):
    """Jointed legs from rows of (hip x, hip y, knee x, knee y, foot x, foot y)."""
    return [
        Joint(
            ("claw_leg", "other_claw_leg")[index % 2],
            hx,
            hy,
            Paint(limb(f"{hx},{hy},{thickness} {kx},{ky},{thickness}! {fx},{fy},.9"), tones),
        )
        for index, (hx, hy, kx, ky, fx, fy) in enumerate(rows)
    ]


def _pincer(tones):
    """Grows upwards from (0, 0)."""
    return [
        Joint("jaw", 3, -8, Paint(blob("1,-6 9,-9 11,-17 7,-25! 4,-16"), tones)),
        Paint(blob("0,2 -9,-4 -11,-16 -6,-26 3,-30! 0,-21! 2,-19! -1,-15! 6,-10 7,-3"), tones),
    ]


def crab():
    shell = blend(RED, FIRE, 0.35)
    legs = [(-12, -16, -33, -19, -39, -3), (-12, -13, -27, -12, -30, 1), (-8, -11, -18, -8, -19, 3)]
    legs += [(-hx, hy, -kx, ky, -fx, fy) for hx, hy, kx, ky, fx, fy in legs]
    body = blob("0,-38 18,-35 28,-29! 25,-25! 28,-20! 17,-9 0,-6 -17,-9 -28,-20! -25,-25! -28,-29! -18,-35")
    return Creature(
        [
            _legs(dim(shell), legs),
            Joint(
                "arm", -20, -24, Paint(limb("-20,-24,3 -31,-31,3"), shell), place(_pincer(shell), -31, -30, -18, 0.72)
            ),
            Joint(
                "head",
                3,
                -34,
                Paint(strand("-4,-34 -5,-45 / 11,-34 13,-44", 4) | dots("-5,-47,5.5 13,-46,5"), shell),
                eyes(-5, -47, 5.8, 18, anger=0),
            ),
            Paint(body, shell, (oval(4, -5, 22, 9), SAND), (dots("-15,-28,2 -9,-32,1.4 -18,-22,1.3"), shell.light)),
            maw("-2,-24! 5,-23 13,-25! 10,-18 3,-17", "2,-24,180,4,4 9,-24,180,4,4"),
            Joint("swing", 21, -22, Paint(limb("22,-22,3.4 33,-27,3.4"), shell), place(_pincer(shell), 33, -26, 22)),
        ],
        death="flip",
        shadow=36,
        scale=0.9,
    )


def octopus():
    skin = blend(ROSE, VIOLET, 0.35)

    def arm(motion, x, path, tones, suckers=None):
        return Joint(motion, x, -18, Paint(limb(path), tones, *([(dots(suckers), ROSE.light)] if suckers else [])))

    head = blob("-3,-68 15,-62 23,-46 19,-28 16,-17 0,-13 -15,-17 -18,-28 -26,-43 -21,-61")
    return Creature(
        [
            arm("tail", -10, "-10,-20,6 -26,-16,4.5 -37,-24,3.2 -35,-34,2.2 -30,-33,1.3", dim(skin)),
            arm(
                "swing",
                12,
                "12,-20,6 28,-19,4.8 37,-29,3.5 35,-41,2.5 40,-46,1.3",
                skin,
                "30,-16,2 38,-23,1.8 39,-32,1.5",
            ),
            arm("claw_leg", -10, "-10,-18,6 -19,-6,5 -30,-2,3.3 -37,-7,1.5", skin, "-17,-2,2 -25,1,1.7"),
            arm("other_claw_leg", 10, "10,-18,6 19,-6,5 30,-2,3.3 36,-8,1.5", skin, "17,-2,2 25,1,1.7"),
            arm("other_claw_leg", -3, "-4,-18,6 -6,-5,5 -11,2,3.3 -17,2,1.5", skin),
            arm("claw_leg", 5, "5,-18,6 6,-5,5 11,2,3.3 17,1,1.5", skin),
            Joint(
                "head",
                0,
                -18,
                Paint(head, skin, (dots("-12,-54,4 -3,-60,2.5 -17,-45,2.3 -3,-51,1.7"), ROSE.light)),
                eyes(0, -36, 6, 14, GOLD.shade, 0.5),
                Paint(oval(9, -23, 4.5, 4), skin, (oval(10, -23, 2), GULLET)),
            ),
        ],
        gait="slide",
        death="melt",
        shadow=34,
        scale=0.95,
    )


def scorpion():
    shell = blend(GOLD, EARTH, 0.45)
    rings = [(-24, -21, 8), (-32, -30, 7.4), (-35, -41, 6.8), (-32, -52, 6.2), (-24, -60, 5.6)]
    bands = strand("-15,-32 -18,-20 -15,-8 / -5,-33 -8,-20 -5,-8 / 5,-33 2,-20 5,-8", 1.6)
    return Creature(
        [
            _legs(dim(shell), [(0, -16, 12, -14, 16, -3), (-10, -16, -30, -15, -36, -3)]),
            Joint(
                "sting",
                -20,
                -18,
                [Paint(oval(*ring), shell) for ring in rings],
                Paint(limb("-13,-63,7 -4,-61,4 1,-52,.5"), RED),
            ),
            Joint(
                "thrust",
                16,
                -24,
                Paint(limb("16,-24,3 29,-31,3"), dim(shell)),
                place(_pincer(dim(shell)), 28, -31, 62, 0.7),
            ),
            Paint(oval(-5, -19, 22, 12), shell, (bands, shell.shade)),
            _legs(shell, [(-14, -13, -25, -11, -28, 2), (-7, -12, -14, -9, -16, 3), (0, -12, -3, -8, -3, 4)], 2.5),
            Joint(
                "head",
                10,
                -20,
                Paint(oval(16, -23, 13, 12), shell),
                eyes(14, -26, 4.4, 10, RED.base),
                line("16,-17 20,-16 24,-18"),
            ),
            Joint(
                "thrust",
                8,
                -12,
                Paint(limb("7,-12,3 14,-6,3! 22,-7,3"), shell),
                place(_pincer(shell), 21, -7, 88, 0.78),
            ),
        ],
        death="melt",
        shadow=36,
    )


def spider():
    fur = blend(NIGHT, VIOLET, 0.3)
    pattern = (
        poly("-18,-52 -11,-43 -17,-35 -24,-43") | poly("-17,-35 -12,-29 -17,-24 -22,-29") | dots("-29,-37,2 -5,-38,2")
    )
    return Creature(
        [
            _legs(dim(fur), [(14, -22, 34, -42, 46, -6), (10, -20, 28, -27, 34, -2), (-6, -20, -40, -34, -49, -5)]),
            Joint("tail", 0, -24, Paint(oval(-16, -35, 22, 19, 20), fur, (pattern, FIRE))),
            _legs(fur, [(0, -18, -27, -24, -36, 1), (3, -16, -13, -20, -19, 4), (7, -14, 0, -13, -2, 5)]),
            Joint(
                "head",
                8,
                -20,
                Joint(
                    "jaw",
                    18,
                    -14,
                    Paint(limb("14,-13,3 13,-7,2.4 17,-2,.4") | limb("24,-14,2.8 26,-8,2.2 23,-3,.4"), BONE),
                ),
                Paint(oval(16, -23, 15, 13), fur),
                eyes(13, -22, 5, 12, RED.base),
                Flat(dots("9,-31,1.7 16,-32,2 23,-31,1.7"), RED.light),
            ),
        ],
        death="flip",
        shadow=40,
    )


def snake():
    diamonds = spikes("-22,-20,180,9,9 -8,-22,180,9,9 -32,-13,150,8,8")
    return Creature(
        [
            Joint(
                "tail",
                -22,
                -8,
                Paint(limb("-20,-8,6 -34,-12,4.5 -39,-23,3"), LEAF),
                [Paint(oval(-39.5, y, size, 3), SAND) for y, size in ((-25, 4.5), (-30, 3.7), (-34, 2.6))],
            ),
            Paint(
                limb("-18,-7,8 0,-5,9 17,-8,8"),
                LEAF,
                (box(-30, -2, 30, 9), SAND),
                (spikes("-14,-15,180,10,10 0,-14,180,10,10 14,-15,180,9,9"), GOLD),
            ),
            Paint(limb("-14,-19,7 -2,-17,7.5 10,-19,7"), LEAF, (move(diamonds, 9, -4), GOLD)),
            Joint(
                "neck",
                6,
                -20,
                Paint(blob("5,-27 -8,-40 -12,-54 -2,-65 14,-62 19,-50 14,-37"), LEAF, (oval(5, -48, 10, 14), JUNGLE)),
                Paint(
                    limb("6,-21,7 9,-32,6.5 4,-45,6 8,-58,6"),
                    LEAF,
                    (limb("11,-19,4 13,-32,4 8,-45,4 11,-56,4"), SAND),
                    (strand("8,-26 17,-26 / 8,-32 17,-32 / 6,-38 15,-39 / 4,-44 13,-44", 1), EARTH.base),
                ),
                Joint(
                    "jaw",
                    10,
                    -58,
                    line("24,-56 33,-54 38,-57 / 33,-54 37,-50", 1.7, RED.base),
                    Paint(limb("10,-57,5 25,-55,2.8"), SAND),
                ),
                Paint(spikes("20,-60,180,8,3.5 27,-60,180,7,3"), WHITE),
                Paint(blob("2,-66 10,-74 22,-72 32,-64 28,-59 14,-58 4,-58"), LEAF),
                eyes(13, -67, 4.6, 10, GOLD.base),
            ),
        ],
        gait="slide",
        death="melt",
        shadow=32,
    )


def sporeling():
    cap = blob("0,-80 20,-73 32,-56 30,-47 0,-49 -30,-45 -33,-55 -21,-73")
    spots = dots("-14,-66,6,5 6,-72,5,3.5 20,-59,5.5,5 -27,-53,4 0,-57,3.5")
    return Creature(
        [
            Joint("leg", 8, -12, Paint(oval(10, -4, 8, 5), dim(BONE))),
            Joint("other_leg", -7, -12, Paint(oval(-6, -3, 8, 5), BONE)),
            Joint("swing", 13, -28, Paint(limb("13,-28,3.5 24,-25,4.6"), dim(BONE))),
            Paint(blob("-11,-50 12,-50 17,-24 14,-9 0,-6 -14,-9 -17,-24"), BONE, (oval(0, -48, 24, 8), BONE.shade)),
            eyes(0, -32, 4.4, 11, anger=0.7),
            maw("1,-20! 6,-23 11,-20! 6,-17", "6,-23,180,3,3"),
            Joint("arm", -13, -28, Paint(limb("-13,-28,3.5 -20,-19,4.6"), BONE)),
            Joint(
                "head",
                0,
                -46,
                Paint(oval(0, -47, 28, 5), dim(SAND)),
                Paint(cap, blend(FIRE, EARTH, 0.3), (spots, BONE)),
            ),
            Joint("drift", 0, 0, Flat(dots("-34,-34,1.8 33,-76,1.5 -30,-78,1.2"), POISON.light)),
        ],
        shadow=22,
    )


def cave_slime():
    body = blob("-2,-50 3,-59! 9,-49 23,-37 29,-18 35,-5 26,1 14,-1 2,3 -12,0 -26,2 -35,-4 -28,-17 -21,-38")
    bone = strand("-19,-11 -9,-19", 3) | dots("-21,-12,2.2 -18,-9,2.2 -10,-21,2.2 -7,-18,2.2")
    return Creature(
        [
            Paint(
                body,
                POISON,
                (bone, POISON.light),
                (dots("-15,-30,2 22,-9,2.4 -2,-7,1.6"), POISON.light),
                (oval(-9, -40, 5, 2.6, -40), WHITE),
            ),
            eye(18, -30, 4.4, anger=-0.5),
            eye(4, -30, 6.2),
            maw("3,-18! 12,-17 22,-20! 18,-11 9,-10", "8,-18,180,4,5", "13,-9,5,4"),
            Joint("drift", 0, 0, Paint(dots("-27,-46,3"), POISON)),
        ],
        gait="hop",
        death="melt",
        shadow=36,
    )


def crystal_beetle():
    shell = blend(BLUE, SLATE, 0.35)
    return Creature(
        [
            _legs(dim(SLATE), [(14, -14, 27, -11, 31, -1), (-14, -16, -33, -14, -38, -2)], 3.2),
            gem(-22, -32, -38, 24, 11, TEAL),
            gem(4, -38, 18, 22, 11, TEAL),
            gem(-10, -36, -10, 35, 15, ICE),
            Paint(
                blob("-8,-44 12,-38 18,-20 10,-11 -12,-10 -32,-14 -29,-33"),
                shell,
                (strand("-31,-21 -10,-18 16,-22 / 6,-40 9,-22", 1.6), shell.shade),
                (dots("-18,-30,2.5 -7,-33,2 -4,-25,2.5"), ICE.base),
            ),
            _legs(SLATE, [(-18, -12, -26, -8, -27, 3), (-6, -11, -10, -6, -9, 4), (6, -12, 11, -7, 12, 4)], 3.2),
            Joint(
                "neck",
                14,
                -20,
                Paint(limb("28,-24,6 39,-31,4.5 42,-43,3 39,-54,.6") | spikes("42,-40,55,11,5"), ICE),
                Paint(oval(22, -20, 13, 11.5), SLATE),
                embers(20, -21, 3.4, 9, ICE),
            ),
        ],
        death="flip",
        shadow=38,
    )


def dart_frog():
    spots = dots("-17,-30,4 -7,-36,2.6 -21,-20,2.4 -8,-26,2.8")
    skin = blend(BLUE, TEAL, 0.25)
    return Creature(
        [
            Joint("leg", 16, -16, Paint(limb("16,-16,4 22,-3,3") | dots("19,-1,2.4 25,0,2.4 29,-3,2.4"), dim(FIRE))),
            Paint(
                blob("-26,-12 -21,-33 -4,-43 16,-45 31,-35 29,-22 14,-8 -8,-4") | dots("5,-46,9.5 23,-46,8"),
                skin,
                (blob("4,-27 34,-31 28,-8 0,0"), GOLD),
                (spots, NIGHT),
            ),
            Joint("flicker", 20, -26, Paint(oval(20, -21, 9, 6.5), GOLD)),
            line("2,-31 8,-28 20,-28 31,-32", 1.8),
            eyes(5, -47, 6.5, 18, anger=0.4, white=RED.light),
            Joint(
                "other_claw_leg",
                -18,
                -12,
                Paint(limb("-25,-1,3 -11,1,2.6") | dots("-8,2,2.5 -12,4,2.4"), FIRE),
                Paint(oval(-19, -12, 13, 9.5, -35), skin, (dots("-20,-14,3 -14,-16,1.8"), NIGHT)),
            ),
            Joint("other_leg", 2, -18, Paint(limb("2,-18,4 3,-8,3 7,0,2.8") | dots("3,3,2.4 9,4,2.4 13,1,2.4"), FIRE)),
        ],
        gait="hop",
        death="flip",
        shadow=32,
    )


def snapvine():
    bulb = VIOLET
    frond = lambda x, angle, length, tones: Paint(
        leaf(x, -6, angle, length, 14), tones, (move(strand(f"0,0 0,{-length * 0.8}", 1.2), x, -6, angle), tones.shade)
    )
    return Creature(
        [
            Joint(
                "tail",
                -4,
                -6,
                Paint(limb("-4,-6,3 -22,-24,2.5 -31,-40,2 -25,-47,1.5 -22,-41,1"), JUNGLE),
                frond(-3, -68, 34, LEAF),
            ),
            Joint("other_tail", 4, -6, frond(3, 66, 33, LEAF)),
            _legs(WOOD, [(-3, -8, -14, -4, -22, 2), (3, -8, 13, -4, 22, 2), (0, -8, -1, -2, 3, 5)], 3.6),
            Joint(
                "neck",
                0,
                -10,
                Paint(
                    limb("0,-9,7 4,-26,4.5 -8,-46,4 -8,-66,5") | spikes("7,-28,70,7,5 -10,-44,-110,7,5 -1,-20,-80,8,5"),
                    GRASS,
                ),
                [Paint(leaf(-7, -70, angle, 22, 11), GOLD) for angle in (-150, -110, -70, -30)],
                Flat(oval(5, -70, 12, 13), GULLET),
                Joint(
                    "jaw",
                    -6,
                    -69,
                    Paint(spikes("8,-65,10,8,6 16,-63,10,9,6 24,-62,5,9,6"), WHITE),
                    Paint(
                        blob("-9,-70! 10,-65 31,-63! 21,-52 2,-52 -8,-60"),
                        bulb,
                        (strand("-9,-69 10,-64 31,-62", 5), POISON),
                    ),
                ),
                Joint(
                    "lid",
                    -6,
                    -70,
                    Paint(spikes("7,-75,170,8,6 16,-78,170,9,6 25,-80,170,10,6"), WHITE),
                    Paint(
                        blob("-10,-69! -10,-86 4,-98 23,-95 34,-82! 12,-76"),
                        bulb,
                        (strand("-9,-70 12,-77 34,-83", 5), POISON),
                        (spikes("-11,-82,95,13,6 -5,-95,130,11,6 26,-96,200,11,6"), ROSE),
                    ),
                    eye(10, -88, 4.6, GOLD.shade, 1),
                ),
            ),
        ],
        death="melt",
        shadow=28,
    )


LOOKS = {
    "Crab": crab,
    "Octopus": octopus,
    "Scorpion": scorpion,
    "Spider": spider,
    "Snake": snake,
    "Sporeling": sporeling,
    "CaveSlime": cave_slime,
    "CrystalBeetle": crystal_beetle,
    "DartFrog": dart_frog,
    "Snapvine": snapvine,
}
