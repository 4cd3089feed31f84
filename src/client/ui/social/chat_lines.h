// The views of a single chat line: a row of a chat window, and a line that floats over the world for a while.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/gui/controls.h"
#include "shared/model/chat_message.h"

namespace morvane {

class World;

Color GetMessageColor(ChatMessageType type);

// A plain handle rather than a window, as rows come and go by the dozen.
class ChatMessageController {
 public:
  using SenderClickAction = std::function<void(const std::string& sender)>;

  ChatMessageController(const Widget& row, SenderClickAction senderClick);

  void SetMessageText(const std::string& sender, const std::string& message, ChatMessageType type) const;
  // With the time of day at which the line arrived.
  void SetMenuMessageText(const ChatMessage& message, const World& world) const;

 private:
  void Fill(const ChatMessage& message, const std::string& label, int indent) const;

  Button _senderButton;
  Label _messageText;
  SenderClickAction _senderClick;
};

class PlayerChatTextUIController : public Label {
 public:
  using Label::Label;

  void SetMessageText(std::string_view message) const;
};

class PrivateChatTextUIController : public Label {
 public:
  using Label::Label;

  void SetMessageText(std::string_view message, double createMessageTime, ChatMessageType type);
  bool IsOver(double now) const;

 private:
  double _createMessageTime = 0;
};

// The newest lines, for when the chat window is closed.
class ChatOverlay {
 public:
  ChatOverlay(const Widget& list) : _list(list) {}

  void SetActive(bool shown) const { _list.SetActive(shown); }
  void Add(const ChatMessage& message);
  void RemoveOldLines(double now);

 private:
  void RemoveOldest();

  List _list;
  std::deque<PrivateChatTextUIController> _lines;
};

}  // namespace morvane
