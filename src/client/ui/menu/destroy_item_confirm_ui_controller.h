// Asks before an item is destroyed. Whoever connects to YesEvent is forgotten when the question goes away.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

class DestroyItemConfirmUIController : public Window {
 public:
  explicit DestroyItemConfirmUIController(const Widget& panel) : Window(panel) {
    OnClick("no", [this] { Hide(); });
    OnClick("yes", [this] {
      YesEvent.Emit();
      Hide();
    });
  }

  Signal<> YesEvent;

  void SetItemName(std::string_view name) const { Label(Find("name")).Write(name); }

 private:
  void OnDisable() override { YesEvent.DisconnectAll(); }
};

}  // namespace morvane
