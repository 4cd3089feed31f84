// Chooses the program's role, once, and replaces the start-up scene with that role's first scene.
#pragma once

#include "platform/core/scene_object.h"

namespace morvane {

enum class ProgramRole { Server, AdminPanel, Player };

// `world.Shared<StartupFlags>()`, set before the start-up scene loads.
struct StartupFlags {
  ProgramRole ChooseRole() const;

  bool batchMode = false, serverBuild = false, adminiPanelBuild = false, touch = false;
};

class StartupManager : public SceneObject {
 protected:
  void Awake() override;
};

// Loads the start-up scene into a world that has been composed for the flags' role.
void StartUp(World& world, const StartupFlags& flags);

}  // namespace morvane
