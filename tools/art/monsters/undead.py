"""Skeletons, spirits and the other tenants of the castles."""
from monsters.biped import (BONY, BRUTE, SLIM, TATTERS, belt, biped, bow, buckler, cape, crown, hood, horns, kilt,
                            pauldron, pointed_ears, ribcage, shaft, skull, sword, torso)
from monsters.features import DUSK, NIGHT, SNOW, SPECTRE, VOID, WHITE, WINE, embers, eyes, fire, gem, line, maw, orb
from monsters.figure import Creature, Flat, Glow, Joint, Paint, dim, place
from monsters.shapes import blob, box, dots, leaf, limb, mirrored, oval, poly, spikes, strand, tuft
from palette import (BLUE, BONE, BRASS, EARTH, FIRE, GOLD, ICE, JUNGLE, LEAF, LEATHER, POISON, RED, ROSE, SLATE, STEEL,
                     TEAL, VIOLET, WOOD, blend)


def skeleton_archer():
    cap = [Paint(leaf(-6, -14, -40, 27, 8), RED), Paint(blob("-21,-4! -14,-19 -2,-24 12,-17 25,-8! 2,-9"), LEAF)]
    quiver = [
        Paint(leaf(-20, -50, -40, 15, 6) | leaf(-17, -52, -22, 15, 6), SNOW),
        Paint(limb("-20,-50,5 -9,-28,4"), LEATHER),
    ]
    return Creature(
        biped(BONY, BONE, [ribcage(), kilt(10, LEAF)], [skull(POISON), cap], bow(), "thrust", behind=quiver), scale=1.03
    )


def skeleton_warrior():
    helm = [
        Paint(spikes("0,-19,0,14,7"), STEEL),
        Paint(
            oval(0, -6, 18.5, 16) & box(-22, -30, 22, -7) | box(-19, -9, -11, 9, 2),
            STEEL,
            (box(-22, -11, 22, -7), BRASS),
        ),
    ]
    return Creature(
        biped(
            BONY,
            BONE,
            [ribcage(), kilt(10, BLUE), belt(10)],
            [skull(ICE), helm],
            sword(38),
            held=buckler(BLUE),
            boots=STEEL,
        )
    )


def skeleton_pirate():
    hat = Paint(
        blob("-27,-9! -22,-21 -12,-21! 0,-31 13,-21! 23,-22 29,-10! 12,-10 1,-7! -10,-10"),
        NIGHT,
        (strand("-26,-11 -10,-12 1,-9! 12,-12 28,-12", 2), GOLD),
        (dots("1,-21,3.2") | strand("-4,-18 6,-14 / 6,-18 -4,-14", 1.3), WHITE),
    )
    head = [
        Paint(leaf(-15, -5, -140, 18, 7), RED),
        skull(FIRE),
        line("-16,-7 16,4", 1.3),
        Flat(oval(11.5, 0, 5, 5.6), NIGHT.base),
        hat,
    ]
    cutlass = [
        Paint(blob("-2.5,-5! -2,-22 -6,-40! 5,-31 7,-18 3,-5!"), STEEL),
        Paint(strand("-6,-6 5,-6 8,1 2,7", 2.6), GOLD),
    ]
    coat = Paint(
        mirrored(poly("-5,-49 -13,-48 -18,-13 -8,-16"), 1), RED, (mirrored(strand("-5,-49 -8,-16", 3), 1), GOLD)
    )
    return Creature(
        biped(BONY._replace(arm=3.4), BONE, [ribcage(), coat, belt(11)], head, cutlass, sleeves=RED, boots=LEATHER),
        scale=1.03,
    )


def bone_thrall():
    cudgel = Paint(limb("0,8,2.2 0,-26,2.6") | dots("-3.4,-28,4 3.4,-28,4"), BONE)
    body = [ribcage(), kilt(10, DUSK), Paint(box(-9, -51, 11, -45, 2), SLATE)]
    return Creature(biped(BONY, BONE, body, [fire(-2, -8, 30, 26, -15, TEAL), skull(TEAL)], cudgel), scale=0.82)


def cursed_armour():
    iron = blend(STEEL, SLATE, 0.5)
    helm = [
        fire(-3, -15, 27, 18, -35, VIOLET),
        Paint(
            poly("-15,-14 2,-20 17,-14 19,12 5,17 -15,12", 2),
            iron,
            (poly("-8,-6 5,-3 19,-6 19,1 5,4 -8,1") | strand("1,8 1,12 / 6,8 6,13 / 11,8 11,12", 1.5), VOID),
        ),
        embers(-1, -1, 2.8, 13, VIOLET),
    ]
    shield = Paint(
        blob("-12,-13! 0,-15 12,-13! 10,6 0,18! -10,6"),
        BRASS,
        (blob("-9,-10! 0,-12 9,-10! 7,5 0,14! -7,5"), DUSK),
        (tuft(0, -1, 6, 9, 4, 0.6), BONE),
    )
    body = [
        torso(
            BRUTE,
            iron,
            (strand("3,-56 3,-30 / -18,-33 3,-29! 19,-33", 1.3), iron.shade),
            (poly("9,-46 15,-44 12,-40 14,-35 8,-40"), VIOLET.light),
        ),
        kilt(17, DUSK),
        belt(18, SLATE),
    ]
    return Creature(
        biped(
            BRUTE._replace(arm=5.4, hand=6.2, leg=5.6),
            iron,
            body,
            helm,
            sword(50, 5),
            held=shield,
            shoulder=pauldron(iron, BRASS, 11),
        ),
        death="melt",
        scale=1.15,
        shadow=28,
    )


def vampire():
    pallor = blend(SNOW, VIOLET, 0.14)
    hair = blob("-17,2! -18,-12 -21,-22! -4,-20 12,-18 17,-6! 11,-11 5,-6! -3,-12 -11,-8")
    head = [
        pointed_ears(pallor, 16, 58),
        Paint(blob("0,-17 15,-10 16,5 5,17 -11,11 -16,-6"), pallor),
        Paint(hair, NIGHT),
        eyes(-2, 0, 4, 12, RED.base),
        maw("-2,8! 5,9 12,7! 9,13 2,13", "1,8,180,6,3 9,8,180,6,3"),
    ]
    collar = Paint(
        mirrored(blob("0,-46! -16,-50 -27,-73! -10,-66 0,-62!"), 1),
        NIGHT,
        (mirrored(poly("0,-48 -14,-53 -22,-68 0,-60"), 1), RED),
    )
    body = [torso(SLIM, NIGHT, (poly("-4,-50 9,-50 3,-27"), SNOW)), Paint(oval(3, -43, 2.8), RED), belt(12, WINE, GOLD)]
    return Creature(
        biped(
            SLIM,
            pallor,
            body,
            head,
            orb(3, -12, 5, RED),
            "cast",
            behind=[cape(NIGHT, RED, 1.35), collar],
            sleeves=NIGHT,
            legs=SLATE,
            boots=NIGHT,
        ),
        scale=1.17,
    )


def reaper():
    scythe = [
        shaft(-56, 26, dim(WOOD)),
        Paint(
            blob("-3,-58! 14,-60 30,-50 36,-35! 22,-48 -3,-49!"), STEEL, (strand("0,-49 22,-49 36,-35", 3), STEEL.light)
        ),
    ]
    body = [
        Paint(blob(TATTERS), NIGHT, (strand("-4,-28 -7,-12 / 6,-28 7,-16", 1.3), NIGHT.shade)),
        belt(13, EARTH, BONE, -30),
    ]
    parts = biped(
        SLIM._replace(arm=5, hand=3.8),
        BONE,
        body,
        hood(NIGHT, place(skull(RED), 3, 2, scale=0.62)),
        place(scythe, angle=-14),
        sleeves=NIGHT,
        floating=True,
    )
    return Creature(place(parts, y=-6), "fly", "melt", 1.18, 20)


def spirit_sorcerer():
    hat = Paint(
        blob("-27,-5! -14,-12! -11,-25 -22,-33! -5,-37 7,-26 14,-12! 28,-7! 2,-3"),
        BLUE,
        (strand("-14,-13 2,-11 15,-14", 3.6), GOLD),
        (tuft(-2, -24, 4, 4, 4, 0.55), GOLD.light),
    )
    head = [
        Paint(oval(1, 1, 15, 14), blend(SPECTRE, TEAL, 0.45), (box(-9, -12, 20, 9, 4), VOID)),
        embers(-1, 2, 2.6, 12, ICE),
        Paint(blob("-9,8! 5,8 16,8! 11,20 1,31! 0,21 -6,17"), SNOW),
        hat,
    ]
    staff = [shaft(-34, 26, STEEL), Glow(oval(0, -44, 17), ICE.base), gem(0, -33, 0, 22, 11, ICE)]
    body = Paint(blob(TATTERS), BLUE, (oval(-4, -4, 28, 14), SPECTRE))
    return Creature(
        place(biped(SLIM._replace(arm=4.8), SPECTRE, body, head, staff, "cast", sleeves=BLUE, floating=True), y=-5),
        "fly",
        "melt",
        1.08,
        20,
    )


def ambrosia():
    skin = blend(BONE, POISON, 0.3)
    bloom = [Paint(leaf(-11, -14, angle, 12, 8), GOLD) for angle in range(0, 360, 72)] + [
        Paint(oval(-11, -14, 3), FIRE)
    ]
    head = [
        horns(WOOD, "-6,-15,2.4 -9,-26,1.8 -4,-35,.4"),
        Paint(oval(1, 0, 15.5, 15.5), skin),
        Paint(blob("-17,10! -18,-10 0,-19 16,-11 17,-1! 7,-10! -2,-6 -10,-3"), WINE),
        eyes(-1, 1, 4, 12, GOLD.shade, 0.8),
        line("2,10 6,11 10,9", 1.8, RED.shade),
        bloom,
    ]
    hair = Joint("cape", 0, -70, Paint(blob("-10,-78 12,-72 12,-46 -8,-40 -27,-33! -22,-44 -20,-64"), WINE))
    petals = [
        Paint(leaf(0, -32, angle, 35, 16), tones)
        for angle, tones in ((-138, dim(LEAF)), (138, dim(LEAF)), (-158, ROSE), (158, ROSE), (180, ROSE))
    ]
    goblet = [
        Glow(oval(0, -20, 15), POISON.base),
        fire(0, -15, 17, 11, tones=POISON),
        Paint(blob("-8,-16! 8,-16! 5,-8 1.5,-6! 1.5,6! -1.5,6! -1.5,-6! -5,-8"), GOLD),
    ]
    body = [petals, Paint(blob("-10,-49 10,-49 11,-39 7,-28 -7,-28 -11,-39"), LEAF), belt(8, GOLD, ROSE, -30)]
    return Creature(
        biped(SLIM._replace(arm=2.8, hand=3.8), skin, body, head, goblet, "cast", behind=hair, floating=True),
        "slide",
        "melt",
        1.15,
    )


def lich():
    collar = Paint(tuft(1, -58, 28, 24, 12, 0.22) & box(-40, -90, 40, -46), JUNGLE)
    staff = [
        shaft(-40, 28, SLATE),
        Paint(mirrored(limb("0,-38,2.4 8,-43,2 9,-53,1.5 4,-60,.4")), GOLD),
        orb(0, -49, 5.6, TEAL),
    ]
    body = [
        Paint(blob(TATTERS), DUSK, (poly("-3,-50 8,-50 8,-4 -3,-4"), GOLD), (poly("-1,-50 6,-50 6,-4 -1,-4"), JUNGLE)),
        orb(2.5, -38, 3, TEAL),
    ]
    parts = biped(
        SLIM._replace(arm=4.8, hand=4, head=(2, -63, 0.85)),
        BONE,
        body,
        [skull(TEAL), crown(GOLD, TEAL.base, -11, 19)],
        staff,
        "cast",
        behind=[cape(NIGHT, width=1.15), collar],
        sleeves=DUSK,
        shoulder=pauldron(GOLD, BONE),
        floating=True,
    )
    return Creature([Glow(oval(0, -50, 42, 48), TEAL.base), place(parts, y=-6)], "fly", "melt", 2.1)


LOOKS = {
    "SkeletonArcher": skeleton_archer,
    "CursedArmour": cursed_armour,
    "Vampire": vampire,
    "SkeletonWarrior": skeleton_warrior,
    "SkeletonPirate": skeleton_pirate,
    "Reaper": reaper,
    "SpiritSorcerer": spirit_sorcerer,
    "Ambrosia": ambrosia,
    "LichMinion": bone_thrall,
    "Lich": lich,
}
