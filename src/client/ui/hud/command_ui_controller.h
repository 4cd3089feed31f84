// The command menu: a button for each page of the menu, and for the social and quest windows.
#pragma once

#include "client/ui/blocking_window.h"

namespace morvane {

class MenuUIController;
class QuestUIController;

class CommandUIController : public BlockingWindow {
 public:
  CommandUIController(MenuUIController& menuPanel, QuestUIController& questLog);

  // For the windows to connect their opening to. The last two are raised only for a living player, with the lock free.
  Signal<> ChatRequested, GuildRequested, FriendsRequested;

  void Open() { ShowBlocking(); }

 private:
  // Closes first, so that what opens can take the interaction lock.
  void OnClickWhileAlive(std::string_view button, Widget::Action open);
};

}  // namespace morvane
