#include "client/ui/social/chat_window.h"

#include "client/ui/social/chat_history.h"
#include "shared/model/chat_prefix.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr std::pair<std::string_view, ChatMessageType> kTabs[] = {{"allTab", ChatMessageType::None},
                                                                  {"localTab", ChatMessageType::Local},
                                                                  {"partyTab", ChatMessageType::Party},
                                                                  {"guildTab", ChatMessageType::Guild},
                                                                  {"whisperTab", ChatMessageType::Private}};

}  // namespace

ChatWindow::ChatWindow(std::string_view layout, const Widget& parent) : BaseUIController(layout, parent) {
  _input.SetCharacterLimit(BaseConstants::ChatInputFieldLimit);
}

void ChatWindow::BindTabs() {
  for (const auto& [tab, type] : kTabs) OnClick(tab, [this, type = type] { SelectedChatAction(type); });
  _input.OnEndEdit([this](const std::string&, bool byEnter) { InputSubmitAction(byEnter); });
  ReloadChat(ChatMessageType::None);
}

void ChatWindow::SetupPlayer(Player& player) {
  ListWithCallback<ChatMessage>& history = player.Get<ChatHistory>().ChatMessages;
  history.Callback.Connect(*this, &ChatWindow::ChatMessages_Callback);
  for (const ChatMessage& message : history) AddMessage(message);
}

void ChatWindow::ChatMessages_Callback(const ChatMessage& message) {
  if (IsShown() && IsMessageTypeInFilter(message.messageType)) AddMessage(message);
}

void ChatWindow::AddRow(const ChatMessage& message) {
  NewRow().SetMessageText(message.sender, message.message, message.messageType);
}

ChatMessageController ChatWindow::NewRow() {
  return {_chatMessageContent.Add(), [this](const std::string& sender) { ReplyTo(sender); }};
}

void ChatWindow::SelectedChatAction(ChatMessageType type) {
  if (type != _activeChatType) ReloadChat(type);
}

void ChatWindow::ReloadChat(ChatMessageType type) {
  _activeChatType = type;
  for (const auto& [tab, tabType] : kTabs) Button(Find(tab)).SetSelected(tabType == type);
  _chatMessageContent.Clear();
  _chatMessageContent.Rewind();
  if (!GetPlayer()) return;
  for (const ChatMessage& message : GetPlayer()->Get<ChatHistory>().ChatMessages) {
    if (IsMessageTypeInFilter(message.messageType)) AddRow(message);
  }
}

bool ChatWindow::IsMessageTypeInFilter(ChatMessageType type) const {
  return _activeChatType == ChatMessageType::None || _activeChatType == type;
}

void ChatWindow::InputSubmitAction(bool byEnter) {
  if (byEnter) SendAction();
}

void ChatWindow::SendAction() {
  const std::string text = _input.Text();
  if (IsBlank(text) || !GetPlayer()) return;
  // A whisper must stay one under every tab, or the whole channel would read it.
  if (_activeChatType == ChatMessageType::None || ChatPrefix::Opens(ChatPrefix::Whisper, text)) {
    GetPlayer()->CmdSendChatMessage(text);
  } else {
    GetPlayer()->CmdSendChatMessageWithType(text, _activeChatType);
  }
  _input.SetText("");
  _input.Focus();
}

void ChatWindow::ReplyTo(const std::string& sender) {
  if (!GetPlayer() || sender == GetPlayer()->Nickname() || sender == ChatHistory::kHelpSender) return;
  _input.SetText(std::string(ChatPrefix::Whisper) + sender + " ");
  _input.Focus();
}

}  // namespace morvane
