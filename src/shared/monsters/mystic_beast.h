// The five great beasts of the invasion, and the minions that two of them call when they are hit.
#pragma once

#include "shared/monsters/monster.h"

namespace morvane {

// Appears anywhere around its starting positions, and is worth twice a monster's experience.
class MysticBeast : public Monster {
 public:
  int64_t GetBaseXP() const override { return 2 * Monster::GetBaseXP(); }
  DropSystemKind GetDropSystem() const override { return _dropSystem; }

 protected:
  explicit MysticBeast(DropSystemKind dropSystem) : _dropSystem(dropSystem) {}

 private:
  void GetPossibleSpawnPoints(SpawnPoints& points) const override;

  DropSystemKind _dropSystem;
};

class Eikthyrnir : public MysticBeast {
 public:
  Eikthyrnir() : MysticBeast(DropSystemKind::Eikthyrnir) {}
};

class Cerber : public MysticBeast {
 public:
  Cerber() : MysticBeast(DropSystemKind::Cerber) {}
};

class Odin : public MysticBeast {
 public:
  Odin() : MysticBeast(DropSystemKind::Odin) {}
};

// Is worth half a monster's experience, outlives its master and never comes back.
class Minion : public Monster {
 public:
  using List = std::vector<Handle<Minion>>;

  int64_t GetBaseXP() const override;

 protected:
  // `minions` are the living ones of the derived class.
  explicit Minion(List& minions) : _minions(minions) {}

 private:
  void OnAwake() override;
  void ServerOnDeath() override;
  void OnDestroy() override;

  List& _minions;
};

class BabaYagaMinion : public Minion {
 public:
  BabaYagaMinion();
  static List& Minions(World& world);
};

class LichMinion : public Minion {
 public:
  LichMinion();
  static List& Minions(World& world);
};

// One hit in ten makes it fill up its minions, once few enough of them are left.
class SummoningBeast : public MysticBeast {
 protected:
  struct Summons {
    const Minion::List& minions;
    size_t whenAtMost, upTo;
  };

  SummoningBeast(DropSystemKind dropSystem, Summons summons) : MysticBeast(dropSystem), _summons(summons) {}

 private:
  void Configure(const Properties& values) override;
  void OnDamageReceived(NetId aggressorId, int32_t damage, int32_t threat) override;

  Summons _summons;
  std::string _minionPrefab;
};

class BabaYaga : public SummoningBeast {
 public:
  BabaYaga();
};

class Lich : public SummoningBeast {
 public:
  Lich();
};

}  // namespace morvane
