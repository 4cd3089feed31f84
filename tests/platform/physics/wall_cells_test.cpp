// The quick test for walls nearby, held against the maps themselves.
#include "platform/physics/wall_cells.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "platform/core/tile_map.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using Maps = std::vector<std::shared_ptr<const TileMap>>;

// Each map's walls as runs of a row, map by map and from the top.
std::vector<Rect> RunsOf(const Maps& maps) {
  std::vector<Rect> runs;
  for (const auto& map : maps) {
    for (int row = 0; row < map->height; ++row) {
      for (int column = 0; column < map->width; ++column) {
        int length = 0;
        while (column + length < map->width && map->IsWall(column + length, row)) ++length;
        const Vec2 corner = map->CellCentre(column, row) - 0.5f;
        if (length > 0) runs.push_back({corner.x, corner.y, static_cast<float>(length), 1});
        column += length;
      }
    }
  }
  return runs;
}

// What the box finds, in a list that held something before.
std::vector<uint32_t> Found(const WallCells& cells, Vec2 corner, Vec2 opposite) {
  std::vector<uint32_t> walls{99};
  cells.FindWalls(corner, opposite, walls);
  return walls;
}

TEST(WallCells, FindsEveryWallOfSeveralMapsUpToItsEdgeAndNothingElse) {
  Maps maps;
  for (const auto& [x, y] : {std::pair(-70, -3), std::pair(-8, 40), std::pair(56, 0)}) {
    const std::string json = MapFromRows({"#...", "..##", "...#"}, x, y);
    maps.push_back(std::make_shared<TileMap>(TileMap::Parse(json, "map", false)));
  }
  const std::vector<Rect> runs = RunsOf(maps);
  const WallCells cells(maps, runs);

  for (const auto& map : maps) {
    for (int cell = 0; cell < map->width * map->height; ++cell) {
      const int column = cell % map->width, row = cell / map->width;
      const Vec2 centre = map->CellCentre(column, row);
      const auto found = Found(cells, centre + 0.4f, centre - 0.4f);
      EXPECT_EQ(found.size(), map->IsWall(column, row) ? 1u : 0u);
      if (!map->IsWall(column, row)) continue;
      EXPECT_TRUE(runs[found[0]].Contains(centre));
      for (const Vec2& corner : {centre - 0.5f, centre + 0.5f})
        EXPECT_TRUE(std::ranges::binary_search(Found(cells, corner, corner), found[0]));
    }
  }
  EXPECT_EQ(Found(cells, {-1e30, -1e30}, {1e30, 1e30}).size(), runs.size());
  EXPECT_TRUE(Found(cells, {1e30, 0}, {2e30, 0}).empty());
  EXPECT_TRUE(Found(cells, {NAN, 0}, {1e30, 1e30}).empty());
  EXPECT_TRUE(Found(WallCells(), {-1, -1}, {1, 1}).empty());
}

TEST(WallCells, ABoxFindsEachWallThatTouchesItOnceInOrderWhereMapsOverlapAndAcrossWords) {
  // A map wider than a word, whose runs cross from one word into the next, and two small ones over it and each other.
  std::mt19937 random(11);
  Maps maps;
  for (const auto& [x, y, width] : {std::tuple(-3, 6, 70), std::tuple(58, 8, 9), std::tuple(60, 5, 9)}) {
    std::vector<std::string> rows(6, std::string(width, '.'));
    for (std::string& row : rows) std::ranges::generate(row, [&] { return random() % 3 == 0 ? '.' : '#'; });
    maps.push_back(std::make_shared<TileMap>(TileMap::Parse(MapFromRows(rows, x, y), "map", false)));
  }
  const std::vector<Rect> runs = RunsOf(maps);
  const WallCells cells(maps, runs);

  std::uniform_real_distribution<float> x(-5, 72), y(-2, 10), size(0, 2.5f);
  int shared = 0;
  for (int box = 0; box < 4000; ++box) {
    // Some boxes lie exactly on the edges of cells.
    const Vec2 corner = box % 4 == 0 ? Vec2{std::round(x(random)), std::round(y(random))} : Vec2{x(random), y(random)};
    const Vec2 opposite = corner + Vec2{size(random), box % 4 == 0 ? 0 : size(random)};
    const auto found = Found(cells, opposite, corner);
    EXPECT_TRUE(std::ranges::is_sorted(found, std::less_equal{})) << "each once, in order";
    for (uint32_t wall = 0; wall < runs.size(); ++wall) {
      const Rect& run = runs[wall];
      const bool touches =
          run.x <= opposite.x && corner.x <= run.Max().x && run.y <= opposite.y && corner.y <= run.Max().y;
      const bool near = run.x < opposite.x + 0.02f && corner.x - 0.02f < run.Max().x && run.y < opposite.y + 0.02f &&
                        corner.y - 0.02f < run.Max().y;
      const bool isFound = std::ranges::binary_search(found, wall);
      EXPECT_TRUE(isFound || !touches) << wall << " touches " << corner.x << " " << corner.y;
      EXPECT_TRUE(near || !isFound) << wall << " is far from " << corner.x << " " << corner.y;
    }
    for (const uint32_t one : found) {
      shared += std::ranges::count_if(found, [&](uint32_t other) {
        return one < other && std::max(runs[one].x, runs[other].x) < std::min(runs[one].Max().x, runs[other].Max().x) &&
               runs[one].y == runs[other].y;
      });
    }
  }
  EXPECT_GT(shared, 100) << "boxes that find walls of two maps over the same cells";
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
  const WallCells cells({map}, RunsOf({map}));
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
    spared += !cells.MayCross(from, to) && !Found(cells, from, to).empty() ? 1 : 0;
  }
  EXPECT_GT(spared, 500) << "a segment's box holds walls that the segment passes by";
  for (const Vec2& corner : walls) EXPECT_TRUE(cells.MayCross(corner - 1.0f, corner)) << "up to a corner";
  EXPECT_TRUE(cells.MayCross({NAN, 0}, {0, 0}));
  EXPECT_FALSE(cells.MayCross({1e30, 0}, {2e30, 0}));
}

}  // namespace
}  // namespace morvane
