// The game's source of chance. It can be seeded or scripted, and is never used for secrets.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>

#include "platform/core/vec2.h"

namespace morvane {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  // From `low` up to but excluding `high`; `low` when there is nothing between them.
  int Range(int low, int high);
  // From `low` to `high`, both included.
  float Range(float low, float high);
  // True `times` times in `outOf`; one call of Range.
  bool Chance(int times, int outOf = 100) { return Range(0, outOf) < times; }
  // One element of a list that is not empty; one call of Range.
  template <class List>
  auto Pick(const List& list) {
    return list[Range(0, static_cast<int>(list.size()))];
  }
  Vec2 InsideUnitCircle();

  void Seed(uint64_t seed) { _state = seed; }
  // The next calls of Range give these values, each clamped into the range asked for.
  void Script(std::initializer_list<double> draws) { _script.insert(_script.end(), draws); }
  // Once the script has run out every Range gives this value, clamped likewise. Fixing no value restores chance.
  void Fix(std::optional<double> draw) { _fixed = draw; }
  size_t ScriptedDrawsLeft() const { return _script.size(); }

 private:
  std::optional<double> TakeScripted();
  uint64_t Next();
  float NextShare();

  uint64_t _state;
  std::deque<double> _script;
  std::optional<double> _fixed;
};

}  // namespace morvane
