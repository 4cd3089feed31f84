/*
 * Shows part of the chat history as rows and sends what is typed. Each row remembers its index in
 * the history, so that scrolling to the top can go on backwards from the oldest row. Changing the
 * tab throws the rows away and rebuilds them under the new filter, while new lines are appended
 * through the history's callback. Without a player nothing is loaded or sent; SetupPlayer makes
 * the first fill.
 */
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
constexpr size_t kRowsAtATime = 60;

ListWithCallback<ChatMessage>& HistoryOf(Player& player) { return player.Get<ChatHistory>().ChatMessages; }

}  // namespace

ChatWindow::ChatWindow(std::string_view layout, const Widget& parent) : BaseUIController(layout, parent) {
  _input.SetCharacterLimit(BaseConstants::ChatInputFieldLimit);
  _chatMessageContent.On("topReached", [this] { ShowEarlierLines(); });
}

void ChatWindow::BindTabs() {
  // The capture copies type by an initializer, since a lambda can't capture a structured binding
  // by name before C++20.
  for (const auto& [tab, type] : kTabs) OnClick(tab, [this, type = type] { SelectedChatAction(type); });
  _input.OnEndEdit([this](const std::string&, bool byEnter) { InputSubmitAction(byEnter); });
  ReloadChat(ChatMessageType::None);
}

void ChatWindow::SetupPlayer(Player& player) {
  HistoryOf(player).Callback.Connect(*this, &ChatWindow::ChatMessages_Callback);
  ShowEarlierLines();
  for (const ChatMessage& message : HistoryOf(player)) AddMessage(message);
}

void ChatWindow::ChatMessages_Callback(const ChatMessage& message) {
  // A line that comes while the window is hidden gets no row here. It stays in the history and is
  // picked up when the rows are next rebuilt.
  if (!IsShown() || !IsMessageTypeInFilter(message.messageType)) return;
  // The callback relies on the line already being in the history, as its last entry.
  _rows.push_back(MakeRow(_chatMessageContent.Add(), HistoryOf(*GetPlayer()).size() - 1));
  // Old rows go only while the list follows the newest line; a reader who has scrolled back keeps
  // them. Dropped rows can be loaded again, since ShowEarlierLines starts from whichever row is
  // now at the front.
  if (_chatMessageContent.Get<bool>("following")) {
    for (; _rows.size() > kRowsAtATime; _rows.pop_front()) _rows.front().widget.Destroy();
  }
  AddMessage(message);
}

void ChatWindow::ShowEarlierLines() {
  if (!GetPlayer()) return;
  const auto& history = HistoryOf(*GetPlayer());
  const size_t wanted = _rows.size() + kRowsAtATime;
  for (size_t line = _rows.empty() ? history.size() : _rows.front().line; line-- > 0 && _rows.size() < wanted;) {
    if (IsMessageTypeInFilter(history[line].messageType))
      _rows.push_front(MakeRow(_chatMessageContent.AddFirst(), line));
  }
}

ChatWindow::Row ChatWindow::MakeRow(const Widget& widget, size_t line) {
  FillRow({widget, [this](const std::string& sender) { ReplyTo(sender); }}, HistoryOf(*GetPlayer())[line]);
  return {widget, line};
}

void ChatWindow::FillRow(const ChatMessageController& row, const ChatMessage& message) const {
  row.SetMessageText(message.sender, message.message, message.messageType);
}

void ChatWindow::SelectedChatAction(ChatMessageType type) {
  // Choosing the open tab again would only lose the reader's place.
  if (type != _activeChatType) ReloadChat(type);
}

void ChatWindow::ReloadChat(ChatMessageType type) {
  _activeChatType = type;
  for (const auto& [tab, tabType] : kTabs) Button(Find(tab)).SetSelected(tabType == type);
  _rows.clear();
  _chatMessageContent.Clear();
  _chatMessageContent.Rewind();
  ShowEarlierLines();
}

bool ChatWindow::IsMessageTypeInFilter(ChatMessageType type) const {
  // None stands for the tab with everything. Global lines and the help lines have no tab of their
  // own and show only there.
  return _activeChatType == ChatMessageType::None || _activeChatType == type;
}

void ChatWindow::InputSubmitAction(bool byEnter) {
  // An edit can also end without Enter, and the text then stays in the field unsent.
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
  // The player's own lines and the help lines can't be answered, so a click on their sender leaves
  // the field as it is.
  if (!GetPlayer() || sender == GetPlayer()->Nickname() || sender == ChatHistory::kHelpSender) return;
  _input.SetText(std::string(ChatPrefix::Whisper) + sender + " ");
  _input.Focus();
}

}  // namespace morvane
