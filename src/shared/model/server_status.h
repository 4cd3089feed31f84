// What the server's host tells the objects of its world: `world.Shared<ServerStatus>()`.
#pragma once


namespace morvane {

struct ServerStatus {
  bool IsLoading = false;
  float ExperienceBonus = 1;
};

}  // namespace morvane
