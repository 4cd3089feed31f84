// A label that shows a message for a while. A new message takes the place of the last, and has its full time.
#pragma once

#include "platform/core/behaviour.h"
#include "platform/gui/controls.h"

namespace morvane {

// A member of the window that times it.
class TimedMessage {
 public:
  TimedMessage(Behaviour& owner, const Widget& label, double seconds)
      : _owner(owner), _label(label), _seconds(seconds) {}

  void Show(std::string_view text) {
    _timer.Stop();
    _label.SetText(text);
    _timer = _owner.After(_seconds, [label = _label] { label.Hide(); });
  }
  void Show(std::string_view text, const Color& color) {
    Show(text);
    _label.SetColor(color);
  }
  void Hide() {
    _timer.Stop();
    _label.Hide();
  }

 private:
  Behaviour& _owner;
  Label _label;
  double _seconds;
  RoutineHandle _timer;
};

}  // namespace morvane
