// The players of one world by nickname: on the server everyone in the world, on a client everyone in sight.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"

namespace morvane {

class Player;

class PlayerRegistry {
 public:
  // None for a nickname that nobody here has; case matters.
  Player* Find(std::string_view nickname) const;
  bool Contains(std::string_view nickname) const { return Find(nickname) != nullptr; }
  // A copy, ordered by nickname, so the registry may change while it is walked.
  std::vector<Player*> All() const;
  // Those of the player's party who are here, in the party's order; nobody for a player without a party.
  std::vector<Player*> PartyOf(const Player& player) const;
  int Count() const { return static_cast<int>(All().size()); }

  // False when another living object has the nickname.
  bool TryAdd(Player& player);
  // Leaves the entry alone when it belongs to a newer object of the same character.
  void Remove(const Player& player);

 private:
  std::map<std::string, Handle<Player>, std::less<>> _players;
};

}  // namespace morvane
