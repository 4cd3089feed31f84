/*
 * Collects candidate places and draws one at random, testing it against the walls only then. A
 * draw that fails the test is removed and another is made, until one passes or none is left and
 * the fallback is returned. The outcome of a test is kept, so walls are taken to stay where they
 * are between draws.
 */
#include "shared/monsters/spawn_points.h"

#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace morvane {
namespace {

constexpr float kGridDrop = 0.54f;
constexpr float kHalfBody = 0.45f;

// No wall is small enough to lie wholly inside the box, so its four sides tell.
bool HasRoom(const Physics& physics, Vec2 point) {
  // Each side turns the corner by a quarter: (0.45, 0.45), (-0.45, 0.45), (-0.45, -0.45), (0.45,
  // -0.45) and back to the start.
  Vec2 corner{kHalfBody, kHalfBody};
  for (int side = 0; side < 4; ++side) {
    const Vec2 next{-corner.y, corner.x};
    if (!physics.IsLineClear(point + corner, point + next)) return false;
    corner = next;
  }
  return true;
}

}  // namespace

void SpawnPoints::AddAround(Vec2 centre, float spacing, int columns, int rows) {
  // The centre line counts too, so 6 columns and 6 rows each way make 13 * 13 = 169 candidates.
  for (int column = -columns; column <= columns; ++column) {
    for (int row = -rows; row <= rows; ++row) {
      const Vec2 point{centre.x + static_cast<float>(column) * spacing,
                       centre.y + static_cast<float>(row) * spacing - kGridDrop};
      _candidates.push_back({point, centre, false});
    }
  }
}

Vec2 SpawnPoints::Draw(World& world) {
  const Physics& physics = world.GetPhysics();
  while (!_candidates.empty()) {
    const auto drawn = _candidates.begin() + world.GetRandom().Range(0, static_cast<int>(_candidates.size()));
    // An accepted point stays in the list and skips the wall tests when it is drawn again.
    drawn->accepted =
        drawn->accepted || (physics.IsLineClear(drawn->centre, drawn->point) && HasRoom(physics, drawn->point));
    if (drawn->accepted) return drawn->point;
    _candidates.erase(drawn);
  }
  return _fallback;
}

}  // namespace morvane
