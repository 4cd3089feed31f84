// The places where a monster may appear. A place is tested against the walls only when it is drawn, because testing
// them all would take most of a server's start.
#pragma once

#include <vector>

#include "platform/core/vec2.h"

namespace morvane {

class World;

class SpawnPoints {
 public:
  // A point that is taken on trust.
  void Add(Vec2 point) { _candidates.push_back({point, point, true}); }
  // A grid that reaches so many columns and rows each way. Those points count that have room for a body and can be
  // seen from the centre.
  void AddAround(Vec2 centre, float spacing, int columns = 6, int rows = 6);
  // Where to appear when no other point counts.
  void SetFallback(Vec2 point) { _fallback = point; }

  // Every point that counts is equally likely.
  Vec2 Draw(World& world);

 private:
  struct Candidate {
    Vec2 point, centre;
    bool accepted;
  };

  std::vector<Candidate> _candidates;
  Vec2 _fallback{0, 0};
};

}  // namespace morvane
