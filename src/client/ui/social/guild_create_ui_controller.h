// The guild master's dialog, in which a guild is founded.
#pragma once

#include "client/ui/blocking_window.h"

namespace morvane {

class GuildCreateUIController : public BlockingWindow {
 public:
  GuildCreateUIController();

  void Open(const Player& player);

  // The guild asked for has been founded, once the dialog has closed.
  Signal<> FoundedEvent;

 private:
  void ShowPage(std::string_view page) const;
  void CheckName(const std::string& name);
  void NextAction();

  TextField _nameInput = Find("guildName");
  Label _error = Find("error");
  bool _isNameValid = false;
  // A founding has been asked for, and its guild has not come yet.
  bool _founding = false;
};

// Opens the dialog for a click on the guild master.
class GuildMastetController : public Component {
 public:
  explicit GuildMastetController(GuildCreateUIController& dialog);
};

}  // namespace morvane
