"""The grounds of the timed events, with the settings that their managers read from the scene."""
from land import Land
from strongholds import colonnade, dress_walls

# Lowest and highest level admitted, the monsters' first and highest level, and the levels they gain in 30 seconds.
ARENAS = ((1, 25, 8, 24, 0.55), (26, 50, 26, 48, 0.75), (51, 78, 50, 76, 0.9), (79, 1000, 78, 110, 1.1))
ARENA_SIGNS = (("Warm", "Brazier", "Red"), ("Green", "GhostBrazier", "Blue"), ("Violet", "ChaosBrazier", "Violet"),
               ("Red", "Brazier", "Red"))
# Lowest and highest level admitted, hit points of a door or crystal, points for a second saved, points for the boss.
# Below level 15 only one blow in twenty lands on a door, which is why those of the first castle are so frail.
CASTLES = ((1, 20, 200, 2, 5000), (21, 35, 1200, 6, 10000), (36, 50, 1600, 14, 22000), (51, 65, 2600, 25, 40000),
           (66, 85, 3600, 40, 64000), (86, 1000, 4800, 65, 100000))
CASTLE_KINDS = ("Ambrosia", "SkeletonPirate", "SkeletonWarrior", "SpiritSorcerer", "Reaper", "OrcWarrior")

# The castle from the south, around its middle line. Doors fill the passages, which are four cells wide.
CASTLE_ROOMS = ((-8, 0, 8, 10), (-12, 14, 12, 34), (-19, 38, 19, 58), (-10, 62, 10, 84), (-21, 88, 21, 114),
                (-12, 118, 12, 136))
CASTLE_POINTS = {
    "playersSpawnPoint": (0, 4),
    "entranceBlockSpawnPoint": (0, 10),
    "entranceDoorsSpawnPoint": (0, 33.7),
    "entranceProtectorsSpawn": (0, 30),
    "firstRoomDoorsSpawnPoint": (0, 57.7),
    "firstRoomLeftCrystalSpawnPoint": (-14, 53),
    "firstRoomRightCrystalSpawnPoint": (14, 53),
    "leftCrystalProtectorsSpawn": (-13, 50),
    "rightCrystalProtectorsSpawn": (14, 50),
    "crystalDoorsProtectorsSpawn": (0, 54),
    "hallDoorsSpawnPoint": (0, 83.7),
    "hallDoorProtectorsSpawn": (0, 80),
    "bossDoorsSpawnPoint": (0, 113.7),
    "leftHallCrystalSpawnPoint": (-16, 109),
    "rightHallCrystalSpawnPoint": (16, 109),
    "leftBossCrystalProtectorsSpawn": (-15, 106),
    "rightBossCrystalProtectorsSpawn": (16, 106),
    "bossDoorsProtectorsSpawn": (0, 110),
    "bossSpawn": (0, 127),
    "rewardChestSpawn": (0, 132),
    "rewardAngelSpawn": (4, 131)
}
CASTLE_WAVES = {
    "firstSpawns": ((-5, 22), (6, 22), (0, 26)),
    "secondSpawns": ((-11, 44), (12, 44), (-4, 48), (5, 48)),
    "thirdSpawns": ((0, 69), (-3, 75), (4, 75)),
    "fourthSpawns": ((-14, 94), (-14, 101)),
    "fifthSpawns": ((0, 96), (0, 103)),
    "sixhSpawns": ((15, 94), (15, 101))
}
WAVE_SPREAD = 3


def devil_arena(number):
    """The land of an arena, and its settings."""
    x, y = 60 + 120 * number, -260
    land = Land(f"devil_arena_{number}", "DevilArena", (x - 52, y - 44, x + 52, y + 44))
    glow, brazier, banner = ARENA_SIGNS[number]
    floor = land.field().oval(x, y, 32, 24)
    wall = floor.grown(4) - floor - floor.moved(1)
    lava = ~floor.grown(7).rough(1.2, 4) - land.patches(7, 0.35)
    rings = land.field().oval(x, y, 19, 14) - land.field().oval(x, y, 17, 12)
    paving = (rings | ~floor.grown(-2)).oval(x, y, 5.5, 4.3).box(x - 32, y - 1, x + 32,
                                                                 y + 1).box(x - 1, y - 24, x + 1, y + 24)
    land.paint("arena_sand", land.everywhere())
    land.paint("arena_light", land.patches(5, 0.15))
    land.paint("arena_paving", paving)
    land.paint("ash", ~floor.grown(2))
    land.paint("lava", lava)
    land.paint("lava_bright", lava.grown(-1.5).rough(0.7, 2.5))
    land.paint("arena_wall", wall)
    land.allow(floor)
    land.put(f"{glow}Sigil", x, y)
    land.circle((brazier,), x, y, 18, 13, 12, glow)
    land.circle(("Obelisk",), x, y, 7, 5.5, 4, glow)
    land.circle((f"{banner}Banner", "Skulls"), x, y, 12.5, 7.5, 8)
    land.circle((brazier, f"{banner}Banner", "DarkStatue", f"{banner}Banner"), x, y + 0.5, 34, 25.7, 48)
    land.circle(("BrokenDarkPillar", "Skulls", "WeaponRack"), x, y, 28, 21, 24)
    land.put("ArenaGateway", x, y + 24)
    land.arrange(x, y, (("Ribcage", -21, 10), ("Ribcage", 21, -11)))
    land.scatter(("BlackSpire", "BlackRock"), ~(floor.grown(6) | lava.grown(0.8)), 0.1, 1.8)
    land.strew(("Bones", "CavePebbles", "CavePebbles"), floor - paving.grown(0.5), 0.09)
    lowest, highest, start, cap, increase = ARENAS[number]
    settings = {
        "arenaNumber": number,
        "minLevelToEnter": lowest,
        "maxLevelToEnter": highest,
        "arenaSpawn": land.arrival(x, y),
        "normalTemplates": [f"Arena{kind}{number}" for kind in ("Imp", "Hyena", "Gladiator")],
        "normalMaxLevels": [cap] * 3,
        "eliteTemplates": [f"ArenaCyclops{number}"],
        "eliteMaxLevels": [cap],
        "startLevel": start,
        "arenaMonsterLevelInrease": increase
    }
    return land.finish(), settings


def _furnish_castle(land, x, y):
    for room, (_, bottom, right, top) in enumerate(CASTLE_ROOMS):
        columns = (x - right + 1.5, x + right - 1.5)
        colonnade(land, ("DarkStatue", "DarkPillar")[room % 2], columns, y + bottom + 2.5, y + top - 2.5, 5)
        for side in (-3.5, 3.5):
            land.put("ChaosBrazier", x + side, y + top - 0.5, "Violet")
        # A pair of turrets flanks the far end of a room, or its near end where the next room is as wide, so that
        # none stands on the next room's wall and rises into its floor.
        above = CASTLE_ROOMS[room + 1][2] if room + 1 < len(CASTLE_ROOMS) else 0
        turrets = y + top + 2.5 if above + 3 < right + 1.5 else y + bottom - 2.5
        for side in (-right - 1.5, right + 1.5):
            land.put("ChaosTower", x + side, turrets)
        # Nothing strewn later leans on a statue or stands behind a tower.
        count = round((top - bottom - 5) / 5)
        statues = [y + bottom + 2.5 + (top - bottom - 5) * n / count for n in range(count + 1)]
        land.keep_clear(land.field().boxes([(column - 1.5, base - 1, column + 1.5, base + 2.5)
                                            for column in columns for base in statues] +
                                           [(x + side - 2.5, turrets - 2.5, x + side + 2.5, turrets + 5.5)
                                            for side in (-right - 1.5, right + 1.5)]))
        if right > 12:
            colonnade(land, "ChaosBrazier", (x - 8.5, x + 8.5), y + bottom + 2.5, y + top - 3.5, top - bottom - 6,
                      "Violet")
        else:
            colonnade(land, "VioletBanner", (x - 5.5, x + 5.5), y + bottom + 0.5, y + top - 0.5, top - bottom - 1)
    land.put("Throne", x, y + 135)
    for name, (dx, dy) in CASTLE_POINTS.items():
        if name.endswith("CrystalSpawnPoint") or name in ("bossSpawn", "playersSpawnPoint"):
            land.put("VioletSigil", x + dx, y + dy)


def chaos_castle(number):
    """The land of a castle, numbered from 1, and its settings."""
    x, y = 100 * number - 50, -500
    land = Land(f"chaos_castle_{number}", "ChaosCastle", (x - 42, y - 20, x + 42, y + 156))
    floor = land.field().boxes((x + left, y + bottom, x + right, y + top)
                               for left, bottom, right, top in CASTLE_ROOMS).box(x - 2, y, x + 2, y + 120)
    carpet = land.field().box(x - 1.5, y + 7, x + 1.5, y + 124)
    land.paint("chaos_mist", land.everywhere())
    land.paint("chaos_swirl", land.patches(5, 0.1))
    land.paint("chaos_floor", floor.grown(0.6))
    land.paint("chaos_rubble", land.patches(3.5, 0.35) & floor.grown(0.4))
    land.paint("chaos_carpet", carpet)
    land.allow(floor)
    dress_walls(land, [foot for foot in land.build_walls("chaos", floor) if abs(foot[0] - x) > 3],
                ("VioletHanging", "Window"), "Violet")
    _furnish_castle(land, x, y)
    land.figure("CastleInformer", x - 4, y + 6.5)
    land.scatter(("Candles", "Skulls", "VioletCrystal", "Tomb"), floor - floor.grown(-1) - carpet.grown(3), 0.1, 1.5)
    land.scatter(("GreatVioletCrystal", "BlueSpire", "BlueSpire", "BlueBoulder"), ~floor.grown(5), 0.012, 3)
    land.strew(("Bones", "BluePebbles", "BluePebbles", "Web"), floor - carpet.grown(0.6), 0.05)
    lowest, highest, hit_points, time_bonus, boss_bonus = CASTLES[number - 1]
    settings = {
        "levelNumber": number,
        "minLevelToEnter": lowest,
        "maxLevelToEnter": highest,
        "eventObjectMaxHp": hit_points,
        "eventTimeBonusExp": time_bonus,
        "bossKillBonusXp": boss_bonus,
        "monsterTemplates": {kind: kind
                             for kind in CASTLE_KINDS} | {
                                 "Diablos": f"Diablos{number}"
                             },
        "chaosCastleMonstersStats": f"ChaosCastleMonstersStats{number}",
        "doorsTemplate": "CastleDoors",
        "crystalTemplate": "CastleCrystal",
        "entranceBlockTemplate": "EntranceBlock",
        "rewardChestTemplate": "RewardChest",
        "archangelTemplate": "Archangel"
    }
    settings |= {name: land.spot(x + dx, y + dy) for name, (dx, dy) in CASTLE_POINTS.items()}
    settings |= {name: [land.spot(x + dx, y + dy) for dx, dy in points] for name, points in CASTLE_WAVES.items()}
    land.arrival(*settings["playersSpawnPoint"])
    # Monsters are set down at random around their points, and none of those places may be a wall.
    groups = [(point, WAVE_SPREAD) for name in CASTLE_WAVES for point in settings[name]]
    groups += [(settings[name], WAVE_SPREAD - 1) for name in CASTLE_POINTS if "Protectors" in name]
    land.spots += [(px + dx, py + dy) for (px, py), spread in groups for dx in range(-spread, spread)
                   for dy in range(-spread, spread)]
    return land.finish(), settings
