#include "platform/net/tcp_transport.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvane {
namespace {

using asio::ip::tcp;
using Error = std::error_code;

constexpr double kSilenceLimit = 30;
// Reading pauses when this much waits for the game, which judges by then whether the peer floods. It is read at every
// poll, so this still lets a peer send far more than any client of ours does, and bounds what a flood costs before
// the game closes it.
constexpr size_t kMostWaitingBytes = 16 * 1024;
constexpr size_t kReadSize = 8192;
// How long a closed link may take to hand over its last bytes.
constexpr auto kLingerLimit = std::chrono::seconds(5);
constexpr int kOn = 1;

class Stream;

// Closes sockets on a thread of its own. On loopback a close also delivers the end to the other side, and a wave of
// strangers closed together for lateness would otherwise hold up a step.
class Closer {
 public:
  ~Closer() {
    {
      const std::scoped_lock lock(_mutex);
      _ending = true;
    }
    _wake.notify_one();
    if (_thread.joinable()) _thread.join();
    for (const int socket : _waiting) ::close(socket);
  }

  void Close(int socket) {
    {
      const std::scoped_lock lock(_mutex);
      _waiting.push_back(socket);
      if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
  }

 private:
  void Run() {
    std::vector<int> closing;
    for (std::unique_lock lock(_mutex); !_ending;) {
      _wake.wait(lock, [this] { return _ending || !_waiting.empty(); });
      closing.swap(_waiting);
      lock.unlock();
      for (const int socket : std::exchange(closing, {})) ::close(socket);
      lock.lock();
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::vector<int> _waiting;
  bool _ending = false;
  std::thread _thread;
};

// Outlives every socket, listener and link made from it.
struct Engine {
  Engine() : ready(epoll_create1(EPOLL_CLOEXEC)) {}
  // What was sent just before the end still waits for the write ahead of it to be seen finished.
  ~Engine() {
    Poll();
    ::close(ready);
  }

  void Poll();

  asio::io_context io{1};
  std::optional<asio::ssl::context> serverTls, clientTls;
  // Shared by the plain sockets, which are read one after the other.
  std::array<uint8_t, kReadSize> buffer{};
  // Open links without TLS. The reactor no longer watches them: each poll writes what they still hold, and reads
  // those that the system says have something to read.
  std::vector<std::shared_ptr<Stream>> plain;
  int ready;
  std::vector<epoll_event> events;
  Closer closer;
};

// One socket. Its pending operations, and the engine while it is open, keep it alive after the game has let go of
// its link.
class Stream : public std::enable_shared_from_this<Stream> {
 public:
  Stream(Engine& engine, tcp::socket socket, asio::ssl::context* tls)
      : _engine(engine),
        _socket(std::move(socket)),
        _resolver(_socket.get_executor()),
        _linger(_socket.get_executor()) {
    if (tls) {
      _tls.emplace(_socket, *tls);
      _tlsBuffer = std::make_unique<std::array<uint8_t, kReadSize>>();
    }
  }
  ~Stream() {
    if (_plain >= 0) ::close(_plain);
  }

  void Dial(const std::string& host, uint16_t port, const std::string& localAddress) {
    if (_tls) ExpectCertificateOf(host);
    _resolver.async_resolve(
        host, std::to_string(port), [localAddress, self = shared_from_this()](Error error, auto endpoints) {
          if (error || self->state == LinkState::Closed) return self->Close(error);
          if (localAddress.empty()) {
            return asio::async_connect(self->_socket, endpoints, [self](Error error, const tcp::endpoint&) {
              error ? self->Close(error) : self->Begin(asio::ssl::stream_base::client);
            });
          }
          const tcp::endpoint server = *endpoints.begin();
          self->_socket.open(server.protocol(), error);
          // The port is chosen at the connect, for the server's address, so that one local address has them all.
          if (!error) setsockopt(self->_socket.native_handle(), IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &kOn, sizeof kOn);
          if (!error) self->_socket.bind(tcp::endpoint(asio::ip::make_address(localAddress, error), 0), error);
          if (error) return self->Close(error);
          self->_socket.async_connect(server, [self](Error error) {
            error ? self->Close(error) : self->Begin(asio::ssl::stream_base::client);
          });
        });
  }

  void Begin(asio::ssl::stream_base::handshake_type side, std::string peerAddress = {}) {
    Error ignored;
    _socket.set_option(tcp::no_delay(true), ignored);
    address = peerAddress.empty() ? _socket.remote_endpoint(ignored).address().to_string() : std::move(peerAddress);
    if (!_tls) return Open();
    _tls->async_handshake(side,
                          [self = shared_from_this()](Error error) { error ? self->Close(error) : self->Open(); });
  }

  void Send(std::span<const uint8_t> bytes) {
    if (state == LinkState::Closed) return;
    _queued.insert(_queued.end(), bytes.begin(), bytes.end());
    Write();
  }

  void Receive(Bytes& into) {
    into.insert(into.end(), _received.begin(), _received.end());
    _received.clear();
    Read();
  }

  size_t Backlog() const { return _queued.size() + _writing.size(); }

  double RoundTripSeconds() {
    tcp_info measured{};
    socklen_t size = sizeof measured;
    getsockopt(_plain >= 0 ? _plain : _socket.native_handle(), IPPROTO_TCP, TCP_INFO, &measured, &size);
    return std::chrono::duration<double>(std::chrono::microseconds(measured.tcpi_rtt)).count();
  }

  void Release() {
    _released = true;
    if (state != LinkState::Open || Backlog() == 0) return Close({});
    _linger.expires_after(kLingerLimit);
    _linger.async_wait([self = shared_from_this()](Error) { self->Close({}); });
  }

  // Takes what the socket holds, without waiting. A read that leaves room in the buffer has emptied the socket, so
  // an open link costs one system call a poll, where a read through the io context takes two and wakes the reactor.
  void ReadWaiting() {
    auto& buffer = _engine.buffer;
    while (state == LinkState::Open && _received.size() < kMostWaitingBytes) {
      const ssize_t size = ::recv(_plain, buffer.data(), buffer.size(), 0);
      if (size == 0) return Close(asio::error::eof);
      if (size < 0 && errno == EINTR) continue;
      if (size < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? void() : Close(SystemError());
      _received.insert(_received.end(), buffer.begin(), buffer.begin() + size);
      if (static_cast<size_t>(size) < buffer.size()) return;
    }
  }

  // Without TLS, what the socket does not take at once waits for the next poll.
  void Write() {
    if (state != LinkState::Open || !_writing.empty()) return;
    if (_queued.empty()) return _released ? Close({}) : void();
    if (_plain >= 0) return WriteAtOnce();
    _writing.swap(_queued);
    auto done = [self = shared_from_this()](Error error, size_t) {
      self->_writing.clear();
      error ? self->Close(error) : self->Write();
    };
    asio::async_write(*_tls, asio::buffer(_writing), done);
  }

  LinkState state = LinkState::Connecting;
  std::string address, failure;

 private:
  void ExpectCertificateOf(const std::string& host) {
    _tls->set_verify_mode(asio::ssl::verify_peer);
    SSL* ssl = _tls->native_handle();
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str())) return;
    if (host.empty() || !SSL_set1_host(ssl, host.c_str())) return Close(asio::error::host_not_found);
    SSL_set_tlsext_host_name(ssl, host.c_str());
  }

  void Open() {
    if (state == LinkState::Closed) return;
    state = LinkState::Open;
    if (!_tls) {
      Error error;
      _socket.non_blocking(true, error);
      if (!error) _plain = _socket.release(error);
      if (error) return Close(error);
      epoll_event interest{.events = EPOLLIN | EPOLLRDHUP, .data = {.ptr = this}};
      if (epoll_ctl(_engine.ready, EPOLL_CTL_ADD, _plain, &interest) != 0) return Close(SystemError());
      _engine.plain.push_back(shared_from_this());
    }
    Read();
    Write();
  }

  // Without TLS the engine reads at each poll.
  void Read() {
    if (!_tls) return;
    if (_reading || state != LinkState::Open || _received.size() >= kMostWaitingBytes) return;
    _reading = true;
    auto done = [self = shared_from_this()](Error error, size_t size) {
      self->_reading = false;
      const auto& buffer = *self->_tlsBuffer;
      self->_received.insert(self->_received.end(), buffer.begin(), buffer.begin() + size);
      error ? self->Close(error) : self->Read();
    };
    _tls->async_read_some(asio::buffer(*_tlsBuffer), done);
  }

  // A send costs one system call and nothing more.
  void WriteAtOnce() {
    while (!_queued.empty()) {
      const ssize_t sent = ::send(_plain, _queued.data(), _queued.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? void() : Close(SystemError());
      _queued.erase(_queued.begin(), _queued.begin() + sent);
    }
    if (_released) Close({});
  }

  static Error SystemError() { return {errno, asio::error::get_system_category()}; }

  void Close(Error error) {
    if (std::exchange(state, LinkState::Closed) == LinkState::Closed) return;
    const bool ordinaryEnd = error == asio::error::eof || error == asio::ssl::error::stream_truncated;
    if (error && !ordinaryEnd) failure = error.message();
    Error ignored;
    if (_socket.is_open()) {
      const int socket = _socket.release(ignored);
      if (ignored) _socket.close(ignored);
      if (!ignored) _engine.closer.Close(socket);
    }
    if (_plain >= 0) {
      epoll_ctl(_engine.ready, EPOLL_CTL_DEL, _plain, nullptr);
      _engine.closer.Close(std::exchange(_plain, -1));
    }
    _resolver.cancel();
    _linger.cancel();
  }

  Engine& _engine;
  tcp::socket _socket;
  std::optional<asio::ssl::stream<tcp::socket&>> _tls;
  tcp::resolver _resolver;
  asio::steady_timer _linger;
  // The socket's own descriptor once the reactor has let go of it.
  int _plain = -1;
  // Where an encrypted read lands, which the operation owns until it ends.
  std::unique_ptr<std::array<uint8_t, kReadSize>> _tlsBuffer;
  Bytes _received, _queued, _writing;
  bool _reading = false, _released = false;
};

void Engine::Poll() {
  io.restart();
  io.poll();
  if (!plain.empty()) {
    events.resize(plain.size());
    const int count = epoll_wait(ready, events.data(), static_cast<int>(events.size()), 0);
    for (int i = 0; i < count; ++i) static_cast<Stream*>(events[i].data.ptr)->ReadWaiting();
  }
  std::erase_if(plain, [](const std::shared_ptr<Stream>& stream) {
    stream->Write();
    return stream->state == LinkState::Closed;
  });
}

class TcpLink : public Link {
 public:
  TcpLink(std::shared_ptr<Engine> engine, std::shared_ptr<Stream> stream)
      : _engine(std::move(engine)), _stream(std::move(stream)) {}
  ~TcpLink() override { _stream->Release(); }

  LinkState State() const override { return _stream->state; }
  void Send(std::span<const uint8_t> bytes) override { _stream->Send(bytes); }
  void Receive(Bytes& into) override { _stream->Receive(into); }
  size_t Backlog() const override { return _stream->Backlog(); }
  std::string PeerAddress() const override { return _stream->address; }
  double RoundTripSeconds() const override { return _stream->RoundTripSeconds(); }
  std::string Failure() const override { return _stream->failure; }

 private:
  std::shared_ptr<Engine> _engine;
  std::shared_ptr<Stream> _stream;
};

// A reset at once leaves no connection waiting out its end on this side, and tells the other at once.
void Refuse(int socket) {
  const linger abrupt{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  ::close(socket);
}

// New sockets are taken, and those refused closed, on a thread of the listener's own, so that a flood of them costs
// the game's steps nothing; the game makes streams of the others.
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
    for (const Arrival& arrival : _arrivals) ::close(arrival.socket);
    ::close(_wake);
  }

  std::unique_ptr<Link> Accept() override {
    // Once the owner has said whom it admits.
    if (!_taking.joinable()) _taking = std::thread([this] { Take(); });
    std::optional<Arrival> arrival;
    {
      const std::scoped_lock lock(_mutex);
      if (!_arrivals.empty()) {
        arrival = std::move(_arrivals.front());
        _arrivals.pop_front();
      }
    }
    // The thread may not have woken yet, and a game that steps faster than real time must not wait for it.
    if (!arrival) arrival = TakeOne();
    if (!arrival) return nullptr;
    Error error;
    tcp::socket adopted(_engine->io);
    adopted.assign(arrival->peer.protocol(), arrival->socket, error);
    if (error) {
      ::close(arrival->socket);
      return nullptr;
    }
    const auto stream =
        std::make_shared<Stream>(*_engine, std::move(adopted), _engine->serverTls ? &*_engine->serverTls : nullptr);
    stream->Begin(asio::ssl::stream_base::server, std::move(arrival->address));
    return std::make_unique<TcpLink>(_engine, stream);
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
        const std::scoped_lock lock(_mutex);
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
  int _wake;
  std::mutex _mutex;
  std::deque<Arrival> _arrivals;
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
  void Poll() override { _engine->Poll(); }

 private:
  std::unique_ptr<Link> Dial(const std::string& host, uint16_t port, asio::ssl::context* tls) {
    const auto stream = std::make_shared<Stream>(*_engine, tcp::socket(_engine->io), tls);
    stream->Dial(host, port, localAddress);
    return std::make_unique<TcpLink>(_engine, stream);
  }

  std::shared_ptr<Engine> _engine;
};

asio::ssl::context& MakeContext(std::optional<asio::ssl::context>& context, asio::ssl::context::method side) {
  SSL_CTX_set_min_proto_version(context.emplace(side).native_handle(), TLS1_2_VERSION);
  return *context;
}

}  // namespace

std::shared_ptr<Transport> MakeTcpTransport(const TlsSettings& tls) {
  const auto engine = std::make_shared<Engine>();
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
