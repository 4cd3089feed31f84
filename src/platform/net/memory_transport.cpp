/*
 * Joins the two ends of a connection through buffers that both share, without sockets. Connect
 * makes both ends, returns one and queues the other under its port, where Accept finds it. The
 * listener keeps that queue alive and the transport only watches it, so a port is free again once
 * its listener is gone. Nothing here locks, so the ends of a pipe must not be used from two
 * threads at once.
 */
#include "platform/net/memory_transport.h"

#include <utility>

namespace morvane {
namespace {

using Waiting = std::deque<std::unique_ptr<Link>>;

// What a link comes from unless the transport's local address says otherwise.
constexpr char kAnyAddress[] = "memory";

struct Pipe {
  void Tell(int end) const {
    if (news[end]) *news[end] = true;
  }

  // Indexed by the end that reads: 0 is the side that connected, 1 the side that accepted.
  Bytes towards[2];
  bool* news[2] = {};
  bool closed = false;
};

class MemoryLink : public Link {
 public:
  MemoryLink(std::shared_ptr<Pipe> pipe, int end, std::string peerAddress)
      : _pipe(std::move(pipe)), _end(end), _peerAddress(std::move(peerAddress)) {}
  ~MemoryLink() override {
    // Closes both ends at once, yet what was sent before stays in the pipe for the other end to
    // receive.
    _pipe->closed = true;
    _pipe->news[_end] = nullptr;
    _pipe->Tell(1 - _end);
  }

  LinkState State() const override { return _pipe->closed ? LinkState::Closed : LinkState::Open; }
  void Send(std::span<const uint8_t> bytes) override {
    Bytes& outgoing = _pipe->towards[1 - _end];
    if (_pipe->closed || bytes.empty()) return;
    outgoing.insert(outgoing.end(), bytes.begin(), bytes.end());
    _pipe->Tell(1 - _end);
  }
  void Receive(Bytes& into) override {
    Bytes& incoming = _pipe->towards[_end];
    into.insert(into.end(), incoming.begin(), incoming.end());
    incoming.clear();
  }
  size_t Backlog() const override { return _pipe->towards[1 - _end].size(); }
  std::string PeerAddress() const override { return _peerAddress; }
  bool RaiseOnNews(bool& flag) override {
    _pipe->news[_end] = &flag;
    // Raised at once, so that bytes which came before the flag was set are noticed too.
    return flag = true;
  }

 private:
  std::shared_ptr<Pipe> _pipe;
  int _end;
  std::string _peerAddress;
};

class MemoryListener : public Listener {
 public:
  MemoryListener(std::shared_ptr<Waiting> waiting, uint16_t port) : _waiting(std::move(waiting)), _port(port) {}

  std::unique_ptr<Link> Accept() override {
    while (!_waiting->empty()) {
      auto link = std::move(_waiting->front());
      _waiting->pop_front();
      // A link turned away is destroyed here, which closes it for its peer as well.
      if (!admits || admits(link->PeerAddress())) return link;
    }
    return nullptr;
  }
  uint16_t Port() const override { return _port; }

 private:
  std::shared_ptr<Waiting> _waiting;
  uint16_t _port;
};

}  // namespace

std::unique_ptr<Listener> MemoryTransport::Listen(const std::string&, uint16_t port) {
  if (!_waitingByPort[port].expired()) throw std::runtime_error("The port is in use");
  const auto waiting = std::make_shared<Waiting>();
  _waitingByPort[port] = waiting;
  return std::make_unique<MemoryListener>(waiting, port);
}

std::unique_ptr<Link> MemoryTransport::Connect(const std::string&, uint16_t port) {
  const auto pipe = std::make_shared<Pipe>();
  auto serverEnd = std::make_unique<MemoryLink>(pipe, 1, localAddress.empty() ? kAnyAddress : localAddress);
  // With no listener the server's end dies with this call, so the caller gets a link that is
  // already closed.
  if (const auto waiting = _waitingByPort[port].lock()) waiting->push_back(std::move(serverEnd));
  return std::make_unique<MemoryLink>(pipe, 0, kAnyAddress);
}

}  // namespace morvane
