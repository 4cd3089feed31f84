#!/usr/bin/python3
"""Plays the game's two pieces from their scores. Each is written as a loop: what rings past the end is heard at the start."""
from functools import cache

from synth import (RATE, band, bell, flutter, glide, held, hertz, key_number, levelled, mix, noise, reverberated,
                   ringing, struck, tone, write)

# A bar is a chord, then the melody: notes with their length in beats (one if none is given), and "-" for a rest.
LOBBY = """
    Dm A4:1.5 D5:.5 E5 F5 | Bb G5:1.5 F5:.5 D5:2     | F C5 F5 A5:1.5 G5:.5   | C E5:3 -
    Dm A4:1.5 D5:.5 E5 F5 | Bb Bb5:1.5 A5:.5 F5 D5   | Gm G5:1.5 F5:.5 E5 D5  | A E5:2 C#5 -
    Bb D5 F5 Bb5:2        | F A5:1.5 G5:.5 F5 C5     | Gm Bb4 D5 G5:1.5 A5:.5 | Dm F5:1.5 E5:.5 D5:2
    Bb F5 G5:.5 A5:.5 Bb5 D6 | C C6:1.5 G5:.5 E5 G5  | A A5:1.5 G5:.5 E5 C#5  | Dm D5:3 -
"""
TOWN = """
    G B4 D5:.5 E5:.5 D5 | G G5:1.5 F#5:.5 D5 | C E5 G5:.5 E5:.5 C5  | G D5:2 B4
    Am C5 E5:.5 D5:.5 C5 | Em B4:1.5 G4:.5 B4 | Am A4 B4:.5 C5:.5 E5 | D D5:2 -
    G B4 D5:.5 E5:.5 D5 | G G5:1.5 A5:.5 B5  | C C6 G5:.5 E5:.5 G5  | G B5:2 G5
    Am A5 E5:.5 D5:.5 C5 | D F#5:1.5 E5:.5 F#5 | G G5:3             | G - - F#5
    Em E5:1.5 G5:.5 B5  | Bm F#5:2 D5        | C E5:1.5 G5:.5 C6    | G B5:2 G5
    Am A5:1.5 G5:.5 E5  | Em G5:1.5 E5:.5 B4 | A C#5 E5:.5 G5:.5 A5 | D F#5:2 -
    G B4 D5:.5 E5:.5 D5 | G G5:1.5 F#5:.5 D5 | C E5 G5:.5 A5:.5 G5  | G D5:2 B4
    Am C5 E5:.5 D5:.5 C5 | D A4:1.5 D5:.5 F#5 | G G5:3              | D - A4 C5
"""


@cache
def flute(key, seconds):
    breath = band(noise(seconds + .08, key), hertz(key) * 2, 5)
    return held(mix((0, 1, tone(seconds + .08, hertz(key), (1, .28, .13, .04), .005)), (0, .05, breath)), .05, .16)


@cache
def harp(key):
    return ringing(2, hertz(key), ((1, 1), (2, .42), (3, .2), (4, .09), (5, .04)))


@cache
def lute(key):
    return ringing(.9, hertz(key), ((1, 1), (2, .7), (3, .5), (4, .22), (5, .16), (7, .05)))


@cache
def strings(key, seconds):
    players = ((0, 1, tone(seconds + .6, hertz(key) * detune, (1, .5, .28, .14, .06), .003, speed)) for detune, speed in ((.998, 4.7), (1.002, 5.5)))
    return held(mix(*players), .5, .8)


@cache
def glockenspiel(key):
    return bell(key, 1)


DRUM = struck(tone(.4, glide(120, 68, 60), (1, .25)))
TAMBOURINE = flutter(struck(band(noise(.14), 6200, 3)), 55)


def bars(score):
    """Yields each bar's triad, low in the third octave or high in the second, and its notes as (beat, key, beats)."""
    for bar in score.strip().replace("\n", "|").split("|"):
        chord, *words = bar.split()
        root = 43 + (key_number(chord.rstrip("m") + "2") - 43) % 12
        notes, beat = [], 0
        for word in words:
            name, _, length = word.partition(":")
            if name != "-":
                notes.append((beat, key_number(name), float(length or 1)))
            beat += float(length or 1)
        yield (root, root + (3 if chord.endswith("m") else 4), root + 7), notes


def lobby_bar(number, triad, notes, beat):
    root, third, fifth = triad
    for i, key in enumerate((root, fifth, root + 12, third + 12, fifth + 12, third + 12, root + 12, fifth)):
        yield i / 2, .2 if i % 4 else .28, harp(key)
    for key in (root, third + 12, fifth):
        yield 0, .09 if number < 8 else .13, strings(key, 4 * beat)
    for start, key, length in notes:
        yield start, .36, flute(key, length * beat)
        if number >= 8:
            yield start, .1, harp(key)
    if number >= 8 or number % 4 == 0:
        yield 0, .2, DRUM


def town_bar(number, triad, notes, beat):
    root, third, fifth = triad
    yield 0, .42, harp(root)
    for start in (1, 2):
        for i, key in enumerate((fifth, root + 12, third + 12)):
            yield start + i * .04, .13, lute(key)
        if number >= 8:
            yield start, .035, TAMBOURINE
    middle = 16 <= number < 24
    if middle:
        for key in (third + 12, fifth):
            yield 0, .09, strings(key, 3 * beat)
    for start, key, length in notes:
        yield (start, .44, harp(key)) if middle else (start, .32, flute(key, length * beat * .92))
        if number >= 16:
            yield start, .07, glockenspiel(key + 12)
    if number >= 8:
        yield 0, .12, DRUM


def perform(score, beats_in_bar, tempo, arrange, wet):
    beat, measures = 60 / tempo, list(bars(score))
    loop = [0] * round(len(measures) * beats_in_bar * beat * RATE)
    for number, (triad, notes) in enumerate(measures):
        for start, level, signal in arrange(number, triad, notes, beat):
            for i, sample in enumerate(levelled(signal, level), round((number * beats_in_bar + start) * beat * RATE)):
                loop[i % len(loop)] += sample
    # The hall hears the end of the piece first, so that its echoes carry over the join.
    lead_in = 4 * RATE
    return reverberated(loop[-lead_in:] + loop, wet)[lead_in:]


def main():
    write("LobbyMusic", perform(LOBBY, 4, 90, lobby_bar, .42), .7)
    write("TownMusic", perform(TOWN, 3, 140, town_bar, .26), .7)


if __name__ == "__main__":
    main()
