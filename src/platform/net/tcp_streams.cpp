// The sockets of the TCP transport: each link's stream, and the worker that reads, writes and encrypts them. The
// transport runs on the game's thread, which owns it and its links; each worker's sockets' thread, a link on one; a
// listener's, which takes new sockets (tcp_transport.cpp); and the closer's (socket_closer.h). Each class groups its
// members by the thread that owns them, and marks those that a lock guards.
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/net/guarded.h"
#include "platform/net/tcp_engine.h"

namespace morvane::sockets {
namespace {

using asio::ip::tcp;
using Error = std::error_code;

// Reading pauses when this much waits for the game, which judges by then whether the peer floods. The game takes what
// has arrived at every poll, so this still lets a peer send far more than any client of ours does, and bounds what a
// flood costs before the game closes it.
constexpr size_t kMostWaitingBytes = 16 * 1024;
constexpr size_t kReadSize = 8192;
// How long a closed link may take to hand over its last bytes.
constexpr auto kLingerLimit = std::chrono::seconds(5);
constexpr int kOn = 1;
// Moves what `from` holds to the end of `to`, without copying when `to` is empty.
void MoveTo(Bytes& to, Bytes& from) {
  if (to.empty()) {
    to.swap(from);
  } else {
    to.insert(to.end(), from.begin(), from.end());
  }
  from.clear();
}

}  // namespace

class Stream;
using Streams = std::vector<std::shared_ptr<Stream>>;

// Reads, writes and encrypts the sockets of its streams on a thread of its own, so that the game's step spends nothing
// on them: once a step the game hands it what its links were sent and takes what has arrived for them, each under one
// lock, and wakes it once; it then writes what it was handed and reads what the system says has come. Running free,
// the thread also reads what comes as it comes, so that the game's next poll takes it; for an owner that flushes every
// frame anyway, the rounds alone read them.
//
// Two threads share it, and each member is one thread's, or under the lock, as grouped below: the game's thread, which
// owns the transport, and the sockets' thread, which runs `io`.
class Worker {
 public:
  Worker(Closer& closer, IoPace pace);
  // Writes what it was last handed, and stops.
  ~Worker();

  // On the game's thread: what was sent goes to the worker, and what arrived to the links. The worker then wakes
  // when it was handed something, or when asked to.
  void Exchange(bool wake) MORVANE_EXCLUDES(mutex);
  // On the game's thread: the stream has something for the worker.
  void Hand(const std::shared_ptr<Stream>& stream) { _game.dirty.push_back(stream); }

  // On the sockets' thread.
  void Publish(const std::shared_ptr<Stream>& stream);
  void AddPlain(const std::shared_ptr<Stream>& stream) { _sockets.plain.push_back(stream); }

  // Guards what the two threads share: here, and in each stream.
  Mutex mutex;
  // Made before the thread starts, and then only run and waited on by it.
  asio::io_context io{1};
  // Where the plain sockets say that they have something to read.
  const int ready;
  Closer& closer;
  // Where the plain sockets are read into, on the sockets' thread.
  std::array<uint8_t, kReadSize> buffer{};

 private:
  void TakeNews() MORVANE_REQUIRES(mutex);
  void Round() MORVANE_EXCLUDES(mutex);
  void ReadPlain();
  void PublishAll() MORVANE_EXCLUDES(mutex);
  void WatchArrivals();

  const bool _inStep;
  // Set by the sockets' thread as a round begins, and by the game's when it asks for one.
  std::atomic<bool> _roundDue = false;

  // The game's thread's: the streams that have something for the worker, and those whose news it took.
  struct {
    Streams dirty, taken;
  } _game;

  // Under the lock: what the game handed over, the streams that have news for the game, and in step the rounds that
  // the game asked for and those done, which it waits for.
  Streams _handed MORVANE_GUARDED_BY(mutex), _news MORVANE_GUARDED_BY(mutex);
  uint64_t _roundsAsked MORVANE_GUARDED_BY(mutex) = 0, _roundsDone MORVANE_GUARDED_BY(mutex) = 0;
  std::condition_variable_any _roundDone;

  // The sockets' thread's: open links without TLS, which it writes and reads at each round; the streams whose news it
  // has still to publish; those of the round; and running free, what says that a plain socket has something to read
  // and whether the news is yet to be published.
  struct {
    Streams plain, unpublished, going;
    std::vector<epoll_event> events;
    std::optional<asio::posix::stream_descriptor> arrivals;
    bool publishDue = false;
  } _sockets;
  asio::executor_work_guard<asio::io_context::executor_type> _work = asio::make_work_guard(io);
  std::thread _thread;
};

// One socket. Its pending operations, and its worker while it is open, keep it alive after the game has let go of its
// link. Its members are the game's thread's, the sockets' thread's, or shared under the worker's lock, as grouped
// below.
class Stream : public std::enable_shared_from_this<Stream> {
 public:
  Stream(Worker& worker, asio::ssl::context* tls)
      : _worker(worker), _socket(worker.io), _resolver(worker.io), _linger(worker.io) {
    if (tls) {
      _tls.emplace(_socket, *tls);
      _tlsBuffer = std::make_unique<std::array<uint8_t, kReadSize>>();
    }
  }
  ~Stream() {
    if (_plain >= 0) ::close(_plain);
    if (_held >= 0) ::close(_held);
  }

  // On the game's thread, once, before anything else: what the worker begins with.
  void StartWith(std::function<void(Stream&)> start) MORVANE_EXCLUDES(_worker.mutex) {
    {
      const Lock lock(_worker.mutex);
      _shared.start = std::move(start);
    }
    HandOver();
  }

  // The game's side of the link.
  LinkState State() const { return _game.state; }
  const std::string& Address() const { return _game.address; }
  const std::string& Failure() const { return _game.failure; }
  void SetAddress(std::string address) { _game.address = std::move(address); }

  void Send(std::span<const uint8_t> bytes) {
    if (_game.state == LinkState::Closed || _game.released) return;
    _game.outgoing.insert(_game.outgoing.end(), bytes.begin(), bytes.end());
    HandOver();
  }

  void Receive(Bytes& into) { MoveTo(into, _game.received); }
  void RaiseOnNews(bool& flag) { *(_game.news = &flag) = true; }

  size_t Backlog() const { return _game.outgoing.size() + _unsent.load(std::memory_order_relaxed); }

  double RoundTripSeconds() const {
    tcp_info measured{};
    socklen_t size = sizeof measured;
    getsockopt(_descriptor.load(), IPPROTO_TCP, TCP_INFO, &measured, &size);
    return std::chrono::duration<double>(std::chrono::microseconds(measured.tcpi_rtt)).count();
  }

  void Release() {
    _game.released = true;
    _game.news = nullptr;
    HandOver();
  }

  // Under the worker's lock, on the game's thread: the news for the game, and what the game hands over. The news
  // waits while the game has not read what came before, and so does the socket.
  bool TakeNews() MORVANE_REQUIRES(_worker.mutex) {
    // What came for a link the game has let go of is read by nobody.
    if (_game.released) _game.received.clear();
    if (_game.received.size() >= kMostWaitingBytes) return false;
    _shared.hasNews = false;
    MoveTo(_game.received, _shared.arrived);
    _game.state = _shared.state;
    if (_game.address.empty()) _game.address = _shared.address;
    _game.failure = _shared.failure;
    if (_game.news) *_game.news = true;
    return true;
  }
  // True the first time since the worker took the last.
  bool GiveHanded() MORVANE_REQUIRES(_worker.mutex) {
    _game.handed = false;
    _unsent += _game.outgoing.size();
    MoveTo(_shared.handed, _game.outgoing);
    _shared.released = _game.released;
    return !std::exchange(_shared.isHanded, true);
  }

  // Under the worker's lock, on the sockets' thread.
  void TakeHanded() MORVANE_REQUIRES(_worker.mutex) {
    _shared.isHanded = false;
    if (_shared.start) _start = std::exchange(_shared.start, nullptr);
    if (state == LinkState::Closed) {
      _unsent -= _shared.handed.size();
      _shared.handed.clear();
    } else {
      MoveTo(_queued, _shared.handed);
    }
    _released = _shared.released;
  }
  // True the first time since the game took the last news, and when nothing is left to publish.
  bool GiveNews(bool& listed) MORVANE_REQUIRES(_worker.mutex) {
    if (_shared.arrived.size() < kMostWaitingBytes) MoveTo(_shared.arrived, _inbound);
    // The end follows all that came before it.
    if (_inbound.empty()) {
      _shared.state = state;
      _shared.address = address;
      _shared.failure = failure;
    }
    listed = !std::exchange(_shared.hasNews, true);
    return _inbound.empty();
  }

  // The rest is on the sockets' thread. After the worker took what was handed:
  void Go() {
    if (_start) std::exchange(_start, nullptr)(*this);
    if (_released && !std::exchange(_releaseSeen, true)) Linger();
    Write();
  }

  void Adopt(const tcp::endpoint& peer, int socket, const std::string& peerAddress) {
    Error error;
    _socket.assign(peer.protocol(), socket, error);
    if (error) {
      ::close(socket);
      return Close(error);
    }
    Begin(asio::ssl::stream_base::server, peerAddress);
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

  // Takes what the socket holds, without waiting. A read that leaves room in the buffer has emptied the socket, so
  // an open link costs one system call a round.
  void ReadWaiting() {
    auto& buffer = _worker.buffer;
    while (state == LinkState::Open) {
      if (_inbound.size() >= kMostWaitingBytes) return Pause();
      const ssize_t size = ::recv(_plain, buffer.data(), buffer.size(), 0);
      if (size == 0) return Close(asio::error::eof);
      if (size < 0 && errno == EINTR) continue;
      if (size < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? void() : Close(SystemError());
      _inbound.insert(_inbound.end(), buffer.begin(), buffer.begin() + size);
      _worker.Publish(shared_from_this());
      if (static_cast<size_t>(size) < buffer.size()) return;
    }
  }

  // Without TLS, what the socket does not take at once waits for the next round.
  void Write() {
    if (state != LinkState::Open || !_writing.empty()) return;
    if (_queued.empty()) return _released ? Close({}) : void();
    if (_plain >= 0) return WriteAtOnce();
    _writing.swap(_queued);
    auto done = [self = shared_from_this()](Error error, size_t) {
      self->_unsent -= self->_writing.size();
      self->_writing.clear();
      error ? self->Close(error) : self->Write();
    };
    asio::async_write(*_tls, asio::buffer(_writing), done);
  }

  // Without TLS the worker reads at each round, once the socket is watched again.
  void Read() {
    if (!_tls) return Resume();
    if (_reading || state != LinkState::Open || _inbound.size() >= kMostWaitingBytes) return;
    _reading = true;
    auto done = [self = shared_from_this()](Error error, size_t size) {
      self->_reading = false;
      const auto& buffer = *self->_tlsBuffer;
      self->_inbound.insert(self->_inbound.end(), buffer.begin(), buffer.begin() + size);
      if (size > 0) self->_worker.Publish(self);
      error ? self->Close(error) : self->Read();
    };
    _tls->async_read_some(asio::buffer(*_tlsBuffer), done);
  }

 private:
  void ExpectCertificateOf(const std::string& host) {
    _tls->set_verify_mode(asio::ssl::verify_peer);
    SSL* ssl = _tls->native_handle();
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str())) return;
    if (host.empty() || !SSL_set1_host(ssl, host.c_str())) return Close(asio::error::host_not_found);
    SSL_set_tlsext_host_name(ssl, host.c_str());
  }

  void Begin(asio::ssl::stream_base::handshake_type side, std::string peerAddress = {}) {
    if (state == LinkState::Closed) return;
    Error ignored;
    _socket.set_option(tcp::no_delay(true), ignored);
    address = peerAddress.empty() ? _socket.remote_endpoint(ignored).address().to_string() : std::move(peerAddress);
    _descriptor = _socket.native_handle();
    if (!_tls) return Open();
    _tls->async_handshake(side, [side, self = shared_from_this()](Error error) {
      if (!error) return self->Open();
      if (side == asio::ssl::stream_base::client) self->ExplainRefusedCertificate();
      self->Close(error);
    });
  }

  // OpenSSL's own message names no reason, which the operator needs to mend the certificate or the settings.
  void ExplainRefusedCertificate() {
    const long verdict = SSL_get_verify_result(_tls->native_handle());
    if (verdict != X509_V_OK)
      failure = std::string("certificate verify failed: ") + X509_verify_cert_error_string(verdict);
  }

  void Open() {
    if (state == LinkState::Closed) return;
    state = LinkState::Open;
    _worker.Publish(shared_from_this());
    if (!_tls) {
      Error error;
      _socket.non_blocking(true, error);
      if (!error) _plain = _socket.release(error);
      if (error) return Close(error);
      epoll_event interest{.events = EPOLLIN | EPOLLRDHUP, .data = {.ptr = this}};
      if (epoll_ctl(_worker.ready, EPOLL_CTL_ADD, _plain, &interest) != 0) return Close(SystemError());
      _worker.AddPlain(shared_from_this());
    }
    Read();
    Write();
  }

  // A full link stops watching its socket, whose bytes would otherwise wake the worker again and again until the
  // game takes what came before.
  void Pause() {
    if (!std::exchange(_paused, true)) epoll_ctl(_worker.ready, EPOLL_CTL_DEL, _plain, nullptr);
  }
  // Once there is room again; the system then says whatever waits.
  void Resume() {
    if (!_paused || _plain < 0 || _inbound.size() >= kMostWaitingBytes) return;
    _paused = false;
    epoll_event interest{.events = EPOLLIN | EPOLLRDHUP, .data = {.ptr = this}};
    if (epoll_ctl(_worker.ready, EPOLL_CTL_ADD, _plain, &interest) != 0) Close(SystemError());
  }

  void Linger() {
    if (state == LinkState::Closed) return LetGo();
    if (state != LinkState::Open || _queued.size() + _writing.size() == 0) return Close({});
    _linger.expires_after(kLingerLimit);
    _linger.async_wait([self = shared_from_this()](Error) { self->Close({}); });
  }

  // A send costs one system call and nothing more.
  void WriteAtOnce() {
    while (!_queued.empty()) {
      const ssize_t sent = ::send(_plain, _queued.data(), _queued.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? void() : Close(SystemError());
      _queued.erase(_queued.begin(), _queued.begin() + sent);
      _unsent -= static_cast<size_t>(sent);
    }
    if (_released) Close({});
  }

  static Error SystemError() { return {errno, asio::error::get_system_category()}; }

  // The socket itself stays open until the game lets go of the link, which may still ask about it.
  void Close(Error error) {
    if (std::exchange(state, LinkState::Closed) == LinkState::Closed) return;
    const bool ordinaryEnd = error == asio::error::eof || error == asio::ssl::error::stream_truncated;
    if (error && !ordinaryEnd && failure.empty()) failure = error.message();
    Error ignored;
    if (_socket.is_open()) {
      _held = _socket.release(ignored);
      if (ignored) _socket.close(ignored);
    }
    if (_plain >= 0) {
      epoll_ctl(_worker.ready, EPOLL_CTL_DEL, _plain, nullptr);
      _held = std::exchange(_plain, -1);
    }
    _unsent -= _queued.size();
    _queued.clear();
    _resolver.cancel();
    _linger.cancel();
    _worker.Publish(shared_from_this());
    if (_released) LetGo();
  }

  void LetGo() {
    if (_held >= 0) _worker.closer.Close(std::exchange(_held, -1));
  }

  void HandOver() {
    if (!std::exchange(_game.handed, true)) _worker.Hand(shared_from_this());
  }

  Worker& _worker;

  // The game's thread's: the link as the game last took it, what arrived that the game has not read, and what it sent
  // that is not handed over yet.
  struct {
    LinkState state = LinkState::Connecting;
    std::string address, failure;
    Bytes received, outgoing;
    bool handed = false, released = false;
    bool* news = nullptr;
  } _game;

  // Under the worker's lock: what passes between the two threads.
  struct {
    LinkState state = LinkState::Connecting;
    std::string address, failure;
    Bytes arrived, handed;
    std::function<void(Stream&)> start;
    bool released = false, isHanded = false, hasNews = false;
  } _shared MORVANE_GUARDED_BY(_worker.mutex);

  // Written by the sockets' thread and read by the game's: what was handed over and not yet written, and the socket.
  std::atomic<size_t> _unsent = 0;
  std::atomic<int> _descriptor = -1;

  // The sockets' thread's.
  LinkState state = LinkState::Connecting;
  std::string address, failure;
  tcp::socket _socket;
  std::optional<asio::ssl::stream<tcp::socket&>> _tls;
  tcp::resolver _resolver;
  asio::steady_timer _linger;
  std::function<void(Stream&)> _start;
  // The socket's own descriptor once the reactor has let go of it, and once it is closed until the game lets go.
  int _plain = -1, _held = -1;
  // Where an encrypted read lands, which the operation owns until it ends.
  std::unique_ptr<std::array<uint8_t, kReadSize>> _tlsBuffer;
  Bytes _inbound, _queued, _writing;
  bool _reading = false, _released = false, _releaseSeen = false, _awaitsPublishing = false, _paused = false;

  friend class Worker;
};

Worker::Worker(Closer& closer, IoPace pace)
    : ready(epoll_create1(EPOLL_CLOEXEC)), closer(closer), _inStep(pace == IoPace::InStep) {
  if (pace == IoPace::Free) {
    _sockets.arrivals.emplace(io, ::dup(ready));
    asio::post(io, [this] { WatchArrivals(); });
  }
  _thread = std::thread([this] { io.run(); });
}

Worker::~Worker() {
  Exchange(false);
  asio::post(io, [this] {
    Round();
    io.stop();
  });
  _thread.join();
  _sockets.arrivals.reset();
  _sockets.plain.clear();
  _sockets.unpublished.clear();
  ::close(ready);
}

void Worker::Exchange(bool wake) {
  bool post = false;
  {
    const Lock lock(mutex);
    // In step, the round that the game asked for last has done its work first.
    while (_inStep && _roundsDone != _roundsAsked) _roundDone.wait(mutex);
    TakeNews();
    for (const auto& stream : _game.dirty) {
      stream->_worker.mutex.Held();
      if (stream->GiveHanded()) _handed.push_back(stream);
    }
    // A round that is due and has not begun takes what was handed too.
    post = (wake || !_game.dirty.empty()) && !_roundDue.exchange(true);
    if (post && _inStep) ++_roundsAsked;
  }
  _game.taken.clear();
  _game.dirty.clear();
  if (post) asio::post(io, [this] { Round(); });
}

void Worker::TakeNews() {
  _game.taken.swap(_news);
  for (const auto& stream : _game.taken) {
    stream->_worker.mutex.Held();
    if (!stream->TakeNews()) _news.push_back(stream);
  }
}

void Worker::Publish(const std::shared_ptr<Stream>& stream) {
  if (!std::exchange(stream->_awaitsPublishing, true)) _sockets.unpublished.push_back(stream);
  // In step, the game takes the news after the round that it asked for.
  if (_inStep || std::exchange(_sockets.publishDue, true)) return;
  asio::post(io, [this] {
    _sockets.publishDue = false;
    PublishAll();
  });
}

// Asked again before reading, so that nothing that comes meanwhile goes unseen.
void Worker::WatchArrivals() {
  _sockets.arrivals->async_wait(asio::posix::descriptor_base::wait_read, [this](Error error) {
    if (error) return;
    WatchArrivals();
    ReadPlain();
  });
}

void Worker::ReadPlain() {
  if (_sockets.plain.empty()) return;
  _sockets.events.resize(_sockets.plain.size());
  const int count = epoll_wait(ready, _sockets.events.data(), static_cast<int>(_sockets.events.size()), 0);
  for (int i = 0; i < count; ++i) static_cast<Stream*>(_sockets.events[i].data.ptr)->ReadWaiting();
}

void Worker::Round() {
  // A wake from here on asks for another round.
  _roundDue = false;
  {
    const Lock lock(mutex);
    _sockets.going.swap(_handed);
    for (const auto& stream : _sockets.going) {
      stream->_worker.mutex.Held();
      stream->TakeHanded();
    }
  }
  for (const auto& stream : _sockets.going) stream->Go();
  _sockets.going.clear();
  ReadPlain();
  std::erase_if(_sockets.plain, [](const std::shared_ptr<Stream>& stream) {
    stream->Write();
    return stream->state == LinkState::Closed;
  });
  PublishAll();
}

void Worker::PublishAll() {
  Streams& reading = _sockets.going;
  Streams& unpublished = _sockets.unpublished;
  {
    const Lock lock(mutex);
    size_t kept = 0;
    for (auto& stream : unpublished) {
      stream->_worker.mutex.Held();
      bool listed = false;
      const bool done = stream->GiveNews(listed);
      if (listed) _news.push_back(stream);
      reading.push_back(stream);
      if (done) {
        stream->_awaitsPublishing = false;
      } else {
        unpublished[kept++] = std::move(stream);
      }
    }
    unpublished.resize(kept);
  }
  // A read that paused for the game may go on now.
  for (const auto& stream : reading) stream->Read();
  reading.clear();
  if (!_inStep) return;
  {
    const Lock lock(mutex);
    ++_roundsDone;
  }
  _roundDone.notify_one();
}

class TcpLink : public Link {
 public:
  TcpLink(std::shared_ptr<Engine> engine, std::shared_ptr<Stream> stream)
      : _engine(std::move(engine)), _stream(std::move(stream)) {}
  ~TcpLink() override { _stream->Release(); }

  LinkState State() const override { return _stream->State(); }
  void Send(std::span<const uint8_t> bytes) override { _stream->Send(bytes); }
  void Receive(Bytes& into) override { _stream->Receive(into); }
  size_t Backlog() const override { return _stream->Backlog(); }
  std::string PeerAddress() const override { return _stream->Address(); }
  double RoundTripSeconds() const override { return _stream->RoundTripSeconds(); }
  std::string Failure() const override { return _stream->Failure(); }
  bool RaiseOnNews(bool& flag) override { return _stream->RaiseOnNews(flag), true; }

 private:
  std::shared_ptr<Engine> _engine;
  std::shared_ptr<Stream> _stream;
};

Engine::Engine(IoPace pace, size_t threads) : pace(pace), threads(std::max<size_t>(threads, 1)) {}

Engine::~Engine() { workers.clear(); }

Worker& Engine::Assign() {
  if (workers.size() < threads) return *workers.emplace_back(std::make_unique<Worker>(closer, pace));
  return *workers[assigned++ % workers.size()];
}

// In step, each waits for its own last round, which the others meanwhile go on with.
void Engine::Exchange(bool wake) {
  for (const auto& worker : workers) worker->Exchange(wake);
}

std::unique_ptr<Link> Adopt(const std::shared_ptr<Engine>& engine, int socket, const tcp::endpoint& peer,
                            std::string address) {
  const auto stream = std::make_shared<Stream>(engine->Assign(), engine->serverTls ? &*engine->serverTls : nullptr);
  stream->SetAddress(address);
  stream->StartWith(
      [socket, peer, address = std::move(address)](Stream& stream) { stream.Adopt(peer, socket, address); });
  return std::make_unique<TcpLink>(engine, stream);
}

std::unique_ptr<Link> Dial(const std::shared_ptr<Engine>& engine, const std::string& host, uint16_t port,
                           asio::ssl::context* tls, std::string localAddress) {
  const auto stream = std::make_shared<Stream>(engine->Assign(), tls);
  stream->StartWith([=, local = std::move(localAddress)](Stream& stream) { stream.Dial(host, port, local); });
  return std::make_unique<TcpLink>(engine, stream);
}

}  // namespace morvane::sockets
