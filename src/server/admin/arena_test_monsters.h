// The batches of monsters that the administrator calls to the proving ground, and takes away again.
#pragma once

#include <deque>

#include "platform/core/scene_object.h"

namespace morvane {

// Its object's key `testMonster` names their template. Both operations work through one monster a frame.
class ArenaTestMonsters : public Component {
 public:
  explicit ArenaTestMonsters(SceneObject& manager) : Component(manager) {}

  // Each is ignored while the other is at work.
  void Spawn();
  void Clear();

 private:
  Routine SpawnArenaTestMonstersWithDelay();
  Routine ClearArenaTestMonstersWithDelay();

  std::deque<Handle<SceneObject>> _monsters;
  // The newest batch, which is also the last to end.
  RoutineHandle _spawning;
  RoutineHandle _clearing;
};

}  // namespace morvane
