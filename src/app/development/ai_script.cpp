/*
 * Update asks the shared path-finder for a route when the target has moved and picks the next
 * waypoint; FixedUpdate walks towards it. At most one request is outstanding, and the old route is
 * walked until it completes.
 */
#include "app/development/ai_script.h"

namespace morvane {
namespace {

constexpr float kSpeed = 3;

}  // namespace

void AIScript::Awake() {
  if (Values().Has("target")) target = GetWorld().FindByName(Values().Get<std::string>("target"));
}

void AIScript::Update() {
  if (_pending && _pending->complete) {
    // A finished request without waypoints empties the route, so the object stands still.
    _waypoints = std::exchange(_pending, nullptr)->waypoints.value_or(std::vector<Vec2>{});
    _nextWaypoint = 0;
    _movePoint.reset();
  }
  if (_nextWaypoint < _waypoints.size() && (!_movePoint || _movePoint == Position())) {
    _movePoint = _waypoints[_nextWaypoint++];
  }
  if (!target || _pending || _lastTargetPosition == target->Position()) return;
  _lastTargetPosition = target->Position();
  _pending = GetWorld().Shared<PathFinder>().Request(_movePoint.value_or(Position()), target->Position());
}

void AIScript::FixedUpdate() {
  if (_movePoint) SetPosition(MoveTowards(Position(), *_movePoint, kSpeed * GetWorld().DeltaTime()));
}

}  // namespace morvane
