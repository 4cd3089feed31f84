// The quest log: the accepted step of the main quest with its kill counters, as they stand when it opens.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

class Player;

class QuestUIController : public Window {
 public:
  QuestUIController() : Window("hud/quest_log") { OnClick("close", &QuestUIController::CloseAction); }

  void Open(const Player& player);
  void CloseAction() { Hide(); }

 private:
  Label _questTitle = Find("questTitle");
  Label _questDescription = Find("questDescription");
  Label _questProgressOne = Find("questProgressOne");
  Label _questProgressTwo = Find("questProgressTwo");
};

}  // namespace morvane
