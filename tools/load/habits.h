// How bots pass their time. They walk as a player does who holds a key down, whose client sends each change of it.
#pragma once

#include "load/bot.h"

namespace morvane::load {

// Walks about within `radius` of a place, and turns about once a second.
class Stroller {
 public:
  Stroller(Vec2 centre, float radius) : _centre(centre), _radius(radius) {}
  void operator()(Bot& bot);

 private:
  Vec2 _centre;
  float _radius;
  Vec2 _direction{0, 0};
  double _nextTurn = 0;
};

// Fights what is near with blows and skills, drinks, picks up its loot, and strolls while there is nothing to fight.
// After a death it takes the waystone back to its region.
class Hunter {
 public:
  Hunter(Vec2 home, CharacterMapRegion region);
  void operator()(Bot& bot);

 private:
  void Decide(Bot& bot);
  void Fight(Bot& bot, NetId monster, float distance);
  void ReturnFromTown(Bot& bot);

  CharacterMapRegion _region;
  Stroller _stroll;
  bool _isFighting = false, _isInTown = false;
  double _nextDecision = 0;
  // A monster that takes too long is behind a wall, or too strong.
  NetId _target = 0, _givenUp = 0;
  double _targetSince = 0;
};

}  // namespace morvane::load
