/*
 * Gathers chat lines from the player's local chat signal and from four remote calls, stamps each
 * with the world's time and appends it to one list, whose callback tells the chat windows. The
 * handlers are hooked up in the constructor, which then adds the help lines. A line's type is
 * fixed here, and the windows later filter and colour by it.
 */
#include "client/ui/social/chat_history.h"

#include "client/world/client_player.h"
#include "platform/gui/display.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr const char* kHelpLines[] = {"Use /p for team chat", "Use /g for guid chat", "Use /w 'Nick' to whisper",
                                      "Use @ for global message (1000 coins per message)"};

}  // namespace

ChatHistory::ChatHistory(Player& player) : Component(player) {
  // This maker and the next each return a handler bound to one channel. The inner lambda copies
  // the type, as the outer call's parameter is gone by the time a line arrives.
  const auto whole = [this](ChatMessageType type) {
    return [this, type](const std::string& sender, const std::string& text) { AddLine(sender, text, type); };
  };
  const auto trimmed = [this](ChatMessageType type) {
    return [this, type](const std::string& sender, const std::string& text) { AddLine(sender, Trim(text), type); };
  };
  player.Get<ClientPlayer>().LocalChatHeard.Connect(*this, whole(ChatMessageType::Local));
  player.TargetRpcGlobalMessage.Serve(*this, whole(ChatMessageType::Global));
  player.TargetRpcSendPartyChatMessage.Serve(*this, trimmed(ChatMessageType::Party));
  player.RpcTargetSendGuildChatMessage.Serve(*this, trimmed(ChatMessageType::Guild));
  player.RpcTargetSendPrivateChatMessage.Serve(*this, &ChatHistory::AddPrivateLine);
  player.FriendsListChanged().Connect(*this, &ChatHistory::ClientFriendsList_Callback);
  ClientAddSystemMessages();
}

void ChatHistory::AddChatMessasge(ChatMessage message) {
  if (ClientOnly()) ChatMessages.AddWithCallback(std::move(message));
}

void ChatHistory::ClientAddSystemMessages() {
  for (const char* line : kHelpLines)
    ChatMessages.push_back({GetWorld().Time(), line, kHelpSender, ChatMessageType::None});
}

void ChatHistory::ClientFriendsList_Callback(SyncOperation operation, const std::string& name, const GameFriend&,
                                             const GameFriend& entry) {
  // The notice goes in as a private line, so it shows under the whisper tab and plays the same
  // sound as a whisper. A removed friend gives none.
  if (operation != SyncOperation::Remove && entry.isOnline) AddPrivateLine("System", name + " is online now!");
}

void ChatHistory::AddLine(const std::string& sender, std::string_view text, ChatMessageType type) {
  AddChatMessasge({GetWorld().Time(), std::string(text), sender, type});
}

void ChatHistory::AddPrivateLine(const std::string& sender, const std::string& text) {
  AddLine(sender, text, ChatMessageType::Private);
  Display::Of(GetWorld()).GetAudio().Play("PrivateMessage");
}

}  // namespace morvane
