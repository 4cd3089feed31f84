// What the server keeps about one connection.
#pragma once

#include <optional>
#include <string>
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
  // When it was accepted, and when the frame that has still not arrived whole began to.
  double arrival = 0, frameBegan = -1;
  std::string address;
  // Admitted is logged in, or let in by another proof, and so free of the limits of the lobby.
  bool authenticated = false, admitted = false, closing = false;
  // Raised by the link when it has something new, where it can be, and by the server when it left frames for the next
  // step; only then is it read.
  bool news = true, quietUnlessTold = false;
  std::optional<Ping> unansweredPing;
  // What its link held unsent when it was last flushed.
  size_t unsent = 0;

  Handle<NetworkObject> player;
  // Sorted by id.
  std::vector<Observed> observed;
  double nextLook = 0;
  // What it began to observe in its looks of the frame `spawnFrame`.
  uint64_t spawnFrame = 0;
  size_t spawnsInFrame = 0;
  // The network time that its last Clock frame gave, in milliseconds.
  uint64_t clockSent = 0;
  // The frames of the objects' news that it is yet to be posted in this step; a motion is preceded by the clock.
  struct Queued {
    const Frame* frame;
    bool isMotion;
  };
  std::vector<Queued> queued;
};

}  // namespace morvane
