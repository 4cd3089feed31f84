#!/usr/bin/python3
"""Writes every map and the world's scene file. The same sources always give the same files."""
import sys

import check
from art import CONTENT
from caves import cave_one, cave_two
from events import ARENAS, CASTLES, chaos_castle, devil_arena
from jungle import jungle
from outpost import RESPAWN_POINT
from strongholds import lost_castle, lost_dungeon
from tiled import write_json, write_maps
from valley import START, proving_ground, valley

INVADERS = ("Eikthyrnir", "Cerber", "Odin", "BabaYaga", "Lich")
BOSSES = INVADERS + ("Beholder", "Ifrit", "Phoenix", "Wurgoth")


def scene(lands, arenas, castles):

    def gathered(attribute):
        return {key: value for land in lands for key, value in getattr(land, attribute).items()}

    lairs = gathered("bosses")
    objects = [{
        "type": "ZaverSceneMapController",
        "position": [0, 0],
        "npcPositions": gathered("npc_positions"),
        "waypoints": gathered("waypoints"),
        "respawnPoint": list(RESPAWN_POINT),
        "eventBosses": list(BOSSES)
    }, {
        "type": "WorldManager",
        "objectPooler": "ClientObjectPooler"
    }]
    objects += [{
        "base": name,
        "name": name,
        "position": lairs[name][0],
        "startingPositions": lairs[name]
    } for name in BOSSES]
    objects += [{
        "base": "EventsInfoProvider"
    }, {
        "type": "EventsWatcher",
        "only": "server",
        "position": [0, 0],
        "eventMonsters": list(INVADERS)
    }, {
        "type": "DevilArenaManager",
        "only": "server",
        "position": [0, 0],
        "arenas": list(arenas)
    }, {
        "type": "ChaosCastleDungeonManager",
        "only": "server",
        "position": [0, 0],
        "dungeons": list(castles)
    }]
    return {"maps": [f"maps/{name}.json" for land in lands for name in land.pieces], "objects": objects}


def main():
    fields = [valley(), cave_one(), cave_two(), jungle(), lost_castle(), lost_dungeon()]
    arena_lands, arenas = zip(*(devil_arena(number) for number in range(len(ARENAS))))
    castle_lands, castles = zip(*(chaos_castle(number + 1) for number in range(len(CASTLES))))
    closed_grounds = [proving_ground(), *arena_lands, *castle_lands]
    if faults := list(check.faults(fields, closed_grounds, START)):
        sys.exit("\n".join(faults))
    for land in fields + closed_grounds:
        write_maps(land)
        print(f"{land.name}: {len(land.walkable)} cells to walk on, {len(land.objects)} objects")
    write_json(CONTENT / "scenes" / "ValleyOfZaverScene.json", scene(fields + closed_grounds, arenas, castles))


if __name__ == "__main__":
    main()
