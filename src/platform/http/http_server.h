// A small web server that answers GET requests with JSON, on threads of its own. It holds out against a crowd: a
// request must arrive whole in a few seconds, and each address has a bound on its connections and a rate of requests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/rate.h"
#include "platform/http/http_response.h"

namespace morvane {

using HttpQuery = std::multimap<std::string, std::string>;
// Runs on several threads at once, with no world. Its failure is logged and answered with status 500.
using HttpHandler = std::function<HttpResponse(const HttpQuery&)>;
// By path. Every other path, and every other method, is answered with status 404, and what is no request with 400.
using HttpRoutes = std::map<std::string, HttpHandler>;

struct HttpEndpoint {
  std::string address = "127.0.0.1";
  // 0 for any free one.
  uint16_t port = 0;
  // PEM files; with them the server speaks TLS.
  std::string certificateFile = {}, keyFile = {};
  // For a request to arrive whole, its TLS handshake included, and then again for its answer to leave.
  double requestSeconds = 5;
  // Connections from one address at once, and from all. One more from the address is closed as soon as it is taken;
  // one more of all takes the place of the one that has waited longest for its request to arrive whole.
  size_t mostPerAddress = 8, mostConnections = 1024;
  // Of the requests from one address. One beyond it is answered with status 429 and `tooOften` as its body.
  Rate perAddress = {10, 50};
  std::string tooOften = {};
};

class HttpServer {
 public:
  // Listens from now on. Throws when the address, the port or a file cannot be used.
  HttpServer(const HttpEndpoint& endpoint, HttpRoutes routes);
  // Waits for the requests that are being answered.
  ~HttpServer();

  uint16_t Port() const { return _port; }

  // What its threads share.
  struct Listener;

 private:
  std::unique_ptr<Listener> _listener;
  uint16_t _port = 0;
};

}  // namespace morvane
