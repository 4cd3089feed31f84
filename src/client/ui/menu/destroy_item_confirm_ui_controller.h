// Asks before an item is destroyed. Whoever connects to YesEvent is forgotten when the question goes away.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

class DestroyItemConfirmUIController : public Window {
 public:
  explicit DestroyItemConfirmUIController(const Widget& panel) : Window(panel) {
    OnClick("yes", &DestroyItemConfirmUIController::Yes_OnClick);
    OnClick("no", &DestroyItemConfirmUIController::No_OnClick);
  }

  Signal<> YesEvent;

  void SetItemName(std::string_view name) const { Label(Find("name")).Write(name); }

 private:
  void Yes_OnClick() {
    YesEvent.Emit();
    Hide();
  }
  void No_OnClick() { Hide(); }
  void OnDisable() override { YesEvent.DisconnectAll(); }
};

}  // namespace morvane
