#!/usr/bin/python3
"""Draws the effects of skills and attacks, and writes their templates."""
import json
import math
from collections import namedtuple

from magic import (ARCANE, BLOOD, GLINT, GLOOM, HOLY, LIFE, SPARK, arc, arrow, boulder, claws, cloud, comet, drop, ease,
                   explosion, fade, flame, flash, impact, lightning, rising, runes, scatter, snowflake, shatter, sparks, spiral,
                   streak, sweep, swell, tornado, trail, wave)
from palette import (BLUE, BONE, FIRE, GOLD, ICE, LEATHER, OUTLINE, POISON, RED, ROSE, SAND, SHADOW, STEEL,
                     STONE, TEAL, Tones, VIOLET, WATER)
from pen import (DUSK, IVORY, NIGHT, WHITE, around, at, ball, circle, dot, finish, flat, gem, glow, halo, line, mirror,
                 n, pair, polar, rod, shape, sparkle, star, twin)
from sheet import CONTENT, PIXELS_PER_UNIT, Sheet
from weapons import BOLT, CROSS, HEART, SHIELDS, WEAPONS, feathered, skull

SMALL, MEDIUM, LARGE = 128, 256, 384
# Extra height for the flames and motes that rise over a figure.
HEADROOM = 32
# What an area effect is drawn to; its template's scale stretches that to the skill's reach.
RADIUS = 184
# How far a figure's feet lie below its target point.
FEET = 36
FPS = 20

Effect = namedtuple("Effect", "cell frames loop draw template")


def once(cell, seconds, draw, **values):
    return Effect(cell, round(seconds * FPS), False, draw, {"type": "Effect", **values})


def looping(cell, frames, draw, **values):
    return Effect(cell, frames, True, draw, {"type": "Effect", **values})


def following(effect):
    return effect._replace(template={**effect.template, "type": "AnimationBehaviour"})


def projectile(draw, hit=None, frames=1, **values):
    arrival = {"animationOnHit": f"Animations/Prefabs/{hit}"} if hit else {}
    return looping(SMALL, frames, draw, type="ProjectileScript", **arrival, **values)


def sprite_only(effect):
    return effect._replace(template=None)


def reach(units):
    return round(units * PIXELS_PER_UNIT / RADIUS, 2)


def cut(t, tones, turn=0, size=1):
    return at(at(sweep(t, 56, 15, -100, 10, tones), -30, 30), turn=turn, scale=size)


def stab(t, tones, length):
    """A lunge along the x axis that ends at (0, 0)."""
    return at(at(trail(tones, length * .7, 7), -length * .3 * (1 - ease(t * 2)) - 8), opacity=fade(t, .4)) + impact(t * 1.2 - .15, 26, tones)


def swing(t, radius, tones):
    return at(sweep(t, radius, radius * .34, -88, 88, tones) + sweep(t - .12, radius * .7, radius * .14, -80, 80, tones), -55)


def jaws(t):
    row = shape("M-26,0Q0,-16 26,0L21,15L15,0L10,8L5,-2L0,6L-5,-2L-10,8L-15,0L-21,15Z", IVORY)
    gap = 5 + 24 * (1 - min(1, t * 2.4) ** 2)
    return impact(t * 1.6 - .55, 44, BLOOD) + at(at(row, 0, gap + 4, scale=(.88, -.9)) + at(row, 0, -gap), opacity=fade(t, .65))


def blessing(tones, emblem, feet=FEET, mote=None):
    """A circle at the feet, a column of light, and an emblem that rises before the figure, below its name plate."""
    def draw(t):
        ground = at(runes(42, tones, t * 70), scale=(.5 + .5 * ease(t * 3), .45 * (.5 + .5 * ease(t * 3))))
        column = glow(0, -40, 34, tones.base, .5, 54) + rising(t, mote or sparkle(0, 0, 6, tones.light), 9, 32, 88)
        sign = at(glow(0, 0, 22, tones.light, .9) + emblem, 0, -20 - 26 * ease(t), scale=1.2 * ease(t * 3))
        return at(ground + column + sign, 0, feet, opacity=min(swell(t) + .2, fade(t, .7)))
    return draw


def level_up(t):
    rays = at(around(glow(0, -52, 8, GOLD.light, .8, 56), 12, t * 40), scale=ease(t * 2), opacity=fade(t, .3))
    stars = "".join(at(shape(star(5, 8, 4), GOLD, 1.1), *polar(105 * ease(t) * (.6 + .4 * a), angle), t * 300, fade(t)) for angle, a, _ in scatter(10))
    chevrons = "".join(at(shape("M-14,6L0,-6L14,6V13L0,2L-14,13Z", GOLD, 1.3), 0, y) for y in (-12, 0))
    return rays + at(wave(t * 1.5, 90, HOLY), 0, FEET, scale=(1, .45)) + blessing(HOLY, chevrons)(t) + stars


def fire_column(t, tones=FIRE):
    return (glow(0, 0, 38, tones.base, swell(t), 20) + at(flame(tones, t * 2), 0, 8, scale=(1.7 * swell(t) ** .5, 2.3 * swell(t)))
            + at(rising(t, dot(0, 0, 2.4, tones.light), 5, 24, 88), opacity=swell(t)))


def fire_patch(t):
    return glow(0, 0, 40, FIRE.shade, .8, 20) + "".join(at(flame(FIRE, t + x / 50), x, y, scale=size) for x, y, size in ((-19, 2, .7), (19, 3, .8), (0, 9, 1.15)))


def fire_ring(t, tones):
    flames = "".join(at(flame(tones, t * 2 + a), x, y + 12, scale=(.6 + .4 * b) * swell(t))
                     for (x, y), a, b in sorted(((polar(150 * ease(t), angle), a, b) for angle, a, b in scatter(26)), key=lambda f: f[0][1]))
    return at(runes(RADIUS * .92, tones, t * 40), opacity=swell(t) * .7) + wave(t, RADIUS, tones) + flames


def quake(t):
    cracks = "".join(at(line(f"M14,0L40,{n(a * 16 - 8)}L62,{n(8 - b * 16)}L{n(80 + a * 40)},4", OUTLINE, 2.4, .7), turn=angle) for angle, a, b in scatter(9))
    stones = "".join(at(boulder(), *polar(165 * ease(t) * (.5 + .5 * a), angle), t * 300, (.35 + .4 * b) * fade(t)) for angle, a, b in scatter(14))
    return at(cracks, scale=ease(t * 3), opacity=fade(t)) + wave(t, RADIUS, HOLY, 8) + wave(t * 1.3 - .3, RADIUS * .8, SAND) + stones + impact(t * 2, 70, HOLY)


def spirits(t):
    ghost = at(flame(GLOOM, t * 2), 0, -12, 180, (.9, 1.3)) + at(skull(ARCANE, SHADOW), turn=180)
    return wave(t, RADIUS, GLOOM) + at(spiral(RADIUS * ease(t), GLOOM, 5, -t * 200, 9), opacity=swell(t) * .5) + at(
        around(at(ghost, 25 + 135 * ease(t), 0, 20), 9, -t * 170), opacity=swell(t))


def vortex(t):
    dust = "".join(at(trail(ARCANE, 26, 3), *polar(150 * (1 - t) * (.5 + .5 * a), angle - t * 90), angle - t * 90 + 200) for angle, a, _ in scatter(16))
    return at(halo(RADIUS * (1 - t * .8), VIOLET.base, .6) + spiral(RADIUS * (1 - t * t * .7), ARCANE, 6, -t * 260, 9) + dust
              + glow(0, 0, 34, NIGHT.base, .8), opacity=swell(t) * .85)


def gale(t):
    return halo(RADIUS, STEEL.light, .35) + around(arc(RADIUS - 6, 26, 0, 105, GLINT), 3, t * 120) + at(around(arc(115, 14, 0, 90, SPARK), 3, t * 240 + 50), opacity=.7)


def thunderbolt(t):
    return at(at(wave(t, 46, SPARK), scale=(1, .5)) + lightning((0, -178), (0, 0), int(t * 5), SPARK, 5 * (1.1 - t), 15)
              + impact(t * 2 % 1, 40, SPARK), opacity=fade(t, .7))


def frost(t):
    shard = twin("M0,-44L8,-28L6,0L0,3", ICE, 1.3, "ridge")
    cluster = "".join(at(shard, x, y, x * 1.3, size * ease(t * 5)) for x, y, size in ((-22, -2, .75), (22, -2, .85), (-11, 4, .55), (12, 5, .5), (0, 8, .4)))
    return at(glow(0, 0, 44, ICE.base, .8, 18) + cluster + rising(t, at(snowflake(), scale=.3), 5, 30, 76), 0, FEET - 4, opacity=fade(t, .75))


def blink(t):
    return glow(0, 12, 34 * (1 - t) + 2, ARCANE.base, 1, 50) + at(flash(48, ARCANE, 4), 0, 12, scale=(1.1 * (1 - t), 1), opacity=fade(t)) + at(
        rising(t * .5, sparkle(0, 0, 6), 8, 30, 100), 0, 52, opacity=fade(t))


def smite(t):
    mallet = at(WEAPONS["Maces"]["Great Hammer"].markup, -52, -16, -20 + 110 * min(1, t * 3) ** 2, 1.4, fade(t, .4))
    return glow(0, -50, 24 * swell(t) + 1, HOLY.light, .9, 74) + mallet + wave(t * 1.4 - .4, 56, HOLY) + impact(t * 1.4 - .35, 62, HOLY)


def shout(tones, teeth):
    rim = around(flat("M-9,-150L0,-188L9,-150Z", tones.base, .8), teeth)
    return lambda _: halo(172, tones.base, .6) + rim + line(circle(160), tones.light, 3) + line(circle(128), tones.base, 2, .5)


def crest(t, tones, radius=48):
    """A wave front that travels to the right."""
    pulse = 1 + .06 * math.sin(t * math.tau)
    return glow(0, 0, 26, tones.base, .5, radius) + "".join(
        at(arc(radius * size * pulse, 15 * size, -68, 68, tones), x - radius * size, opacity=size) for x, size in ((-22, .5), (-4, .75), (18, 1)))


def beam(t, tones):
    return (glow(-6, 0, 56, tones.base, .7, 20) + streak("M-46,0H34", tones, 7 + math.sin(t * math.tau))
            + "".join(line(circle(4, 30 - 24 * (i + t), 0, 17 - 3 * (i + t)), tones.light, 1.6) for i in range(3)) + at(flash(22, tones), 36, 0, t * 45))


def missile(head, fletching, wake=GLINT):
    return lambda _: at(trail(wake, 52, 3 if wake is GLINT else 8), -4) + arrow(head, fletching)


def thrown(family, name, wake=None):
    weapon = WEAPONS[family][name]
    centred = at(at(weapon.markup, 0, (weapon.top - weapon.bottom) / 2), turn=90 if wake else 0)
    return lambda _: (at(trail(wake, 58, 8)) if wake else at(around(arc(36, 8, 0, 130, GLINT), 2), opacity=.7)) + centred


def bubble(t, tones):
    return at(halo(56 + math.sin(t * math.tau) * 1.5, tones.base, .85) + line("M-38,-18Q-32,-35 -16,-41", WHITE, 3, .7)
              + around(sparkle(50, 0, 6, tones.light), 4, t * 90), 0, -40)


def small(markup, size):
    return at(markup, scale=size)


PLUS = flat(CROSS, LIFE.base) + small(flat(CROSS, LIFE.light), .6)
BOW_SHOT = {"audioOnStart": "BowShot", "audioOnHit": "ArrowHit"}
EFFECTS = {
    # Normal attacks.
    "SwordSlashAnimation": once(SMALL, .3, lambda t: cut(t, GLINT, 0, 1.1) + impact(t * 1.3 - .25, 26, HOLY), sound="SwordSwing"),
    "AxeAttackAnimation": once(SMALL, .35, lambda t: cut(t, FIRE, 30) + impact(t * 1.3 - .25, 40, HOLY), sound="AxeSwing"),
    "SpearHitAnimation": once(SMALL, .3, lambda t: at(stab(t, SPARK, 56), turn=-35) + wave(t, 30, GLINT, 3), sound="SpearThrust"),
    "MaceHitAnimation": once(SMALL, .35, lambda t: wave(t, 46, HOLY) + impact(t, 52, HOLY), sound="MaceHit"),
    "ArrowAnimation": projectile(missile(STEEL, RED), "ArrowHitAnimation", **BOW_SHOT),
    "EnergyBallAnimation": projectile(lambda t: small(comet(SPARK, t), .8), "EnergyHitAnimation", 6, audioOnStart="StaffShot", audioOnHit="MagicHit"),
    "LevelUpAnimation": following(once(MEDIUM, 1.2, level_up, sound="LevelUp")),
    # What projectiles leave where they land.
    "ArrowHitAnimation": once(SMALL, .25, lambda t: impact(t, 28, HOLY)),
    "EnergyHitAnimation": once(SMALL, .3, lambda t: wave(t, 34, SPARK) + impact(t, 40, SPARK)),
    "FireHitAnimation": once(SMALL, .4, lambda t: explosion(t, 50, FIRE)),
    "VenomHitAnimation": once(SMALL, .4, lambda t: cloud(t, 36, POISON) + shatter(t, 42, drop(POISON))),
    "ShadowHitAnimation": once(SMALL, .4, lambda t: explosion(t, 44, GLOOM)),
    "StoneHitAnimation": once(SMALL, .4, lambda t: cloud(t, 38, SAND) + shatter(t, 42, boulder(STONE))),
    "FrostHitAnimation": once(SMALL, .35, lambda t: impact(t, 44, ICE) + at(snowflake(), 0, 0, t * 50, .5 + ease(t), fade(t, .3))),
    "FireBlastAnimation": once(MEDIUM, .5, lambda t: wave(t, 80, FIRE) + explosion(t, 72, FIRE)),
    "HolyBlastAnimation": once(MEDIUM, .5, lambda t: wave(t, 96, HOLY) + impact(t, 96, HOLY)),
    "PlagueCloudAnimation": once(MEDIUM, .7, lambda t: cloud(t, 100, POISON) + at(skull(POISON), 0, -40 * t, 0, 1.6, swell(t))),
    # Sword.
    "MightySlashAnimation": once(MEDIUM, .4, lambda t: swing(t, 96, HOLY), sound="AxeSwing"),
    "SpinningSlashAnimation": looping(MEDIUM, 6, lambda t: at(around(arc(68, 20, 0, 150, SPARK), 2, t * 180), opacity=.85) + at(thrown("Swords", "Broadsword")(0), turn=t * 360),
                                      type="SpinningSlashAnimationController", rotationRadius=1, angularSpeed=10, sound="Wind"),
    # A ring ends at 1.5 (Taunt) or 2.05 (Warcry) times its skill's range; these scales make that the range itself.
    "TauntAnimation": looping(LARGE, 1, shout(BLOOD, 12), type="TauntAnimationController", scale=reach(1 / 1.5), minScale=.5, ground=True, sound="Shout"),
    "RiseMoraleAnimation": once(MEDIUM, .8, blessing(ROSE, small(shape(HEART, RED, 1.1), 1.4), 0), sound="Buff"),
    "AegisOfMenhirAnimation": projectile(lambda _: glow(0, 0, 38, ICE.base) + around(arc(32, 7, 0, 130, SPARK), 2) + small(SHIELDS["Aegis"], .8), "EnergyHitAnimation",
                                         isRotating=True, rotatingSpeed=9, audioOnHit="MaceHit"),
    "FireBlowAnimation": once(MEDIUM, .55, lambda t: explosion(t, 72, FIRE) + at(fire_column(t), 0, 14) + cut(t * 1.8, FIRE, 45, 1.6), sound="eFirebust"),
    "FireRushStepAnimation": looping(SMALL, 8, fire_patch, ground=True, sound="FireCast"),
    "DoubleSlashAnimation": once(MEDIUM, .5, lambda t: cut(t * 1.6, SPARK, 0, 1.4) + mirror(cut(t * 1.6 - .6, ARCANE, 0, 1.4)) + impact(t * 2 - 1, 48, GLINT), sound="SwordSwing"),
    # Axe.
    "CleaveAnimation": once(MEDIUM, .4, lambda t: swing(t, 118, FIRE), sound="AxeSwing"),
    "ForcewaveProjectile": sprite_only(looping(SMALL, 4, lambda t: crest(t, SPARK))),
    "BerserkerAnimation": once(MEDIUM, .8, blessing(BLOOD, small(skull(RED, FIRE.light), 1.3), -32, small(flame(), .5)), sound="Shout"),
    "WarcryAnimation": looping(LARGE, 1, shout(FIRE, 24), type="WarcryAnimationController", scale=reach(1 / 2.05), minScale=.5, ground=True, sound="Shout"),
    "AxeThrowAnimation": projectile(thrown("Axes", "Double Axe"), "ArrowHitAnimation", isRotating=True, rotatingSpeed=12, audioOnStart="AxeSwing"),
    "BloodseekerAnimation": once(MEDIUM, .8, blessing(BLOOD, small(drop(RED), 1.3), -14, small(drop(RED), .45)), sound="Buff"),
    "ChargeAnimation": following(looping(MEDIUM, 4, lambda t: at(crest(t, HOLY, 52), 24) + "".join(
        at(trail(SAND, 50, 3), -20 - 50 * ((t + a) % 1), angle / 5 - 36) for angle, a, _ in scatter(6)), sound="Wind")),
    "WhirlwindAnimation": following(looping(LARGE, 4, gale, scale=reach(2.3), sound="Wind")),
    "VortexAnimation": once(LARGE, .7, vortex, scale=reach(8), ground=True, sound="Wind"),
    # Spear.
    "WrathAnimation": following(once(MEDIUM, .8, blessing(FIRE, at(flame(), 0, 15, scale=.85)), sound="Buff")),
    "ThrowSpearAnimation": projectile(thrown("Spears", "Spear", GLINT), "ArrowHitAnimation", audioOnStart="SpearThrust"),
    "CriticalStrikeAnimation": following(once(MEDIUM, .8, blessing(BLOOD, shape(star(8, 17, 7), GOLD), 4), sound="Buff")),
    "PlagueJavelinAnimation": projectile(thrown("Spears", "Serpent Spear", POISON), "PlagueCloudAnimation", audioOnStart="SpearThrust", audioOnHit="MagicHit"),
    "DeadlySwingAnimation": once(LARGE, .45, lambda t: sweep(t, RADIUS - 4, 46, -90, 300, BLOOD) + sweep(t - .1, 120, 18, -90, 270, GLINT), scale=reach(2.5), sound="Wind"),
    "ThrustAnimation": once(LARGE, .3, lambda t: at(stab(t, SPARK, 280), 150, scale=(1, 1.5)), scale=1.2, sound="SpearThrust"),
    # Mace.
    "SmiteAnimation": once(MEDIUM, .5, smite, sound="MaceHit"),
    "HealAnimation": following(once(MEDIUM, .8, blessing(LIFE, small(PLUS, 1.2), mote=small(PLUS, .55)), sound="Heal")),
    "PowerUpAnimation": following(once(MEDIUM, .8, blessing(FIRE, at(WEAPONS["Swords"]["Broadsword"].markup, 0, 13, scale=.7), 32), sound="Buff")),
    "ProtectAnimation": following(once(MEDIUM, .8, blessing(SPARK, small(SHIELDS["Kite Shield"], .6), 17), sound="Buff")),
    "DevotionAnimation": following(once(MEDIUM, .7, blessing(ARCANE, small(drop(WATER), 1.3), mote=small(flat(HEART, ROSE.base), .5)), sound="Heal")),
    "ReviveAnimation": following(once(MEDIUM, 1, blessing(HOLY, pair(at(feathered(IVORY), 3, 4, 0, 1.6)) + rod(circle(8, 0, -12, 3), GOLD, 2), 20), sound="Heal")),
    "HolyBurstAnimation": projectile(lambda t: comet(HOLY, t, at(flash(24, HOLY), turn=t * 45)), "HolyBlastAnimation", 6),
    "HallowedGroundBarrier": sprite_only(looping(MEDIUM, 12, lambda t: at(runes(54, HOLY, t * 90), scale=(1, .42)) + bubble(t, HOLY))),
    "ShockWaveAnimation": once(LARGE, .7, quake, scale=reach(6), ground=True, sound="Quake"),
    "SanctifiedScreamAnimation": projectile(lambda t: crest(t, HOLY, 38), frames=4),
    # Bow.
    "IceArrowAnimation": projectile(missile(ICE, ICE, ICE), "FrostHitAnimation", **BOW_SHOT),
    "IceAnimation": following(once(SMALL, .9, frost, sound="Frost")),
    "PenetrationAnimation": projectile(lambda t: at(crest(t, ARCANE, 22), 10) + missile(ARCANE, VIOLET, ARCANE)(t), frames=4, audioOnStart="BowShot"),
    "PenetrationHitAnimation": following(once(SMALL, .3, lambda t: wave(t, 36, ARCANE) + impact(t, 44, ARCANE), sound="ArrowHit")),
    "PoisonArrowAnimation": projectile(missile(POISON, VIOLET, POISON), "VenomHitAnimation", **BOW_SHOT),
    "EvasionAnimation": once(MEDIUM, .8, blessing(TEAL, at(feathered(IVORY), -12, 5, 0, 1.6), -32, arc(9, 3, 0, 220, GLINT)), sound="Wind"),
    "OverkillAnimation": once(MEDIUM, .8, blessing(HOLY, small(shape(BOLT, GOLD, 1), 1.5), -32, at(arrow(), turn=-90, scale=.45)), sound="Buff"),
    "ExplodingArrowAnimation": projectile(lambda t: at(small(comet(FIRE, t), .6), 18) + arrow(FIRE), "FireBlastAnimation", 6, audioOnStart="BowShot", audioOnHit="eFirebust"),
    # Staff.
    "FireBallAnimation": projectile(lambda t: comet(FIRE, t), "FireHitAnimation", 6, audioOnStart="FireCast", audioOnHit="MagicHit"),
    "PowerBeamProjectile": sprite_only(looping(SMALL, 4, lambda t: beam(t, ARCANE))),
    "ChainLightning": projectile(lambda t: lightning((-56, 0), (24, 0), int(t * 4)) + at(flash(20, SPARK), 24, 0, t * 90), "EnergyHitAnimation", 4, audioOnHit="eElec1"),
    "BlinkAnimation": once(SMALL, .4, blink, sound="Blink"),
    "EvilEnergyAnimation": once(LARGE, .8, spirits, scale=reach(7), sound="Spell"),
    "InfernoRingAnimation": once(LARGE, .8, lambda t: fire_ring(t, FIRE), scale=reach(4), ground=True, sound="FireCast"),
    "InfernoAnimation": once(MEDIUM, .6, fire_column, scale=.55, standing=True, scatter=.4),
    "InnerMagicAnimation": following(once(MEDIUM, .9, blessing(ARCANE, runes(18, ARCANE) + gem(0, 0, 11, VIOLET), -15), sound="Buff")),
    "JudgementBoltAnimation": once(LARGE, .55, thunderbolt, scale=1.3),
    "ManaShield": sprite_only(looping(MEDIUM, 12, lambda t: bubble(t, Tones(BLUE.shade, BLUE.light, ICE.light)))),
    "MeteorAnimation": projectile(lambda t: small(comet(FIRE, t, boulder(LEATHER)), 1.25), "FireBlastAnimation", 6, scale=1.2, audioOnHit="eFirebust"),
    "TwisterAnimation": projectile(lambda t: small(tornado(t), 1.3), frames=6, turnOffAngle=True, audioOnStart="Wind"),
    # Bosses.
    "LaserAnimation": projectile(lambda t: beam(t, BLOOD), "FireHitAnimation", 4, audioOnStart="StaffShot"),
    "EikthyrnirWaveAnimation": projectile(lambda t: crest(t, LIFE, 54), frames=4, scale=1.3, audioOnStart="Wind"),
    "HellfireAnimation": once(LARGE, .9, lambda t: fire_ring(t, Tones(VIOLET.shade, RED.base, FIRE.light)) + explosion(t, 90, FIRE), scale=reach(5), sound="eExplosion"),
    "FireSpellAnimation": following(once(MEDIUM, .9, lambda t: at(at(runes(88, FIRE, t * 60), scale=(1, .55), opacity=swell(t))
                                                                  + (small(fire_column(t * 1.5 - .5), 1.5) if t > .35 else ""), 0, 20), sound="FireCast")),
    "BurningStrikeAnimation": projectile(lambda t: comet(FIRE, t) + crest(t, FIRE), "FireBlastAnimation", 6, scale=1.3, audioOnStart="FireCast", audioOnHit="eFirebust"),
    "TomahawkThrowAnimation": projectile(thrown("Axes", "Tomahawk"), "ArrowHitAnimation", isRotating=True, rotatingSpeed=12, audioOnStart="AxeSwing"),
    # Monsters. Their own templates name their sounds.
    "ClawAttackAnimation": once(SMALL, .35, lambda t: at(claws(BLOOD, .3 + .7 * ease(t * 2.5)), scale=1.35, opacity=fade(t)) + at(sparks(t, 44, BLOOD), opacity=fade(t))),
    "BiteAttackAnimation": once(SMALL, .4, jaws),
    "SlashAttackAnimation": once(SMALL, .3, lambda t: mirror(cut(t, BLOOD)) + impact(t * 1.3 - .25, 26, BLOOD)),
    "BluntAttackAnimation": once(SMALL, .35, lambda t: wave(t, 44, SAND) + impact(t, 50, FIRE)),
    "StingAttackAnimation": once(SMALL, .3, lambda t: at(stab(t, POISON, 58), turn=55)),
    "MagicAttackAnimation": once(SMALL, .4, lambda t: at(spiral(46 * ease(t + .2), ARCANE, 4, t * 200), opacity=fade(t)) + impact(t, 40, ARCANE)),
    "MonsterArrowAnimation": projectile(missile(BONE, DUSK), "ArrowHitAnimation"),
    "MonsterFireAnimation": projectile(lambda t: small(comet(FIRE, t), .8), "FireHitAnimation", 6),
    "MonsterFrostAnimation": projectile(lambda t: small(comet(ICE, t, at(twin("M0,-20L7,0L0,12", ICE, 1.3, "ridge"), turn=90)), .85), "FrostHitAnimation", 6),
    "MonsterVenomAnimation": projectile(lambda t: small(comet(POISON, t, ball(2, 0, 9, POISON)), .8), "VenomHitAnimation", 6),
    "MonsterShadowAnimation": projectile(lambda t: small(comet(GLOOM, t, dot(2, 0, 10, ARCANE.base) + dot(2, 0, 8, SHADOW)), .9), "ShadowHitAnimation", 6),
    "MonsterStoneAnimation": projectile(lambda _: small(boulder(STONE), 1.3), "StoneHitAnimation", isRotating=True),
}


def main():
    sheets = {SMALL: Sheet("effects/small", (SMALL, SMALL)), LARGE: Sheet("effects/large", (LARGE, LARGE)),
              MEDIUM: Sheet("effects/medium", (MEDIUM, MEDIUM + HEADROOM), (MEDIUM // 2, MEDIUM // 2 + HEADROOM))}
    rows = []
    for name, effect in EFFECTS.items():
        sprite = "Sprites/Effects/" + name.removesuffix("Animation")
        # A single play is sampled in the middle of each frame, so that neither end is empty.
        moments = [(i + (0 if effect.loop else .5)) / effect.frames for i in range(effect.frames)]
        sheets[effect.cell].add(sprite, [effect.draw(t) for t in moments], FPS, effect.loop)
        if effect.template:
            rows.append(f'  "Animations/Prefabs/{name}": {json.dumps({"type": None, "sprite": sprite, **effect.template})}')
    for sheet in sheets.values():
        finish(sheet)
    (CONTENT / "templates").mkdir(exist_ok=True)
    (CONTENT / "templates" / "effects.json").write_text("{\n" + ",\n".join(rows) + "\n}\n")


if __name__ == "__main__":
    main()
