"""Four-legged beasts."""
from monsters.features import GULLET, NIGHT, SNOW, WHITE, embers, eyes, fire, line
from monsters.figure import Creature, Flat, Glow, Joint, Paint, dim, place
from monsters.shapes import blob, box, dots, leaf, limb, oval, spikes, strand, tuft
from palette import (BONE, EARTH, FIRE, GOLD, ICE, LEAF, LEATHER, RED, ROSE, SAND, SHADOW, SLATE, STEEL, STONE, TEAL,
                     WOOD, blend)

HOUND_BODY = "-30,-34 -20,-44 -2,-43 14,-48 27,-38 22,-21 6,-19 -10,-24 -24,-21"


def quadruped(fur, body, behind=(), front=(), hip=28, girth=1.0, hooves=None):
    """`body` on four legs that hang from `hip` pixels up, between the parts `behind` and `front`."""

    def leg(motion, x, hind, tones, ground):
        knee, ankle = -hip * 0.55, -hip * 0.25
        path = (
            f"{x},{-hip},{8 * girth} {x + 1},{knee},{5 * girth} "
            f"{x - 4},{ankle},{3.4 * girth} {x - 2},{ground - 3},{3.2 * girth}"
            if hind
            else f"{x},{-hip},{6 * girth} {x - 1},{knee},{4 * girth} {x},{ground - 3},{3.2 * girth}"
        )
        toe = x - 2 * hind
        if hooves:
            hoof = box(toe - 4 * girth, ground - 5, toe + 4.5 * girth, ground + 1, 1)
            return Joint(motion, x, -hip, Paint(limb(path) | hoof, tones, (hoof.buffer(0.5), hooves)))
        toes = strand(
            f"{toe + 2},{ground - 2} {toe + 2},{ground + 1} / {toe + 5},{ground - 2} {toe + 5},{ground + 1}", 1
        )
        return Joint(
            motion, x, -hip, Paint(limb(path) | oval(toe + 2, ground - 2, 6 * girth, 3.6), tones, (toes, tones.shade))
        )

    return [
        behind,
        leg("leg", -13, True, dim(fur), -2),
        leg("other_leg", 20, False, dim(fur), -2),
        body,
        leg("other_leg", -21, True, fur, 2),
        leg("leg", 11, False, fur, 2),
        front,
    ]


def hound_head(fur, muzzle, gaze, ears="pointed", snout=25):
    """A head on (0, 0) with a hinged jaw."""

    def ear(x, angle, tones):
        if ears == "round":
            return Paint(oval(x, -13, 5.5, 6.5), tones, (oval(x + 0.5, -13, 2.6, 3.6), ROSE.shade))
        return Paint(leaf(x, -6, angle, 21, 11), tones, (leaf(x, -9, angle, 14, 5), ROSE.shade))

    skull = blob(
        f"-13,-5 -4,-14 8,-13 14,-5 {snout - 2},-3 {snout},3 {snout - 7},7 6,7 0,12 -9,13! -9,9! -17,8! -13,3! -18,0!"
    )
    return [
        ear(6, 12, dim(fur)),
        Flat(blob(f"2,4 {snout - 6},4 {snout - 9},11 3,11"), GULLET),
        Joint(
            "jaw",
            2,
            7,
            Paint(spikes(f"{snout - 8},9,0,5,3"), WHITE),
            Paint(limb(f"2,9,4.5 {snout - 6},11,2.6"), muzzle),
        ),
        Paint(spikes(f"{snout - 5},5,180,6,3.4 {snout - 13},6,180,6,3.4"), WHITE),
        ear(-6, -16, fur),
        Paint(skull, fur, (blob(f"-12,8 0,2 12,0 {snout + 3},0 {snout},14 -8,16"), muzzle)),
        Paint(oval(snout - 1, -1.5, 3.2, 2.6), SHADOW),
        gaze,
    ]


def grey_wolf():
    fur = blend(STONE, STEEL, 0.2)
    tail = Joint(
        "tail",
        -27,
        -38,
        Paint(
            blob("-26,-42 -38,-50 -55,-50! -50,-45! -56,-40! -48,-38! -49,-33! -36,-31 -26,-34"),
            fur,
            (oval(-56, -44, 9, 14), SNOW),
        ),
    )
    head = [
        Paint(tuft(19, -38, 16, 19, 9), fur, (oval(26, -28, 10, 14), SNOW)),
        Joint("head", 20, -42, place(hound_head(fur, SNOW, eyes(1, -4, 4, 9, GOLD.base)), 27, -50)),
    ]
    body = Paint(blob(HOUND_BODY), fur, (blob("-32,-42 10,-54 8,-38! 2,-41! -3,-35! -9,-40! -15,-35! -20,-39"), SLATE))
    return Creature(quadruped(fur, body, tail, head), death="flip", shadow=38)


def panther():
    tail = Joint("tail", -28, -32, Paint(limb("-28,-32,3.5 -42,-30,3 -51,-41,3 -47,-55,3 -39,-56,3.2"), NIGHT))
    body = Paint(
        blob("-32,-30 -22,-39 -4,-35 12,-40 26,-32 21,-18 4,-17 -10,-20 -26,-18"),
        NIGHT,
        (spikes("-12,-38,175,12,4 -4,-37,180,13,4 4,-39,185,12,4"), TEAL),
    )
    head = [
        hound_head(NIGHT, blend(NIGHT, STONE, 0.4), eyes(0, -4, 4.3, 10, TEAL.shade, white=GOLD.light), "round", 19),
        Paint(limb("8,6,2.2 8,12,1.8 6,18,.4") | limb("15,6,2 15,11,1.6 13,16,.4"), BONE),
        line("4,3 -8,1 / 4,5 -7,7", 0.8, STEEL.light),
    ]
    return Creature(
        quadruped(NIGHT, body, tail, Joint("head", 20, -32, place(head, 31, -36)), hip=25),
        death="flip",
        shadow=40,
        scale=1.1,
    )


def arena_hyena():
    fur = blend(SAND, EARTH, 0.6)
    mane = Paint(spikes("-14,-38,-45,12,10 -6,-43,-38,15,11 3,-48,-30,17,12 12,-51,-20,17,12"), RED)
    body = Paint(
        blob("-29,-27 -20,-37 -3,-44 14,-52 27,-40 22,-21 6,-18 -10,-20 -24,-18"),
        fur,
        (dots("-10,-33,2.8 -2,-28,2.2 0,-38,2.6 -8,-25,1.6 8,-43,2"), WOOD.shade),
    )
    tail = Joint("tail", -27, -30, Paint(limb("-27,-30,2.4 -36,-29,2") | leaf(-34, -29, -125, 15, 9), WOOD))
    head = Joint(
        "head", 20, -40, place(hound_head(fur, WOOD, eyes(1, -4, 4.4, 9, RED.base, 0.6), "round", 22), 31, -42)
    )
    return Creature(quadruped(fur, body, [tail, mane], head, hip=26), death="flip", shadow=36)


def _collar(x, y):
    return [
        Paint(spikes(f"{x - 9},{y - 6},-70,8,5 {x - 6},{y + 5},-125,8,5 {x + 3},{y + 12},-170,8,5"), STEEL),
        Paint(oval(x, y, 11, 14, -25), RED),
    ]


def _charred_body(fur):
    cracks = strand("-12,-42 -8,-35! -12,-30! -8,-25 / -8,-35 -1,-33! 2,-26 / 2,-44 4,-38", 1.8)
    return Paint(blob(HOUND_BODY), fur, (cracks, FIRE.base))


def hellhound():
    fur = blend(SLATE, RED, 0.4)
    flames = [
        Joint("tail", -27, -38, Paint(limb("-27,-38,3.5 -39,-41,2.5 -45,-50,2"), fur), fire(-45, -50, 22, 15, -20)),
        fire(-12, -41, 18, 16, -35),
        fire(1, -43, 26, 19, -30),
        fire(14, -48, 34, 24, -25),
    ]
    head = Joint("head", 20, -42, _collar(20, -42), place(hound_head(fur, dim(fur), embers(1, -4, 3.4, 9)), 29, -48))
    return Creature(quadruped(fur, _charred_body(fur), flames, head, girth=1.1), death="flip", shadow=38, scale=1.12)


def cerber():
    fur = blend(SLATE, WOOD, 0.2)

    def head(motion, x, y, angle, tones):
        face = hound_head(tones, blend(tones, EARTH, 0.6), embers(1, -4, 3.3, 9), snout=23)
        return Joint(
            motion,
            14,
            -38,
            Paint(limb(f"12,-36,10 {x - 6},{y + 4},8"), tones),
            place([_collar(-8, 6), face], x, y, angle, 0.82),
        )

    tail = Joint("tail", -27, -38, Paint(limb("-27,-38,4 -40,-42,3 -43,-55,2"), fur), fire(-43, -55, 24, 16))
    behind = [tail, fire(-16, -42, 15, 14, -35), fire(-4, -42, 24, 18, -30), head("other_tail", 14, -70, -24, fur)]
    front = [head("head", 38, -55, -6, fur), head("neck", 28, -31, 8, fur)]
    return Creature(quadruped(fur, _charred_body(fur), behind, front, girth=1.25), death="flip", shadow=42, scale=2)


def boar():
    bristles = Paint(
        spikes("-22,-38,-55,11,11 -14,-44,-40,13,12 -4,-47,-28,15,12 6,-48,-18,16,12 15,-46,-8,14,11"), dim(LEATHER)
    )
    tail = Joint("tail", -31, -30, Paint(limb("-31,-30,1.8 -39,-33,1.6 -39,-40,1.5 -35,-38,1.2"), WOOD))
    body = Paint(
        blob("-33,-27 -23,-43 2,-50 22,-43 27,-24 14,-11 -8,-10 -26,-13"),
        WOOD,
        (strand("-16,-35 -20,-30 / -8,-38 -12,-32 / -4,-29 -8,-24", 1.4), WOOD.shade),
    )
    head = [
        Paint(leaf(30, -42, 20, 16, 10), dim(WOOD)),
        Paint(limb("42,-22,2.6 50,-26,2.2 51,-36,.5"), dim(BONE)),
        Paint(blob("10,-32 17,-45 30,-45 38,-34 45,-30 44,-18 30,-13 16,-17"), WOOD),
        Paint(leaf(19, -40, -35, 18, 11), WOOD, (leaf(18, -42, -35, 12, 5), ROSE.shade)),
        Paint(oval(44, -25, 5.5, 7), blend(ROSE, EARTH, 0.4), (dots("42.5,-25,1.1,2.2 46.5,-25,1.1,2.2"), GULLET)),
        eyes(25, -34, 3.8, 9, RED.shade),
        line("24,-21 30,-18 38,-18"),
        Paint(limb("29,-18,3 35,-21,2.8 36,-31,.5"), BONE),
    ]
    return Creature(
        quadruped(WOOD, body, [tail, bristles], Joint("head", 14, -28, head), hip=17, girth=1.05, hooves=SLATE),
        death="flip",
        shadow=38,
    )


def eikthyrnir():
    coat = blend(SNOW, TEAL, 0.14)
    antler = (
        limb("0,0,2.4 -8,-9,2.2 -19,-15,1.9 -25,-26,1.5 -23,-38,.4")
        | limb("-4,-5,1.8 1,-13,1.4 0,-21,.4")
        | limb("-11,-11,1.7 -9,-21,1.3 -12,-30,.4")
        | limb("-19,-15,1.5 -29,-16,1.1 -35,-23,.4")
        | limb("-23,-21,1.3 -17,-28,1 -17,-34,.4")
    )
    runes = strand("-9,-46 -4,-41! -9,-36! -14,-41! -9,-46 / 0,-45 3,-41! 0,-37", 1.3)
    body = Paint(
        blob("-30,-42 -21,-52 -2,-50 14,-54 26,-44 21,-29 4,-27 -10,-30 -25,-29"),
        coat,
        (runes, TEAL.base),
        (blob("-30,-52 8,-58 4,-48 -4,-49 -12,-47 -22,-46"), LEAF),
    )
    head = [
        Glow(oval(25, -98, 36, 26), ICE.base),
        place(Paint(antler, blend(GOLD, BONE, 0.3)), 30, -79, -4, 0.9, flip=True),
        Paint(limb("16,-46,10 22,-60,8 25,-70,7"), coat),
        Paint(blob("12,-60 30,-66 33,-52! 30,-53! 29,-41! 25,-44! 21,-33! 17,-42! 11,-39! 12,-47! 7,-48!"), TEAL),
        Paint(leaf(33, -76, 55, 14, 7), dim(coat)),
        Paint(blob("17,-73 24,-82 34,-80 39,-73 46,-69 44,-63 32,-62 21,-64"), coat),
        Paint(oval(45, -68, 2.4, 2), SHADOW),
        place(Paint(antler, blend(GOLD, BONE, 0.3)), 24, -80, 4),
        Paint(leaf(21, -75, -72, 16, 8), coat, (leaf(19, -76, -72, 11, 3.4), TEAL.base)),
        eyes(28, -73, 3, 7.5, TEAL.base),
        line("37,-65 43,-65", 0.9),
    ]
    tail = Joint("tail", -28, -46, Paint(leaf(-27, -45, -50, 15, 9), TEAL))
    return Creature(
        quadruped(coat, body, tail, Joint("neck", 16, -46, head), hip=37, girth=0.85, hooves=GOLD),
        death="flip",
        shadow=36,
        scale=1.85,
    )


LOOKS = {
    "Boar": boar,
    "GreyWolf": grey_wolf,
    "Panther": panther,
    "Hellhound": hellhound,
    "ArenaHyena": arena_hyena,
    "Cerber": cerber,
    "Eikthyrnir": eikthyrnir,
}
