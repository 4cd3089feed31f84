"""The two-legged rig, and the heads and weapons that go on it."""
from collections import namedtuple

from monsters.features import GULLET, VOID, WHITE, embers, line, maw
from monsters.figure import Flat, Joint, Paint, dim, place
from monsters.shapes import blob, box, dots, leaf, limb, mirrored, oval, poly, spikes, strand
from palette import BONE, BRASS, LEATHER, STEEL, WOOD

Build = namedtuple("Build", "torso shoulder_x shoulder_y arm hand stance leg head")

SLIM = Build("-10,-49 10,-49 14,-38 12,-20 0,-17 -12,-20 -14,-38", 12, -43, 3.8, 4.8, 6.5, 4.6, (2, -64, 1))
BONY = SLIM._replace(arm=2.2, hand=4, leg=2.4)
BRUTE = Build("-15,-58 12,-59 23,-47 19,-24 0,-16 -18,-24 -24,-46", 20, -48, 6.6, 7.4, 10, 6.8, (6, -65, 0.88))

HIP = -22
JOWLS = "0,-18 14,-13 19,2 19,13 4,18 -13,14 -17,-1 -13,-13"
CHEST = "-12,-40 -4,-37 3,-41! 10,-37 17,-41 / 3,-41 3,-31"
ROBE = "-10,-49! 10,-49! 15,-28 20,-3! 8,0 -4,1 -20,-3! -15,-28"
TATTERS = "-10,-49! 10,-49! 15,-30 17,-8! 9,-15! 4,-3! -3,-13! -12,-4! -14,-14! -26,-10! -16,-30"


def biped(
    build,
    skin,
    body,
    head,
    weapon=(),
    attack="swing",
    held=(),
    behind=(),
    sleeves=None,
    legs=None,
    boots=None,
    shoulder=(),
    floating=False,
):
    """`head` (some 18 in radius), `weapon`, `held` and `shoulder` are each drawn upright around (0, 0)."""

    def leg(motion, x, shade):
        shin = limb(f"{x},{HIP},{build.leg} {x * 1.15},-12,{build.leg * 0.85} {x * 1.1},-4,{build.leg * 0.75}")
        foot = oval(x * 1.1 + 3, -3, build.leg * 0.8 + 4.5, 4.4) & box(-40, -9, 40, 1)
        marks = [(box(-40, -10, 40, 2), shade(boots))] if boots else []
        return Joint(motion, x, HIP, Paint(shin | foot, shade(legs or skin), *marks))

    def arm(x, hand_x, hand_y, grip):
        bend = f"{(x + hand_x) / 2 - 1.5},{(y + hand_y) / 2 + 2},{build.arm * 0.92}"
        return [
            Paint(limb(f"{x},{y},{build.arm * 1.1} {bend} {hand_x},{hand_y},{build.arm * 0.85}"), sleeves or skin),
            place(grip, hand_x, hand_y),
            Paint(oval(hand_x, hand_y, build.hand), skin),
        ]

    x, y = build.shoulder_x, build.shoulder_y
    head_x, head_y, head_scale = build.head
    lean = 16 if attack == "swing" else 0
    return [
        behind,
        [] if floating else [leg("leg", build.stance, dim), leg("other_leg", -build.stance, lambda tones: tones)],
        Joint(attack, x, y, arm(x - 1, x + 16, y + 9, place(weapon, angle=lean)), place(shoulder, x, y, flip=True)),
        body,
        Joint("arm", -x, y, arm(-x, -x - 5, y + 17, []), place(shoulder, -x, y), place(held, -x - 2, y + 15)),
        Joint("head", head_x, head_y + 14, place(head, head_x, head_y, scale=head_scale)),
    ]


def torso(build, tones, *marks):
    return Paint(blob(build.torso), tones, *marks)


def belt(half_width, tones=LEATHER, buckle=BRASS, y=-25):
    return [
        Paint(limb(f"{-half_width},{y - 1},2.4 2,{y + 1},2.4 {half_width},{y - 1},2.4"), tones),
        Paint(box(-0.5, y - 2.5, 6.5, y + 4.5, 1.5), buckle),
    ]


def kilt(half_width, tones):
    w = half_width
    return Paint(
        poly(f"{-w},-26 {w},-26 {w + 1},-14 {w * 0.55},-17 {w * 0.2},-10 {-w * 0.2},-16 {-w * 0.6},-11 {-w - 2},-15"),
        tones,
    )


def cape(tones, lining=None, width=1):
    cloth = blob(
        f"-10,-52! 10,-52! {17 * width},-26 {18 * width},-6! 4,-9 -10,-4! -18,-9 {-31 * width},-5! {-22 * width},-30"
    )
    return Joint("cape", 0, -50, Paint(cloth, tones, *([(cloth.buffer(-3), lining)] if lining else [])))


def barbed_tail(tones):
    return Joint(
        "tail", -8, -22, Paint(limb("-8,-22,3 -22,-14,2.4 -34,-19,1.8 -36,-30,1.4") | spikes("-36,-28,-8,12,11"), tones)
    )


def pauldron(tones, spiked=None, size=8):
    spike = [Paint(spikes(f"-2,-4,-28,{size + 6},6"), spiked)] if spiked else []
    return [spike, Paint(oval(-1, 1, size, size, -20) & poly("-20,9 20,0 20,-20 -20,-20"), tones)]


def horns(tones, path):
    """A pair of horns from the near one's "x,y,radius" path."""
    return Paint(mirrored(limb(path), 1), tones)


def pointed_ears(tones, length=20, angle=72):
    return Paint(
        mirrored(leaf(-11, 2, -angle, length, 11), 0),
        tones,
        (mirrored(leaf(-15, 0.5, -angle, length - 9, 4.5), 0), tones.shade),
    )


def grin(x=5, y=8):
    return place(maw("-8,-1! 0,1 9,-2! 6,5 -3,6", "-4,-1,180,6,4 5,-1,180,6,4"), x, y)


def skull(glow, tones=BONE):
    cranium = oval(0, -3, 17, 15.5) | box(-5, 4, 14, 14, 2.5)
    sockets = oval(-2, 0, 5.6, 6) | oval(11.5, 0, 4.2, 5.6) | spikes("5.5,8.5,0,5,4")
    return [
        Joint("chatter", -5, 10, Paint(box(-5, 11, 12, 18, 3), tones)),
        Paint(
            cranium,
            tones,
            (sockets, VOID),
            (strand("0,11 0,15 / 4.5,11 4.5,15 / 9,11 9,15 / -8,-17 -6,-12! -9,-9", 1.1), GULLET),
        ),
        embers(-1.5, 0, 2.8, 13, glow),
    ]


def ribcage():
    return [
        Paint(limb("0,-48,2 0,-24,2") | oval(0, -22, 9, 4.5), BONE),
        Paint(
            blob("0,-49 12,-45 11,-33 1,-30! -10,-33 -12,-45"),
            BONE,
            (mirrored(strand("3,-42 10,-41 / 3,-37 9,-36", 1.8), 1), GULLET),
        ),
    ]


def hood(tones, face):
    return [
        Paint(blob("-24,-21! -8,-21 8,-19 19,-5 18,12 6,19 -12,17 -19,2 -17,-11"), tones),
        Paint(blob("6,-13! 16,-2 14,12 4,16 -7,11 -8,-3"), VOID),
        face,
    ]


def shaft(top, bottom=12, tones=WOOD):
    return Paint(limb(f"0,{bottom},1.9 0,{top},1.9"), tones)


def sword(length=34, width=4, blade=STEEL, hilt=BRASS):
    edge = poly(f"{-width},-6 {-width},{8 - length} 0,{-length} {width},{8 - length} {width},-6")
    return [
        shaft(-6, 7, LEATHER),
        Paint(edge, blade.light, (box(0, -length, 9, 0), blade.base)),
        Paint(box(-width - 4, -8.5, width + 4, -4.5, 1.5), hilt),
    ]


def axe(blade=STEEL, double=False, top=-36):
    bit = blob("0,-4! 7,-5 13,-13! 18,0 13,13! 7,5 0,4!")
    edge = oval(0, 0, 30) - oval(0, 0, 14.5, 18)
    return [
        shaft(top - 10),
        place(Paint(mirrored(bit) if double else bit | box(-6, -4, 1, 4), blade, (edge, blade.light)), 0, top),
    ]


def club(tones=WOOD, studs=STEEL):
    return [
        Paint(spikes("5,-34,75,9,5 -5,-33,-75,9,5 4,-23,85,8,5 0,-40,0,9,5"), studs),
        Paint(limb("0,9,2.4 0,-10,3.6 0,-34,8"), tones, (strand("-2,-18 -3,-30 / 3,-27 3,-36", 1.1), tones.shade)),
    ]


def spear(point=STEEL, top=-44, tones=WOOD):
    return [
        shaft(top, 26, tones),
        Paint(leaf(0, top + 3, 0, 23, 10), point),
        Paint(box(-3.5, top, 3.5, top + 4, 1), BRASS),
    ]


def trident(tones):
    prongs = strand("-7,-44 -7,-35 0,-31 7,-35 7,-44 / 0,-31 0,-46", 2.6) | spikes(
        "-7,-43,0,8,6 7,-43,0,8,6 0,-45,0,10,6"
    )
    return [shaft(-32, 22), Paint(prongs, tones)]


def bow():
    return [
        line("-9,-25 -9,25", 0.9, WHITE),
        Paint(limb("-9,-26,1 -2,-16,2 1,0,2.6 -2,16,2 -9,26,1"), WOOD),
        line("-12,-2 16,-2", 1.6),
        Paint(spikes("14,-2,90,8,6"), STEEL),
    ]


def buckler(face, rim=STEEL, radius=12):
    return [
        Paint(oval(0, 0, radius * 0.92, radius), rim, (oval(0, 0, radius * 0.92 - 3, radius - 3), face)),
        Paint(dots("1,0,3.4"), rim),
    ]


def crown(tones, jewel, y=-12, height=15):
    points = f"-14,0 -17,{-height * 0.8} -8,-6 -5,{-height} 1,-7 7,{-height} 10,-6 18,{-height * 0.8} 15,0 1,2"
    return place([Paint(poly(points), tones), Flat(dots("1,-2.5,2.3"), jewel)], 0, y)
