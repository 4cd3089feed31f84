// Serves a player's friend commands, and tells its friends when it comes and goes.
#pragma once

#include <string>

#include "platform/net/ids.h"
#include "server/player/player_component.h"

namespace morvane {

struct Character;
struct CharacterDeletion;

class PlayerFriends : public PlayerComponent {
 public:
  explicit PlayerFriends(Player& player);

  // Ends the friendships of a character that is being deleted: at once with the friends in the world, and in the
  // deletion's own batch with those who are only stored.
  static void EndFriendships(const Character& character, CharacterDeletion& deletion);

 private:
  void CmdSendFriendRequest(NetId netId);
  void CmdFriendRequestAccepted(NetId netId);
  void CmdFriendRequestReject(NetId netId);
  void CmdDeleteFriend(const std::string& name);

  void AddFriendRequest(const std::string& name, NetId netId);
  void AddFriend(const Player& newFriend);
  void ServerRemoveFriend(const std::string& name);
  void ServerBroadcastFriends(bool online);
  void ServerFriendOnline(const Player& player);
  void ServerFriendOffline(const std::string& name);
  void Broadcast() { ServerBroadcastFriends(false); }

  // Another player with whom a friendship fits into both lists, or none.
  Player* FindCandidate(NetId netId) const;
};

}  // namespace morvane
