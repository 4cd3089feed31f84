/*
 * Builds small worlds for tests from the shipped content and rows of text, and advances them in
 * fixed steps. A drawn map is overlaid as a map file and a scene naming it, and then that scene is
 * loaded.
 */
#include "support/test_world.h"

#include <fmt/format.h>

#include "platform/core/version.h"

namespace morvane {

std::shared_ptr<Content> ShippedContent() {
  // Built on the first call; later calls pay only for a copy.
  static const Content kShipped(FindContentFolder());
  return std::make_shared<Content>(kShipped);
}

std::string MapFromRows(const std::vector<std::string>& rows, int originX, int originY) {
  std::vector<int> cells;
  for (const std::string& row : rows) {
    // A wall becomes 1 and anything else 0, so "#.#" gives 1,0,1. The width comes from the first
    // row alone, so there must be one and all must be equally long.
    for (const char cell : row) cells.push_back(cell == '#');
  }
  return fmt::format(R"({{"width": {}, "height": {}, "tilewidth": 64,
    "properties": [{{"name": "originX", "value": {}}}, {{"name": "originY", "value": {}}}],
    "layers": [{{"type": "tilelayer", "name": "MoveBlock", "data": [{}]}}]}})",
                     rows.front().size(), rows.size(), originX, originY, fmt::join(cells, ","));
}

void StepWorlds(const std::vector<World*>& worlds, double seconds) {
  for (auto steps = std::lround(seconds / World::kFixedStep); steps > 0; --steps) {
    for (World* world : worlds) world->Step(World::kFixedStep);
  }
}

void TestWorld::LoadWalls(const std::vector<std::string>& rows, int originX, int originY) {
  content->Overlay("maps/walls.json", MapFromRows(rows, originX, originY));
  content->Overlay("scenes/Walls.json", R"({"maps": ["maps/walls.json"]})");
  LoadSceneAdditive("Walls");
}

}  // namespace morvane
