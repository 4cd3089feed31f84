// Finds ways round the walls, over a grid of one-unit cells, a bounded share of the work in each frame.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/world.h"

namespace morvane {

// Polled by whoever asked. Letting go of it cancels the search, so a newer request simply replaces the older.
struct PathRequest {
  Vec2 from{0, 0}, to{0, 0};
  bool complete = false;
  // Once complete: the points to walk to, ending at the goal (or beside it, when it lies in a wall);
  // empty when there is no way within the search's limit; absent when the start is nowhere near walkable ground.
  std::optional<std::vector<Vec2>> waypoints;
};

// `world.Shared<PathFinder>().Request(from, to)`
class PathFinder : public WorldSystem {
 public:
  explicit PathFinder(World& world);
  ~PathFinder() override;

  // Never complete before the next frame.
  std::shared_ptr<PathRequest> Request(Vec2 from, Vec2 to);

 private:
  class Search;

  void BeginFrame() override;

  World& _world;
  std::deque<std::weak_ptr<PathRequest>> _queue;
  // The search for the request at the front of the queue.
  std::unique_ptr<Search> _search;
};

}  // namespace morvane
