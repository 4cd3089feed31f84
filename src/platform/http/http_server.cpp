#include "platform/http/http_server.h"

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include <httplib.h>

#include "platform/core/log.h"

namespace morvane {
namespace {

std::unique_ptr<httplib::Server> MakeServer(const HttpEndpoint& endpoint) {
  if (endpoint.certificateFile.empty()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(endpoint.certificateFile.c_str(), endpoint.keyFile.c_str());
  if (!server->is_valid()) {
    throw std::runtime_error(
        fmt::format("Cannot use \"{}\" and \"{}\" for TLS", endpoint.certificateFile, endpoint.keyFile));
  }
  SSL_CTX_set_min_proto_version(server->ssl_context(), TLS1_2_VERSION);
  return server;
}

HttpResponse Answer(const HttpRoutes& routes, const httplib::Request& request) {
  const auto route = routes.find(request.path);
  if (request.method != "GET" || route == routes.end()) return {HttpStatus::kNotFound};
  HttpResponse answer{HttpStatus::kServerError};
  Guard([&] { answer = route->second(request.params); });
  return answer;
}

// The library's own choice would let a second program take the same port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int Bind(httplib::Server& server, const HttpEndpoint& endpoint) {
  if (endpoint.port == 0) return server.bind_to_any_port(endpoint.address);
  return server.bind_to_port(endpoint.address, endpoint.port) ? endpoint.port : -1;
}

}  // namespace

struct HttpServer::Listener {
  std::unique_ptr<httplib::Server> server;
  std::atomic<bool> ended = false;
  std::jthread thread;
};

HttpServer::HttpServer(const HttpEndpoint& endpoint, HttpRoutes routes) : _listener(std::make_unique<Listener>()) {
  httplib::Server& server = *(_listener->server = MakeServer(endpoint));
  server.set_socket_options(ReuseAddressOnly);
  // An idle connection would hold on to one of the few threads.
  server.set_keep_alive_max_count(1);
  server.set_pre_routing_handler([routes = std::move(routes)](const auto& request, httplib::Response& response) {
    const HttpResponse answer = Answer(routes, request);
    response.status = answer.status;
    if (!answer.body.empty()) response.set_content(answer.body, "application/json");
    return httplib::Server::HandlerResponse::Handled;
  });

  errno = 0;
  const int port = Bind(server, endpoint);
  if (port < 0) {
    const std::string reason = errno ? std::generic_category().message(errno) : "the address cannot be used";
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", endpoint.address, endpoint.port, reason));
  }
  _port = static_cast<uint16_t>(port);
  _listener->thread = std::jthread([listener = _listener.get()] {
    listener->server->listen_after_bind();
    listener->ended = true;
  });
  // A stop that came before the thread had begun to listen would be lost.
  while (!server.is_running() && !_listener->ended) std::this_thread::yield();
}

HttpServer::~HttpServer() { _listener->server->stop(); }

}  // namespace morvane
