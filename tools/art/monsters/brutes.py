"""Goblins, giants, devils and the other living things that go on two legs."""
from monsters.biped import (BRUTE, CHEST, JOWLS, SLIM, axe, barbed_tail, belt, biped, buckler, club, grin, horns, kilt,
                            pauldron, pointed_ears, shaft, spear, sword, torso, trident)
from monsters.features import (GOBLIN, GULLET, NIGHT, VOID, WHITE, WINE, bat_wing, embers, eye, eyes, fire, gem, line,
                               maw, wings)
from monsters.figure import Creature, Flat, Glow, Joint, Paint, dim, place
from monsters.shapes import blob, box, dots, leaf, limb, oval, poly, spikes, strand, tuft
from palette import (BLUE, BONE, BRASS, DARK_SKIN, EARTH, FIRE, GOLD, GRASS, ICE, LEAF, LEATHER, POISON, RED, ROSE,
                     SAND, SKIN, SLATE, STEEL, STONE, TEAL, VIOLET, WOOD, blend)


def _goblin(hat, weapon, tunic, behind=()):
    head = [
        pointed_ears(GOBLIN, 25),
        Paint(oval(0, 0, 18, 16), GOBLIN),
        eyes(-1, -2, 4.8, 13, RED.shade, white=GOLD.light),
        grin(3, 9),
        Paint(limb("7,2,2.8 14,4,2.8 21,7,1"), GOBLIN),
        hat,
    ]
    body = [torso(SLIM, tunic, (strand("-10,-48 12,-27", 4), LEATHER)), kilt(12, tunic), belt(12)]
    return Creature(biped(SLIM, GOBLIN, body, head, weapon, behind=behind, boots=LEATHER), scale=0.85)


def goblin_digger():
    hat = [
        Paint(box(-3, -31, 3, -19, 1), BONE),
        fire(0, -31, 11, 7),
        Paint(oval(0, -8, 17, 14) & box(-20, -30, 20, -9) | box(-20, -12, 21, -8, 2), BRASS),
    ]
    pick = [shaft(-34), Paint(limb("-17,-25,.5 -8,-31,2.6 0,-32,3.4 9,-31,2.6 19,-23,.5"), STEEL)]
    sack = [gem(-21, -50, -25, 13, 7, TEAL), Paint(blob("-10,-50 -25,-52 -31,-36 -22,-25 -9,-28"), SAND)]
    return _goblin(hat, pick, blend(BLUE, SLATE, 0.5), sack)


def goblin_slinger():
    hat = [
        Paint(spikes("-9,-11,-40,17,10 -2,-13,-15,21,11 6,-13,15,16,10"), FIRE),
        Paint(limb("-17,-6,2.6 0,-12,2.6 15,-9,2.6") | leaf(-16, -6, -130, 13, 6), RED),
    ]
    sling = [
        Paint(strand("0,9 0,-9 / -8,-26 -6,-14 0,-9 6,-14 8,-26", 3.6), WOOD),
        line("-8,-24 0,-19 8,-24", 1.4, RED.shade),
        Paint(oval(0, -21, 4), STONE),
    ]
    return _goblin(hat, sling, EARTH)


def _underbite(tusks=9):
    return [line("-5,11 4,9 16,10", 1.8), Paint(spikes(f"-3,12,-10,{tusks},5 14,11,10,{tusks},5"), BONE)]


def cave_troll():
    hide = blend(STONE, BLUE, 0.35)
    head = [
        pointed_ears(hide, 19, 105),
        Paint(tuft(-1, -15, 11, 11, 7, 0.4), FIRE),
        Paint(blob(JOWLS), hide),
        eyes(-1, -5, 3.8, 13, GOLD.shade, 0.6),
        _underbite(),
        Paint(oval(8, 2, 6, 5.4), blend(hide, ROSE, 0.3)),
    ]
    body = [
        torso(BRUTE, hide, (oval(5, -30, 14, 13), blend(hide, BONE, 0.45)), (dots("6,-30,1.2"), hide.shade)),
        kilt(18, LEATHER),
        belt(18, SAND, BONE),
    ]
    shards = [gem(-17, -54, -35, 20, 9, ICE), gem(-10, -56, -15, 22, 9, TEAL)]
    return Creature(
        biped(BRUTE._replace(head=(8, -59, 0.95)), hide, body, head, club(), behind=shards), scale=1.3, shadow=28
    )


def orc_warrior():
    hide = blend(LEAF, GOBLIN, 0.5)
    head = [
        Joint(
            "tail",
            -3,
            -18,
            Paint(limb("-2,-17,3 -6,-27,5 -16,-27,4 -21,-17,.6"), NIGHT),
            Paint(box(-7, -23, 1, -18, 1), RED),
        ),
        pointed_ears(hide, 16),
        Paint(blob(JOWLS), hide, (spikes("-4,-18,175,26,5"), BONE)),
        eyes(-1, -4, 4, 13, RED.base),
        _underbite(),
        Flat(dots("5,4,1.1 9,4,1.1"), GULLET),
    ]
    body = [
        torso(BRUTE, hide, (strand(CHEST, 1.2), hide.shade), (strand("-18,-54 18,-26", 6), LEATHER)),
        kilt(18, RED),
        belt(18, buckle=STEEL),
    ]
    return Creature(
        biped(BRUTE, hide, body, head, club(SLATE), boots=LEATHER, shoulder=pauldron(STEEL, BONE, 10)),
        scale=1.1,
        shadow=28,
    )


def arena_cyclops():
    hide = blend(SKIN, FIRE, 0.25)
    head = [
        Paint(limb("1,-15,5 2,-25,3 7,-33,.5"), BONE),
        Paint(oval(-17, 2, 4, 5), hide),
        Paint(blob(JOWLS), hide),
        eye(4, -4, 8, TEAL.base, 0.3),
        maw("-6,9! 4,8 15,9! 12,15 -2,15", "-1,16,0,6,4 10,16,0,6,4"),
    ]
    body = [
        torso(BRUTE, hide, (strand("-18,-54 18,-26 / 18,-56 -18,-26", 5), LEATHER)),
        Paint(oval(1, -40, 4.5), BRASS),
        kilt(18, VIOLET),
        belt(18, BRASS, RED),
    ]
    maul = [shaft(-30), Paint(box(-15, -46, 15, -27, 3), STONE, (box(-4, -48, 4, -25), BRASS))]
    return Creature(
        biped(BRUTE, hide, body, head, maul, boots=BRASS, shoulder=pauldron(BRASS, size=9)), scale=1.65, shadow=28
    )


def stone_golem():
    def rock(points, tones=STONE, *marks):
        return Paint(poly(points, 2), tones, *marks)

    fist = [
        rock("-8,-6 7,-7 8,16 -7,17", dim(STONE)),
        rock("-11,13 10,11 13,30 4,37 -11,34", STONE, (strand("-3,28 -3,36 / 4,27 4,36", 1.2), STONE.shade)),
        rock("-12,-4 -5,-13 9,-11 12,2 -9,7", STONE, (oval(-3, -12, 11, 6), GRASS)),
    ]
    return Creature(
        [
            Joint("leg", 11, -22, rock("3,-24 18,-24 23,0 3,0", dim(STONE))),
            Joint("other_leg", -10, -22, rock("-18,-24 -3,-24 0,2 -21,2")),
            Joint("swing", 24, -54, place(fist, 25, -54, -32, 0.95, flip=True)),
            gem(-15, -62, -25, 24, 11, TEAL),
            gem(-24, -60, -50, 17, 8, ICE),
            rock(
                "-25,-58 -12,-68 16,-67 26,-54 17,-20 -16,-19",
                STONE,
                (strand("-14,-32 -6,-29! -4,-21 / 14,-42 21,-45", 1.3), SLATE.base),
                (strand("3,-47 9,-40! 3,-33! -3,-40! 3,-47", 2), TEAL.light),
            ),
            Joint(
                "head",
                6,
                -56,
                rock(
                    "-6,-74 15,-76 20,-56 14,-51 -5,-52",
                    STONE,
                    (box(-2, -68, 20, -60), VOID),
                    (oval(0, -77, 13, 5), GRASS),
                ),
                embers(3, -64, 2.8, 10, TEAL),
            ),
            Joint("arm", -26, -54, place(fist, -27, -53, 8)),
        ],
        scale=1.42,
        shadow=32,
    )


def lizardman():
    scales = blend(TEAL, LEAF, 0.4)
    head = [
        Paint(tuft(-7, -2, 21, 24, 9, 0.28), FIRE),
        Joint("jaw", 0, 7, Paint(limb("0,8,6 21,10,3"), SAND)),
        Paint(spikes("12,5,180,6,3.4 19,5,180,6,3.4"), WHITE),
        Paint(blob("-13,0 -7,-13 8,-13 16,-6 27,-2 25,6 6,7 -6,12"), scales),
        eye(3, -4, 5, GOLD.shade, 1, GOLD.light),
        Flat(dots("23,-1,1.1"), GULLET),
    ]
    tail = Joint(
        "tail",
        -8,
        -22,
        Paint(spikes("-20,-20,-5,9,7 -29,-19,10,9,7"), FIRE),
        Paint(limb("-7,-23,7 -22,-14,5.5 -36,-16,3.5 -43,-29,.6"), scales),
    )
    body = [
        torso(SLIM, scales, (oval(4, -34, 8, 16), SAND), (strand("-2,-40 10,-40 / -3,-34 11,-34", 1), EARTH.base)),
        kilt(12, WOOD),
        belt(12, RED, BONE),
    ]
    return Creature(
        biped(SLIM, scales, body, head, place(spear(BONE), angle=22), "thrust", buckler(EARTH, WOOD, 10), tail),
        scale=1.1,
    )


def minotaur():
    hide = blend(WOOD, RED, 0.2)
    head = [
        Paint(tuft(-2, 2, 22, 21, 11), dim(LEATHER)),
        horns(BONE, "-10,-10,5 -24,-14,4.4 -28,-25,3 -22,-36,.5"),
        Paint(oval(1, -1, 16, 17), hide),
        Paint(tuft(1, -15, 9, 7, 6, 0.4), dim(LEATHER)),
        eyes(-2, -4, 4, 12, RED.base),
        Paint(oval(8, 10, 13, 9), blend(SKIN, hide, 0.4), (dots("4,8,1.8,2.4 14,8,1.8,2.4"), GULLET)),
        Paint(oval(9, 16, 5.5) - oval(9, 16, 3), GOLD),
    ]
    tail = Joint(
        "tail", -15, -24, Paint(limb("-15,-24,2 -28,-17,1.6 -35,-20,1.5") | leaf(-33, -19, -55, 13, 8), dim(LEATHER))
    )
    body = [torso(BRUTE, hide, (strand(CHEST, 1.2), hide.shade)), kilt(18, SLATE), belt(18, buckle=GOLD)]
    return Creature(biped(BRUTE, hide, body, head, axe(double=True), behind=tail, boots=SLATE), scale=1.4, shadow=28)


def arena_imp():
    hide = blend(VIOLET, ROSE, 0.35)
    head = [
        horns(GOLD, "-7,-13,3.6 -10,-20,2.4 -8,-26,.4"),
        pointed_ears(hide, 26, 60),
        Paint(oval(0, 0, 19, 16.5), hide),
        eyes(-2, -3, 5.4, 14, FIRE.shade, white=GOLD.light),
        grin(5, 8),
    ]
    body = torso(SLIM, hide, (oval(3, -29, 8, 10), ROSE))
    return Creature(
        biped(SLIM, hide, body, head, place(trident(BRASS), angle=25), "thrust", behind=barbed_tail(hide)),
        "hop",
        scale=0.82,
    )


def lesser_devil():
    head = [
        horns(SLATE, "-8,-12,4.6 -16,-21,3.4 -13,-33,.4"),
        pointed_ears(RED, 17),
        Paint(blob("0,-17 15,-10 17,5 7,19! -12,11 -16,-7"), RED),
        eyes(-2, -3, 4.4, 13, VOID, white=GOLD.base),
        grin(4, 7),
        Paint(spikes("7,16,175,10,7"), NIGHT),
    ]
    behind = [wings(bat_wing, dim(RED), WINE, -8, -42, 18, 0.85, resting=True), barbed_tail(RED)]
    ball = [Glow(oval(2, -12, 16), FIRE.base), fire(2, -5, 24, 15)]
    return Creature(
        biped(
            SLIM,
            RED,
            [torso(SLIM, RED), kilt(12, NIGHT), belt(12, GOLD)],
            head,
            ball,
            "cast",
            behind=behind,
            legs=NIGHT,
            boots=SLATE,
        ),
        scale=1.08,
    )


def gargoyle():
    rock = blend(STONE, VIOLET, 0.12)
    head = [
        horns(dim(rock), "-7,-13,4 -18,-19,3.8 -25,-11,3 -21,-3,.6"),
        Paint(blob(JOWLS), rock, (strand("2,-18 0,-13! 4,-10", 1.1), SLATE.base)),
        embers(-1, -4, 3.6, 13, POISON),
        maw("-6,6! 5,4 17,5! 14,14 -2,15", "-2,4,180,8,4 13,4,180,8,4 5,16,0,5,4"),
    ]
    claws = Paint(spikes("2,-3,40,14,5 4,0,70,14,5 3,3,100,13,5"), BONE)
    behind = [wings(bat_wing, rock, SLATE, -10, -50, 22, 1, resting=True), barbed_tail(rock)]
    body = torso(BRUTE, rock, (strand(CHEST, 1.2), rock.shade), (oval(-8, -20, 13, 7), LEAF))
    return Creature(
        biped(
            BRUTE._replace(head=(8, -58, 0.95)), rock, body, head, claws, held=place(claws, -3, 3, 100), behind=behind
        ),
        death="melt",
        scale=1.1,
        shadow=28,
    )


def arena_gladiator():
    plume = Paint(tuft(-4, -12, 23, 21, 14, 0.12) & poly("-30,6 14,-16 20,-40 -30,-40"), RED)
    helm = Paint(
        blob("0,-18 15,-12 18,4 16,17! 7,13! -2,18! -17,12! -17,-7"),
        BRASS,
        (poly("-6,-5 18,-5 18,2 9,2 9,15 4,15 4,2 -6,1"), VOID),
    )
    body = [torso(SLIM, DARK_SKIN, (strand("-11,-48 13,-28", 5), LEATHER)), kilt(12, RED), belt(12)]
    return Creature(
        biped(
            SLIM,
            DARK_SKIN,
            body,
            [plume, helm, embers(0, -1.5, 2.3, 13)],
            sword(32),
            held=buckler(RED, BRASS, 14),
            boots=BRASS,
            shoulder=pauldron(BRASS),
        ),
        scale=1.05,
    )


def straw_knight():
    head = [
        Paint(tuft(0, 12, 17, 9, 9, 0.45), GOLD),
        Paint(oval(0, 0, 16, 15), SAND),
        eyes(-1, 0, 3.6, 11, anger=0),
        line("-3,8 4,10 11,8 / 0,7 -1,11 / 4,8 4,12 / 8,7 9,11", 1.1),
        place(
            [
                Paint(
                    poly("-15,0 -12,-18 12,-18 15,0") | box(-18, -2, 18, 2, 1.5),
                    STEEL,
                    (box(-15, -13, 15, -10), STEEL.shade),
                )
            ],
            -1,
            -8,
            -10,
        ),
    ]
    target = [(oval(2, -36, radius), tones) for radius, tones in ((9, RED), (6, BONE), (3, RED))]
    body = [Paint(limb("0,-20,3 0,-1,3"), WOOD), kilt(12, GOLD), torso(SLIM, SAND, *target)]
    return Creature(
        biped(SLIM._replace(arm=2.4), GOLD, body, head, sword(32, blade=EARTH, hilt=WOOD), sleeves=WOOD, floating=True),
        "hop",
        scale=1.05,
        shadow=18,
    )


LOOKS = {
    "GoblinDigger": goblin_digger,
    "GoblinSlinger": goblin_slinger,
    "CaveTroll": cave_troll,
    "StoneGolem": stone_golem,
    "Lizardman": lizardman,
    "Gargoyle": gargoyle,
    "LesserDevil": lesser_devil,
    "Minotaur": minotaur,
    "OrcWarrior": orc_warrior,
    "ArenaImp": arena_imp,
    "ArenaGladiator": arena_gladiator,
    "ArenaCyclops": arena_cyclops,
    "TestMonster": straw_knight,
}
