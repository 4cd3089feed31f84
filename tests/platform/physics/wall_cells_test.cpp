// The quick test for walls nearby, held against the maps themselves.
#include "platform/physics/wall_cells.h"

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

}  // namespace
}  // namespace morvane
