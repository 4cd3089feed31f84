/*
 * Serves files from the content folder, with overlays looked up before the disk, and builds
 * templates in two stages. _ownValues holds each template as its file gives it, while _templates
 * caches the merged result once somebody asks for it. The constructor reads the template files
 * into the first; an overlay under "templates/" goes through the same reading, which empties the
 * cache. Maps are parsed on demand and shared while in use.
 */
#include "platform/core/content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "platform/core/tile_map.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestInheritance = 16;

bool StaysInside(const fs::path& path) {
  // An absolute path would replace the root when joined to it. Steps are compared whole, so "a..b"
  // passes while "a/../b" is refused, even though it ends up inside.
  return path.is_relative() && path.native().find('\0') == std::string::npos &&
         std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

}  // namespace

Content::Content(fs::path root) : _root(std::move(root)) {
  if (!fs::is_directory(_root)) throw ContentError(fmt::format("There is no content folder at {}", _root.string()));
  for (const std::string& path : List("templates", ".json")) ReadTemplates(path);
}

fs::path Content::Resolve(std::string_view path) const {
  if (!StaysInside(path)) throw ContentError(fmt::format("\"{}\" leaves the content folder", path));
  return _root / path;
}

bool Content::Exists(std::string_view path) const {
  std::error_code ignored;
  return _overlays.contains(path) || (StaysInside(path) && fs::is_regular_file(_root / path, ignored));
}

std::string Content::ReadFile(std::string_view path) const {
  if (const auto overlay = _overlays.find(path); overlay != _overlays.end()) return overlay->second;
  const std::ifstream file(Resolve(path), std::ios::binary);
  if (!file) throw ContentError(fmt::format("{} cannot be read", path));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

Properties Content::ReadJson(std::string_view path) const {
  return Properties::Parse(ReadFile(path), std::string(path));
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> paths;
  // With an error code, a missing folder gives an empty list instead of an exception.
  std::error_code missingFolder;
  for (const auto& entry : fs::recursive_directory_iterator(Resolve(folder), missingFolder)) {
    if (entry.path().extension() == extension) paths.push_back(entry.path().lexically_relative(_root).string());
  }
  std::ranges::sort(paths);
  return paths;
}

const Properties* Content::FindTemplate(std::string_view name) const {
  if (const auto known = _templates.find(name); known != _templates.end()) return &known->second;
  const auto own = _ownValues.find(name);
  // The right side runs first, so a failure in WithBase leaves no empty entry in the cache. The
  // pointer holds until ReadTemplates clears the cache.
  return own == _ownValues.end() ? nullptr : &(_templates[own->first] = WithBase(own->second));
}

const Properties& Content::Template(std::string_view name) const {
  const Properties* values = FindTemplate(name);
  if (!values) throw ContentError(fmt::format("There is no template \"{}\"", name));
  return *values;
}

std::vector<std::string> Content::TemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, values] : _ownValues) names.push_back(name);
  return names;
}

Properties Content::WithBase(const Properties& values) const {
  Properties layered = values;
  const Properties* layer = &values;
  for (int depth = 0; layer->Has("base"); ++depth) {
    const auto name = layer->Get<std::string>("base");
    const auto base = _ownValues.find(name);
    if (base == _ownValues.end()) layer->Fail(fmt::format("names the unknown template \"{}\"", name));
    // Sixteen bases are allowed; a template that names itself fails on the seventeenth lookup,
    // when depth is 16.
    if (depth == kDeepestInheritance) values.Fail("inherits from itself");
    layer = &base->second;
    layered = layered.Over(*layer);
  }
  return layered;
}

std::shared_ptr<const TileMap> Content::Map(const std::string& path, bool withPictures) const {
  auto& cached = _maps[{path, withPictures}];
  auto map = cached.lock();
  if (!map) cached = map = std::make_shared<const TileMap>(TileMap::Parse(ReadFile(path), path, withPictures));
  return map;
}

void Content::Overlay(const std::string& path, std::string text) {
  _overlays[path] = std::move(text);
  if (path.starts_with("templates/")) ReadTemplates(path);
}

void Content::ReadTemplates(const std::string& path) {
  const Properties file = ReadJson(path);
  // A name met again replaces the earlier values, so among the sorted files the last one wins.
  for (const std::string& name : file.Keys()) _ownValues[name] = file.Get<Properties>(name);
  // A merged template may inherit from one just read, so all are built anew when next asked for.
  _templates.clear();
}

}  // namespace morvane
