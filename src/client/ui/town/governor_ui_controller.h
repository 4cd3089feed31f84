// The governor's window, with one page for each step of the main quest that he gives or pays for.
#pragma once

#include <map>

#include "client/ui/town/quest_page.h"

namespace morvane {

class GovernorUIController : public BlockingWindow {
 public:
  GovernorUIController();

  // Stays closed at a step that is not his.
  void Open();

 private:
  std::map<uint8_t, Handle<QuestPage>> _pages;
};

}  // namespace morvane
