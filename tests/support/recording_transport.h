// A transport that keeps what each link it made received, in the order the links were made.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/transport.h"

namespace morvane {

// A link that appends whatever it receives to `record`.
class RecordingLink : public Link {
 public:
  // The link keeps a reference to `record`, so the buffer has to outlive the link.
  RecordingLink(std::unique_ptr<Link> inner, Bytes& record) : _inner(std::move(inner)), _record(record) {}
  LinkState State() const override { return _inner->State(); }
  void Send(std::span<const uint8_t> bytes) override { _inner->Send(bytes); }
  void Receive(Bytes& into) override {
    // `into` may still hold bytes from earlier calls, so only what lies past its old size is new.
    // With 3 bytes there and 5 arriving, `before` is 3 and the bytes at 3 to 7 are recorded.
    const size_t before = into.size();
    _inner->Receive(into);
    _record.insert(_record.end(), into.begin() + static_cast<ptrdiff_t>(before), into.end());
  }
  size_t Backlog() const override { return _inner->Backlog(); }
  std::string PeerAddress() const override { return _inner->PeerAddress(); }

 private:
  std::unique_ptr<Link> _inner;
  Bytes& _record;
};

class RecordingTransport : public Transport {
 public:
  explicit RecordingTransport(std::shared_ptr<Transport> inner) : _inner(std::move(inner)) {}

  // Links that the listener accepts come straight from the inner transport and are not recorded.
  std::unique_ptr<Listener> Listen(const std::string& address, uint16_t port) override {
    return _inner->Listen(address, port);
  }
  std::unique_ptr<Link> Connect(const std::string& host, uint16_t port) override {
    // Each buffer is its own heap object, so `received` can grow without breaking the references
    // that earlier links hold.
    return std::make_unique<RecordingLink>(_inner->Connect(host, port), *received.emplace_back(new Bytes));
  }
  void Poll() override { _inner->Poll(); }

  std::vector<std::unique_ptr<Bytes>> received;

 private:
  std::shared_ptr<Transport> _inner;
};

}  // namespace morvane
