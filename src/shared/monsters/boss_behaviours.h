// The special attacks of the eight bosses. Each turn is decided afresh, by chance and by where the players stand.
#pragma once

#include "shared/monsters/monster_behaviour.h"

namespace morvane {

// One laser at its target, or several at the players near it.
class BeholderBehaviour : public MonsterBehaviour {
 public:
  using MonsterBehaviour::MonsterBehaviour;
  void UseCustomAttackTarget(Player& target) override;

 private:
  void FireLaser(Player& player);
};

// Bites a huddle; otherwise fire balls or meteors for everyone in range.
class CerberBehaviour : public MonsterBehaviour {
 public:
  using MonsterBehaviour::MonsterBehaviour;
  void UseCustomAttackTarget(Player& target) override;

 private:
  void DropMeteor(Player& player);
};

// Answers a crowd with a shock wave or a power wave.
class EikthyrnirBehaviour : public MonsterBehaviour {
 public:
  using MonsterBehaviour::MonsterBehaviour;
  void UseCustomAttackTarget(Player& target) override;
};

// Fire balls, and three casts.
class IfritBehaviour : public MonsterBehaviour {
 public:
  using MonsterBehaviour::MonsterBehaviour;
  void UseCustomAttackTarget(Player& target) override;

 private:
  void Hellfire(Vec2 centre);
  void Fire(Player& target);
  void BurningStrike(Player& target);
};

// Chain lightning, and two casts.
class LichBehaviour : public MonsterBehaviour {
 public:
  using MonsterBehaviour::MonsterBehaviour;
  void UseCustomAttackTarget(Player& target) override;

 private:
  void ChainLightning(Player& target);
  void ThunderStorm(Vec2 centre);
  void EvilEnergy(Vec2 centre);
};

// Throws his spear at the frailest player, and slashes at groups.
class OdinBehaviour : public MonsterBehaviour {
 public:
  using MonsterBehaviour::MonsterBehaviour;
  void UseCustomAttackTarget(Player& target) override;

 private:
  void SpearThrow(Player& target);
  void MightySlash(const Player& target, const Players& near);
};

// Burns through walls, and heals itself when it is hurt.
class PhoenixBehaviour : public MonsterBehaviour {
 public:
  using MonsterBehaviour::MonsterBehaviour;
  void UseCustomAttackTarget(Player& target) override;

 private:
  void Heal(Vec2 position);
  void Inferno(Vec2 centre);
  void Fire(Vec2 centre);
  void FireAll(Player& target);
};

// Throws axes and charges, also in the middle of a chase.
class WurgothBehaviour : public MonsterBehaviour {
 public:
  using MonsterBehaviour::MonsterBehaviour;
  void UseCustomAttackTarget(Player& target) override;
  bool TryPreChaseBehaviour(GameEntity& chaseTarget) override;

 private:
  void AxeThrow(GameEntity& target);
  void Charge(Vec2 end);
  void DoubleSlash(Player& target);

  double _lastChaseSkillUsedTime = 0;
};

}  // namespace morvane
