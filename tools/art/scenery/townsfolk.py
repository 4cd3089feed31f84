"""The town's figures, boards, waystones and portals, each an idle loop under Sprites/Town."""
import math
from collections import namedtuple

from palette import (BLUE, BONE, BRASS, DARK_SKIN, FIRE, GOLD, ICE, LEAF, LEATHER, OUTLINE, POISON, RED, ROSE, SKIN,
                     SLATE, STEEL, STONE, TEAL, VIOLET, WOOD, Tones, tinted)
from sheet import Sheet

from .buildings import TERRACOTTA, THATCH, blade, book, bottle, bow, fruit, shield
from .nature import shard, skull
from .pen import around, block, box, disc, line, moved, oval, paired, path, polygon, ring, rod, shadow, sparkle

FRAMES = 8
BLINK_FRAME = 6
WHITE = Tones("#b9bcc8", "#e9ebf0", "#ffffff")
BLACK = Tones("#221c28", "#3b3344", "#5e5570")
GINGER = Tones("#a8441e", "#d96c2c", "#f4a050")

# Hats and faces are drawn around the middle of the head; what is held, around the hand.
Person = namedtuple("Person", "clothes hair hat held face front back skin long_hair",
                    defaults=("", "", "", "", "", SKIN, False))


def pointed_hat(tones):
    return (oval(0, -11, 31, 8, tones.shade, 2.2)
            + path("M-18-13Q-10-34 2-48Q12-50 20-40Q10-42 9-36Q12-24 18-13Q0-6-18-13Z", tones.base, 2.2)
            + line("M-15-16q15 6 30 0", GOLD.base, 3.5) + sparkle(-1, -28, 5, GOLD.light))


def cap(tones, feather=None):
    plume = path("M10-20Q18-42 32-38Q28-24 10-20Z", feather.base, 1.8) if feather else ""
    return plume + path("M-23-8Q-24-27 0-27Q24-27 23-8Q0-16-23-8Z", tones.base, 2.2) + line(
        "M-15-18q5-6 13-6", tones.light, 3)


def brimmed(tones, band):
    return oval(0, -12, 31, 8, tones.base, 2.2) + path("M-16-14Q-16-32 0-32Q16-32 16-14Q0-8-16-14Z", tones.base,
                                                       2.2) + line("M-14-16q14 5 28 0", band.base, 4)


def helmet(tones, crest):
    return (crest + path("M-23 10Q-28-26 0-26Q28-26 23 10L16 12V-6Q0-10-16-6V12Z", tones.base, 2.2)
            + line("M-17-13q4-8 12-9", tones.light, 3) + box(-2.5, -24, 5, 24, tones.shade, 1.2, 2))


def hood(tones):
    return path("M-20 17Q-34-14 0-31Q34-14 20 17Q22-8 0-13Q-22-8-20 17Z", tones.base, 2.2) + line(
        "M-18-11q5-9 14-13", tones.light, 3)


def beard(tones, length):
    return path(f"M-18 6Q-17 {length} 0 {length + 5}Q17 {length} 18 6Q10 13 0 9Q-10 13-18 6Z", tones.base, 2) + line(
        "M-3 14q3 2 6 0", OUTLINE, 1.5)


def moustache(tones):
    return paired(path("M0 9Q7 5 14 11Q7 16 0 11Z", tones.base, 1.3))


def staff(top):
    return rod("M0 20V-42", WOOD.base, 3) + moved(top, 0, -48)


def orb(tones):
    return disc(0, 0, 12, tones.light, opacity=0.35) + disc(0, 0, 7, tones.base, 2) + disc(-2, -2, 2.5, "#ffffff")


def apron(tones):
    return path("M-7-33h14l4 25h-22z", tones.base, 1.6) + line("M-4-17h8", tones.shade)


def cape(tones):
    return path("M-14-38L-24-3Q0 2 24-3L14-38Z", tones.shade, 2.2)


def wings(tones):
    return paired(
        path("M8-34Q24-72 50-70Q50-56 42-52Q46-44 36-38Q38-28 26-27Q20-18 8-24Z", tones.light, 2)
        + line("M18-38q10-18 24-25M20-32l14-11", tones.base))


SPECTACLES = paired(ring(8, 3, 6, 6, BRASS.shade, 1.8)) + line("M-2 2h4", BRASS.shade)
HORNS = paired(path("M16-16Q34-18 32-42Q26-28 12-25Z", BONE.base, 2))
HALO = ring(0, -31, 15, 4.5, GOLD.light, 3.5)
KEY = rod("M0 6V-18M0 4h6M0-2h5", GOLD.base, 2.5) + disc(0, -23, 7, GOLD.base, 2) + disc(0, -23, 2.5, OUTLINE)
SCROLL = box(-7, -22, 15, 26, BONE.light, 1.8, 2) + line("M-3-15h7M-3-10h7M-3-5h5", BONE.shade, 1.5)
HAMMER = rod("M0 8V-26", WOOD.base, 3) + block(-11, -38, 22, 14, STEEL)
HOURGLASS = path("M-8-28h16L2-15L8-2H-8L-2-15Z", ICE.light, 1.6) + path("M-5-3L0-11L5-3Z", GOLD.base) + rod(
    "M-9-29h18M-9-1h18", BRASS.base, 2)
MIRROR = rod("M0 4V-12", BRASS.base, 2.5) + oval(0, -22, 10, 12, BRASS.base, 2) + oval(0, -22, 6.5, 8.5, ICE.light)
CHAIN = line("M-9-35Q0-20 9-35", GOLD.base, 2.5) + disc(0, -25, 4, GOLD.base, 1.3)
PLATE = block(-11, -35, 22, 18, STEEL, 6) + paired(oval(14, -33, 7, 5, STEEL.base, 1.8))

PEOPLE = {
    "Tutor":
    Person(TEAL, WHITE, brimmed(THATCH, RED), staff(ring(0, 0, 6, 6, WOOD.base, 4)), beard(WHITE, 27)),
    "Governor":
    Person(RED, WHITE, cap(BLUE, WHITE), SCROLL, moustache(WHITE), CHAIN, cape(BLUE)),
    "CloseBattleMerchant":
    Person(RED, BLACK, line("M-20-9Q0-16 20-9", RED.base, 5), moved(blade(), 0, 6, 1.2), moustache(BLACK),
           apron(LEATHER), skin=DARK_SKIN),
    "HeavyArmorMerchant":
    Person(SLATE, GINGER, helmet(STEEL, ""), HAMMER, beard(GINGER, 24), PLATE),
    "HunterMerchant":
    Person(LEAF, GINGER, cap(LEAF, RED), moved(bow(), -6, 22, 1.25), front=line("M-10-35L11-15", LEATHER.base, 4),
           long_hair=True),
    "MageMerchant":
    Person(BLUE, BLACK, pointed_hat(BLUE), moved(book(RED), 2, 3), long_hair=True),
    "PotionSeller":
    Person(ROSE, THATCH, cap(WHITE), moved(bottle(RED), 1, 0, 1.25), front=apron(WHITE), long_hair=True),
    "MiscSeller":
    Person(FIRE, WOOD, brimmed(LEATHER, GOLD), moved(fruit(RED), 0, 3, 0.85), moustache(WOOD), apron(BONE),
           block(-27, -56, 54, 40, LEATHER, 9)),
    "Enchanter":
    Person(VIOLET, WHITE, pointed_hat(VIOLET), staff(orb(TEAL)), beard(WHITE, 32), back=cape(VIOLET)),
    "DevilArenaGuardian":
    Person(RED, BLACK, helmet(tinted(RED, BLACK.base, 0.3), HORNS),
           staff(rod("M-8-8v10h16v-10M0 4v-17", STEEL.base, 2.5)), front=PLATE, back=cape(BLACK), skin=DARK_SKIN),
    "ChaosCastleGuardian":
    Person(BLACK, BLACK, helmet(STEEL, oval(0, -32, 6, 11, VIOLET.base, 2)),
           staff(path("M0-16L3-4Q16-8 14 10Q8 4 0 6L-4-4Z", STEEL.light, 1.8)),
           front=PLATE + moved(shield(VIOLET), -17, -18, 0.8), back=cape(VIOLET)),
    "Marketplace":
    Person(TEAL, BLACK,
           line("M-19-10Q0-18 19-10", GOLD.base, 3) + disc(0, -14, 3.5, RED.base, 1.2),
           disc(1, -9, 10, GOLD.base, 2) + sparkle(1, -9, 6, GOLD.light), front=CHAIN, skin=DARK_SKIN, long_hair=True),
    "ResetManager":
    Person(WHITE, WHITE, hood(WHITE), HOURGLASS, beard(STONE, 20), line("M0-34v27", GOLD.base, 4)),
    "Storage1":
    Person(LEATHER, WOOD, cap(SLATE), KEY, SPECTACLES + moustache(WOOD), apron(LEAF)),
    "Storage2":
    Person(LEAF, GINGER, cap(SLATE), KEY, SPECTACLES, apron(LEATHER), long_hair=True),
    "GuildMaster":
    Person(BLUE, THATCH, path("M-15-17L-18-32L-8-25L0-35L8-25L18-32L15-17Z", GOLD.base, 2),
           staff(path("M1-10h26l-7 10l7 10H1z", RED.base, 2)), beard(THATCH, 20), PLATE, cape(RED)),
    "AppearanceChanger":
    Person(GOLD, ROSE, paired(disc(18, -19, 9, ROSE.base, 2)), MIRROR, front=apron(VIOLET), long_hair=True),
    "CastleInformer":
    Person(SLATE, WOOD, hood(tinted(SLATE, POISON.shade, 0.3)), SCROLL, moustache(WOOD), back=cape(SLATE)),
}
SPIRITS = {
    "PhantomGuardian1":
    Person(ICE, WHITE,
           hood(ICE) + HALO, staff(orb(BLUE)), back=wings(ICE), skin=tinted(SKIN, ICE.light, 0.7)),
    "PhantomGuardian2":
    Person(tinted(VIOLET, "#ffffff", 0.4), WHITE, HALO, staff(orb(ROSE)), back=wings(tinted(VIOLET, "#ffffff", 0.55)),
           skin=tinted(SKIN, ICE.light, 0.7), long_hair=True),
}


def swing(frame):
    return math.sin(2 * math.pi * frame / FRAMES)


def head(person, blinking):
    skin, hair = person.skin, person.hair
    eye = line("M5 4h6", OUTLINE) if blinking else oval(8, 3, 2.7, 3.8, OUTLINE) + disc(7.2, 1.6, 1.1, "#ffffff")
    return (oval(0, 0, 21, 19, skin.base, 2.2) + path("M19 4Q16 18 0 18Q14 13 19 4Z", skin.shade)
            + paired(eye + oval(13, 9, 3.4, 2, ROSE.base, opacity=0.45)) + line("M-3 11q3 3 6 0", OUTLINE, 1.5)
            + path("M-22 4Q-25-23 0-23Q25-23 22 4Q17-3 15-9Q6-5-3-11Q-9-5-16-7Q-19-3-22 4Z", hair.base, 2.2)
            + line("M-14-14q4-5 11-5", hair.light, 2.5) + person.face + person.hat)


def upper_body(person, frame):
    clothes, bob = person.clothes, swing(frame)
    tunic = "M-11-38Q-17-22-16-7Q0-2 16-7Q17-22 11-38Z"
    hair = path("M-21-60Q-30-36-21-29H21Q30-36 21-60Z", person.hair.shade, 2.2) if person.long_hair else ""
    return (person.back + moved(hair, y=bob) + path(tunic, clothes.base)
            + path("M5-38Q10-22 8-5L16-7Q17-22 11-38Z", clothes.shade) + path(tunic, "none", 2.2)
            + line("M-14-17q14 4 28 0", LEATHER.shade, 3) + paired(rod("M12-33L19-23", clothes.base, 6))
            + disc(-20, -20, 4.2, person.skin.base, 1.8) + person.front
            + moved(head(person, frame == BLINK_FRAME), 0, -55 + bob)
            + moved(person.held + disc(-3, 0, 4.2, person.skin.base, 1.8), 25, -21 + bob / 2, turn=5 + bob * 2))


def standing(person, frame):
    return shadow(23, x=1) + paired(oval(7, -3, 6.5, 5, LEATHER.shade, 2)) + upper_body(person, frame)


def floating(person, frame):
    tail = path("M-15-9Q-12 6 4 10Q0 2 15-9Z", person.clothes.light, opacity=0.75)
    return oval(0, 0, 28, 10, person.clothes.light, opacity=0.45) + moved(
        tail + upper_body(person, frame), y=-12 + 3 * swing(frame)) + motes(frame, 32, "#ffffff")


def motes(frame, spread, colour, height=80):
    rise = [(frame / FRAMES + n * 0.37) % 1 for n in range(5)]
    return "".join(
        sparkle(spread * (n - 2) / 2, -8 - t * height, 2 + 3.5 * math.sin(t * math.pi), colour, 1 - t * 0.6)
        for n, t in enumerate(rise))


def anvil(frame):
    return (shadow(38) + block(-24, -16, 48, 20, WOOD, 5)
            + path("M-17-15L-9-32Q-34-34-42-50H32V-38Q14-38 10-32L18-15Z", SLATE.light, 2.5)
            + path("M-39-49H31v5H-35Z", STEEL.light) + line("M-6-38l6 5l6-5M0-33v11", TEAL.light, 2.5)
            + moved(HAMMER, -14, -66 + 3 * swing(frame), 0.8, 55 + 8 * swing(frame)) + motes(frame, 26, TEAL.light))


def board(roof, notices):
    return (shadow(50, 12) + paired(block(34, -84, 9, 88, WOOD)) + block(-44, -80, 88, 56, WOOD) + notices
            + polygon([(-54, -78), (-42, -100), (42, -100),
                       (54, -78)], roof.base, 2.5) + line("M-42-94h82", roof.light, 3))


def notice(x, turn, content):
    return moved(box(-15, -19, 30, 38, BONE.light, 1.5) + content + disc(0, -17, 2.2, RED.base), x, -51, turn=turn)


def waystone(frame):
    return (shadow(48) + path("M-40-10v8A40 16 0 0 0 40-2v-8Z", STONE.shade, 2.5)
            + oval(0, -10, 40, 16, STONE.light, 2.5) + ring(0, -10, 27, 10, TEAL.base, 3)
            + paired(path("M26-10Q40-40 24-62Q26-36 14-14Z", STONE.base, 2.2))
            + oval(0, -64, 30, 46, ICE.base, opacity=0.22 + 0.08 * swing(frame))
            + moved(shard(ICE, 15, 72), 0, -32 + 3 * swing(frame)) + motes(frame, 34, ICE.light, 100))


def portal(frame):
    markup = "".join(
        oval(0, 0, 62 * size, 30 * size, colour, opacity=0.4)
        for size, colour in ((1, BLUE.base), (0.8, ICE.shade), (0.55, ICE.base), (0.3, "#ffffff")))
    for step in range(2):
        size = 1 - (frame / FRAMES + step) / 2
        markup += ring(0, 0, round(58 * size) + 2, round(28 * size) + 1, ICE.light, 2.5, 0.85)
    markup += "".join(
        path(f"M-52 0V{-height}Q0 {-height - 22} 52 {-height}V0Q0 30-52 0Z", ICE.base, opacity=0.09)
        for height in (20, 40, 60, 80))
    return markup + "".join(disc(x, y, 2.6, "#ffffff")
                            for x, y in around(8, 58, 28, phase=frame / FRAMES)) + motes(frame, 44, "#ffffff", 96)


def town_sheet():
    sheet = Sheet("town/figures", (136, 160), (68, 124), 16)
    loops = {name: [standing(person, frame) for frame in range(FRAMES)] for name, person in PEOPLE.items()}
    loops |= {name: [floating(person, frame) for frame in range(FRAMES)] for name, person in SPIRITS.items()}
    loops |= {
        name: [draw(frame) for frame in range(FRAMES)]
        for name, draw in (("MagicAnvil", anvil), ("Waystone", waystone), ("Portal", portal))
    }
    names = line("M-9-9h18M-9-3h14M-9 3h18M-9 9h11", WOOD.base, 1.8)
    loops["HuntingBoard"] = [
        board(TERRACOTTA,
              notice(-19, -5, moved(skull(), y=1, scale=0.9)) + notice(17, 4, moved(blade(), 8, 13, 0.7, -35)))
    ]
    loops["OnlinePlayersBoard"] = [board(BLUE, notice(-19, 3, names) + notice(17, -4, names))]
    for name, frames in loops.items():
        sheet.add(f"Sprites/Town/{name}", frames, fps=6, loop=True)
    return sheet
