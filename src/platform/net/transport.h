// A reliable, ordered byte stream between a client and a server. Nothing here blocks: the main loop polls it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/net/wire.h"

namespace morvane {

enum class LinkState { Connecting, Open, Closed };

// Destroying a link closes it, after what was sent has had its chance to leave.
class Link {
 public:
  virtual ~Link() = default;
  virtual LinkState State() const = 0;
  // What is sent may wait in the process for the transport's next Poll or Flush.
  virtual void Send(std::span<const uint8_t> bytes) = 0;
  // Appends what has arrived, which may be something even after the link closed.
  virtual void Receive(Bytes& into) = 0;
  // Bytes sent that the other end has not taken yet.
  virtual size_t Backlog() const = 0;
  virtual std::string PeerAddress() const = 0;
  // As the system measured it, however seldom the link is polled.
  virtual double RoundTripSeconds() const { return 0; }
  // Why it closed, when that was an error.
  virtual std::string Failure() const { return {}; }
  // Has the transport set `flag`, on the owner's thread, whenever something arrives for the link or its state
  // changes, so that the owner need not look at a quiet link; the flag must outlive the link. False where the
  // transport cannot, and the owner then has to look at every poll.
  virtual bool RaiseOnNews(bool& /*flag*/) { return false; }
};

class Listener {
 public:
  virtual ~Listener() = default;
  // The next new link, or none.
  virtual std::unique_ptr<Link> Accept() = 0;
  virtual uint16_t Port() const = 0;

  // Asked of each new connection's address before anything is spent on it, maybe on another thread: a refused one
  // is closed at once. One that it admits counts as arrived.
  std::function<bool(const std::string& address)> admits;
};

class Transport {
 public:
  virtual ~Transport() = default;
  // Throws when the port cannot be had. Port 0 takes any free one.
  virtual std::unique_ptr<Listener> Listen(const std::string& address, uint16_t port) = 0;
  virtual std::unique_ptr<Link> Connect(const std::string& host, uint16_t port) = 0;
  // A bare connection that only shows whether something listens there.
  virtual std::unique_ptr<Link> Probe(const std::string& host, uint16_t port) { return Connect(host, port); }
  // Takes in what has arrived for the links, and what has become of them.
  virtual void Poll() {}
  // Lets what the links were sent leave. A transport whose owner never flushes lets it leave at each poll.
  virtual void Flush() {}

  // Seconds of silence after which a peer counts as gone; 0 for never.
  double silenceLimit = 0;
  // The local address that connections are made from, for a tool that plays many machines; empty for any.
  std::string localAddress;
};

}  // namespace morvane
