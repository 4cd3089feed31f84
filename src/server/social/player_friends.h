// Serves a player's friend commands, and tells its friends when it comes and goes.
#pragma once

#include <string>

#include "platform/net/ids.h"
#include "server/player/player_component.h"

namespace morvane {

class PlayerFriends : public PlayerComponent {
 public:
  explicit PlayerFriends(Player& player);

  // Takes `formerFriend` off the list of the character `name`, whether that is in the world or only stored.
  static void Unfriend(const std::string& name, const std::string& formerFriend);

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
