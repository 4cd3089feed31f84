// A waystone's window: the eight places it leads to, and why it refuses when it does.
#pragma once

#include "client/ui/blocking_window.h"
#include "shared/model/warp_point.h"

namespace morvane {

class WaypointUIController : public BlockingWindow {
 public:
  WaypointUIController();

  void Open();

 private:
  void WarpAction(WarpPoint warpPoint);

  Label _message = Find("message");
  double _openedAt = 0;
};

}  // namespace morvane
