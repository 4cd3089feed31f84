/*
 * Reads walls, roads and objects from a tile map and finds walking routes over its cells. The
 * constructor marks the road cells, CellAt turns points into indices, and Route searches those
 * indices, with roads made cheaper. IsClear tests a straight line against the same walls.
 */
#include "server/playthrough/road_map.h"

#include <queue>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

namespace morvane {
namespace {

constexpr float kOffRoadCost = 1.5f;
constexpr float kClearance = 0.35f;

}  // namespace

RoadMap::RoadMap(const Content& content, const std::string& path)
    : _map(content.Map(path, true)), _isRoad(_map->walls.size()) {
  for (const TileMap::Layer& layer : _map->layers) {
    if (layer.name != "road") continue;
    for (size_t cell = 0; cell < layer.cells.size(); ++cell) _isRoad[cell] = layer.cells[cell] != 0;
  }
}

Vec2 RoadMap::PlaceOf(std::string_view figure) const {
  for (const Properties& object : _map->objects) {
    if (object.Get<std::string>("base") == figure) return object.Get<Vec2>("position");
  }
  throw std::runtime_error(fmt::format("{} has no {}", _map->path, figure));
}

int RoadMap::CellAt(Vec2 point) const {
  // Rows count downwards from originY. On a map 100 wide, a point 2.5 below and 3.5 right of the
  // origin gives 2 * 100 + 3 = 203.
  return static_cast<int>(_map->originY - point.y) * _map->width + static_cast<int>(point.x - _map->originX);
}

// Follows two tracks, one on each side of the line, so that a body with some width fits through.
// Equal points give true without a look at the walls.
bool RoadMap::IsClear(Vec2 from, Vec2 to) const {
  const Vec2 side = Rotated(Normalized(to - from), 90) * kClearance;
  for (Vec2 point = from; !NearlyEqual(point, to);) {
    point = MoveTowards(point, to, kClearance);
    if (!IsOpen(CellAt(point + side)) || !IsOpen(CellAt(point - side))) return false;
  }
  return true;
}

std::deque<Vec2> RoadMap::Route(Vec2 from, Vec2 to) const {
  struct Visit {
    float cost;
    int previous;
  };
  using Candidate = std::pair<float, int>;
  const int start = CellAt(from), goal = CellAt(to);
  std::unordered_map<int, Visit> visits{{start, {0, start}}};
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> frontier;

  for (frontier.emplace(0, start); !frontier.empty() && !visits.contains(goal);) {
    const int cell = frontier.top().second;
    frontier.pop();
    for (const int down : {-_map->width, 0, _map->width}) {
      for (const int across : {-1, 0, 1}) {
        const int next = cell + down + across;
        // The goal may be a blocked cell. A diagonal step needs both cells beside it open, or it
        // would cut a wall's corner.
        if (!(IsOpen(next) || next == goal) || (down && across && !(IsOpen(cell + down) && IsOpen(cell + across)))) {
          continue;
        }
        // A straight step costs 1 on a road and 1.5 off it, a diagonal one 1.42 or 2.13.
        const float cost = visits[cell].cost + (down && across ? 1.42f : 1) * (_isRoad[next] ? 1 : kOffRoadCost);
        if (visits.contains(next) && visits[next].cost <= cost) continue;
        visits[next] = {cost, cell};
        frontier.emplace(cost + Distance(CentreOf(next), to), next);
      }
    }
  }
  if (!visits.contains(goal)) throw std::runtime_error(fmt::format("No way leads to ({}, {})", to.x, to.y));

  std::deque<Vec2> route{to};
  // Walks back from the goal, whose cell centre is replaced by the exact point. The start is left
  // out, and a goal in the start cell gives just `to`.
  for (int cell = visits[goal].previous; cell != start; cell = visits[cell].previous) route.push_front(CentreOf(cell));
  return route;
}

}  // namespace morvane
