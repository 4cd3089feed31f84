// The market's two read-only web requests, answered from the database on threads of their own.
#pragma once

#include <memory>

#include "platform/core/scene_object.h"
#include "platform/http/http_server.h"

namespace morvane {

class ServerManager;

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
