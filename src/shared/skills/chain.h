// The way of an attack that jumps from one enemy to the next.
#pragma once

#include "shared/skills/cast.h"
#include "shared/skills/damage_skill_model.h"

namespace morvane {

// It may come back to an enemy, but never to one that a hit still in the air is going to kill.
class Chain {
 public:
  Chain(const Cast& cast, float reach) : _cast(cast), _reach(reach) {}

  // Where the last enemy struck stands.
  Vec2 End() const { return _end; }
  void Struck(GameEntity& enemy, SkillHit hit);
  // One of the enemies in reach of the end, by chance; none when the chain can go nowhere.
  GameEntity* PickNext() const;

 private:
  const Cast& _cast;
  float _reach;
  Vec2 _end{0, 0};
  Entities _doomed;
};

}  // namespace morvane
