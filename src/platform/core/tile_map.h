// One map of a scene, read from Tiled JSON: its pictures, walls and placed objects. docs/content.md gives the format.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/properties.h"
#include "platform/core/vec2.h"

namespace morvane {

struct TileMap {
  // A cell holds a tile number (0 for none) in these bits. Its top three flip the tile in x, in y and diagonally.
  static constexpr uint32_t kTileMask = 0x0FFFFFFF;

  struct AnimationFrame {
    int cell = 0;
    float seconds = 0;
  };
  struct Tileset {
    // Tile number n is the cell n - firstTile of the sprite sheet.
    uint32_t firstTile = 1;
    std::string sheet;
    std::map<int, std::vector<AnimationFrame>> animations;
  };
  struct Layer {
    std::string name;
    // In world units, y up.
    Vec2 offset{0, 0};
    float opacity = 1;
    bool standing = false;
    // Row by row from the top left.
    std::vector<uint32_t> cells;
  };

  static TileMap Parse(std::string_view json, const std::string& path, bool withPictures);

  Rect Bounds() const;
  Vec2 CellCentre(int column, int row) const;
  bool IsWall(int column, int row) const { return walls[row * width + column]; }
  const Tileset& TilesetOf(uint32_t cell) const;

  std::string path, region;
  // The world position of the top left corner; a cell is one unit.
  int originX = 0, originY = 0;
  int width = 0, height = 0;
  std::vector<Tileset> tilesets;
  std::vector<Layer> layers;
  std::vector<bool> walls;
  // Each with "base", "position" and its own values.
  std::vector<Properties> objects;
};

}  // namespace morvane
