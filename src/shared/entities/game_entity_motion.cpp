// Forced moves, facing, and the tests of a way against the walls.
#include <numbers>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "shared/entities/game_entity.h"

namespace morvane {
namespace {

// A move ends once the entity is closer than this, so it may stop short of the exact point.
constexpr float kForceMoveArrivalDistance = 0.5f;

}  // namespace

void GameEntity::ForceMove(Vec2 targetPosition, float speed, float delay) {
  if (!ServerOnly() || _isForceMoving || !IsMovable()) return;
  // The count is copied when the move is ordered. Any cancellation during the wait, a death's
  // included, makes the two differ and drops the move.
  After(delay, [this, targetPosition, speed, cancellations = _forceMoveCancellations] {
    if (IsDead() || cancellations != _forceMoveCancellations) return;
    _isForceMoving = true;
    _forceMovePosition = targetPosition;
    _forceSpeed = speed;
    SetForceMove();
  });
}

void GameEntity::CancelForceMove() {
  _isForceMoving = false;
  ++_forceMoveCancellations;
}

// Update runs this each frame while a move lasts. At speed 8 and frames of 0.125 s a step is 1, so
// from 2.25 away the distances are 1.25 and then 0.25, where the move ends.
void GameEntity::ServerForceMoving() {
  const Vec2 direction = Normalized(_forceMovePosition - Position());
  if (!NearlyEqual(direction, _lookDirection)) SetLookDirection(direction);
  SetPosition(MoveTowards(Position(), _forceMovePosition, _forceSpeed * GetWorld().DeltaTime()));
  if (Distance(Position(), _forceMovePosition) >= kForceMoveArrivalDistance) return;
  // Cleared before the call, since ForceMove refuses while it is set and an override could not
  // start another move.
  _isForceMoving = false;
  SetForceMoveEnd();
}

void GameEntity::SetLookDirection(Vec2 vector) {
  if (ServerOnly()) _lookDirection = vector;
}

void GameEntity::SetLookDirection(const GameEntity& target) {
  // Measured from this entity's feet to the point where attacks on the target aim.
  SetLookDirection(Normalized(target.TargetPoint() - Position()));
}

bool GameEntity::IsLineClear(Vec2 start, Vec2 target) const {
  return GetWorld().GetPhysics().IsLineClear(start, target);
}

bool GameEntity::IsPathClear(Vec2 pathTarget) const {
  // The corners lie just inside the round body, so that one who leans on a wall can still leave it.
  const float half = 0.95f * _bodyRadius / std::numbers::sqrt2_v<float>;
  // The centre and four corners travel along parallel lines, and all must be clear. For a radius
  // of 0.3, `half` is about 0.2, which puts each corner about 0.285 from the centre.
  const Vec2 offsets[] = {{0, 0}, {half, half}, {-half, -half}, {-half, half}, {half, -half}};
  return std::ranges::all_of(offsets,
                             [&](Vec2 offset) { return IsLineClear(Position() + offset, pathTarget + offset); });
}

}  // namespace morvane
