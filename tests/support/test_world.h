// What any test needs to run a world: the shipped content, small maps, a folder of its own, and stepping.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/content.h"
#include "platform/core/temporary_folder.h"
#include "platform/core/world.h"

namespace morvane {

// The shipped content, in a copy that the test may lay its own files over.
std::shared_ptr<Content> ShippedContent();

// Tiled JSON from rows of text in which '#' is a wall. The top left corner lies at (originX, originY).
std::string MapFromRows(const std::vector<std::string>& rows, int originX, int originY);

// Steps the worlds in turn, one fixed step at a time.
void StepWorlds(const std::vector<World*>& worlds, double seconds);

// A world that is current for as long as it lives.
class TestWorld : public World {
 public:
  explicit TestWorld(Role role = Role::Server, std::shared_ptr<Content> content = ShippedContent())
      : World(role, content), content(content) {}

  void Run(double seconds) { StepWorlds({this}, seconds); }
  void LoadWalls(const std::vector<std::string>& rows, int originX, int originY);

  const std::shared_ptr<Content> content;

 private:
  Scope _scope{*this};
};

}  // namespace morvane
