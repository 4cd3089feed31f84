/*
 * Asks the player at each update who is inviting, and shows or hides the panel by the answer. The
 * buttons therefore only send a command: the popup goes when the pending name does. Each subclass
 * supplies the source of the name and the two commands.
 */
#include "client/ui/social/invitation_popups.h"

#include "shared/player/player.h"

namespace morvane {

InvitationPopup::InvitationPopup(std::string_view layout, const Widget& area) : BaseUIController(layout, area) {
  OnClick("accept", [this] {
    if (GetPlayer()) AcceptAction(*GetPlayer());
  });
  OnClick("reject", [this] {
    if (GetPlayer()) RejectAction(*GetPlayer());
  });
  Show();
}

void InvitationPopup::Update() {
  BaseUIController::Update();
  const std::string inviter = GetPlayer() ? FindInviter(*GetPlayer()) : "";
  _panel.SetActive(!inviter.empty());
  if (!inviter.empty()) _inviter.Write(inviter);
}

std::string PayerPartyUIRequest::FindInviter(Player& player) {
  // A trade holds the invitation back without rejecting it, so the popup appears after the trade
  // if the invitation still stands.
  return player.IsTrading() ? "" : player.PartyInvitationFrom();
}
void PayerPartyUIRequest::AcceptAction(Player& player) { player.CmdPartyAccept(); }
void PayerPartyUIRequest::RejectAction(Player& player) { player.CmdPartyReject(); }

std::string PayerGuildUIRequest::FindInviter(Player& player) {
  return player.IsTrading() ? "" : player.GuildInvitationFrom();
}
void PayerGuildUIRequest::AcceptAction(Player& player) { player.CmdGuildAccept(); }
void PayerGuildUIRequest::RejectAction(Player& player) { player.CmdGuildReject(); }

std::string FriendRequestUIController::FindInviter(Player& player) {
  if (player.FriendRequests().empty()) return "";
  // The id is kept at each update so that the buttons answer the request on display. If its sender
  // is not found, the popup hides and no older request is tried.
  _playerFriendRequestNetId = player.FriendRequests().Items().back();
  const Player* asking = FindSpawned<Player>(GetWorld(), _playerFriendRequestNetId);
  return asking ? asking->Nickname() : "";
}
void FriendRequestUIController::AcceptAction(Player& player) {
  player.CmdFriendRequestAccepted(_playerFriendRequestNetId);
}
void FriendRequestUIController::RejectAction(Player& player) {
  player.CmdFriendRequestReject(_playerFriendRequestNetId);
}

}  // namespace morvane
