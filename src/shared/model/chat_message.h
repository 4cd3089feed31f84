// Chat channels, and the lines that a client keeps of them.
#pragma once

#include <cstdint>
#include <string>

#include "shared/model/named_enum.h"

namespace morvane {

MORVANE_ENUM(ChatMessageType, uint8_t, (Party, 0), (Guild, 1), (Private, 2), (Local, 3), (None, 4), (Global, 5));

struct ChatMessage {
  double createTime = 0;
  std::string message;
  std::string sender;
  ChatMessageType messageType = ChatMessageType::Party;

  bool operator==(const ChatMessage&) const = default;
};

// A line of the speech bubble above a player.
struct LocalMessageModel {
  double AddTime = 0;
  std::string Message;
};

}  // namespace morvane
