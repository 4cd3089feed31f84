// What one connection, or one address, may cost the server before the others pay for it. morvane.example.toml sets
// each value for a live server; these defaults are safe for a public one.
#pragma once

#include <cstddef>

namespace morvane {

struct ConnectionLimits {
  // A new socket beyond either is closed at once, before it costs more than its acceptance.
  size_t mostConnections = 3000;
  size_t mostPerAddress = 32;
  // A connection that has not logged in by then is closed, and so is one whose frame has begun and not ended by then.
  double loginSeconds = 10;
  double frameSeconds = 10;
  // Near the top a newcomer takes the place of the stalest connection that has not logged in; one from an address that
  // nobody has logged in from takes only that of a connection this old.
  double replaceableAfterSeconds = 1;
  // Before its login a peer may only send frames this long: the longest lobby message that an honest client sends.
  size_t longestLobbyFrame = 1024;
  // What the server may hold for a connection that does not read what it is sent, and for all of them together. A
  // connection past the first is closed, and past the second those that hold the most, until the rest fit.
  size_t mostUnsentBytes = 1024 * 1024;
  size_t mostUnsentInAll = 64 * 1024 * 1024;
};

}  // namespace morvane
