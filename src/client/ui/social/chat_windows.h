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
  void AddMessage(const ChatMessage& message) override;
  void ShowLines(bool shown) const { _overlay.SetActive(shown); }

  Widget _chatContentWindow = Find("box");

 private:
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

// On a phone the floating lines lie over the lower middle of the world, so the lines that were there before the
// player came wait in the chat until a new line arrives or the chat is closed.
class MobileChatUIController : public HudChat {
 public:
  explicit MobileChatUIController(const Widget& area);

 private:
  void Update() override;
  void AddMessage(const ChatMessage& message) override;
  void OpenChatWindowAction();
  void OpenQuickMessageWindowAction();
  void SendQuickMessage(const std::string& message);
  // False for a blank line.
  bool Send(const std::string& line) const;

  Widget _quickMessageWindow = Find("quickMessages");
  // Once the player is bound, every line is a new one.
  bool _bound = false;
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
