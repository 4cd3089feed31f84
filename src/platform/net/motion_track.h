// Turns the server's occasional "here, at this velocity" into a smooth path for a client to show.
#pragma once

#include <deque>

#include "platform/core/vec2.h"

namespace morvane {

class MotionTrack {
 public:
  struct Key {
    double time = 0;
    Vec2 position{0, 0}, velocity{0, 0};
  };

  explicit MotionTrack(Vec2 start) : _keys{{0, start, {0, 0}}} {}

  void Add(const Key& key, double shownTime);
  // Where the object is shown at this time, `deltaTime` after it was last shown.
  Vec2 Advance(double shownTime, float deltaTime);
  bool IsAtRest() const;

 private:
  Vec2 Sample(double time);

  std::deque<Key> _keys;
  // What a key that came late would have made the object jump; worked off over a few frames instead.
  Vec2 _error{0, 0};
};

}  // namespace morvane
