// Serves a player's party commands, and takes the player out of its party when it leaves the world.
#pragma once

#include <string>

#include "server/player/player_component.h"

namespace morvane {

class PartyService;
struct Party;

class PlayerParty : public PlayerComponent {
 public:
  explicit PlayerParty(Player& player);

  void ServerSetParty(const Party& party);

 private:
  void CmdPartyInvite(const std::string& receiver);
  void CmdPartyAccept();
  void CmdPartyReject();
  void CmdLeaveParty();
  void CmdDismissParty();
  void CmdKickFromparty(const std::string& memberName);
  void QuitParty();

  // Whether the receiver's level is too far from the sender's, or from that of anyone in the sender's party.
  bool ServerIsLevelGap(const Player& receiver, const Player& sender) const;
  PartyService& Service() const;
};

}  // namespace morvane
