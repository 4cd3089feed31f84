/*
 * Lets the dungeon set a monster's strength and level range, and lets the server bring it back at
 * a chosen place.
 */
#include "shared/monsters/chaos_dungeon_monster.h"

namespace morvane {

void ChaosDungeonMonster::Configure(const Properties& values) {
  Monster::Configure(values);
  const auto type = ParseEnum<morvane::MonsterType>(values.Get<std::string>("monsterType"));
  if (!type) values.Fail("has an unknown monsterType");
  _monsterType = *type;
}

void ChaosDungeonMonster::SetStatsPerLevel(const StatsPerLevel& stats, int minLevel, int maxLevel) {
  _baseStats = stats;
  _minLevel = minLevel;
  _maxLevel = maxLevel;
  // Needs the three fields above; SpawnAt rolls from them again at each return.
  SetupBaseStats();
}

void ChaosDungeonMonster::Spawn(Vec2 respawnPos) {
  if (ServerOnly()) SpawnAt(respawnPos);
}

}  // namespace morvane
