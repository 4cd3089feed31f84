"""A small synthesiser. A signal is a list of samples from -1 to 1; a parameter may be a function of progress, 0 to 1."""
import array
import math
import pathlib
import random
import sys
import wave

RATE = 22050
SOUNDS = pathlib.Path(__file__).resolve().parents[2] / "content" / "sounds"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
BRIGHT = tuple(1 / k for k in range(1, 13))


def key_number(note):
    """"A4" is 69; "Bb3" and "C#5" are understood too."""
    return 12 * (int(note[-1]) + 1) + SEMITONES[note[0]] + note.count("#") - note.count("b")


def hertz(key):
    return 440 * 2 ** (((key_number(key) if isinstance(key, str) else key) - 69) / 12)


def glide(*stops):
    """A parameter that passes through `stops` at even intervals."""
    def value(progress):
        index, share = divmod(min(progress, .9999) * (len(stops) - 1), 1)
        return stops[int(index)] * (stops[int(index) + 1] / stops[int(index)]) ** share
    return value


def _course(parameter, count):
    return [parameter(i / count) for i in range(count)] if callable(parameter) else [parameter] * count


def tone(seconds, pitch, harmonics=(1,), vibrato=0, speed=5.2):
    signal, phase = [], 0
    for i, frequency in enumerate(_course(pitch, int(seconds * RATE))):
        phase += math.tau * frequency / RATE * (1 + vibrato * min(1, 4 * i / RATE) * math.sin(math.tau * speed * i / RATE))
        signal.append(sum(level * math.sin(k * phase) for k, level in enumerate(harmonics, 1) if k * frequency < RATE / 2))
    return signal


def noise(seconds, seed=1):
    chance = random.Random(seed).uniform
    return [chance(-1, 1) for _ in range(int(seconds * RATE))]


def band(signal, centre, sharpness=1.5):
    """Keeps what lies around `centre` hertz (a state-variable filter)."""
    result, first, second = [], 0, 0
    for sample, frequency in zip(signal, _course(centre, len(signal))):
        g = math.tan(math.pi * frequency / RATE)
        passed = (first + g * (sample - second)) / (1 + g * (g + 1 / sharpness))
        first, second = 2 * passed - first, second + 2 * g * passed
        result.append(passed / sharpness)
    return result


def struck(signal, decay=5, attack=.003):
    """Dies away, by e to the power of -`decay` over its length, and ends in silence."""
    count = len(signal)
    return [s * min(1, i / (attack * RATE)) * math.exp(-decay * i / count) * min(1, 8 * (1 - i / count)) for i, s in enumerate(signal)]


def held(signal, attack, release):
    count = len(signal)
    return [s * min(1, i / (attack * RATE)) * min(1, (count - i) / (release * RATE)) ** 2 for i, s in enumerate(signal)]


def flutter(signal, speed, depth=.6):
    return [s * (1 - depth * (.5 + .5 * math.sin(math.tau * speed * i / RATE))) for i, s in enumerate(signal)]


def levelled(signal, peak=1):
    gain = peak / max(map(abs, signal))
    return [s * gain for s in signal]


def mix(*layers):
    """Each layer is (start in seconds, peak level, signal)."""
    result = [0] * max(int(start * RATE) + len(signal) for start, _, signal in layers)
    for start, level, signal in layers:
        for i, sample in enumerate(levelled(signal, level), int(start * RATE)):
            result[i] += sample
    return result


def ringing(seconds, pitch, partials):
    """Something struck or plucked: `partials` are (frequency ratio, level), and the high ones die first."""
    return mix(*((0, level, struck(tone(seconds, pitch * ratio), 3.5 + 1.6 * ratio)) for ratio, level in partials if pitch * ratio < RATE / 2))


def bell(note, seconds=.7):
    return ringing(seconds, hertz(note), ((1, 1), (2, .35), (3.01, .15), (4.2, .08)))


def reverberated(signal, wet):
    """Adds the echoes of a stone hall; the length stays the same."""
    echoes = [0] * len(signal)
    for delay in (887, 1063, 1259, 1433, 1607):
        ring, damped = [0] * delay, 0
        for i, sample in enumerate(signal):
            echo = ring[i % delay]
            damped += .55 * (echo - damped)
            ring[i % delay] = sample + .76 * damped
            echoes[i] += echo
    for delay in (241, 83):
        ring = [0] * delay
        for i, sample in enumerate(echoes):
            stored = sample + .6 * ring[i % delay]
            echoes[i], ring[i % delay] = ring[i % delay] - .6 * stored, stored
    return [dry + wet / 3 * echo for dry, echo in zip(signal, echoes)]


def write(name, signal, peak):
    samples = array.array("h", (round(s * 32767) for s in levelled(signal, peak)))
    if sys.byteorder == "big":
        samples.byteswap()
    SOUNDS.mkdir(parents=True, exist_ok=True)
    with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(samples.tobytes())
