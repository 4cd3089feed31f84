// How a monster gets where its state wants it: straight while the way is clear, along a path when it is not.
#include "platform/core/world.h"
#include "platform/path/path_finder.h"
#include "shared/monsters/monster.h"
#include "shared/monsters/monster_behaviour.h"

namespace morvane {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kReturnSpeedFactor = 2;
// Waiting for a path home counts towards this time as well, because the monster stands still
// meanwhile.
constexpr double kStuckSeconds = 5;

bool HasWaypoints(const PathRequest& request) { return request.waypoints && !request.waypoints->empty(); }

}  // namespace

void Monster::MoveTo(Vec2 point) {
  _moveTarget = point;
  _movingToTargetPosition = true;
}

bool Monster::IsNear(Vec2 point) const { return Distance(Position(), point) <= kArrivalDistance; }

// Runs in each chase frame in which the target is out of reach, and only picks the point to walk
// to; HandleMove() takes the step later in the same frame. A target that is gone, dead or in
// another region than the one remembered ends the chase.
void Monster::ServerChase() {
  GameEntity* target = _serverTarget.Get();
  if (!target || target->IsDead() || (_targetRegion && *_targetRegion != target->Region())) return ServerSetStateIdle();
  if (_behaviour && _behaviour->TryPreChaseBehaviour(*target)) return;
  if (!IsLineClear(target->Position())) return FollowChasePath(target->Position());

  SetTargetRegion();
  MoveTo(target->Position());
  _isLineClear = true;
}

// Needs a target. It is called once a way to the target is known, and ServerChase() compares
// against it from then on.
void Monster::SetTargetRegion() { _targetRegion = _serverTarget->Region(); }

void Monster::FollowChasePath(Vec2 goal) {
  // When the line has only just become blocked, a request still pending from an earlier obstacle
  // is no longer waited for.
  if (std::exchange(_isLineClear, false)) _chaseRecalculatePath = false;

  // A path counts only while the target stands about where it was when the path was asked for.
  // Once it moves, a new one is requested, but not while another is awaited.
  const bool hasPath = _chaseRequest && HasWaypoints(*_chaseRequest) && NearlyEqual(goal, _chaseRequest->to);
  if (!_chaseRecalculatePath && !hasPath) {
    _chaseRecalculatePath = true;
    // The monster keeps walking while the path is worked out, so the path starts where it is
    // heading: at (1, 0) on the way to (4, 0), it is planned from (4, 0).
    _chaseRequest = GetWorld().Shared<PathFinder>().Request(_movingToTargetPosition ? _moveTarget : Position(), goal);
  }

  if (_chaseRecalculatePath && _chaseRequest->complete) {
    _chaseRecalculatePath = false;
    if (!HasWaypoints(*_chaseRequest)) {
      // With no way to the target, this spot becomes home. Otherwise UpdateIdle() would send the
      // monster back as soon as it rested more than 10 units from its old one.
      _startingPosition = Position();
      return ServerSetStateIdle();
    }
    TakeOverChasePath();
  }

  // This also runs while a new path is awaited, so the old one is followed in the meantime.
  if (_seekerWaypoint < _chaseSeekerPath.size() && IsNear(_moveTarget))
    _moveTarget = _chaseSeekerPath[_seekerWaypoint++];
}

// The waypoints leave out the point they start from. Turning to the first before it is there would cut through a wall.
void Monster::TakeOverChasePath() {
  _chaseSeekerPath = *_chaseRequest->waypoints;
  _seekerWaypoint = 0;
  const bool isOnItsWayToTheStart = _movingToTargetPosition && _moveTarget == _chaseRequest->from;
  if (!isOnItsWayToTheStart) MoveTo(_chaseSeekerPath[_seekerWaypoint++]);
  SetTargetRegion();
}

// Plans once, in the None step, and then follows that plan; SetState() puts it back to None for
// each new return.
void Monster::UpdateReturn() {
  if (IsNear(_startingPosition)) return ServerSetStateIdle();

  switch (_returnType) {
    case ReturnType::None:
      _returnRequest.reset();
      if (IsLineClear(_startingPosition)) {
        MoveTo(_startingPosition);
        _returnType = ReturnType::ClearPath;
      } else {
        _returnRequest = GetWorld().Shared<PathFinder>().Request(Position(), _startingPosition);
        _returnType = ReturnType::PathfindingWaiting;
      }
      return;
    case ReturnType::ClearPath: return;
    case ReturnType::PathfindingWaiting:
      if (!_returnRequest->complete) return;
      // Without a way home, walking straight there would lead through the walls.
      if (!HasWaypoints(*_returnRequest)) return TeleportHome();
      // Home is added as the last waypoint, so that the walk ends there and the check at the top
      // can end the return. The step changes right after, so it is added once.
      _returnRequest->waypoints->push_back(_startingPosition);
      _seekerWaypoint = 0;
      _returnType = ReturnType::Pathfinding;
      return;
    case ReturnType::Pathfinding: {
      const std::vector<Vec2>& path = *_returnRequest->waypoints;
      if (_seekerWaypoint < path.size() && (!_movingToTargetPosition || IsNear(_moveTarget)))
        MoveTo(path[_seekerWaypoint++]);
      return;
    }
  }
}

// Progress means getting more than 0.1 units away from the last noted position, so trembling on
// the spot does not restart the clock. SetState() restarts it when a return begins; an old time
// could otherwise trigger the teleport at once.
void Monster::ServerCheckUnstuck() {
  if (State() != State::RETURN) return;
  const double now = NetworkTime();
  if (!IsNear(_lastPosition)) {
    _lastPosition = Position();
    _lastMovement = now;
  } else if (now > _lastMovement + kStuckSeconds) {
    TeleportHome();
  }
}

void Monster::TeleportHome() {
  Unspawn();
  SetPosition(_startingPosition);
  // Must follow SetPosition(), because going idle takes the current position as the centre for
  // random steps.
  ServerSetStateIdle();
  Spawn();
}

void Monster::HandleMove() {
  const bool walks = State() == State::RANDOM_MOVING || State() == State::CHASE_TARGET || State() == State::RETURN;
  if (!walks || !_movingToTargetPosition || Casting()) return;

  const float step = GetMoveSpeed() * GetWorld().DeltaTime() * (State() == State::RETURN ? kReturnSpeedFactor : 1.0f);
  SetLookDirection(Normalized(_moveTarget - Position()));
  SetPosition(MoveTowards(Position(), _moveTarget, step));
}

}  // namespace morvane
