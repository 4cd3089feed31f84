// The plain list of every skill that the player has learned, passive ones included.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

class Player;

// One entry of a list of skills; it ends with its row.
class SkillSlotUIController : public Window {
 public:
  SkillSlotUIController(const Widget& entry, uint8_t skillDataType);

  Signal<uint8_t> ShowSkillInfoEvent;
};

class SkillsListUIController : public Window {
 public:
  explicit SkillsListUIController(const Widget& list) : Window(list) {}

  Signal<uint8_t> ShowSkillInfoEvent;

  void UpdateView(const Player& player);

 private:
  List _skillList = Root();
};

}  // namespace morvane
