// The walls of all maps as one bit a cell: says in a few instructions that there is no wall nearby, as is usual.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/vec2.h"

namespace morvane {

struct TileMap;

class WallCells {
 public:
  WallCells() = default;
  explicit WallCells(const std::vector<std::shared_ptr<const TileMap>>& maps);

  // False only when no wall touches the upright box between these opposite corners.
  bool MayTouch(Vec2 corner, Vec2 opposite) const;
  // False only when no wall touches the segment: asks the cells that it crosses, not all those of its box.
  bool MayCross(Vec2 from, Vec2 to) const;

 private:
  // The lower left corner of the first cell. Rows go up, and each begins a new word.
  Vec2 _origin{0, 0};
  int _width = 0, _height = 0, _wordsPerRow = 0;
  std::vector<uint64_t> _words;
};

}  // namespace morvane
