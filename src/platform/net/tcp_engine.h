// What the TCP transport's listeners, links and polls share. Only the transport's own files include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "platform/net/socket_closer.h"
#include "platform/net/tcp_transport.h"

namespace morvane::sockets {

class Worker;

// Outlives every socket, listener and link made from it. The game's thread, which owns the transport, uses it; the
// sockets' thread only hands sockets to its closer.
struct Engine {
  Engine(IoPace pace, size_t threads);
  // What was sent just before the end still leaves, as far as a write without waiting takes it.
  ~Engine();

  // The worker of a new link: a new one until there are as many as threads, then each in turn.
  Worker& Assign();
  // What was sent goes to the sockets, and what arrived to the links.
  void Exchange(bool wake);

  // For the listeners' sockets, which are never waited on through it.
  asio::io_context io{1};
  std::optional<asio::ssl::context> serverTls, clientTls;
  Closer closer;
  std::vector<std::unique_ptr<Worker>> workers;
  size_t assigned = 0;
  const IoPace pace;
  const size_t threads;
  // Once the owner flushes, a poll only takes what has arrived.
  bool flushes = false;
};

// The link of a socket that a listener took, speaking TLS when the engine serves it.
std::unique_ptr<Link> Adopt(const std::shared_ptr<Engine>& engine, int socket, const asio::ip::tcp::endpoint& peer,
                            std::string address);
// A link that connects to the host, with TLS when given a context, and from the local address when one is given.
std::unique_ptr<Link> Dial(const std::shared_ptr<Engine>& engine, const std::string& host, uint16_t port,
                           asio::ssl::context* tls, std::string localAddress);

}  // namespace morvane::sockets
