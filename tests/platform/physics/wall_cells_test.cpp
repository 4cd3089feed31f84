// The quick test for walls nearby, held against the maps themselves.
#include "platform/physics/wall_cells.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "platform/core/tile_map.h"
#include "support/test_world.h"

namespace morvane {
namespace {

TEST(WallCells, FindsEveryWallOfSeveralMapsUpToItsEdgeAndNothingElse) {
  std::vector<std::shared_ptr<const TileMap>> maps;
  for (const auto& [x, y] : {std::pair(-70, -3), std::pair(-8, 40), std::pair(56, 0)}) {
    const std::string json = MapFromRows({"#...", "..##", "...#"}, x, y);
    maps.push_back(std::make_shared<TileMap>(TileMap::Parse(json, "map", false)));
  }
  const WallCells cells(maps);

  for (const auto& map : maps) {
    for (int cell = 0; cell < map->width * map->height; ++cell) {
      const int column = cell % map->width, row = cell / map->width;
      const Vec2 centre = map->CellCentre(column, row);
      EXPECT_EQ(cells.MayTouch(centre + 0.4f, centre - 0.4f), map->IsWall(column, row));
      if (!map->IsWall(column, row)) continue;
      for (const Vec2& corner : {centre - 0.5f, centre + 0.5f}) EXPECT_TRUE(cells.MayTouch(corner, corner));
    }
  }
  EXPECT_TRUE(cells.MayTouch({-1e30, -1e30}, {1e30, 1e30}));
  EXPECT_FALSE(cells.MayTouch({1e30, 0}, {2e30, 0}));
  EXPECT_FALSE(WallCells().MayTouch({-1, -1}, {1, 1}));
}

// Whether the segment meets the closed square of the cell whose lower left corner this is.
bool Meets(Vec2 from, Vec2 to, Vec2 corner) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    const float start = from[axis], way = to[axis] - start;
    if (way == 0) {
      if (start < corner[axis] || start > corner[axis] + 1) return false;
      continue;
    }
    const float one = (corner[axis] - start) / way, other = (corner[axis] + 1 - start) / way;
    enter = std::max(enter, std::min(one, other));
    leave = std::min(leave, std::max(one, other));
  }
  return enter <= leave;
}

TEST(WallCells, ASegmentAsksOnlyTheCellsItCrossesAndMissesNoWallThatItTouches) {
  const auto map = std::make_shared<TileMap>(
      TileMap::Parse(MapFromRows({"#.....", "......", "...#..", "......", ".....#"}, 10, 20), "map", false));
  const WallCells cells({map});
  std::vector<Vec2> walls;
  for (int cell = 0; cell < map->width * map->height; ++cell) {
    if (map->IsWall(cell % map->width, cell / map->width))
      walls.push_back(map->CellCentre(cell % map->width, cell / map->width) - 0.5f);
  }

  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(9, 17), y(14, 21);
  int spared = 0;
  for (int segment = 0; segment < 5000; ++segment) {
    const Vec2 from{x(random), y(random)}, to = segment % 4 == 0 ? Vec2{from.x, y(random)} : Vec2{x(random), y(random)};
    const bool meets = std::ranges::any_of(walls, [&](Vec2 corner) { return Meets(from, to, corner); });
    if (meets) {
      EXPECT_TRUE(cells.MayCross(from, to)) << from.x << " " << from.y << " to " << to.x << " " << to.y;
    }
    spared += !cells.MayCross(from, to) && cells.MayTouch(from, to) ? 1 : 0;
  }
  EXPECT_GT(spared, 500) << "a segment's box holds walls that the segment passes by";
  for (const Vec2& corner : walls) EXPECT_TRUE(cells.MayCross(corner - 1.0f, corner)) << "up to a corner";
  EXPECT_TRUE(cells.MayCross({NAN, 0}, {0, 0}));
  EXPECT_FALSE(cells.MayCross({1e30, 0}, {2e30, 0}));
}

}  // namespace
}  // namespace morvane
