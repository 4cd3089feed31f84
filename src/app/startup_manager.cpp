/*
 * Turns the start flags into a role and the role into its first scene. StartUp stores the flags in
 * the world, registers StartupManager and loads the start-up scene; StartupManager::Awake then
 * reads the flags back, so they must be stored before that load.
 */
#include "app/startup_manager.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace morvane {
namespace {

constexpr int kPhoneFrameRate = 30, kDesktopFrameRate = 60;

}  // namespace

ProgramRole StartupFlags::ChooseRole() const {
  // The server comes first: with batchMode set, even a program started as the administrator's
  // panel runs as the server.
  if (batchMode || _serverBuild) return ProgramRole::Server;
  return _adminiPanelBuild ? ProgramRole::AdminPanel : ProgramRole::Player;
}

void StartupManager::Awake() {
  World& world = GetWorld();
  const StartupFlags& flags = world.Shared<StartupFlags>();
  switch (flags.ChooseRole()) {
    case ProgramRole::Server:
      world.SetTargetFrameRate(0);
      Log::Info("Start Server");
      return world.LoadScene("ServerScene");
    case ProgramRole::AdminPanel: Log::Info("Start Admin Panel"); return world.LoadScene("ManagementScene");
    case ProgramRole::Player:
      Log::Info("Client loaded");
      if (SceneObject* clientManager = world.FindByName("ClientManager")) clientManager->SetActive(true);
      world.SetTargetFrameRate(flags.touch ? kPhoneFrameRate : kDesktopFrameRate);
      return world.LoadScene("LobbyScene");
  }
}

void StartUp(World& world, const StartupFlags& flags) {
  world.Shared<StartupFlags>() = flags;
  world.Types().Register<StartupManager>("StartupManager");
  world.LoadSceneAdditive("StartupScene");
}

}  // namespace morvane
