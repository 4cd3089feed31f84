#include "app/run_server.h"

#include "app/development/ai_script.h"
#include "app/development/model_upload.h"
#include "app/process.h"
#include "app/run_record.h"
#include "database/database_settings.h"
#include "platform/core/log.h"
#include "platform/net/listening_address.h"
#include "platform/net/network_server.h"
#include "platform/net/tcp_transport.h"
#include "server/compose.h"
#include "server/host/server_manager.h"

namespace morvane {
namespace {

bool IsStarting() {
  const ServerManager* manager = ServerManager::Singleton();
  return !manager || manager->IsLoading();
}

}  // namespace

bool RunServer(const Launch& launch) {
  AllowManySockets();
  UseHugePages();
  const auto world = MakeLiveWorld(Role::Server, launch.server.dataFolder);
  const World::Scope scope(*world);
  auto& record = world->Create<RunRecord>();
  ServerSettings& settings = world->Shared<ServerSettings>() = launch.server;
  // What cannot work stops the start here, in one line, before the world loads: an address that is not this
  // machine's, and a database that is in use, that cannot be parsed or that does not answer within its server
  // selection.
  try {
    settings.address = ResolveListeningAddress(settings.address, "server.address");
    ComposeLiveServer(*world);
    DatabaseSettings& database = world->Shared<DatabaseSettings>();
    database.store = database.Open();
    record.Started(settings);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    // A database that kept the start waiting may have outlasted a signal, which must not go unsaid.
    if (const std::string_view signal = QuitSignal(); !signal.empty()) {
      Log::Warning("Stopped on {} during the start", signal);
    }
    return false;
  }
  StartUp(*world, launch.flags);
  RunHeadless(*world);

  // A signal during the start has stopped a server that never served: whoever watches it must not take it for a
  // clean run.
  const std::string_view signal = QuitSignal();
  const bool cutShort = !signal.empty() && IsStarting();
  if (!signal.empty()) {
    record.Stopping(fmt::format("on {}{}", signal, cutShort ? " during the start" : ""), !cutShort);
  } else {
    record.Stopping(world->HasFailed() ? "after the failure above" : "at the administrator's request", true);
  }
  world->Shutdown();
  return !world->HasFailed() && !cutShort;
}

void ComposeLiveServer(World& world) {
  const ServerSettings& settings = world.Shared<ServerSettings>();
  NetworkServer& server = world.Server();
  world.SetThreads(settings.threads);
  // The sockets take half of the threads, and at least one.
  const size_t socketThreads = (settings.threads + 1) / 2;
  server.Configure(MakeTcpTransport({settings.certificateFile, settings.keyFile}, IoPace::Free, socketThreads),
                   settings.address, settings.port);
  server.limits = settings.limits;
  server.Started.Connect([&] {
    Log::Info("Listening on {}:{}{}", settings.address, server.Port(), settings.keyFile.empty() ? "" : " with TLS");
  });

  ComposeServer(world);
  world.Types().Register<AIScript>("AIScript");
  world.Types().Register<Model_Upload>("Model_Upload");
}

}  // namespace morvane
