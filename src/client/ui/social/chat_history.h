// Every chat line that has reached the local player, for the chat windows to show.
#pragma once

#include <string>

#include "platform/core/list_with_callback.h"
#include "platform/core/scene_object.h"
#include "platform/net/synced.h"
#include "shared/model/chat_message.h"

namespace morvane {

class Player;
struct GameFriend;

class ChatHistory : public Component {
 public:
  // The sender of the help lines.
  static constexpr char kHelpSender[] = "(System)";

  explicit ChatHistory(Player& player);

  void AddChatMessasge(ChatMessage message);

  ListWithCallback<ChatMessage> ChatMessages;

 private:
  void ClientAddSystemMessages();
  void ClientFriendsList_Callback(SyncOperation operation, const std::string& name, const GameFriend& before,
                                  const GameFriend& entry);
  void AddLine(const std::string& sender, std::string_view text, ChatMessageType type);
  void AddPrivateLine(const std::string& sender, const std::string& text);
};

}  // namespace morvane
