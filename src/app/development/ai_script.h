// A development aid that chases another object along the path-finder's waypoints.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/path/path_finder.h"

namespace morvane {

class AIScript : public SceneObject {
 public:
  Handle<SceneObject> target;

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  std::optional<Vec2> _lastTargetPosition, _movePoint;
  std::shared_ptr<PathRequest> _pending;
  std::vector<Vec2> _waypoints;
  size_t _nextWaypoint = 0;
};

}  // namespace morvane
