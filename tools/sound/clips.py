#!/usr/bin/python3
"""Makes the sounds of weapons, skills and monsters."""
from synth import (BRIGHT, RATE, band, bell, flutter, glide, held, hertz, mix, noise, reverberated, ringing, struck,
                   tone, write)


def whoosh(seconds, *pitches):
    return held(band(band(noise(seconds), glide(*pitches), 2), glide(*pitches), 1), seconds * .35, seconds * .65)


def thud(seconds, high, low):
    return struck(tone(seconds, glide(high, low, low * .8), (1, .3, .1)))


def crack(seconds, centre, seed=2):
    return struck(band(noise(seconds, seed), centre, 1.2), 6, .001)


def rumble(seconds, high, low):
    return struck(band(band(noise(seconds, 3), glide(high, low * 1.5, low), .8), glide(high, low * 1.5, low), .6), 4, .008)


def clang(pitch, seconds=.3):
    return ringing(seconds, pitch, ((1, 1), (1.51, .6), (2.43, .5), (3.17, .3)))


def voice(seconds, pitch, vowel, rasp):
    """A throat: a buzz through two resonances, roughened `rasp` times a second."""
    buzz = mix((0, 1, tone(seconds, pitch, BRIGHT, .02, 7)), (0, .25, noise(seconds)))
    return held(flutter(mix((0, 1, band(buzz, vowel[0], 3)), (0, .55, band(buzz, vowel[1], 4))), rasp, .5), .05, seconds * .6)


def chimes(notes, gap, seconds=.6):
    return mix(*((i * gap, 1, bell(note, seconds)) for i, note in enumerate(notes.split())))


def choir(notes, seconds):
    return held(mix(*((0, 1, tone(seconds, hertz(note), (1, .4, .25, .08), .006, 4.6 + i * .4)) for i, note in enumerate(notes.split()))), seconds * .2, seconds * .7)


def in_hall(signal):
    return held(reverberated(signal + [0] * (RATE // 3), .35), .001, .3)


# Name: (peak level, signal). What is heard on every blow is quieter than what is heard now and then.
CLIPS = {
    "PrivateMessage": (.55, in_hall(chimes("E5 B5", .11))),
    "eElec1": (.5, mix((0, 1, crack(.08, 2800)), (0, .7, struck(flutter(band(noise(.35), glide(3200, 900), 2), 61, 1), 3)),
                       (0, .35, struck(tone(.3, glide(170, 95), BRIGHT), 3)), (.04, .5, rumble(.5, 400, 80)))),
    "ManaShield": (.6, in_hall(mix((0, 1, held(flutter(tone(.7, glide(220, 440, 440), (1, .5, .2)), 13, .4), .15, .45)), (.22, .5, chimes("A5 E6", .1))))),
    "HallowedGround": (.6, in_hall(mix((0, 1, choir("D4 A4 D5 F#5", 1.2)), (0, .7, bell("D5", 1.2))))),
    "eFirebust": (.7, mix((0, 1, rumble(.6, 1500, 170)), (0, .6, thud(.25, 170, 70)), (.05, .2, flutter(crack(.45, 2400), 27, 1)))),
    "SanctifiedScream": (.45, in_hall(mix((0, 1, choir("A4 E5 A5", .6)), (0, .6, voice(.6, glide(400, 440, 440), (850, 1250), 9)), (0, .4, whoosh(.5, 700, 2200))))),
    "eExplosion": (.85, in_hall(mix((0, 1, rumble(1.2, 900, 55)), (0, .8, thud(.6, 130, 45)), (0, .5, crack(.15, 1500))))),
    "SwordSwing": (.5, mix((0, 1, whoosh(.16, 900, 3000, 1500)), (.08, .35, clang(1480, .22)), (.08, .5, crack(.06, 1900)))),
    "AxeSwing": (.55, mix((0, .8, whoosh(.2, 350, 1200, 500)), (.11, 1, thud(.16, 230, 100)), (.11, .6, crack(.08, 1200)))),
    "SpearThrust": (.5, mix((0, 1, whoosh(.12, 800, 2800)), (.08, .8, thud(.09, 420, 190)), (.08, .4, crack(.04, 2600)))),
    "MaceHit": (.6, mix((0, .4, whoosh(.1, 300, 700)), (.05, 1, thud(.22, 190, 70)), (.05, .4, clang(520)), (.05, .5, crack(.06, 800)))),
    "BowShot": (.45, mix((0, 1, struck(tone(.18, glide(290, 200, 190), BRIGHT[:6]), 6)), (.02, .5, whoosh(.2, 2800, 1400)))),
    "ArrowHit": (.45, mix((0, 1, thud(.1, 380, 150)), (0, .6, crack(.04, 1800)), (.02, .2, flutter(struck(tone(.16, 210, BRIGHT[:4])), 38, 1)))),
    "StaffShot": (.4, mix((0, 1, struck(tone(.26, glide(1050, 480, 330), (1, .25), .04, 31), 3.5, .01)), (0, .35, whoosh(.22, 2400, 900)))),
    "MagicHit": (.45, mix((0, 1, thud(.18, 520, 130)), (0, .6, rumble(.25, 2200, 500)))),
    "FireCast": (.5, mix((0, 1, flutter(whoosh(.45, 250, 1000, 400), 23, .4)), (.05, .15, flutter(crack(.35, 2600), 31, 1)))),
    "Frost": (.45, in_hall(mix((0, .8, crack(.12, 3600)), (.02, 1, chimes("E7 B6 F#6 A6", .045, .3))))),
    "Wind": (.45, flutter(whoosh(.65, 300, 1100, 700, 350), 8, .55)),
    "Quake": (.8, mix((0, 1, thud(.5, 140, 48)), (0, .9, flutter(rumble(.9, 420, 70), 14)), (0, .4, crack(.1, 900)))),
    "Shout": (.6, in_hall(voice(.5, glide(135, 185, 170, 125), (720, 1150), 38))),
    "Blink": (.45, in_hall(mix((0, 1, held(tone(.2, glide(330, 1760), (1, .2)), .03, .1)), (.15, .6, bell("A6", .3))))),
    "Heal": (.45, in_hall(mix((0, 1, chimes("G5 B5 D6 G6", .075)), (0, .4, choir("G4 D5", .7))))),
    "Buff": (.45, in_hall(mix((0, .5, whoosh(.35, 400, 2000)), (.05, .8, choir("C4 G4 C5", .6)), (.18, .8, chimes("G5 C6", .08))))),
    "LevelUp": (.7, in_hall(mix((0, 1, chimes("D5 A5 F#5 B5 A5 D6", .1, .8)), (.45, .9, choir("D4 A4 D5 F#5", 1.1))))),
    "Bite": (.55, mix((0, .5, voice(.14, glide(120, 160), (450, 1000), 45)), (.1, 1, crack(.04, 2000)), (.1, .8, thud(.1, 280, 120)), (.15, .5, crack(.07, 1200, 5)))),
    "Claw": (.45, mix(*((i * .04, 1, struck(flutter(band(noise(.15, i), glide(2900 - i * 400, 1000), 2.5), 95), 3, .01)) for i in range(3)))),
    "Slash": (.5, mix((0, 1, whoosh(.18, 2400, 1500, 600)), (.08, .5, thud(.1, 280, 130)))),
    "Blunt": (.6, mix((0, 1, thud(.22, 170, 65)), (0, .6, crack(.1, 500)))),
    "Sting": (.4, mix((0, .6, whoosh(.09, 1500, 3800)), (.06, 1, struck(tone(.11, glide(1500, 520), (1, .3)))))),
    "Spell": (.5, in_hall(mix((0, 1, held(tone(.45, glide(196, 392, 262), (1, .5, .3), .05, 17), .08, .3)), (0, .6, held(tone(.45, glide(277, 554, 370)), .1, .3)),
                              (0, .5, whoosh(.45, 500, 1800, 600))))),
    "Screech": (.4, voice(.42, glide(950, 1500, 1350, 1000), (1500, 2800), 52)),
    "Roar": (.7, in_hall(mix((0, 1, voice(.8, glide(70, 112, 95, 58), (glide(380, 620, 340), 950), 27)), (0, .4, whoosh(.8, 200, 500, 180))))),
}

def main():
    for name, (peak, signal) in CLIPS.items():
        write(name, signal, peak)


if __name__ == "__main__":
    main()
