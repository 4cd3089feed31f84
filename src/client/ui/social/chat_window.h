// What the three chat windows share: a list of the history's lines, a field to type in and, perhaps, channel tabs.
// A long session has thousands of lines, so only the newest have rows until the reader scrolls back for more.
#pragma once

#include <deque>
#include <string>

#include "client/ui/base_ui_controller.h"
#include "client/ui/social/chat_lines.h"

namespace morvane {

class ChatWindow : public BaseUIController {
 protected:
  ChatWindow(std::string_view layout, const Widget& parent);

  // Called for each line of the history as the window binds the player, and then for each new one that passes the
  // filter.
  virtual void AddMessage(const ChatMessage&) {}
  virtual void FillRow(const ChatMessageController& row, const ChatMessage& message) const;

  // Puts the tabs to work, and has Enter send on the open one.
  void BindTabs();
  void ReloadChat(ChatMessageType type);
  // Sends the field's text on the open tab's channel, and is ready for the next line.
  void SendAction();

  TextField _input = Find("input");

 private:
  struct Row {
    Widget widget;
    size_t line;  // in the history
  };

  void SetupPlayer(Player& player) override;
  void ChatMessages_Callback(const ChatMessage& message);
  void ShowEarlierLines();
  Row MakeRow(const Widget& widget, size_t line);
  void SelectedChatAction(ChatMessageType type);
  bool IsMessageTypeInFilter(ChatMessageType type) const;
  void InputSubmitAction(bool byEnter);
  void ReplyTo(const std::string& sender);

  List _chatMessageContent = Find("messages");
  std::deque<Row> _rows;
  ChatMessageType _activeChatType = ChatMessageType::None;
};

}  // namespace morvane
