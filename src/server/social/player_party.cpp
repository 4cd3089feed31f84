/*
 * Serves a player's party commands by checking what concerns the two players, such as level gaps
 * and invitations, and leaves the party itself to PartyService. The service answers through
 * ServerSetParty, and the party set there supplies the id and the leader for later commands. An
 * invitation is the inviter's nickname, kept on the invited player until it answers or another
 * invitation replaces it.
 */
#include "server/social/player_party.h"

#include <cstdlib>

#include "server/player/player_session.h"
#include "server/social/party_service.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

void ShowLevelGap(Player& player) {
  player.TargetRpcShowErrorMessage(
      fmt::format("Level difference cannot be more like {} levels", BaseConstants::PartyLevelGap));
}

}  // namespace

PlayerParty::PlayerParty(Player& player) : PlayerComponent(player) {
  player.CmdPartyInvite.Serve(*this, &PlayerParty::CmdPartyInvite);
  player.CmdPartyAccept.Serve(*this, &PlayerParty::CmdPartyAccept);
  player.CmdPartyReject.Serve(*this, &PlayerParty::CmdPartyReject);
  player.CmdLeaveParty.Serve(*this, &PlayerParty::CmdLeaveParty);
  player.CmdDismissParty.Serve(*this, &PlayerParty::CmdDismissParty);
  player.CmdKickFromparty.Serve(*this, &PlayerParty::CmdKickFromparty);
  Require<PlayerSession>(player).Leaving.Connect(*this, &PlayerParty::QuitParty);
}

void PlayerParty::ServerSetParty(const Party& party) {
  if (ServerOnly()) PlayerWrites::Party(_player) = party;
}

void PlayerParty::CmdPartyInvite(const std::string& receiver) {
  Player* invited = Player::OnlinePlayers().Find(receiver);
  if (!invited || invited == &_player) return;
  if (ServerIsLevelGap(*invited, _player)) return ShowLevelGap(_player);
  if (!_player.Party().IsFull() && !invited->IsInParty())
    PlayerWrites::PartyInvitationFrom(*invited) = _player.Nickname();
}

void PlayerParty::CmdPartyAccept() {
  Player* inviter = Player::OnlinePlayers().Find(_player.PartyInvitationFrom());
  PlayerWrites::PartyInvitationFrom(_player) = "";
  if (!inviter || _player.IsInParty()) return;
  // Measured again, since levels and the inviter's party may have changed since the invitation.
  if (ServerIsLevelGap(_player, *inviter)) {
    ShowLevelGap(*inviter);
    ShowLevelGap(_player);
  } else if (inviter->IsInParty()) {
    Service().AddToParty(inviter->Party().partyId, _player);
  } else {
    Service().FormParty(*inviter, _player);
  }
}

void PlayerParty::CmdPartyReject() { PlayerWrites::PartyInvitationFrom(_player) = ""; }

void PlayerParty::CmdLeaveParty() { Service().LeaveParty(_player.Party().partyId, _player.Nickname()); }

void PlayerParty::CmdDismissParty() { Service().DismissParty(_player.Party().partyId, _player.Nickname()); }

void PlayerParty::CmdKickFromparty(const std::string& memberName) {
  if (!Player::OnlinePlayers().Contains(memberName)) return;
  Service().KickFromParty(_player.Party().partyId, _player.Nickname(), memberName);
}

void PlayerParty::QuitParty() {
  if (!_player.IsInParty()) return;
  // LeaveParty refuses a leader, so a leader who leaves the world ends the party for everyone in
  // it.
  _player.Party().leader() == _player.Nickname() ? CmdDismissParty() : CmdLeaveParty();
}

bool PlayerParty::ServerIsLevelGap(const Player& receiver, const Player& sender) const {
  const auto isTooFar = [&](const Player* other) {
    // With a limit of 10 and a receiver of level 20, someone of level 31 is too far (11 > 10),
    // while someone of level 30 is not.
    return std::abs(other->Level() - receiver.Level()) > BaseConstants::PartyLevelGap;
  };
  // The sender is tested by itself, so one without a party is measured too.
  return isTooFar(&sender) || Any(Player::OnlinePlayers().PartyOf(sender), isTooFar);
}

// Needs a PartyService in the player's world by the time the first command reaches it.
PartyService& PlayerParty::Service() const { return *PartyService::Singleton(GetWorld()); }

}  // namespace morvane
