"""The clips every creature shares, and how each kind of joint and body moves through them."""
import math
from collections import namedtuple
from dataclasses import dataclass

Move = namedtuple("Move", "angle dx dy sx sy", defaults=(0, 0, 0, 1, 1))
Clip = namedtuple("Clip", "poses fps loop")

CYCLE_FRAMES = 6


@dataclass(frozen=True)
class Pose:
    phase: float = 0  # how far through a looping clip, 0 to 1
    walking: float = 0
    strike: float = 0  # -1 wound up, 1 landing the blow
    flinch: float = 0
    fall: float = 0  # 1 lying dead
    mood: str = "awake"

    def wave(self, lag=0):
        return math.sin((self.phase - lag) * math.tau)

    def step(self, lag=0):
        return self.wave(lag) * self.walking

    @property
    def windup(self):
        return max(0, -self.strike)

    @property
    def blow(self):
        return max(0, self.strike)


def _cycle(**fields):
    return [Pose(phase=frame / CYCLE_FRAMES, **fields) for frame in range(CYCLE_FRAMES)]


CLIPS = {
    "idle": Clip(_cycle(), 7, True),
    "walk": Clip(_cycle(walking=1), 11, True),
    "attack": Clip([Pose(strike=strike) for strike in (-0.55, -1, 1, 0.8, 0.3)], 10, False),
    "hurt": Clip([Pose(flinch=flinch, mood="pained") for flinch in (1, 0.5)], 9, False),
    "die": Clip(
        [
            Pose(flinch=1, mood="pained"),
            Pose(flinch=0.8, fall=0.3, mood="pained"),
            Pose(flinch=0.5, fall=0.7, mood="dead"),
            Pose(flinch=0.3, fall=1, mood="dead"),
        ],
        10,
        False,
    ),
}


def _leg(lag, swing):
    return lambda p: Move(
        swing * p.step(lag) + (0.5 - lag * 2) * swing * (p.strike - p.fall * 1.5), dy=-3 * max(0, p.step(lag + 0.25))
    )


def _wing(side, beat):
    return lambda p: Move(side * (beat * p.wave() - 18 * p.strike + 14 * p.flinch - 35 * p.fall))


MOTIONS = {
    "leg": _leg(0, 28),
    "other_leg": _leg(0.5, 28),
    "claw_leg": _leg(0, 13),
    "other_claw_leg": _leg(0.5, 13),
    "swing": lambda p: Move(
        3 * p.wave() - 9 * p.step() - 34 * p.windup + 44 * p.blow - 18 * p.flinch, 3 * abs(p.strike), -5 * p.windup
    ),
    "thrust": lambda p: Move(2 * p.wave() - 5 * p.step() - 8 * p.windup - 18 * p.flinch, 7 * p.strike),
    "cast": lambda p: Move(3 * p.wave() - 20 * p.windup + 26 * p.blow - 15 * p.flinch, dy=-6 * p.windup),
    "arm": lambda p: Move(-3 * p.wave() + 18 * p.step() + 22 * p.strike + 35 * p.flinch),
    "head": lambda p: Move(1.5 * p.wave(0.15) + 9 * p.strike - 12 * p.flinch, 2 * p.strike, 0.8 * p.wave(0.15)),
    "neck": lambda p: Move(4 * p.wave(0.3) + 20 * p.strike - 14 * p.flinch),
    "jaw": lambda p: Move(3 + 3 * p.wave() + 28 * p.windup - 4 * p.blow + 16 * p.flinch),
    "chatter": lambda p: Move(dy=0.5 + 0.7 * p.wave() + 3 * p.windup + 2 * p.flinch),
    "lid": lambda p: Move(-4 * p.wave() - 26 * p.windup + 16 * p.blow - 12 * p.flinch + 22 * p.fall),
    "tail": lambda p: Move(8 * p.wave(0.2) + 12 * p.strike),
    "other_tail": lambda p: Move(8 * p.wave(0.6) - 12 * p.strike),
    "sting": lambda p: Move(4 * p.wave(0.2) - 16 * p.windup + 36 * p.blow),
    "cape": lambda p: Move(2.5 * p.wave(0.25) + 7 * p.walking + 9 * p.strike),
    "wing": _wing(1, 26),
    "other_wing": _wing(-1, 26),
    "rest_wing": _wing(1, 7),
    "other_rest_wing": _wing(-1, 7),
    "flicker": lambda p: Move(4 * p.wave(0.3), sx=1 - 0.06 * p.wave(), sy=1 + 0.12 * p.wave() + 0.2 * p.windup),
    "drift": lambda p: Move(dy=3 * p.wave(0.3)),
    "other_drift": lambda p: Move(dy=3 * p.wave(0.8)),
}


def _walk(p):
    return Move(2 * p.walking + 1.5 * p.step(), dy=-2.5 * abs(p.step(0.25)), sy=1 + 0.018 * p.wave())


def _hop(p):
    return Move(
        -5 * p.step(0.75),
        dy=-11 * max(0, p.step()),
        sx=1 - 0.03 * p.wave() - 0.08 * p.step(),
        sy=1 + 0.04 * p.wave() + 0.1 * p.step(),
    )


GAITS = {
    "walk": _walk,
    "hop": _hop,
    "fly": lambda p: Move(8 * p.walking, dy=3 * p.wave()),
    "slide": lambda p: Move(dx=2 * p.step(), sx=1 + 0.07 * p.step(), sy=1 + 0.02 * p.wave() - 0.06 * p.step()),
    "still": lambda p: Move(),
}

DEATHS = {
    "topple": lambda fall: Move(-80 * fall),
    "flip": lambda fall: Move(-172 * fall, sy=1 - 0.12 * fall),
    "stand": lambda fall: Move(),
    "melt": lambda fall: Move(sx=1 + 0.12 * fall, sy=1 - 0.55 * fall),
}


def body_move(creature, pose):
    """The whole body's gait, with its lunge, recoil and fall."""
    gait, death = GAITS[creature.gait](pose), DEATHS[creature.death](pose.fall)
    if creature.gait == "still":
        return Move(0, 3 * math.cos(pose.flinch * math.tau) * bool(pose.flinch), 0, death.sx, death.sy)
    return Move(
        gait.angle + death.angle + 7 * pose.strike - 9 * pose.flinch,
        gait.dx + 9 * pose.blow - 4 * pose.windup - 5 * pose.flinch,
        gait.dy,
        gait.sx * death.sx * (1 + 0.05 * pose.strike),
        gait.sy * death.sy * (1 - 0.05 * pose.flinch),
    )
