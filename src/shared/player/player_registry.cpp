/*
 * Keeps players in handles under their nicknames, and an entry whose handle is empty counts as
 * nobody in every lookup. PartyOf goes through Find, so party members without a living entry here
 * are skipped.
 */
#include "shared/player/player_registry.h"

#include "shared/player/player.h"

namespace morvane {

Player* PlayerRegistry::Find(std::string_view nickname) const {
  const auto entry = _players.find(nickname);
  return entry == _players.end() ? nullptr : entry->second.Get();
}

std::vector<Player*> PlayerRegistry::All() const {
  std::vector<Player*> players;
  for (const auto& [nickname, player] : _players) {
    if (player) players.push_back(player.Get());
  }
  return players;
}

std::vector<Player*> PlayerRegistry::PartyOf(const Player& player) const {
  std::vector<Player*> members;
  if (!player.Party().members) return members;
  for (const std::string& nickname : *player.Party().members) {
    if (Player* member = Find(nickname)) members.push_back(member);
  }
  return members;
}

bool PlayerRegistry::TryAdd(Player& player) {
  // Indexing creates an empty entry for a new nickname; that one, or one left by a destroyed
  // object, is taken over below.
  Handle<Player>& entry = _players[player.Nickname()];
  if (entry && !entry->IsDestroyed()) return false;
  entry = player;
  return true;
}

void PlayerRegistry::Remove(const Player& player) {
  if (Find(player.Nickname()) == &player) _players.erase(player.Nickname());
}

}  // namespace morvane
