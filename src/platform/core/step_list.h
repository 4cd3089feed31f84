// The behaviours that take one step of the frame, in the order they joined; they may join and leave while it runs.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"

namespace morvane {

class StepList {
 public:
  explicit StepList(Phase phase) : _phase(static_cast<size_t>(phase)) {}

  void Set(Behaviour& behaviour, bool listed);
  void Run(void (Behaviour::*step)());
  size_t Size() const { return _behaviours.size() - _holes; }

 private:
  void CloseHoles();

  size_t _phase;
  std::vector<Behaviour*> _behaviours;
  size_t _holes = 0;
};

}  // namespace morvane
