// Chooses the program's role, once, and replaces the start-up scene with that role's first scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"

namespace morvane {

enum class ProgramRole { Server, AdminPanel, Player };

struct Launch;
using Environment = std::function<const char*(const char* name)>;

// `world.Shared<StartupFlags>()`, set before the start-up scene loads.
class StartupFlags {
 public:
  StartupFlags() = default;
  // A program built as the server alone, or started as the administrator's panel.
  StartupFlags(bool serverBuild, bool adminiPanelBuild)
      : _serverBuild(serverBuild), _adminiPanelBuild(adminiPanelBuild) {}

  ProgramRole ChooseRole() const;

  bool batchMode = false, touch = false;

 private:
  // The launch reads the command line into them.
  friend Launch ReadLaunch(const std::vector<std::string>& arguments, const Environment& environment, bool serverBuild);

  bool _serverBuild = false, _adminiPanelBuild = false;
};

class StartupManager : public SceneObject {
 protected:
  void Awake() override;
};

// Loads the start-up scene into a world that has been composed for the flags' role.
void StartUp(World& world, const StartupFlags& flags);

}  // namespace morvane
