#include "platform/net/tcp_transport.h"

#include <array>
#include <cerrno>
#include <deque>
#include <optional>
#include <thread>

#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/guarded.h"
#include "platform/net/tcp_engine.h"

namespace morvane {
namespace {

using asio::ip::tcp;
using Error = std::error_code;
using sockets::Adopt;
using sockets::Engine;

constexpr double kSilenceLimit = 30;

// A reset at once leaves no connection waiting out its end on this side, and tells the other at once.
void Refuse(int socket) {
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  ::close(socket);
}

// New sockets are taken, and those refused closed, on a thread of the listener's own, so that a flood of them costs
// the game's steps nothing; the game makes streams of the others. Both threads take sockets, and share the arrivals
// under the lock.
class TcpListener : public Listener {
 public:
  TcpListener(std::shared_ptr<Engine> engine, const tcp::endpoint& endpoint)
      : _engine(std::move(engine)), _acceptor(_engine->io, endpoint), _wake(eventfd(0, EFD_CLOEXEC)) {
    _acceptor.non_blocking(true);
  }
  ~TcpListener() override {
    if (_taking.joinable()) {
      eventfd_write(_wake, 1);
      _taking.join();
    }
    const Lock lock(_mutex);
    for (const Arrival& arrival : _arrivals) ::close(arrival.socket);
    ::close(_wake);
  }

  std::unique_ptr<Link> Accept() override {
    // Once the owner has said whom it admits.
    if (!_taking.joinable()) _taking = std::thread([this] { Take(); });
    std::optional<Arrival> arrival;
    {
      const Lock lock(_mutex);
      if (!_arrivals.empty()) {
        arrival = std::move(_arrivals.front());
        _arrivals.pop_front();
      }
    }
    // The thread may not have woken yet, and a game that steps faster than real time must not wait for it. One that
    // steps in real time finds the arrival at its next step, and spares a system call in each.
    if (!arrival && _engine->pace == IoPace::InStep) arrival = TakeOne();
    if (!arrival) return nullptr;
    return Adopt(_engine, arrival->socket, arrival->peer, std::move(arrival->address));
  }
  uint16_t Port() const override { return _acceptor.local_endpoint().port(); }

 private:
  struct Arrival {
    int socket;
    tcp::endpoint peer;
    std::string address;
  };

  // One at most, which asks the system first: on Linux an accept that finds nobody waiting still makes a socket and a
  // file and frees them again.
  std::optional<Arrival> TakeOne() {
    pollfd waiting{.fd = _acceptor.native_handle(), .events = POLLIN, .revents = 0};
    std::optional<Arrival> arrival;
    if (::poll(&waiting, 1, 0) > 0) Next(arrival);
    return arrival;
  }

  void Take() {
    std::array<pollfd, 2> waiting{{{.fd = _acceptor.native_handle(), .events = POLLIN, .revents = 0},
                                   {.fd = _wake, .events = POLLIN, .revents = 0}}};
    while (::poll(waiting.data(), waiting.size(), -1) >= 0 || errno == EINTR) {
      if (waiting[1].revents != 0) return;
      for (std::optional<Arrival> arrival; Next(arrival);) {
        if (!arrival) continue;
        const Lock lock(_mutex);
        _arrivals.push_back(std::move(*arrival));
        arrival.reset();
      }
    }
  }

  // False when nobody waits. A refused socket is closed, and leaves `arrival` empty.
  bool Next(std::optional<Arrival>& arrival) {
    tcp::endpoint peer;
    socklen_t size = static_cast<socklen_t>(peer.capacity());
    const int socket = ::accept4(_acceptor.native_handle(), peer.data(), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) {
      // Out of files: the connection waits in the system until some are free.
      if (errno == EMFILE || errno == ENFILE) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return false;
    }
    peer.resize(size);
    std::string address = peer.address().to_string();
    if (admits && !admits(address)) {
      Refuse(socket);
    } else {
      arrival = Arrival{socket, peer, std::move(address)};
    }
    return true;
  }

  std::shared_ptr<Engine> _engine;
  tcp::acceptor _acceptor;
  // Tells the listener's thread to stop.
  int _wake;
  Mutex _mutex;
  std::deque<Arrival> _arrivals MORVANE_GUARDED_BY(_mutex);
  // Started by the game's thread at its first accept.
  std::thread _taking;
};

class TcpTransport : public Transport {
 public:
  explicit TcpTransport(std::shared_ptr<Engine> engine) : _engine(std::move(engine)) { silenceLimit = kSilenceLimit; }

  std::unique_ptr<Listener> Listen(const std::string& address, uint16_t port) override {
    try {
      return std::make_unique<TcpListener>(_engine, tcp::endpoint(asio::ip::make_address(address), port));
    } catch (const std::system_error& failure) {
      throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", address, port, failure.code().message()));
    }
  }
  std::unique_ptr<Link> Connect(const std::string& host, uint16_t port) override {
    return Dial(host, port, _engine->clientTls ? &*_engine->clientTls : nullptr);
  }
  std::unique_ptr<Link> Probe(const std::string& host, uint16_t port) override { return Dial(host, port, nullptr); }
  void Poll() override { _engine->Exchange(!_engine->flushes); }
  void Flush() override {
    _engine->flushes = true;
    _engine->Exchange(true);
  }

 private:
  std::unique_ptr<Link> Dial(const std::string& host, uint16_t port, asio::ssl::context* tls) {
    return sockets::Dial(_engine, host, port, tls, localAddress);
  }

  std::shared_ptr<Engine> _engine;
};

asio::ssl::context& MakeContext(std::optional<asio::ssl::context>& context, asio::ssl::context::method side) {
  SSL_CTX_set_min_proto_version(context.emplace(side).native_handle(), TLS1_2_VERSION);
  return *context;
}

}  // namespace

std::shared_ptr<Transport> MakeTcpTransport(const TlsSettings& tls, IoPace pace, size_t threads) {
  const auto engine = std::make_shared<Engine>(pace, threads);
  const auto check = [](const Error& error, const std::string& file) {
    if (error) throw std::runtime_error(fmt::format("Cannot use \"{}\" for TLS: {}", file, error.message()));
  };
  Error error;
  if (!tls.certificateFile.empty() || !tls.keyFile.empty()) {
    auto& context = MakeContext(engine->serverTls, asio::ssl::context::tls_server);
    check(context.use_certificate_chain_file(tls.certificateFile, error), tls.certificateFile);
    check(context.use_private_key_file(tls.keyFile, asio::ssl::context::pem, error), tls.keyFile);
  }
  if (tls.connectSecurely) {
    auto& context = MakeContext(engine->clientTls, asio::ssl::context::tls_client);
    const std::string& file = tls.authorityFile;
    check(file.empty() ? context.set_default_verify_paths(error) : context.load_verify_file(file, error), file);
  }
  return std::make_shared<TcpTransport>(engine);
}

}  // namespace morvane
