// Routes a player's chat lines to the listeners of their channel. A refused line is dropped without a word.
#pragma once

#include <string>

#include "server/player/player_component.h"
#include "shared/model/chat_message.h"

namespace morvane {

class PlayerChat : public PlayerComponent {
 public:
  explicit PlayerChat(Player& player);

 private:
  void CmdSendChatMessage(const std::string& line);
  void CmdSendChatMessageWithType(const std::string& message, ChatMessageType chatMessageType);
  void ServerSendChatMessage(const std::string& message, ChatMessageType chatMessageType);

  void TellParty(const std::string& message);
  void TellGuild(const std::string& message);
  void Whisper(const std::string& message);
  void TellEveryone(const std::string& message);
};

}  // namespace morvane
