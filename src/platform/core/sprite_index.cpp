/*
 * Walks the art folder once for JSON files, keeping a sheet for each file and a sprite for each
 * entry in two sorted maps that the lookups then read. Every sprite points at its sheet inside the
 * sheet map. That holds because std::map never moves its nodes as it grows, and because the index
 * cannot be copied.
 */
#include "platform/core/sprite_index.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace morvane {

int Sprite::FrameAt(double seconds) const {
  const auto count = std::ssize(cells);
  const auto frame = static_cast<std::ptrdiff_t>(std::max(seconds, 0.0) * fps);
  // Four cells at 8 fps after 0.6 seconds give frame 4, which wraps to 0 in a loop and otherwise
  // rests on 3. With an fps of 0 the frame stays 0.
  return static_cast<int>(loop ? frame % count : std::min(frame, count - 1));
}

float Sprite::Duration() const { return fps > 0 ? static_cast<float>(cells.size()) / fps : 0; }

SpriteIndex::SpriteIndex(const std::filesystem::path& artFolder) {
  if (!std::filesystem::is_directory(artFolder)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(artFolder)) {
    if (entry.path().extension() != ".json") continue;
    try {
      // The sheet's name is its path under the art folder without the extension, with forward
      // slashes: "hero/walk.json" becomes "hero/walk".
      Read(entry.path(), entry.path().lexically_relative(artFolder).replace_extension().generic_string());
    } catch (const std::exception& error) {
      throw std::runtime_error(entry.path().string() + ": " + error.what());
    }
  }
}

void SpriteIndex::Read(const std::filesystem::path& file, const std::string& name) {
  const auto json = nlohmann::json::parse(std::ifstream(file));
  // The picture lies beside its JSON file under the same name.
  const SpriteSheet& sheet = _sheets[name] = {.image = std::filesystem::path(file).replace_extension(".svg"),
                                              .cellWidth = json.at("cell").at(0),
                                              .cellHeight = json.at("cell").at(1),
                                              .pivotX = json.at("pivot").at(0),
                                              .pivotY = json.at("pivot").at(1),
                                              .columns = json.at("columns")};
  if (sheet.columns < 1) throw std::runtime_error("a sheet needs a column");
  for (const auto& [path, entry] : json.at("sprites").items()) {
    Sprite sprite{path, &sheet, entry.at("frames"), entry.value("fps", 0.0f), entry.value("loop", false)};
    // FrameAt takes the remainder by the number of cells, so an empty list must not get past here.
    if (sprite.cells.empty()) throw std::runtime_error(path + " has no frames");
    _sprites[path] = std::move(sprite);
  }
}

const Sprite* SpriteIndex::Find(std::string_view path) const {
  const auto found = _sprites.find(path);
  return found == _sprites.end() ? nullptr : &found->second;
}

const SpriteSheet* SpriteIndex::FindSheet(std::string_view name) const {
  const auto found = _sheets.find(name);
  return found == _sheets.end() ? nullptr : &found->second;
}

std::vector<std::string> SpriteIndex::NamesIn(std::string_view folder) const {
  // The slash keeps "hero" from also matching "heroes/idle".
  const std::string prefix = std::string(folder) + '/';
  std::vector<std::string> names;
  // Sorted keys put all paths with this prefix in one run, so the scan can stop at the first that
  // lacks it.
  for (auto it = _sprites.lower_bound(prefix); it != _sprites.end() && it->first.starts_with(prefix); ++it) {
    names.push_back(it->first.substr(prefix.size()));
  }
  return names;
}

}  // namespace morvane
