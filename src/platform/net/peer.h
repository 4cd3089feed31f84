// What the server keeps about one connection.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/net/channel.h"
#include "platform/net/ids.h"

namespace morvane {

class NetworkObject;
struct Replica;

struct Peer {
  struct Ping {
    double clientTime, arrival;
  };

  struct Observed {
    NetId id;
    Replica* replica;
  };

  void Post(const Frame& frame) {
    if (!closing) channel.Post(frame);
  }

  ConnectionId id;
  Channel channel;
  double lastHeard = 0;
  bool authenticated = false, closing = false;
  std::optional<Ping> unansweredPing;

  Handle<NetworkObject> player;
  // Sorted by id.
  std::vector<Observed> observed;
  double nextLook = 0;
  // The time that its last Clock frame gave.
  double clockSent = -1;
};

}  // namespace morvane
