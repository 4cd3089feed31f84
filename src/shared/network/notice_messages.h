// The texts that the server sends for the heads-up display to show.
#pragma once

#include "platform/core/text.h"
#include "platform/net/wire.h"

namespace morvane {

// Tells one player why a request was refused.
struct GameCommunicateMessage {
  Text message;
  MORVANE_MESSAGE(GameCommunicateMessage, message)
};

// Goes to everyone in the world.
struct ServerMessageMessage {
  Text message;
  MORVANE_MESSAGE(ServerMessageMessage, message)
};

}  // namespace morvane
