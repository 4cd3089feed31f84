// The base of the menu's four pages.
#pragma once

#include "client/ui/base_ui_controller.h"

namespace morvane {

class MenuPage : public BaseUIController {
 public:
  // Whatever is open over the page closes with it.
  void Deactive() { Hide(); }

 protected:
  explicit MenuPage(const Widget& page) : BaseUIController(page) {}
};

}  // namespace morvane
