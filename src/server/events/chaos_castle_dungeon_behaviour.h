// One castle: four guarded rooms to break through, a boss, one score for the whole group and a chest of rewards.
#pragma once

#include <array>
#include <map>

#include "server/events/event_ground.h"
#include "shared/items/drop_game_item.h"
#include "shared/monsters/chaos_dungeon_monster.h"

namespace morvane {

class ChaosCastleMonstersStats;
class ChaosCastleRewardChest;
class EventObjectEntity;

class ChaosCastleDungeonBehaviour : public EventGround {
 public:
  ChaosCastleDungeonBehaviour(SceneObject& manager, const Properties& values);

  void Enter(Player& player) override;
  void Begin() override;
  void CheckMonsters(double elapsedSeconds) override;
  void End() override;

  // What is left of the player's rewards; nothing for one who is no longer in the castle.
  std::vector<DropGameItem> GetChaosCastleRewardChestItems(const Player& player);
  // The empty entry for a slot beyond that list.
  DropGameItem GetRewardChestItem(const Player& player, uint8_t slot);
  void RemoveRewardChestItem(const Player& player, uint8_t slot);

 private:
  enum Goal : uint8_t {
    EntranceDoors,
    FirstRoomLeftCrystal,
    FirstRoomRightCrystal,
    FirstRoomDoors,
    HallDoors,
    LeftHallCrystal,
    RightHallCrystal,
    BossDoors,
    GoalCount
  };
  using Kinds = std::vector<MonsterType>;

  // A door or a crystal, with the guards who keep coming back while it stands.
  struct Objective {
    std::string templateName;
    Vec2 position{0, 0}, guardPost{0, 0};
    Handle<EventObjectEntity> standing;
    std::vector<Handle<ChaosDungeonMonster>> guards;
  };

  void Raise(Goal goal, bool attackable);
  void OnObjectiveDestroyed(Goal goal);
  void EntranceDoorsDestroy();
  void FirstRoomDoorsDestroy();
  void HallDoorsDestroy();
  void UnsealWhenBothFell(Goal left, Goal right, Goal doors, Kinds guards);
  void BossDoorsDestroyed();
  void Diablos_OnDeathAction();
  Routine CloseAfterCountdown();

  void StartWave(size_t wave, Kinds kinds) { StartRoutine(SpawnWave(wave, std::move(kinds))); }
  void PostGuards(Goal goal, Kinds kinds) { StartRoutine(SpawnGuards(goal, std::move(kinds))); }
  Routine SpawnWave(size_t wave, Kinds kinds);
  Routine SpawnGuards(Goal goal, Kinds kinds);
  Routine ReturnGuards(Goal goal);
  ChaosDungeonMonster& SpawnMonster(MonsterType kind, Vec2 position);
  Vec2 Scatter(Vec2 centre, int reach);

  void ClearDungeon();
  void Close();
  void UnwarpPlayers();
  std::vector<DropGameItem>* RewardsOf(const Player& player);

  // What the scene sets.
  int32_t _eventObjectMaxHp, _eventTimeBonusExp, _bossKillBonusXp;
  Properties _monsterTemplates;
  Handle<ChaosCastleMonstersStats> _chaosCastleMonstersStats;
  struct Fixture {
    std::string templateName;
    Vec2 position;
  } _block, _boss, _chest, _archangel;
  std::vector<std::vector<Vec2>> _waveSpawns;
  std::array<Objective, GoalCount> _objectives;

  // Whether anybody has entered since the castle last closed.
  bool _init = false;
  double _startTime = 0;
  size_t _protectingMonstersCount = 0;
  int32_t _points = 0;
  std::vector<Handle<ChaosDungeonMonster>> _spawnedMonsters;
  Handle<NetworkObject> _entranceBlock, _rewardArchangel;
  Handle<ChaosCastleRewardChest> _rewardChest;
  std::map<std::string, std::vector<DropGameItem>> _rewardChestDrop;
};

}  // namespace morvane
