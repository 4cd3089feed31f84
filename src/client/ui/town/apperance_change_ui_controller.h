// The stylist's window, in which the player picks another look for nothing. It does not hold the player.
#pragma once

#include "client/ui/look_picker.h"

namespace morvane {

class ApperanceChangeUIController : public Window {
 public:
  ApperanceChangeUIController();

  void Open();

 private:
  void ConfirmAction();

  LookPicker& _looks = Add<LookPicker>(Find("looks"));
};

}  // namespace morvane
