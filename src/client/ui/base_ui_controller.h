// The base of the windows that work on the player's own character.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

class Player;

class BaseUIController : public Window {
 public:
  // None until the window has been shown for a frame while the local player exists.
  Player* GetPlayer() const;

 protected:
  explicit BaseUIController(std::string_view layout, const Widget& parent = {}) : Window(layout, parent) {}
  explicit BaseUIController(Widget root) : Window(std::move(root)) {}

  // Called once in a window's life.
  virtual void SetupPlayer(Player& /*player*/) {}
  // An override calls this one first.
  void Update() override;

 private:
  Handle<Player> _player;
  bool _bound = false;
};

}  // namespace morvane
