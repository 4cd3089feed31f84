// The desktop's chat box, the phone's chat with its quick messages, and the chat page of the command menu.
#pragma once

#include "client/ui/social/chat_window.h"

namespace morvane {

// A chat that stays on the screen: while its window is closed, the newest lines float over the world.
class HudChat : public ChatWindow {
 protected:
  HudChat(std::string_view layout, const Widget& area);

  void Update() override;
  void SetChatOpen(bool open);

  Widget _chatContentWindow = Find("box");

 private:
  void AddMessage(const ChatMessage& message) override;

  ChatOverlay _overlay = Find("overlay");
};

class PcChatUIController : public HudChat {
 public:
  explicit PcChatUIController(const Widget& area);

 private:
  void Update() override;
  void ShowChatAction();
  void HideChatAction();
  void ChangeSizeChatAction();

  Button _showButton = Find("show");
};

class MobileChatUIController : public HudChat {
 public:
  explicit MobileChatUIController(const Widget& area);

 private:
  void OpenChatWindowAction();
  void OpenQuickMessageWindowAction();
  void SendQuickMessage(const std::string& message);
  // False for a blank line.
  bool Send(const std::string& line) const;

  Widget _quickMessageWindow = Find("quickMessages");
};

class ChatMenuUIController : public ChatWindow {
 public:
  ChatMenuUIController();

  void Open();
  void CloseAction() { Hide(); }

 private:
  void FillRow(const ChatMessageController& row, const ChatMessage& message) const override;
};

}  // namespace morvane
