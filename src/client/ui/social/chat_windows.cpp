/*
 * Builds three chats on ChatWindow: two that stay on the screen and one page that opens and closes
 * as a whole. The first two switch their box and the floating overlay against each other, so the
 * same lines aren't shown twice. Lines go into the overlay even while it is hidden, and old ones
 * are removed on each update, so it is up to date whenever it appears.
 */
#include "client/ui/social/chat_windows.h"

#include "client/ui/player_access.h"

namespace morvane {
namespace {

constexpr int kLowBox = 200, kMiddleBox = 400, kTallBox = 600;

}  // namespace

// The window itself is shown from the start and only its box is closed later, because
// ChatMessages_Callback ignores new lines for a window that isn't shown.
HudChat::HudChat(std::string_view layout, const Widget& area) : ChatWindow(layout, area) { Show(); }

void HudChat::Update() {
  ChatWindow::Update();
  _overlay.RemoveOldLines(GetWorld().Time());
}

void HudChat::SetChatOpen(bool open) {
  _chatContentWindow.SetActive(open);
  ShowLines(!open);
}

void HudChat::AddMessage(const ChatMessage& message) { _overlay.Add(message); }

PcChatUIController::PcChatUIController(const Widget& area) : HudChat("social/desktop_chat", area) {
  BindTabs();
  OnClick("show", &PcChatUIController::ShowChatAction);
  OnClick("hide", &PcChatUIController::HideChatAction);
  OnClick("resize", &PcChatUIController::ChangeSizeChatAction);
  _input.On("focusChanged", [this] { BlockLocalPlayer(GetWorld(), BlockSource::ChatInput, _input.IsFocused()); });
  ShowChatAction();
}

void PcChatUIController::Update() {
  HudChat::Update();
  const ClientPlayer* client = ClientPlayer::Of(GetWorld());
  if (!client || !GetDisplay().GetInput().GetKeyDown(Key::Enter)) return;
  // A block set by the chat field itself lets Enter through, so the field can take the focus again
  // after a line is sent. Under any other block the key is left alone.
  if (client->IsBlocked() && client->Interactions().BlockSource != BlockSource::ChatInput) return;
  ShowChatAction();
  _input.Focus();
}

void PcChatUIController::ShowChatAction() {
  SetChatOpen(true);
  _showButton.Hide();
}

void PcChatUIController::HideChatAction() {
  SetChatOpen(false);
  _showButton.Show();
}

void PcChatUIController::ChangeSizeChatAction() {
  const int height = _chatContentWindow.Get<int>("height");
  // The height goes from 200 to 400, to 600 and back to 200; any other height also becomes 200.
  _chatContentWindow.Set("height", height == kLowBox ? kMiddleBox : height == kMiddleBox ? kTallBox : kLowBox);
}

MobileChatUIController::MobileChatUIController(const Widget& area) : HudChat("social/touch_chat", area) {
  OnClick("openChatWindow", &MobileChatUIController::OpenChatWindowAction);
  OnClick("openQuickMessages", &MobileChatUIController::OpenQuickMessageWindowAction);
  OnClick("closeChat", [this] { SetChatOpen(false); });
  _quickMessageWindow.On("picked", [this] { SendQuickMessage(_quickMessageWindow.Get<std::string>("choice")); });
  // The flag for Enter is ignored, so a line is sent however the edit ends, unlike on the desktop.
  // A line that Send refuses stays in the field.
  _input.OnEndEdit([this](const std::string& text, bool) {
    if (Send(text)) _input.SetText("");
  });
  ShowLines(false);
}

void MobileChatUIController::Update() {
  HudChat::Update();
  // Set only after the base update, so that history replayed while the player is being bound still
  // counts as old in AddMessage.
  _bound = GetPlayer() != nullptr;
}

void MobileChatUIController::AddMessage(const ChatMessage& message) {
  HudChat::AddMessage(message);
  if (_bound && !_chatContentWindow.IsShown()) ShowLines(true);
}

void MobileChatUIController::OpenChatWindowAction() {
  _quickMessageWindow.Hide();
  SetChatOpen(!_chatContentWindow.IsShown());
}

void MobileChatUIController::OpenQuickMessageWindowAction() {
  // The quick messages don't open over the chat box, just as opening the box hides them.
  if (!_chatContentWindow.IsShown()) _quickMessageWindow.SetActive(!_quickMessageWindow.IsShown());
}

void MobileChatUIController::SendQuickMessage(const std::string& message) {
  if (Send(message)) _quickMessageWindow.Hide();
}

bool MobileChatUIController::Send(const std::string& line) const {
  if (IsBlank(line) || !GetPlayer()) return false;
  GetPlayer()->CmdSendChatMessage(line);
  return true;
}

ChatMenuUIController::ChatMenuUIController() : ChatWindow("social/chat_page", {}) {
  BindTabs();
  OnClick("send", [this] { SendAction(); });
  OnClick("close", &ChatMenuUIController::CloseAction);
}

// At the first opening the list is filled a frame later, as the player is bound.
void ChatMenuUIController::Open() {
  // Rebuilding each time brings in the lines that got no row while the page was hidden, and
  // returns to the tab with everything.
  ReloadChat(ChatMessageType::None);
  Show();
}

void ChatMenuUIController::FillRow(const ChatMessageController& row, const ChatMessage& message) const {
  row.SetMenuMessageText(message, GetWorld());
}

}  // namespace morvane
