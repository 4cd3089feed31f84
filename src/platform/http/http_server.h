// A small web server that answers GET requests with JSON, on threads of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/http/http_response.h"

namespace morvane {

using HttpQuery = std::multimap<std::string, std::string>;
// Runs on several threads at once, with no world. Its failure is logged and answered with status 500.
using HttpHandler = std::function<HttpResponse(const HttpQuery&)>;
// By path. Every other path, and every other method, is answered with status 404.
using HttpRoutes = std::map<std::string, HttpHandler>;

struct HttpEndpoint {
  std::string address = "127.0.0.1";
  // 0 for any free one.
  uint16_t port = 0;
  // PEM files; with them the server speaks TLS.
  std::string certificateFile = {}, keyFile = {};
};

class HttpServer {
 public:
  // Listens from now on. Throws when the port or a file cannot be used.
  HttpServer(const HttpEndpoint& endpoint, HttpRoutes routes);
  // Waits for the requests that are being answered.
  ~HttpServer();

  uint16_t Port() const { return _port; }

 private:
  struct Listener;

  std::unique_ptr<Listener> _listener;
  uint16_t _port = 0;
};

}  // namespace morvane
