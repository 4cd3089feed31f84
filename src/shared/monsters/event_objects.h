// The things that stand in the Chaos Castle: crystals and doors to break, the barred entrance and the reward chest.
#pragma once

#include "shared/entities/game_entity.h"

namespace morvane {

// Can be attacked when its turn has come, and never fights back. With a "blockSize" it also bars the way.
class EventObjectEntity : public GameEntity {
 private:
  // The test that pins the wire gives every member a value of its own.
  friend struct ObjectWireRows;

  // SetMaxHp's and SetAttackable's; the object's death closes it.
  Synced<int32_t> _maxHp{*this};
  Synced<bool> _canBeAttacked{*this};

 public:
  EntityKind Kind() const override { return EntityKind::EventObject; }
  int32_t MaxHp() const { return _maxHp; }
  int32_t MaxHealthPoints() const override { return _maxHp; }
  float NormalDamageMinimum() const override { return 0; }
  float NormalDamageMaximum() const override { return 0; }
  float AttackRate() const override { return 0; }
  float Defense() const override { return 0; }
  float DefenceRate() const override { return static_cast<float>(_defenceRate); }
  float CriticalRate() const override { return 0; }
  float CriticalDamage() const override { return 0; }
  bool IsDead() const override { return false; }
  bool CanBeAttacked() const override { return _canBeAttacked; }

  void SetMaxHp(int32_t maxHp, int32_t defRate, bool canBeAttacked);
  void SetAttackable() { _canBeAttacked = true; }

  // Server: raised once, just before the object is destroyed.
  Signal<> OnDeathEvent;

 private:
  void OnAwake() override;
  void ServerOnDeath() override;
  void SetForceMove() override {}
  void SetForceMoveEnd() override {}

  int32_t _defenceRate = 0;
};

// Closes the way from the arrival area for as long as it exists.
class EntranceBlock : public NetworkObject {
 private:
  void Awake() override;
};

// Appears when the boss has fallen. It only stands there; clients make it the way home.
class ChaosCastleEndArchangelController : public NetworkObject {};

class ChaosCastleRewardChest : public NetworkObject {
 private:
  // The test that pins the wire gives every member a value of its own.
  friend struct ObjectWireRows;

  // Setup's and SetOpenable's.
  Synced<bool> _openable{*this};
  Synced<uint8_t> _dungeonNumber{*this};

 public:
  bool Openable() const { return _openable; }
  uint8_t DungeonNumber() const { return _dungeonNumber; }

  void Setup(uint8_t levelNumber) { _dungeonNumber = levelNumber; }
  void SetOpenable() { _openable = true; }
};

}  // namespace morvane
