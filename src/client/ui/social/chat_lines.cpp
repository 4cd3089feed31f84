/*
 * Turns chat messages into coloured text in two forms. A window row has a clickable sender label
 * laid over the message, while an overlay line is a single text that remembers when its message
 * was created. The overlay drops lines by age and by number, always from the front, which relies
 * on lines being added oldest first.
 */
#include "client/ui/social/chat_lines.h"

#include "platform/core/text.h"
#include "platform/gui/display.h"
#include "shared/model/custom_color.h"

namespace morvane {
namespace {

constexpr double kOverlaySeconds = 30;
constexpr size_t kMostOverlayLines = 8;

}  // namespace

Color GetMessageColor(ChatMessageType type) {
  switch (type) {
    case ChatMessageType::Party: return CustomColor::New(30, 144, 255);
    case ChatMessageType::Guild: return CustomColor::New(0, 255, 0);
    case ChatMessageType::Private: return CustomColor::New(255, 0, 255);
    case ChatMessageType::Global: return CustomColor::Gold;
    // Local lines and the help lines, whose type is None, come out white.
    default: return CustomColor::New(255, 255, 255);
  }
}

ChatMessageController::ChatMessageController(const Widget& row, SenderClickAction senderClick)
    : _senderButton(row.Find("sender")), _messageText(row.Find("message")), _senderClick(std::move(senderClick)) {}

void ChatMessageController::SetMessageText(const std::string& sender, const std::string& message,
                                           ChatMessageType type) const {
  const std::string label = sender + ":";
  // The time of 0 is a filler, as Fill doesn't read it. The label "Bob:" gives an indent of four
  // spaces; counting UTF-16 units rather than bytes keeps accented names from being indented too
  // far.
  Fill({0, message, sender, type}, label, Utf16Length(label));
}

void ChatMessageController::SetMenuMessageText(const ChatMessage& message, const World& world) const {
  // Messages carry the world's time and not a time of day, so the arrival is worked back from the
  // age: a line created at 100 and drawn at 160 arrived 60 seconds before the present UTC time.
  const std::chrono::duration<double> age(world.Time() - message.createTime);
  const UtcTime arrival = world.UtcNow() - std::chrono::round<std::chrono::milliseconds>(age);
  const std::string label = "[" + Display::ShortLocalTime(arrival) + "] " + message.sender + ":";
  Fill(message, label, Utf16Length(label) + 1);
}

// The label lies over the spaces with which the message begins.
void ChatMessageController::Fill(const ChatMessage& message, const std::string& label, int indent) const {
  _senderButton.SetText(label);
  // The listener holds its own copies of the action and the name, since this handle may be gone
  // long before the click.
  _senderButton.SetListener([click = _senderClick, sender = message.sender] { click(sender); });
  _messageText.SetText(std::string(indent, ' ') + message.message, GetMessageColor(message.messageType));
}

void PlayerChatTextUIController::SetMessageText(std::string_view message) const { SetText(Trim(message)); }

void PrivateChatTextUIController::SetMessageText(std::string_view message, double createMessageTime,
                                                 ChatMessageType type) {
  SetText(message, GetMessageColor(type));
  _createMessageTime = createMessageTime;
}

// A line created at 100 is over from 130 on.
bool PrivateChatTextUIController::IsOver(double now) const { return now >= _createMessageTime + kOverlaySeconds; }

void ChatOverlay::Add(const ChatMessage& message) {
  // The ninth line pushes out the first, so the overlay never holds more than eight.
  if (_lines.size() == kMostOverlayLines) RemoveOldest();
  _lines.emplace_back(_list.Add())
      .SetMessageText(message.sender + ": " + message.message, message.createTime, message.messageType);
}

void ChatOverlay::RemoveOldLines(double now) {
  while (!_lines.empty() && _lines.front().IsOver(now)) RemoveOldest();
}

void ChatOverlay::RemoveOldest() {
  // The widget is destroyed first, because after the pop front() would be the next line.
  _lines.front().Destroy();
  _lines.pop_front();
}

}  // namespace morvane
