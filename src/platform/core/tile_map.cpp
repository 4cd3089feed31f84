/*
 * Turns a Tiled JSON document into a TileMap. The map's size is read and checked first, because
 * the wall grid made from it tells the layer readers how many cells to expect. Layers then become
 * walls, pictures or placed objects, with pixels turned into world units and Tiled's downward y
 * into the world's upward one. A failure on the way leaves Parse as a ContentError that starts
 * with the map's path.
 */
#include "platform/core/tile_map.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include "platform/core/base64.h"

namespace morvane {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kWallLayer = "MoveBlock";
constexpr int kLongestSide = 4096;

// Tiled lists custom properties as {name, value} records.
Json CustomProperties(const Json& holder) {
  // A record {"name": "region", "value": "north"} becomes the member "region": "north". When a
  // name comes twice, the later value wins.
  Json values = Json::object();
  for (const Json& property : holder.value("properties", Json::array())) {
    values[property.at("name").get<std::string>()] = property.at("value");
  }
  return values;
}

// Accepts a layer's cells as a plain array of numbers or as base64 text of zlib data, and returns
// exactly `count` of them or throws.
std::vector<uint32_t> ReadCells(const Json& layer, size_t count) {
  const Json& data = layer.at("data");
  std::vector<uint32_t> cells(count);
  uLongf size = count * sizeof(uint32_t);
  if (data.is_array()) {
    cells = data.get<std::vector<uint32_t>>();
    size = cells.size() * sizeof(uint32_t);
  } else {
    const auto packed = FromBase64(data.get_ref<const std::string&>());
    // On entry `size` is the room in the buffer and on return the bytes written. Data that is too
    // long makes uncompress fail, and data that is too short shows in the size check below.
    if (!packed || uncompress(reinterpret_cast<Bytef*>(cells.data()), &size, packed->data(), packed->size()) != Z_OK) {
      // A map has at least one cell, so a size of 0 is sure to fail the check below, and every
      // kind of damage ends in the same error.
      size = 0;
    }
  }
  if (size != count * sizeof(uint32_t)) {
    throw ContentError(fmt::format("the data of layer \"{}\" is damaged or not zlib", layer.value("name", "")));
  }
  return cells;
}

TileMap::Tileset ReadTileset(const Json& json) {
  TileMap::Tileset tileset{json.at("firstgid"), json.at("name"), {}};
  for (const Json& tile : json.value("tiles", Json::array())) {
    for (const Json& frame : tile.value("animation", Json::array())) {
      // Tiled gives milliseconds, so 250 becomes 0.25. Only a tile with at least one frame gets an
      // entry.
      tileset.animations[tile.at("id")].push_back({frame.at("tileid"), frame.at("duration").get<float>() / 1000});
    }
  }
  return tileset;
}

Properties ReadObject(const TileMap& map, const Json& json, float pixelsPerUnit) {
  // For a rectangle at pixel (128, 64) of 64 by 32, with 64 pixels to a unit, size is (1, 0.5) and
  // corner (2, 1). Its centre lies 1.25 units below the map's top edge; a tile object with the
  // same numbers has its centre at 0.75.
  const Vec2 size = Vec2(json.value("width", 0.0f), json.value("height", 0.0f)) / pixelsPerUnit;
  const Vec2 corner = Vec2(json.at("x").get<float>(), json.at("y").get<float>()) / pixelsPerUnit;
  // A tile object hangs from its bottom left corner, a rectangle from its top left.
  const float down = corner.y + (json.contains("gid") ? -size.y : size.y) / 2;

  Json values = CustomProperties(json);
  for (Json& value : values) {
    // Tiled has no list type, so points and lists are written as text.
    if (value.is_string() && value.get_ref<std::string&>().starts_with('['))
      value = Json::parse(value.get<std::string>());
  }
  // The values from here on are set after the custom properties and so replace any of the same
  // name. The base is read from "class" if present, else from "type", and an object with neither
  // is an error.
  values["base"] = json.contains("class") ? json.at("class") : json.at("type");
  values["position"] = {map.originX + corner.x + size.x / 2, map.originY - down};
  // Points and tile objects get no size.
  if (size.x > 0 && !json.contains("gid")) values["size"] = {size.x, size.y};
  if (!json.value("name", "").empty()) values["name"] = json.at("name");
  return Properties::Parse(values.dump(), fmt::format("{}: object {}", map.path, json.value("id", 0)));
}

void ReadLayer(TileMap& map, const Json& json, float pixelsPerUnit, bool withPictures) {
  const std::string name = json.value("name", "");
  const size_t count = map.walls.size();
  // The type is tested before the name, so an object layer is read as objects whatever it is
  // called.
  if (json.at("type") == "objectgroup") {
    for (const Json& object : json.at("objects")) map.objects.push_back(ReadObject(map, object, pixelsPerUnit));
  } else if (name == kWallLayer) {
    const auto cells = ReadCells(json, count);
    // Any cell that is not 0 becomes a wall. This layer is read even without pictures or when
    // hidden in Tiled, and it never joins the drawn layers.
    map.walls.assign(cells.begin(), cells.end());
  } else if (withPictures && json.at("type") == "tilelayer" && json.value("visible", true)) {
    const Vec2 offset = Vec2(json.value("offsetx", 0.0f), -json.value("offsety", 0.0f)) / pixelsPerUnit;
    const bool standing = CustomProperties(json).value("standing", false);
    map.layers.push_back({name, offset, json.value("opacity", 1.0f), standing, ReadCells(json, count)});
  }
}

}  // namespace

TileMap TileMap::Parse(std::string_view text, const std::string& path, bool withPictures) {
  try {
    const Json json = Json::parse(text);
    const Json properties = CustomProperties(json);
    TileMap map;
    map.path = path;
    map.region = properties.value("region", "");
    map.originX = properties.at("originX");
    map.originY = properties.at("originY");
    map.width = json.at("width");
    map.height = json.at("height");
    // Checked before the grid is allocated, so a bad number cannot ask for a huge or negative
    // amount of memory.
    if (std::min(map.width, map.height) < 1 || std::max(map.width, map.height) > kLongestSide) {
      throw ContentError("its width or height is out of range");
    }
    map.walls.resize(static_cast<size_t>(map.width) * map.height);
    for (const Json& tileset : json.value("tilesets", Json::array())) map.tilesets.push_back(ReadTileset(tileset));
    for (const Json& layer : json.at("layers")) ReadLayer(map, layer, json.at("tilewidth"), withPictures);
    return map;
  } catch (const std::exception& failure) {
    throw ContentError(fmt::format("{}: {}", path, failure.what()));
  }
}

Rect TileMap::Bounds() const {
  // The origin is the top left corner, so the lower edge lies `height` below it: an originY of 10
  // and a height of 10 put it at 0.
  return {static_cast<float>(originX), static_cast<float>(originY - height), static_cast<float>(width),
          static_cast<float>(height)};
}

// Rows count downwards: with the origin at (0, 10), column 0 of row 0 has its centre at (0.5,
// 9.5).
Vec2 TileMap::CellCentre(int column, int row) const { return {originX + column + 0.5f, originY - row - 0.5f}; }

const TileMap::Tileset& TileMap::TilesetOf(uint32_t cell) const {
  // Finds the last tileset that starts at or below the tile, which needs the tilesets in ascending
  // order of firstTile. With starts of 1 and 101, tile 100 belongs to the first and 101 to the
  // second. Tile 0 comes before both and throws.
  const auto after = std::ranges::upper_bound(tilesets, cell & kTileMask, {}, &Tileset::firstTile);
  if (after == tilesets.begin())
    throw ContentError(fmt::format("{}: tile {} is in no tileset", path, cell & kTileMask));
  return *std::prev(after);
}

}  // namespace morvane
