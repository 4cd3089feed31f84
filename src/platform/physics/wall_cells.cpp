#include "platform/physics/wall_cells.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/tile_map.h"

namespace morvane {
namespace {

constexpr int kWordBits = 64;
// So that a box which ends on a wall's very edge counts as touching it, however it was rounded.
constexpr float kMargin = 0.01f;

// The first and the last of `count` cells that the stretch reaches into; the first is the greater when there are none.
std::pair<int, int> CellsBetween(float one, float other, int count) {
  const auto cellAt = [&](float at) { return static_cast<int>(std::floor(std::clamp<float>(at, -1, count))); };
  return {std::max(cellAt(std::min(one, other) - kMargin), 0),
          std::min(cellAt(std::max(one, other) + kMargin), count - 1)};
}

}  // namespace

WallCells::WallCells(const std::vector<std::shared_ptr<const TileMap>>& maps) {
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
  _wordsPerRow = _width / kWordBits + 1;
  _words.resize(static_cast<size_t>(_wordsPerRow) * _height);

  for (const auto& map : maps) {
    for (int row = 0; row < map->height; ++row) {
      for (int column = 0; column < map->width; ++column) {
        const int x = map->originX + column - left, y = map->originY - 1 - row - bottom;
        _words[y * _wordsPerRow + x / kWordBits] |= uint64_t{map->IsWall(column, row)} << x % kWordBits;
      }
    }
  }
}

bool WallCells::MayTouch(Vec2 corner, Vec2 opposite) const {
  if (!IsFinite(corner) || !IsFinite(opposite)) return true;
  const auto [left, right] = CellsBetween(corner.x - _origin.x, opposite.x - _origin.x, _width);
  const auto [bottom, top] = CellsBetween(corner.y - _origin.y, opposite.y - _origin.y, _height);
  for (int y = bottom; y <= top; ++y) {
    for (int x = left; x <= right; ++x) {
      if (_words[y * _wordsPerRow + x / kWordBits] >> x % kWordBits & 1) return true;
    }
  }
  return false;
}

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
    const float high = start.x == end.x ? end.y : heightAt(std::min(rightmost, static_cast<float>(x + 1) + kMargin));
    const auto [bottom, top] = CellsBetween(low, high, _height);
    for (int y = bottom; y <= top; ++y) {
      if (_words[y * _wordsPerRow + x / kWordBits] >> x % kWordBits & 1) return true;
    }
  }
  return false;
}

}  // namespace morvane
