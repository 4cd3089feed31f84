// The walls of all maps as one bit a cell: says in a few instructions that there is no wall nearby, as is usual, and
// lists under each wall cell the rectangles of walls that cover it, so that a body finds the few near it directly.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/vec2.h"

namespace morvane {

struct TileMap;

class WallCells {
 public:
  WallCells() = default;
  // `walls` cover wall cells of the maps, and only those; where maps overlap, a cell may lie under several.
  explicit WallCells(const std::vector<std::shared_ptr<const TileMap>>& maps, std::span<const Rect> walls = {});

  // Puts in `walls` the index of each of the walls that covers a cell which the upright box between these opposite
  // corners reaches into, so every one that touches the box and none far from it: each once, and in their order. A
  // box that is not finite finds none.
  void FindWalls(Vec2 corner, Vec2 opposite, std::vector<uint32_t>& walls) const;
  // False only when no wall touches the segment: asks the cells that it crosses, not all those of its box.
  bool MayCross(Vec2 from, Vec2 to) const;

 private:
  // Where the cell is a wall, the number of the wall cells before it, row by row; otherwise -1.
  int WallCellAt(int x, int y) const;

  // The lower left corner of the first cell. Rows go up, and each begins a new word.
  Vec2 _origin{0, 0};
  int _width = 0, _height = 0, _wordsPerRow = 0;
  std::vector<uint64_t> _words;
  // The wall cells in the words before each word.
  std::vector<uint32_t> _wallCellsBefore;
  // The walls over wall cell n are those of _walls from _firstWall[n] up to, but not including, _firstWall[n + 1].
  std::vector<uint32_t> _firstWall, _walls;
};

}  // namespace morvane
