#include "app/run_server.h"

#include "app/development/ai_script.h"
#include "app/development/model_upload.h"
#include "app/process.h"
#include "database/database_settings.h"
#include "platform/core/log.h"
#include "platform/net/network_server.h"
#include "platform/net/tcp_transport.h"
#include "server/compose.h"

namespace morvane {

bool RunServer(const Launch& launch) {
  const ServerSettings& settings = launch.server;
  AllowManySockets();
  UseHugePages();
  const auto world = MakeLiveWorld(Role::Server, settings.dataFolder);
  const World::Scope scope(*world);
  world->Shared<ServerSettings>() = settings;
  ComposeLiveServer(*world);
  // The embedded database is opened here, so that a server started on a data folder in use stops at once rather
  // than wait for it in vain.
  if (settings.connectionString.empty()) {
    DatabaseSettings& database = world->Shared<DatabaseSettings>();
    try {
      database.store = database.Open();
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
      return false;
    }
  }
  StartUp(*world, launch.flags);
  RunHeadless(*world);
  world->Shutdown();
  return !world->HasFailed();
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
