// The market's two read-only web requests, answered on threads of their own from the lists that the server holds.
#pragma once

#include <memory>

#include "platform/core/scene_object.h"
#include "platform/http/http_server.h"

namespace morvane {

class ServerManager;
struct ServerSettings;

// The port that the settings give the market's web service: 0 when the game's port is the system's choice. Throws
// when the game's port is the last one.
uint16_t MarketPortOf(const ServerSettings& settings);

// On the current world's database. The routes keep it open and need no world afterwards.
HttpRoutes MarketRoutes();

// Serves them for as long as the server runs, when the settings ask for it. A port that is taken fails the start.
class MarketWebService : public Component {
 public:
  explicit MarketWebService(ServerManager& manager);

 private:
  void Listen();
  void OnDestroy() override { _server.reset(); }

  std::unique_ptr<HttpServer> _server;
};

}  // namespace morvane
