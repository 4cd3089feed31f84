// The names, frames and cell layout of every sprite in the art folder, without any of the pictures.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

inline constexpr int kPixelsPerUnit = 64;

struct SpriteSheet {
  std::filesystem::path image;
  int cellWidth = 0;
  int cellHeight = 0;
  int pivotX = 0;
  int pivotY = 0;
  int columns = 1;
};

struct Sprite {
  std::string path;
  const SpriteSheet* sheet = nullptr;
  std::vector<int> cells;  // One for each frame; never empty.
  float fps = 0;
  bool loop = false;

  // The frame shown after `seconds`. An animation that does not loop rests on its last one.
  int FrameAt(double seconds) const;
  // Seconds for one pass; 0 for a still picture.
  float Duration() const;
};

class SpriteIndex {
 public:
  // Throws when a sheet's index cannot be read. A missing folder is an empty index.
  explicit SpriteIndex(const std::filesystem::path& artFolder);
  SpriteIndex(const SpriteIndex&) = delete;
  SpriteIndex& operator=(const SpriteIndex&) = delete;

  const Sprite* Find(std::string_view path) const;
  const SpriteSheet* FindSheet(std::string_view name) const;
  // What follows `folder` + "/" in every path under it, in order.
  std::vector<std::string> NamesIn(std::string_view folder) const;

 private:
  void Read(const std::filesystem::path& file, const std::string& name);

  std::map<std::string, SpriteSheet, std::less<>> _sheets;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace morvane
