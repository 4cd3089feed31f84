// A monster of the Chaos Castle, whose strength and places are the dungeon's to choose.
#pragma once

#include "shared/model/named_enum.h"
#include "shared/monsters/monster.h"

namespace morvane {

// clang-format off
MORVANE_ENUM(MonsterType, int32_t,
  (Ambrosia, 0),
  (SkeletonPirate, 1),
  (SkeletonWarrior, 2),
  (SpiritSorcerer, 3),
  (Diablos, 4),
  (Reaper, 5),
  (OrcWarrior, 6));
// clang-format on

class ChaosDungeonMonster : public Monster {
 public:
  morvane::MonsterType MonsterType() const { return _monsterType; }

  void SetStatsPerLevel(const StatsPerLevel& stats, int minLevel, int maxLevel);

  using Monster::Spawn;
  // Brings it back at that place, at a new level.
  void Spawn(Vec2 respawnPos);

 private:
  void Configure(const Properties& values) override;

  morvane::MonsterType _monsterType = MonsterType::Ambrosia;
};

}  // namespace morvane
