"""Woodwork that has come to life."""
from monsters.features import GULLET, WHITE, embers, eyes, maw
from monsters.figure import Creature, Flat, Joint, Paint, dim, place
from monsters.shapes import blob, box, dots, limb, mirrored, move, poly, spikes, strand
from palette import BRASS, EARTH, GOLD, GRASS, RED, ROSE, SAND, SLATE, STEEL, WOOD, blend


def chest_base(wood, trim):
    return Paint(
        box(-28, -28, 28, 0, 3),
        wood,
        (strand("-28,-18 28,-18 / -28,-9 28,-9", 1.2), wood.shade),
        (mirrored(box(17, -30, 24, 2)) | box(-30, -30, 30, -24), trim),
        (mirrored(dots("20.5,-14,1.3 20.5,-5,1.3")), trim.light),
    )


def chest_lid(wood, trim):
    return [
        Paint(
            blob("-29,-28! -28,-42 -18,-51! 18,-51! 28,-42 29,-28!"),
            wood,
            (strand("-28,-42 28,-42", 1.2), wood.shade),
            (mirrored(box(17, -54, 24, -26)) | box(-30, -33, 30, -26), trim),
        )
    ]


def hungry_chest():
    teeth = " ".join(f"{x},-28,{{0}},{7 + index * 1.3},8" for index, x in enumerate(range(-12, 28, 9)))
    lid = [
        Flat(poly("-27,-29 22,-29 20,-16 13,0"), GULLET),
        Paint(spikes(teeth.format(180)), WHITE),
        chest_lid(WOOD, STEEL),
        eyes(-4, -42, 5.2, 14, RED.base, white=GOLD.light),
    ]
    return Creature(
        [
            Flat(poly("-27,-27 20,-27 19,-38 18,-47"), GULLET),
            Joint("lid", -28, -28, place(place(lid, 28, 28), -28, -28, -24)),
            Paint(move(spikes(teeth.format(0)), -3, 1), WHITE),
            chest_base(WOOD, STEEL),
            Paint(box(-5, -25, 5, -13, 2), BRASS, (dots("0,-20,1.8") | box(-0.8, -20, 0.8, -15), GULLET)),
            Joint(
                "tail",
                8,
                -30,
                Paint(
                    limb("6,-31,3 22,-32,5 34,-24,5.5 37,-12,4.5 43,-7,2"),
                    ROSE,
                    (strand("16,-32 31,-27 37,-13", 1.2), ROSE.shade),
                ),
            ),
            Paint(dots("-34,-1,4,2.6"), GOLD),
        ],
        gait="hop",
        shadow=36,
        scale=1.05,
    )


def walking_hut():
    def leg(motion, x, tones):
        return Joint(
            motion,
            x,
            -30,
            Paint(
                limb(f"{x},-32,4.5 {x - 5},-17,2.6! {x},-3,2.2")
                | strand(f"{x - 6},0 {x},-3! {x + 10},-2 / {x},-3 {x + 6},2", 3.4),
                tones,
            ),
        )

    logs = strand("-24,-38 24,-38 / -24,-46 24,-46 / -24,-54 24,-54 / -24,-62 24,-62", 1.3)
    thatch = blob("0,-96! 14,-80 32,-62! 24,-63! 20,-59! 13,-64! 2,-74! -10,-63! -17,-58! -22,-62! -32,-60! -15,-79")
    return Creature(
        [
            leg("leg", 10, dim(GOLD)),
            leg("other_leg", -8, GOLD),
            Joint(
                "head",
                0,
                -30,
                Paint(box(-21, -95, -12, -70, 1), SLATE),
                Paint(poly("-21,-29 21,-29 23,-68 0,-80 -23,-68", 2), WOOD, (logs, WOOD.shade)),
                Paint(mirrored(poly("-11,-60 -1,-56 -1,-48 -11,-48"), 3), GULLET),
                embers(-6, -53, 3.6, 18),
                maw("-6,-30! -5,-40 4,-43 13,-40 14,-30!", "-2,-42,180,6,5 4,-43,180,6,5 10,-42,180,6,5"),
                Paint(
                    thatch,
                    blend(SAND, GRASS, 0.25),
                    (strand("-3,-88 -16,-68 / 5,-86 18,-68 / -14,-76 -24,-65", 1.2), EARTH.base),
                ),
                Joint("drift", 0, 0, Flat(dots("-18,-101,3.4 -23,-108,2.4"), STEEL.base)),
            ),
        ]
    )


LOOKS = {"HungryChest": hungry_chest, "BabaYagaMinion": walking_hut}
