/*
 * Builds four tables that depend on one another in order: wall bits, running counts of those bits,
 * offsets into the lists of walls, and the lists themselves. A query turns positions into a
 * clamped range of cells first, so the unchecked table lookups stay inside the grid. FindWalls
 * goes from a bit through its rank to a list, while MayCross needs the bits alone. Queries change
 * none of the tables.
 */
#include "platform/physics/wall_cells.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <numeric>

#include "platform/core/tile_map.h"

namespace morvane {
namespace {

constexpr int kWordBits = 64;
// So that a box which ends on a wall's very edge counts as touching it, however it was rounded.
constexpr float kMargin = 0.01f;

// The first and the last of `count` cells that the stretch reaches into; the first is the greater when there are none.
std::pair<int, int> CellsBetween(float one, float other, int count) {
  // Clamping comes before the cast, so a far-off position still fits an int. The bounds lie one
  // cell outside on either side, which leaves an outside stretch empty: with 10 cells, 12 to 15
  // gives first 10 and last 9. A grid of no cells gives 0 and -1, so loops over it do nothing.
  const auto cellAt = [&](float at) { return static_cast<int>(std::floor(std::clamp<float>(at, -1, count))); };
  return {std::max(cellAt(std::min(one, other) - kMargin), 0),
          std::min(cellAt(std::max(one, other) + kMargin), count - 1)};
}

}  // namespace

WallCells::WallCells(const std::vector<std::shared_ptr<const TileMap>>& maps, std::span<const Rect> walls) {
  if (maps.empty()) return;
  int left = INT_MAX, bottom = INT_MAX, right = INT_MIN, top = INT_MIN;
  for (const auto& map : maps) {
    left = std::min(left, map->originX);
    right = std::max(right, map->originX + map->width);
    bottom = std::min(bottom, map->originY - map->height);
    top = std::max(top, map->originY);
  }
  _origin = {left, bottom};
  _width = right - left;
  _height = top - bottom;
  // The division rounds down, so the extra word holds the remainder: 70 cells take two words.
  _wordsPerRow = _width / kWordBits + 1;
  _words.resize(static_cast<size_t>(_wordsPerRow) * _height);

  for (const auto& map : maps) {
    for (int row = 0; row < map->height; ++row) {
      for (int column = 0; column < map->width; ++column) {
        // Map rows count downwards from originY while grid rows go up: with originY 5 and bottom
        // 0, row 0 lands at y 4.
        const int x = map->originX + column - left, y = map->originY - 1 - row - bottom;
        // Or-ing keeps a wall of one map where an overlapping map has none.
        _words[y * _wordsPerRow + x / kWordBits] |= uint64_t{map->IsWall(column, row)} << x % kWordBits;
      }
    }
  }

  _wallCellsBefore.resize(_words.size());
  uint32_t wallCells = 0;
  for (size_t word = 0; word < _words.size(); ++word) {
    _wallCellsBefore[word] = wallCells;
    wallCells += std::popcount(_words[word]);
  }
  // Counts the walls over each wall cell, then files them there in their order.
  const auto forEachCellOf = [&](const Rect& wall, auto visit) {
    // The end is exclusive and there is no margin here, since queries add it: a wall from 2.5 to 4
    // covers cells 2 and 3, not 4.
    const auto cellAt = [](float at, int count) { return static_cast<int>(std::clamp<float>(at, 0, count)); };
    const int firstX = cellAt(std::floor(wall.x - _origin.x), _width);
    const int endX = cellAt(std::ceil(wall.Max().x - _origin.x), _width);
    const int firstY = cellAt(std::floor(wall.y - _origin.y), _height);
    const int endY = cellAt(std::ceil(wall.Max().y - _origin.y), _height);
    for (int y = firstY; y < endY; ++y) {
      for (int x = firstX; x < endX; ++x) {
        if (const int cell = WallCellAt(x, y); cell >= 0) visit(cell);
      }
    }
  };
  // Each count goes one place up, so that the running sum turns counts into starts: cells with 2,
  // 0 and 1 walls give 0, 2, 0, 1 and then 0, 2, 2, 3.
  _firstWall.assign(wallCells + 1, 0);
  for (const Rect& wall : walls) forEachCellOf(wall, [&](int cell) { ++_firstWall[cell + 1]; });
  std::partial_sum(_firstWall.begin(), _firstWall.end(), _firstWall.begin());
  _walls.resize(_firstWall.back());
  // A copy of the starts serves as write positions, because _firstWall must keep its values for
  // the queries.
  std::vector<uint32_t> filled(_firstWall.begin(), _firstWall.end() - 1);
  for (uint32_t wall = 0; wall < walls.size(); ++wall) {
    forEachCellOf(walls[wall], [&](int cell) { _walls[filled[cell]++] = wall; });
  }
}

// Does not check its range, so callers must pass a cell of the grid. Masking with bit - 1 keeps
// the walls before this one in its word: for bits 10110 and x 4 that leaves 0110, which adds 2.
inline int WallCells::WallCellAt(int x, int y) const {
  const int word = y * _wordsPerRow + x / kWordBits;
  const uint64_t bit = uint64_t{1} << x % kWordBits;
  if (!(_words[word] & bit)) return -1;
  return static_cast<int>(_wallCellsBefore[word]) + std::popcount(_words[word] & (bit - 1));
}

void WallCells::FindWalls(Vec2 corner, Vec2 opposite, std::vector<uint32_t>& walls) const {
  walls.clear();
  if (!IsFinite(corner) || !IsFinite(opposite)) return;
  const auto [left, right] = CellsBetween(corner.x - _origin.x, opposite.x - _origin.x, _width);
  const auto [bottom, top] = CellsBetween(corner.y - _origin.y, opposite.y - _origin.y, _height);
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) {
      if (const int cell = WallCellAt(x, y); cell >= 0)
        walls.insert(walls.end(), _walls.begin() + _firstWall[cell], _walls.begin() + _firstWall[cell + 1]);
    }
  }
  // A wall over several of the cells was found in each of them.
  std::ranges::sort(walls);
  // Only neighbours are compared, hence the sort before it.
  walls.erase(std::ranges::unique(walls).begin(), walls.end());
}

// Answers true for a segment that is not finite, as nothing can be ruled out for it. Otherwise it
// goes column by column and tests only the rows the segment passes there: from (0.5, 0.5) to (9.5,
// 9.5), column 4 tests rows 3 to 5 instead of 0 to 9.
bool WallCells::MayCross(Vec2 from, Vec2 to) const {
  if (!IsFinite(from) || !IsFinite(to)) return true;
  const Vec2 start = from - _origin, end = to - _origin;
  const float leftmost = std::min(start.x, end.x), rightmost = std::max(start.x, end.x);
  const auto heightAt = [&](float x) {
    return start.x == end.x ? start.y : std::lerp(start.y, end.y, (x - start.x) / (end.x - start.x));
  };
  const auto [left, right] = CellsBetween(start.x, end.x, _width);
  for (int x = left; x <= right; ++x) {
    // The part of the segment over this column, with the margin on either side.
    const float low = heightAt(std::max(leftmost, static_cast<float>(x) - kMargin));
    // An upright segment has no slope to divide by, so its column takes the whole height from
    // start to end.
    const float high = start.x == end.x ? end.y : heightAt(std::min(rightmost, static_cast<float>(x + 1) + kMargin));
    const auto [bottom, top] = CellsBetween(low, high, _height);
    for (int y = bottom; y <= top; ++y) {
      if (_words[y * _wordsPerRow + x / kWordBits] >> x % kWordBits & 1) return true;
    }
  }
  return false;
}

}  // namespace morvane
