// One arena: a crowd of monsters that comes back ever stronger, and a score for each player who thins it.
#pragma once

#include "server/events/event_ground.h"
#include "shared/monsters/spawn_points.h"

namespace morvane {

class Monster;

class DevilArenaBehaviour : public EventGround {
 public:
  DevilArenaBehaviour(SceneObject& manager, const Properties& values);

  void Begin() override;
  void CheckMonsters(double elapsedSeconds) override;
  void End() override;

 private:
  struct Kind {
    std::string templateName;
    int maxLevel;
  };

  static std::vector<Kind> ReadKinds(const Properties& values, const std::string& rank);

  Routine SpawnMonsters();
  void SpawnMonster(const Kind& kind);
  Routine ReturnMonsters(int level);
  void UnspawnMonsters();
  void ScoreKill(Monster& monster);
  void UnwarpPlayers();

  std::vector<Kind> _normals, _elites;
  int _startLevel;
  // Levels for every 30 seconds of the event.
  float _arenaMonsterLevelInrease;
  SpawnPoints _possibleSpawnPoints;
  std::vector<Handle<Monster>> _arenaMonsters;
};

}  // namespace morvane
