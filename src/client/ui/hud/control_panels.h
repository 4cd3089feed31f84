// The desktop's and the phone's control panels, of which the heads-up display has one.
#pragma once

#include "client/ui/base_ui_controller.h"

namespace morvane {

class PcUIController : public BaseUIController {
 public:
  explicit PcUIController(const Widget& area) : PcUIController("hud/desktop_controls", area) {}

 protected:
  PcUIController(std::string_view layout, const Widget& area) : BaseUIController(layout, area) {}

  void SetupPlayer(Player& player) override;

 private:
  Button _changeSetButton = Find("switchSet");
};

class MobileUIController : public PcUIController {
 public:
  explicit MobileUIController(const Widget& area) : PcUIController("hud/touch_controls", area) {}

 private:
  void SetupPlayer(Player& player) override;
};

}  // namespace morvane
