#include "platform/core/step_list.h"

#include "platform/core/log.h"

namespace morvane {
namespace {

constexpr size_t kPrefetchDistance = 4;

}  // namespace

void StepList::Set(Behaviour& behaviour, bool listed) {
  size_t& place = behaviour._stepPlace[_phase];
  if (listed == (place != Behaviour::kUnlisted)) return;
  if (listed) {
    place = _behaviours.size();
    _behaviours.push_back(&behaviour);
  } else {
    _behaviours[std::exchange(place, Behaviour::kUnlisted)] = nullptr;
    ++_holes;
  }
}

void StepList::Run(void (Behaviour::*step)()) {
  for (size_t place = 0, count = _behaviours.size(); place < count; ++place) {
    // A step does little, so without this it would mostly wait for its behaviour to arrive from memory.
    if (place + kPrefetchDistance < count) __builtin_prefetch(_behaviours[place + kPrefetchDistance]);
    if (Behaviour* behaviour = _behaviours[place]) Guard([&] { (behaviour->*step)(); });
  }
  if (_holes > 0) CloseHoles();
}

void StepList::CloseHoles() {
  std::erase(_behaviours, nullptr);
  for (size_t place = 0; place < _behaviours.size(); ++place) _behaviours[place]->_stepPlace[_phase] = place;
  _holes = 0;
}

}  // namespace morvane
