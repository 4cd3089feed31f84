"""Eyes, mouths, wings, flames and other features that many creatures share."""
from monsters.figure import Flat, Glow, Joint, Moods, Paint, dim, place
from monsters.shapes import blob, dots, flame, leaf, limb, move, oval, poly, spikes, strand
from palette import (BLUE, BONE, EARTH, FIRE, ICE, OUTLINE, POISON, RED, ROSE, SHADOW, SLATE, STEEL, VIOLET, Tones,
                     blend, mix)

WHITE = BONE.light
GULLET = mix(RED.shade, SHADOW, 0.55)
VOID = SHADOW
SNOW = Tones(STEEL.base, STEEL.light, "#ffffff")
SPECTRE = blend(ICE, SNOW, 0.55)
NIGHT = blend(SLATE, VIOLET, 0.25)
GOBLIN = blend(POISON, EARTH, 0.25)
WINE = blend(RED, VIOLET, 0.35)
DUSK = blend(VIOLET, BLUE, 0.3)


def _moods(x, y, radius, awake, colour):
    width = min(3, 1.2 + radius * 0.16)
    wince = strand("-.8,-.6 .7,0! -.8,.6", width / radius)
    cross = strand("-.7,-.7 .7,.7 / -.7,.7 .7,-.7", width / radius)
    return Moods(
        awake, [Flat(move(wince, x, y, scale=radius), colour)], [Flat(move(cross, x, y, scale=radius), colour)]
    )


def _scowl(x, y, radius, anger):
    """What a slanted brow hides of an eye. It slopes down to the right, or to the left when `anger` is negative."""
    return move(poly("-2,-.52 2,-.52 2,-3 -2,-3"), x, y, anger * 24, radius)


def eye(x, y, radius, iris=OUTLINE, anger=0, white=WHITE):
    ball = oval(x, y, radius, radius * 1.12)
    look = x + radius * 0.25
    marks = [
        (oval(look, y + radius * 0.08, radius * 0.62, radius * 0.72), iris),
        (oval(look + radius * 0.05, y + radius * 0.08, radius * 0.32, radius * 0.48), VOID),
        (oval(look - radius * 0.25, y - radius * 0.18, radius * 0.22), "#ffffff"),
    ]
    if not anger:
        return _moods(x, y, radius, [Paint(ball, white, *marks)], OUTLINE)
    brow = move(limb("-1.2,-.62,.16 1.2,-.62,.26"), x, y, anger * 24, radius, anger < 0)
    return _moods(
        x, y, radius, [Paint(ball - _scowl(x, y, radius, anger), white, *marks), Flat(brow, OUTLINE)], OUTLINE
    )


def eyes(x, y, radius, gap, iris=OUTLINE, anger=1, white=WHITE):
    """A pair seen from three quarters: the near eye at (x, y), the far one a little smaller."""
    return [eye(x + gap, y, radius * 0.86, iris, -anger, white), eye(x, y, radius, iris, anger, white)]


def beads(x, y, radius, gap):
    """A pair of dark, friendly eyes."""
    return [
        Flat(
            oval(at, y, radius, radius * 1.3),
            OUTLINE,
            (oval(at - radius * 0.2, y - radius * 0.5, radius * 0.42), WHITE),
        )
        for at in (x, x + gap)
    ]


def embers(x, y, radius, gap, tones=FIRE):
    """A pair of lights in place of eyes."""

    def ember(at, size, anger):
        light = oval(at, y, size, size * 1.1) - _scowl(at, y + size * 0.2, size, anger)
        awake = [
            Glow(oval(at, y, size * 2), tones.base),
            Flat(light, tones.light, (oval(at, y + 0.5, size * 0.4), WHITE)),
        ]
        return _moods(at, y, size, awake, tones.base)

    return [ember(x, radius, 1), ember(x + gap, radius * 0.85, -1)]


def line(text, width=1.5, colour=OUTLINE):
    return Flat(strand(text, width), colour)


def maw(outline, teeth, tongue=None):
    """An open mouth; `teeth` are spikes, `tongue` is dots."""
    marks = [(dots(tongue), ROSE.base)] if tongue else []
    return Paint(blob(outline), GULLET, *marks, (spikes(teeth), WHITE))


def fire(x, y, length, width, angle=0, tones=FIRE):
    return Joint(
        "flicker",
        x,
        y,
        Paint(
            flame(x, y, angle, length, width),
            tones.shade,
            (flame(x, y, angle, length * 0.82, width * 0.76), tones.base),
            (flame(x, y, angle, length * 0.5, width * 0.46), tones.light),
        ),
    )


def gem(x, y, angle, length, width, tones):
    """A faceted crystal growing from (x, y)."""
    half, neck = width / 2, -length + width * 0.7
    shape = poly(f"{-half * 0.6},0 {-half},{neck} 0,{-length} {half},{neck} {half * 0.6},0")
    lit = poly(f"{-width},0 {-width},{-length} 0,{-length} {-half * 0.35},{neck + 2} {-half * 0.25},0")
    dark = poly(f"{width},0 {width},{-length} 0,{-length} {half * 0.4},{neck + 2} {half * 0.25},0")
    return place(Paint(shape, tones.base, (lit, tones.light), (dark, tones.shade)), x, y, angle)


def orb(x, y, radius, tones):
    return [
        Glow(oval(x, y, radius * 2.1), tones.base),
        Paint(oval(x, y, radius), tones, (oval(x - radius * 0.25, y - radius * 0.25, radius * 0.35), WHITE)),
    ]


def feather_wing(tones, tips):
    """A wing rooted at (0, 0) that spreads up and to the left."""
    quills = [
        (-6, 0, -150, 20),
        (-10, -4, -130, 25),
        (-14, -10, -112, 29),
        (-17, -16, -95, 33),
        (-19, -22, -76, 35),
        (-19, -25, -56, 36),
    ]
    coverts = blob(
        "4,4 -4,9! -7,5! -15,6! -15,0! -25,-2! -22,-8! -32,-13! -27,-17! -36,-25! -29,-27! -34,-37! -17,-31 "
        "-7,-17 2,-7"
    )
    return [[Paint(leaf(x, y, angle, length, 10), tips) for x, y, angle, length in quills], Paint(coverts, tones)]


def bat_wing(bones, skin):
    """A wing rooted at (0, 0) that spreads up and to the left."""
    web = blob("2,2! -18,-32! -36,-33 -54,-20! -44,-16 -43,-3! -33,-6 -26,6! -18,1 -8,9!")
    return [
        Paint(web, skin, (strand("-18,-31 -33,-19 -43,-3 / -18,-31 -24,-12 -26,6", 1.6), bones.shade)),
        Paint(limb("0,0,3 -11,-14,2.3 -18,-32,2.6! -36,-33,1.7 -54,-20,.6") | spikes("-18,-33,15,8,4"), bones),
    ]


def wings(draw, first, second, x, y, gap, scale=1, resting=False):
    """A pair of wings behind a body, from `feather_wing` or `bat_wing`."""
    motion = "rest_wing" if resting else "wing"
    far = place(draw(dim(first), blend(second, dim(second), 0.6)), x + gap, y, -12, scale * 0.85, flip=True)
    return [Joint("other_" + motion, x + gap, y, far), Joint(motion, x, y, place(draw(first, second), x, y, 4, scale))]
