// Questions about space, `world.GetPhysics()`: what lies on a line or in an area, and where a body may walk.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/physics/collider.h"

namespace morvane {

struct SegmentHit {
  // None for a wall of a map.
  Collider* collider = nullptr;
  Vec2 point{0, 0};
  float distance = 0;
};

class Physics {
 public:
  explicit Physics(World& world);
  ~Physics();

  // True when the segment meets nothing on MoveBlock. One that starts inside a wall is not clear.
  bool IsLineClear(Vec2 from, Vec2 to) const;
  // Everything on the layer that the segment meets, nearest first; what it starts inside is met at its start.
  std::vector<SegmentHit> CastSegment(Vec2 from, Vec2 to, Layer layer) const;

  // The colliders whose shapes overlap the area, oldest first. The walls of maps are not colliders.
  std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, Layer layer) const;
  std::vector<Collider*> OverlapBox(Vec2 centre, Vec2 size, float degrees, Layer layer) const;
  // The objects with this tag that have a collider there, on any layer; each once.
  std::vector<SceneObject*> OverlapCircleByTag(Vec2 centre, float radius, std::string_view tag) const;
  // What a shape touches on its way from one position to another, in the order it gets there.
  std::vector<Collider*> Sweep(const Shape& shape, float degrees, Vec2 from, Vec2 to, Layer layer) const;

  // Whether a round body there would be in anything on MoveBlock.
  bool IsBlocked(Vec2 position, float radius) const;
  // Where a round body ends that tries to move by `step`: it stops at walls and slides along them, and one pressed
  // against the side of something small goes round its nearer corner instead, as it would round a post. `rounding`,
  // when given, tells whether it did.
  Vec2 Walk(Vec2 from, Vec2 step, float radius, bool* rounding = nullptr) const;
  // The nearest place where the body is free; the position itself when it is free or nothing near is.
  Vec2 PushOut(Vec2 position, float radius) const;

 private:
  friend class Collider;
  struct Trees;

  void RebuildWalls();
  // Moves the body to `next`, out of everything near it; false when it is still in something.
  bool Resolve(Vec2& next, float radius) const;
  // The stride that takes a body at `position`, stopped by a side met head-on, towards that side's nearer end.
  std::optional<Vec2> RoundCorner(Vec2 position, Vec2 stride, float radius) const;
  // The stride aside that takes a body past a corner that it meets dead on, as a slanting way on a grid often does.
  std::optional<Vec2> SlipPastCorner(Vec2 position, Vec2 stride, float radius) const;
  void Add(Collider& collider);
  void Move(Collider& collider);
  void Remove(Collider& collider);

  World& _world;
  std::unique_ptr<Trees> _trees;
  uint64_t _nextOrder = 0;
};

}  // namespace morvane
