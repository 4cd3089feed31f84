// A network inside one process, for tests and tools: worlds that share it reach each other by port.
#pragma once

#include <deque>
#include <map>

#include "platform/net/transport.h"

namespace morvane {

class MemoryTransport : public Transport {
 public:
  std::unique_ptr<Listener> Listen(const std::string& address, uint16_t port) override;
  std::unique_ptr<Link> Connect(const std::string& host, uint16_t port) override;

 private:
  std::map<uint16_t, std::weak_ptr<std::deque<std::unique_ptr<Link>>>> _waitingByPort;
};

}  // namespace morvane
