// The content folder: files by path, templates and maps by name. Several worlds may share one.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/properties.h"

namespace morvane {

struct TileMap;

class Content {
 public:
  explicit Content(std::filesystem::path root);

  const std::filesystem::path& Root() const { return _root; }
  // Where a resource lies. A path that would leave the folder is a ContentError.
  std::filesystem::path Resolve(std::string_view path) const;
  bool Exists(std::string_view path) const;
  std::string ReadFile(std::string_view path) const;
  Properties ReadJson(std::string_view path) const;
  // The files with this extension (".json") below a folder, as sorted paths from the root.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  // A template's values with everything it inherits.
  const Properties* FindTemplate(std::string_view name) const;
  const Properties& Template(std::string_view name) const;
  std::vector<std::string> TemplateNames() const;
  // The values with those of the template that their "base" names beneath them.
  Properties WithBase(const Properties& values) const;

  // Without `withPictures` only the walls and objects are read, which is all a server needs.
  std::shared_ptr<const TileMap> Map(const std::string& path, bool withPictures) const;

  // Lays a file over the folder, for tests and tools. One under "templates/" adds to the templates or replaces them.
  void Overlay(const std::string& path, std::string text);

 private:
  void ReadTemplates(const std::string& path);

  std::filesystem::path _root;
  std::map<std::string, std::string, std::less<>> _overlays;
  std::map<std::string, Properties, std::less<>> _ownValues;
  mutable std::map<std::string, Properties, std::less<>> _templates;
  mutable std::map<std::pair<std::string, bool>, std::weak_ptr<const TileMap>> _maps;
};

}  // namespace morvane
