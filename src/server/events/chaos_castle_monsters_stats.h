// How strong each kind of monster is in one castle.
#pragma once

#include <map>

#include "shared/monsters/chaos_dungeon_monster.h"

namespace morvane {

struct ChaosCastleMonsterStats {
  StatsPerLevel perLevel;
  int MinLvl = 1, MaxLvl = 1;
};

class ChaosCastleMonstersStats : public SceneObject {
 public:
  const ChaosCastleMonsterStats& Of(MonsterType type) const { return _stats.at(type); }

 private:
  void Configure(const Properties& values) override;

  std::map<MonsterType, ChaosCastleMonsterStats> _stats;
};

}  // namespace morvane
