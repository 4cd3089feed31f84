// The window in which either phantom guardian offers her blessing to the young.
#pragma once

#include "client/ui/blocking_window.h"

namespace morvane {

class PhantomGuardianUIController : public BlockingWindow {
 public:
  PhantomGuardianUIController();

  void Open();

 private:
  void BuffAction();
};

}  // namespace morvane
