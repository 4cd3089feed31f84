"""The bosses built on the two-legged rig."""
from monsters.biped import (BRUTE, CHEST, JOWLS, SLIM, axe, barbed_tail, belt, biped, cape, grin, horns, kilt, pauldron,
                            pointed_ears, shaft, spear, sword, torso)
from monsters.features import (GOBLIN, GULLET, NIGHT, SNOW, VOID, WHITE, WINE, bat_wing, embers, eye, eyes, fire, gem,
                               line, maw, orb, wings)
from monsters.figure import Creature, Flat, Glow, Joint, Paint, place
from monsters.shapes import blob, box, dots, leaf, limb, mirrored, oval, poly, spikes, strand, tuft
from palette import (BLUE, BONE, BRASS, EARTH, FIRE, GOLD, ICE, LEAF, LEATHER, POISON, RED, SKIN, SLATE, STEEL, STONE,
                     TEAL, VIOLET, WOOD, blend)


def wurgoth():
    hide = blend(STONE, LEAF, 0.3)
    helm = Paint(oval(1, -5, 19, 17) & box(-22, -30, 22, -7) | box(4, -9, 8, 3), SLATE, (box(-22, -11, 22, -7), BRASS))
    head = [
        Paint(tuft(-3, 5, 25, 21, 12), SNOW),
        horns(BONE, "-13,-12,5 -26,-13,4.5 -33,-23,3 -31,-35,.5"),
        Paint(spikes("1,-20,0,13,7"), STEEL),
        Paint(blob(JOWLS), hide),
        eyes(-2, -2, 3.8, 15, RED.base, white=GOLD.light),
        helm,
        maw("-6,9! 5,7 16,9! 13,16 -2,16", "2,7,180,4,3 8,7,180,4,3"),
        Paint(mirrored(limb("-4,15,2.8 -9,8,2.2 -8,0,.4"), 5), BONE),
    ]
    plate = torso(BRUTE, SLATE, (strand("-20,-34 2,-30 20,-34", 2), BRASS), (spikes("3,-46,180,12,12"), RED))
    blade = blend(STEEL, RED, 0.15)
    return Creature(
        biped(
            BRUTE,
            hide,
            [plate, kilt(18, WINE), belt(18, buckle=BONE)],
            head,
            axe(blade, True, -32),
            behind=cape(WINE, width=1.25),
            held=[place(axe(blade, top=-24), -3, 2, -75, 0.9, flip=True), Paint(oval(-3, 2, 7.4), hide)],
            legs=LEATHER,
            boots=SLATE,
            shoulder=pauldron(SLATE, BONE, 12),
        ),
        scale=2.2,
        shadow=30,
    )


def ifrit():
    hide = blend(RED, FIRE, 0.25)
    head = [
        fire(-1, -6, 40, 34, -8),
        horns(NIGHT, "-11,-9,4.6 -23,-14,3.6 -25,-28,.4"),
        pointed_ears(hide, 17, 85),
        Paint(oval(-19, 9, 3.6) - oval(-19, 9, 1.6), GOLD),
        Paint(blob(JOWLS), hide),
        embers(-1, -4, 4, 13, GOLD),
        Paint(spikes("-1,15,185,9,8 5,16,175,13,9 11,15,165,9,8"), GOLD),
        grin(5, 7),
    ]
    whirl = Joint(
        "tail",
        0,
        -24,
        Paint(
            limb("0,-26,15 3,-12,9 -4,-3,5 -15,-3,2.6 -21,-10,.5"),
            FIRE,
            (strand("-10,-17 2,-13 11,-17 / -6,-7 4,-6", 1.6), FIRE.light),
        ),
    )
    body = [
        whirl,
        torso(BRUTE, hide, (strand(CHEST, 1.3), FIRE.light), (strand("-12,-58 3,-46 16,-58", 4), GOLD)),
        belt(17, GOLD, TEAL, -23),
    ]
    parts = biped(
        BRUTE,
        hide,
        body,
        head,
        [Glow(oval(2, -16, 20), FIRE.base), fire(1, -5, 32, 21)],
        "cast",
        floating=True,
        shoulder=[fire(-3, -3, 20, 14, -25), pauldron(GOLD, size=9)],
    )
    return Creature([Glow(oval(0, -54, 46, 50), FIRE.base), place(parts, y=-5)], "fly", "melt", 2.2)


def diablos():
    hide = blend(WINE, SLATE, 0.3)
    head = [
        horns(GOLD, "-9,-11,6 -22,-22,5.4 -31,-13,4.4 -27,-2,3 -19,-3,.6"),
        Paint(spikes("-5,-15,-12,13,7 8,-15,12,13,7"), GOLD),
        Paint(blob(JOWLS), hide),
        gem(2, -9, 0, 8, 5, POISON),
        embers(-2, -3, 3.8, 14, POISON),
        maw("-8,6! 5,6 17,5! 14,15 -3,16", "-3,5,180,8,4 13,5,180,8,4 5,5,180,5,4 1,17,0,5,4 9,17,0,5,4"),
    ]
    behind = [wings(bat_wing, NIGHT, RED, -12, -52, 24, 1.1, resting=True), barbed_tail(hide)]
    body = [
        torso(BRUTE, hide, (strand(CHEST, 1.2), hide.shade)),
        orb(3, -38, 3.6, POISON),
        kilt(18, NIGHT),
        belt(18, GOLD, RED),
    ]
    return Creature(
        biped(
            BRUTE,
            hide,
            body,
            head,
            sword(52, 6, POISON, NIGHT),
            behind=behind,
            legs=NIGHT,
            boots=GOLD,
            shoulder=pauldron(NIGHT, GOLD, 10),
        ),
        scale=2.2,
        shadow=30,
    )


def odin():
    beard = blob("-14,0! -4,7 6,4 17,4! 17,18 12,24! 10,22! 5,35! 0,25! -4,28! -12,16")
    helm_wing = [Paint(leaf(-14, -9, angle, length, 8), SNOW) for angle, length in ((-75, 17), (-48, 23), (-22, 27))]
    head = [
        place(helm_wing, 2, flip=True),
        Paint(tuft(-5, 5, 17, 19, 9, 0.18), SNOW),
        Paint(oval(1, 0, 16, 16), SKIN),
        eye(-1, -1, 3.8, ICE.shade, 1),
        line("-14,-9 17,1", 1.4),
        Flat(oval(11.5, -1, 4, 4.4), VOID),
        Paint(beard, SNOW, (strand("2,13 10,13", 1.8), GULLET)),
        Paint(oval(6.5, 4, 3.4, 3), SKIN),
        Paint(oval(1, -6, 18, 17) & box(-22, -30, 22, -7), STEEL, (box(-22, -11, 22, -7) | box(1, -26, 5, -8), GOLD)),
        helm_wing,
    ]
    raven = [
        Paint(blob("-15,-1! -5,-11 -2,-19 5,-18 5,-9 1,-3"), NIGHT),
        Paint(spikes("5,-16,100,7,4"), GOLD),
        Flat(dots("1.5,-16,1.1"), WHITE),
    ]
    body = [
        torso(BRUTE, STEEL, (strand("-20,-42 0,-38 20,-42 / -20,-35 0,-31 20,-35", 1.1), STEEL.shade)),
        kilt(18, BLUE),
        belt(18, buckle=GOLD),
    ]
    weapon = [Glow(oval(0, -60, 16, 20), ICE.base), spear(ICE, -48, GOLD)]
    return Creature(
        [
            biped(
                BRUTE,
                SKIN,
                body,
                head,
                weapon,
                behind=cape(BLUE, width=1.25),
                sleeves=BLUE,
                legs=SLATE,
                boots=LEATHER,
                shoulder=Paint(tuft(-1, -2, 11, 8, 9), EARTH),
            ),
            Joint("head", -25, -55, place(raven, -27, -53)),
        ],
        scale=2.1,
        shadow=30,
    )


def baba_yaga():
    hide = blend(SKIN, GOBLIN, 0.5)
    head = [
        Paint(tuft(-7, 9, 18, 15, 8, 0.4), STEEL),
        Paint(leaf(-12, -12, -35, 17, 9) | leaf(-12, -12, -95, 17, 9), RED),
        Paint(oval(-1, -2, 19, 19), RED, (dots("-12,-9,2 -3,-17,2 -15,2,2 8,-16,1.6"), GOLD)),
        Paint(blob("3,-12 15,-7 16,8 17,19 7,17 -7,9 -8,-5"), hide),
        eye(12, -3, 3.2, POISON.shade, -1),
        eye(0, -3, 4.8, POISON.shade, 0.7),
        maw("-3,8! 5,11 12,11! 8,15 1,13", "4,10,180,4,3"),
        Paint(limb("7,0,2.6 17,2,3.6 23,10,1") | dots("17,-2,1.5"), hide),
    ]
    broom = [
        shaft(-28, 26),
        Paint(
            poly("-3,-26 -11,-50 -5,-47 -2,-53 2,-48 7,-52 11,-48 3,-26"),
            GOLD,
            (strand("-1,-30 -4,-45 / 1,-30 4,-45", 1), GOLD.shade),
        ),
        Paint(box(-4.5, -31, 4.5, -27, 1), RED),
    ]
    mortar = [
        Paint(
            blob("-20,-27! 20,-27! 17,-10 10,-4! 15,1! -15,1! -10,-4! -17,-10"),
            WOOD,
            (strand("-20,-15 0,-12 20,-15", 3.4), STEEL),
            (strand("-9,-24 -7,-3 / 8,-24 6,-3", 1), WOOD.shade),
        ),
        Paint(limb("-21,-27,3 0,-25,3.2 21,-27,3"), WOOD),
    ]
    body = [torso(SLIM, VIOLET), Paint(blob("-16,-46 0,-52 15,-46 2,-32!"), TEAL), mortar]
    fumes = Joint(
        "flicker",
        0,
        -4,
        Glow(oval(-4, -6, 26, 12), POISON.base),
        Paint(dots("-12,-6,5 -20,-5,3.6 -4,-5,5.5 7,-6,4.5"), POISON),
    )
    parts = biped(SLIM._replace(head=(5, -60, 1)), hide, body, head, broom, sleeves=VIOLET, floating=True)
    return Creature([fumes, place(parts, y=-9)], "fly", scale=2)


LOOKS = {"Wurgoth": wurgoth, "Ifrit": ifrit, "Diablos": diablos, "Odin": odin, "BabaYaga": baba_yaga}
