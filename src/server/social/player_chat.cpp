/*
 * Takes chat lines from the player's client and delivers them to the listeners of their channel.
 * One command reads the channel from the line's prefix, the other is told it; both refuse a line
 * that is too long and meet in ServerSendChatMessage, which drops blank text and picks the
 * delivery. The first command cuts off party and guild prefixes before that step, while whisper
 * and global ones are cut in their own deliveries.
 */
#include "server/social/player_chat.h"

#include "shared/model/chat_prefix.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

bool IsTooLong(const std::string& line) { return Utf16Length(line) > BaseConstants::ChatInputFieldLimit; }

// A line that does not open with the prefix comes back whole, so this also suits messages sent
// with an explicit type.
std::string Without(std::string_view prefix, const std::string& line) {
  return ChatPrefix::Opens(prefix, line) ? line.substr(prefix.size()) : line;
}

ChatMessageType ChannelOf(const std::string& line) {
  if (ChatPrefix::Opens(ChatPrefix::Party, line)) return ChatMessageType::Party;
  if (ChatPrefix::Opens(ChatPrefix::Whisper, line)) return ChatMessageType::Private;
  if (ChatPrefix::Opens(ChatPrefix::Guild, line)) return ChatMessageType::Guild;
  if (ChatPrefix::Opens(ChatPrefix::Global, line)) return ChatMessageType::Global;
  return ChatMessageType::Local;
}

}  // namespace

PlayerChat::PlayerChat(Player& player) : PlayerComponent(player) {
  player.CmdSendChatMessage.Serve(*this, &PlayerChat::CmdSendChatMessage);
  player.CmdSendChatMessageWithType.Serve(*this, &PlayerChat::CmdSendChatMessageWithType);
}

void PlayerChat::CmdSendChatMessage(const std::string& line) {
  if (IsTooLong(line)) return;
  const ChatMessageType channel = ChannelOf(line);
  if (channel == ChatMessageType::Party) return ServerSendChatMessage(Without(ChatPrefix::Party, line), channel);
  if (channel == ChatMessageType::Guild) return ServerSendChatMessage(Without(ChatPrefix::Guild, line), channel);
  // The whisper prefix has to stay on, because Whisper starts its search for the end of the name
  // elsewhere without it.
  ServerSendChatMessage(line, channel);
}

void PlayerChat::CmdSendChatMessageWithType(const std::string& message, ChatMessageType chatMessageType) {
  if (!IsTooLong(message)) ServerSendChatMessage(message, chatMessageType);
}

void PlayerChat::ServerSendChatMessage(const std::string& message, ChatMessageType chatMessageType) {
  // Tested after the first command has cut the prefix, so a bare party or guild prefix sends
  // nothing.
  if (IsBlank(message)) return;
  switch (chatMessageType) {
    case ChatMessageType::Party: return TellParty(message);
    case ChatMessageType::Guild: return TellGuild(message);
    case ChatMessageType::Private: return Whisper(message);
    case ChatMessageType::Local: return _player.RpcShowLocalChatMessage(_player.Nickname(), message);
    case ChatMessageType::Global: return TellEveryone(message);
    case ChatMessageType::None: return;
  }
}

void PlayerChat::TellParty(const std::string& message) {
  for (Player* member : Player::OnlinePlayers().PartyOf(_player))
    member->TargetRpcSendPartyChatMessage(_player.Nickname(), message);
}

void PlayerChat::TellGuild(const std::string& message) {
  if (!_player.InGuild()) return;
  for (const GameGuildMember& member : _player.Guild().members.value()) {
    // The online mark comes from this player's view of the guild, so the lookup may still find
    // nobody.
    Player* listener = member.online ? Player::OnlinePlayers().Find(member.name) : nullptr;
    if (listener) listener->RpcTargetSendGuildChatMessage(_player.Nickname(), message);
  }
}

// With "Ann hello" after the prefix, the search from 1 finds the space at 3: the name is "Ann" and
// the text "hello". "Ann " leaves an empty text and is dropped.
void PlayerChat::Whisper(const std::string& message) {
  const std::string addressed = Without(ChatPrefix::Whisper, message);
  // After the prefix the name has at least one character, which may itself be a space.
  const size_t nameEnd = addressed.find(' ', addressed == message ? 0 : 1);
  if (nameEnd == std::string::npos) return;
  Player* addressee = Player::OnlinePlayers().Find(addressed.substr(0, nameEnd));
  const std::string text = addressed.substr(nameEnd + 1);
  if (!addressee || text.empty()) return;
  addressee->RpcTargetSendPrivateChatMessage(_player.Nickname(), text);
  // The sender gets its own line back, under its own name as well.
  _player.RpcTargetSendPrivateChatMessage(_player.Nickname(), text);
}

void PlayerChat::TellEveryone(const std::string& message) {
  constexpr uint64_t kCost = BaseConstants::GlobalMessageCost;
  const std::string text = Without(ChatPrefix::Global, message);
  // The fee is taken from coins that a deal may hold.
  if (IsBlank(text) || _player.Coins() < kCost || RefusedAsBusy()) return;
  for (Player* listener : Player::OnlinePlayers().All()) listener->TargetRpcGlobalMessage(_player.Nickname(), text);
  // Charged once, however many listeners there were; holding exactly the cost is enough.
  _player.ServerRemoveCoins(kCost);
}

}  // namespace morvane
