// What a player can read off one map: its walls, its roads and where its figures stand.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/content.h"
#include "platform/core/tile_map.h"

namespace morvane {

class RoadMap {
 public:
  RoadMap(const Content& content, const std::string& path);

  // Where the first object of that template is placed.
  Vec2 PlaceOf(std::string_view figure) const;
  // Whether a body can walk straight there.
  bool IsClear(Vec2 from, Vec2 to) const;
  // Neighbouring cells up to the goal, keeping to a road unless that is much longer. Throws when there is no way.
  std::deque<Vec2> Route(Vec2 from, Vec2 to) const;

 private:
  int CellAt(Vec2 point) const;
  Vec2 CentreOf(int cell) const { return _map->CellCentre(cell % _map->width, cell / _map->width); }
  bool IsOpen(int cell) const { return cell >= 0 && cell < std::ssize(_map->walls) && !_map->walls[cell]; }

  std::shared_ptr<const TileMap> _map;
  std::vector<bool> _isRoad;
};

}  // namespace morvane
