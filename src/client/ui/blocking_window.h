// The base of a window that holds the interaction lock until its button "close" is pressed.
#pragma once

#include "platform/gui/window.h"
#include "shared/model/interactions_block.h"

namespace morvane {

class Player;

class BlockingWindow : public Window {
 public:
  virtual void CloseAction();

 protected:
  BlockingWindow(std::string_view layout, BlockSource source);

  void BlockInteractions(bool isBlocked) const;
  // Takes the lock and shows the window.
  void ShowBlocking();
  // None once the connection has ended, which a window outlives by a frame or so.
  Player* GetPlayer() const;

 private:
  BlockSource _source;
};

}  // namespace morvane
