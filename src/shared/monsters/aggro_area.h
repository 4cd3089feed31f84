// The circle around a monster in which players draw its attention. It exists on the server only.
#pragma once

#include "platform/physics/collider.h"

namespace morvane {

class GameEntity;

class AggroArea : public Trigger {
 public:
  AggroArea(GameEntity& owner, float radius);

 private:
  void Notice(Collider& collider);

  GameEntity& _owner;
};

}  // namespace morvane
