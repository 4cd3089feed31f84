// The circle around a monster in which players draw its attention. It exists on the server only.
#pragma once

#include "platform/physics/collider.h"

namespace morvane {

class Monster;

class AggroArea : public Trigger {
 public:
  AggroArea(Monster& owner, float radius);

 private:
  // Searching for players costs each awake monster a query in every step, so one that would ignore them asks none.
  bool IsWatching() const override;
  void Notice(Collider& collider);

  Monster& _owner;
};

}  // namespace morvane
