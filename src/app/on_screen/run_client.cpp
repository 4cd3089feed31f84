/*
 * Runs a windowed role from start to finish: makes the world, puts the settings in it, composes
 * the client and lets the display drive it until it quits. The player's client and the
 * administrator's panel share this path; here they differ in the window's title, and StartUp gets
 * the flags that tell them apart.
 */
#include "app/on_screen/run_client.h"

#include "app/development/on_screen/development_components.h"
#include "app/process.h"
#include "client/compose.h"
#include "platform/gui/display.h"
#include "platform/net/network_client.h"
#include "platform/net/tcp_transport.h"

namespace morvane {

bool RunClient(const Launch& launch) {
  if (!Display::IsAvailable()) throw std::runtime_error("There is no display to open a window on; --server needs none");
  const ClientSettings& settings = launch.client;
  const bool panel = launch.flags.ChooseRole() == ProgramRole::AdminPanel;

  const auto world = MakeLiveWorld(Role::Client, settings.dataFolder);
  // Declared after the world, so it is destroyed before it.
  const World::Scope scope(*world);
  // A client holds the server's settings too, because the development window's "Host" button
  // starts a server from them.
  world->Shared<ServerSettings>() = launch.server;
  world->Shared<ClientSettings>() = settings;
  world->Shared<DisplayOptions>() = {.onScreen = true,
                                     .touch = settings.touch,
                                     .title = panel ? "Morvane administrator's panel" : "Morvane",
                                     .settingsFile = settings.dataFolder / "device_settings.ini"};
  world->Client().Configure(
      MakeTcpTransport({.connectSecurely = settings.tls, .authorityFile = settings.authorityFile}, IoPace::Free));

  // First, so that a screen that cannot be reached is all that is reported.
  Display& display = Display::Of(*world);
  ComposeClient(*world);
  RegisterOnScreenDevelopmentTypes(world->Types());
  StartUp(*world, launch.flags);
  display.Run(WasQuitSignalled);
  world->Shutdown();
  return !world->HasFailed();
}

}  // namespace morvane
