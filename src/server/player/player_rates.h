// Holds each player to the rates of chat and of the commands that reach the database, so that a few accounts cannot
// slow the game for everyone. A command beyond its rate is refused with a message; the connection stays. So is one that
// would change goods that a deal of the player's holds while it waits for the database.
#pragma once

#include <map>
#include <string>

#include "server/player/command_rates.h"
#include "server/player/player_component.h"

namespace morvane {

class RemoteCallBase;

class PlayerRates : public PlayerComponent {
 public:
  explicit PlayerRates(Player& player);

 private:
  bool Admits(const RemoteCallBase& command);

  Allowance _chat;
  std::map<std::string, Allowance, std::less<>> _costly;
  // One refusal is told until a command is let through again.
  bool _told = false;
};

}  // namespace morvane
