// How often one player may chat and send each costly command, one connection ask the lobby and the boards, and one
// address the market's web service: a setting of the server's.
#pragma once

#include "platform/core/rate.h"

namespace morvane {

// What a request beyond its rate is answered with.
inline constexpr char kTooOften[] = "You are doing that too often. Wait a moment.";

struct CommandRates {
  // Shared by every channel of the chat and the trade's.
  Rate chat{2, 10};
  // Each command that reaches the database has an allowance of its own.
  Rate costlyCommand{1, 10};
  // The town's two boards together.
  Rate board{1, 5};
  // Every request of the character panel together: the list, a creation, a deletion, a selection, the entry.
  Rate lobby{2, 10};
  // Each address's requests of the market's web service, together.
  Rate marketRequest{2, 10};
};

}  // namespace morvane
