// The sockets of the TCP transport: each link's stream, and the workers that read, write and encrypt them.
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
// Threads that do the system calls and the encryption of the sockets, each for a share of them.
constexpr size_t kWorkers = 1;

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

// Reads, writes and encrypts the sockets of its streams. While they are few it does so on the game's thread, at each
// poll and flush, since a thread's wake-ups would cost more than the work they took off the step. From then on it has
// a thread of its own, so that the game's step spends nothing on them: once a step the game hands it what its links
// were sent and takes what has arrived for them, each under one lock, and wakes it once; it then writes what it was
// handed and reads what the system says has come. Running free, the thread also reads what comes as it comes, so that
// the game's next poll takes it; for an owner that flushes every frame anyway, the rounds alone read them.
class Worker {
 public:
  Worker(Closer& closer, IoPace pace, size_t linksForAThread);
  // Writes what it was last handed, and stops.
  ~Worker();

  // On the game's thread: what was sent goes to the worker, and what arrived to the links. The worker then wakes
  // when it was handed something, or when asked to.
  void Exchange(bool wake);
  // On the game's thread, before an exchange: the thread starts once the worker has enough streams to be worth it.
  void ChooseThread();
  // On the game's thread: the stream has something for the worker.
  void Hand(const std::shared_ptr<Stream>& stream) { _dirty.push_back(stream); }

  // The rest is the worker's own.
  void Publish(const std::shared_ptr<Stream>& stream);
  void AddPlain(const std::shared_ptr<Stream>& stream) { _plain.push_back(stream); }

  asio::io_context io{1};
  Closer& closer;
  // The plain sockets, which are read one after the other.
  int ready;
  std::array<uint8_t, kReadSize> buffer{};
  // Counted by the streams themselves, on either thread.
  std::atomic<size_t> streams = 0;

 private:
  // Until the thread starts, the game's thread does its work at each exchange.
  void ExchangeHere(bool wake);
  void TakeNews();
  void Round();
  void ReadPlain();
  void PublishAll();
  void WatchArrivals();

  const bool _inStep;
  const size_t _linksForAThread;
  // Running free: ready when a plain socket has something to read, and whether the news is yet to be published.
  std::optional<asio::posix::stream_descriptor> _arrivals;
  bool _publishDue = false;
  asio::executor_work_guard<asio::io_context::executor_type> _work = asio::make_work_guard(io);
  std::atomic<bool> _roundDue = false;
  // The game's.
  Streams _dirty, _taken;
  // Under the lock: what the game handed over, and the streams that have news for the game.
  std::mutex _mutex;
  Streams _handed, _news;
  std::condition_variable _roundDone;
  uint64_t _roundsAsked = 0, _roundsDone = 0;
  // The worker's: open links without TLS, which it writes and reads at each round, and the streams whose news it has
  // still to publish.
  Streams _plain, _unpublished, _going;
  std::vector<epoll_event> _events;
  std::thread _thread;
};

// One socket. Its pending operations, and its worker while it is open, keep it alive after the game has let go of its
// link. Its members are the game's, the worker's, or shared under the worker's lock, as grouped below.
class Stream : public std::enable_shared_from_this<Stream> {
 public:
  Stream(Worker& worker, asio::ssl::context* tls)
      : _worker(worker), _socket(worker.io), _resolver(worker.io), _linger(worker.io) {
    ++_worker.streams;
    if (tls) {
      _tls.emplace(_socket, *tls);
      _tlsBuffer = std::make_unique<std::array<uint8_t, kReadSize>>();
    }
  }
  ~Stream() {
    if (_plain >= 0) ::close(_plain);
    if (_held >= 0) ::close(_held);
    --_worker.streams;
  }

  // On the game's thread, once, before anything else: what the worker begins with.
  void StartWith(std::function<void(Stream&)> start) {
    _shared.start = std::move(start);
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
  bool TakeNews() {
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
  bool GiveHanded() {
    _game.handed = false;
    _unsent += _game.outgoing.size();
    MoveTo(_shared.handed, _game.outgoing);
    _shared.released = _game.released;
    return !std::exchange(_shared.isHanded, true);
  }

  // Under the worker's lock, on its thread.
  void TakeHanded() {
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
  bool GiveNews(bool& listed) {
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

  // On the worker's thread, after it took what was handed.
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

  LinkState state = LinkState::Connecting;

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
    _tls->async_handshake(side,
                          [self = shared_from_this()](Error error) { error ? self->Close(error) : self->Open(); });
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
    if (error && !ordinaryEnd) failure = error.message();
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

  struct {
    LinkState state = LinkState::Connecting;
    std::string address, failure;
    Bytes received, outgoing;
    bool handed = false, released = false;
    bool* news = nullptr;
  } _game;

  struct {
    LinkState state = LinkState::Connecting;
    std::string address, failure;
    Bytes arrived, handed;
    std::function<void(Stream&)> start;
    bool released = false, isHanded = false, hasNews = false;
  } _shared;
  // Handed over and not yet written.
  std::atomic<size_t> _unsent = 0;
  std::atomic<int> _descriptor = -1;

  // The worker's.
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

Worker::Worker(Closer& closer, IoPace pace, size_t linksForAThread)
    : closer(closer),
      ready(epoll_create1(EPOLL_CLOEXEC)),
      _inStep(pace == IoPace::InStep),
      _linksForAThread(linksForAThread) {
  if (pace == IoPace::Free) {
    _arrivals.emplace(io, ::dup(ready));
    asio::post(io, [this] { WatchArrivals(); });
  }
  ChooseThread();
}

Worker::~Worker() {
  Exchange(false);
  asio::post(io, [this] {
    Round();
    io.stop();
  });
  // Without a thread, what is left runs here.
  _thread.joinable() ? _thread.join() : static_cast<void>(io.run());
  _arrivals.reset();
  _plain.clear();
  _unpublished.clear();
  ::close(ready);
}

void Worker::ChooseThread() {
  if (!_thread.joinable() && streams >= _linksForAThread) _thread = std::thread([this] { io.run(); });
}

void Worker::Exchange(bool wake) {
  if (!_thread.joinable()) return ExchangeHere(wake);
  {
    std::unique_lock lock(_mutex);
    if (_inStep) _roundDone.wait(lock, [this] { return _roundsDone == _roundsAsked; });
    TakeNews();
    for (const auto& stream : _dirty) {
      if (stream->GiveHanded()) _handed.push_back(stream);
    }
  }
  wake = wake || !_dirty.empty();
  _taken.clear();
  _dirty.clear();
  if (!wake || _roundDue.exchange(true)) return;
  if (_inStep) {
    const std::scoped_lock lock(_mutex);
    ++_roundsAsked;
  }
  asio::post(io, [this] { Round(); });
}

// The round, and whatever else is ready, run at once on the game's thread, which then takes what they read.
void Worker::ExchangeHere(bool wake) {
  {
    const std::scoped_lock lock(_mutex);
    for (const auto& stream : _dirty) {
      if (stream->GiveHanded()) _handed.push_back(stream);
    }
    wake = wake || !_dirty.empty();
    if (wake && _inStep) ++_roundsAsked;
  }
  _dirty.clear();
  if (wake) Round();
  io.poll();
  {
    const std::scoped_lock lock(_mutex);
    TakeNews();
  }
  _taken.clear();
}

// Under the lock.
void Worker::TakeNews() {
  _taken.swap(_news);
  for (const auto& stream : _taken) {
    if (!stream->TakeNews()) _news.push_back(stream);
  }
}

void Worker::Publish(const std::shared_ptr<Stream>& stream) {
  if (!std::exchange(stream->_awaitsPublishing, true)) _unpublished.push_back(stream);
  // In step, the game takes the news after the round that it asked for.
  if (_inStep || std::exchange(_publishDue, true)) return;
  asio::post(io, [this] {
    _publishDue = false;
    PublishAll();
  });
}

// Asked again before reading, so that nothing that comes meanwhile goes unseen.
void Worker::WatchArrivals() {
  _arrivals->async_wait(asio::posix::descriptor_base::wait_read, [this](Error error) {
    if (error) return;
    WatchArrivals();
    ReadPlain();
  });
}

void Worker::ReadPlain() {
  if (_plain.empty()) return;
  _events.resize(_plain.size());
  const int count = epoll_wait(ready, _events.data(), static_cast<int>(_events.size()), 0);
  for (int i = 0; i < count; ++i) static_cast<Stream*>(_events[i].data.ptr)->ReadWaiting();
}

void Worker::Round() {
  // A wake from here on asks for another round.
  _roundDue = false;
  {
    const std::scoped_lock lock(_mutex);
    _going.swap(_handed);
    for (const auto& stream : _going) stream->TakeHanded();
  }
  for (const auto& stream : _going) stream->Go();
  _going.clear();
  ReadPlain();
  std::erase_if(_plain, [](const std::shared_ptr<Stream>& stream) {
    stream->Write();
    return stream->state == LinkState::Closed;
  });
  PublishAll();
}

void Worker::PublishAll() {
  Streams& reading = _going;
  {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_unpublished, [&](const std::shared_ptr<Stream>& stream) {
      bool listed = false;
      const bool done = stream->GiveNews(listed);
      if (listed) _news.push_back(stream);
      reading.push_back(stream);
      if (done) stream->_awaitsPublishing = false;
      return done;
    });
  }
  // A read that paused for the game may go on now.
  for (const auto& stream : reading) stream->Read();
  reading.clear();
  if (!_inStep) return;
  {
    const std::scoped_lock lock(_mutex);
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

Engine::Engine(IoPace pace, size_t linksForAThread) : pace(pace), linksForAThread(linksForAThread) {}

Engine::~Engine() { workers.clear(); }

Worker& Engine::Assign() {
  if (workers.size() < kWorkers) return *workers.emplace_back(std::make_unique<Worker>(closer, pace, linksForAThread));
  return *workers[nextWorker++ % workers.size()];
}

void Engine::Exchange(bool wake) {
  for (const auto& worker : workers) {
    worker->ChooseThread();
    worker->Exchange(wake);
  }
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
