/*
 * Shows the selected player and sends every request button through one shared path. OnRequest
 * wraps a request function: at the click it looks up the target again, runs the function and reads
 * the text it returns. An empty text closes the panel, while a refusal is shown in the timed
 * message and leaves it open. Open decides once which buttons are offered, so conditions that can
 * change later, such as distance, are checked at the click.
 */
#include "client/ui/hud/target_information_ui_controller.h"

#include "client/ui/hud/inspect_ui_controller.h"
#include "client/world/client_player.h"
#include "client/world/player_targeting.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr double kMessageSeconds = 5;

bool HasRoomForFriend(const Player& player) { return player.FriendsList().Count() < BaseConstants::MaxFriends; }

// Another's friends are not sent here, so the server alone knows whether the target has room.
bool CanBecomeFriends(const Player& local, const Player& target) {
  return HasRoomForFriend(local) && !local.FriendsList().Contains(target.Nickname());
}

std::string InviteToParty(Player& local, Player& target) {
  if (Distance(local.Position(), target.Position()) > BaseConstants::PartyInvitationInteractionRange) {
    return target.Nickname() + " is too far away to send party invitation";
  }
  if (target.InParty()) return target.Nickname() + " is already in party";
  // Someone without a party may invite; inside a party only its leader may.
  if (local.InParty() && local.Party().leader() != local.Nickname())
    return local.Party().leader() + " is a Party Master";
  local.CmdPartyInvite(target.Nickname());
  return "";
}

std::string InviteToTrade(Player& local, Player& target) {
  if (Distance(local.Position(), target.Position()) > BaseConstants::TradeInvitationInteractionRange) {
    return target.Nickname() + " is too far away to send trade invitation";
  }
  if (local.TradeStatus() != TradeStatus::Free) return "You're already trading with someone";
  // Another's invitations are not sent here; one that is waiting for an answer makes the server ignore this one.
  if (target.IsTrading()) return target.Nickname() + " is busy trading with another player";
  local.CmdSendTradeInvitation(target.Nickname());
  return "";
}

std::string AskForFriendship(Player& local, Player& target) {
  if (HasRoomForFriend(local)) local.CmdSendFriendRequest(target.GetNetId());
  return "";
}

std::string InviteToGuild(Player& local, Player& target) {
  local.CmdGuildInvite(target.Nickname());
  return "";
}

}  // namespace

Player* SelectedOtherPlayer(World& world) {
  const ClientPlayer* client = ClientPlayer::Of(world);
  Player* selected = client ? AsPlayer(client->Targeting().ClientSelectedTarget()) : nullptr;
  return selected && !selected->IsLocalPlayer() && !selected->IsDestroyed() ? selected : nullptr;
}

TargetInformationUIController::TargetInformationUIController(InspectUIController& inspect)
    : Window("hud/target"), _message(*this, Find("message"), kMessageSeconds) {
  OnRequest("partyInvitation", InviteToParty);
  OnRequest("tradeInvitation", InviteToTrade);
  OnRequest("friendInvitation", AskForFriendship);
  OnRequest("guildInvitation", InviteToGuild);
  // Inspecting sends nothing. The empty text makes this panel close once the inspect window has
  // been opened.
  OnRequest("inspect", [window = Handle(inspect)](Player&, Player& target) {
    window->Open(target);
    return "";
  });
  OnClick("close", &TargetInformationUIController::Close);
}

void TargetInformationUIController::Open(Player& selectedPlayer) {
  const Player* local = Player::LocalPlayer(GetWorld());
  if (!local) return;
  const std::string& name = selectedPlayer.Nickname();
  // Target() compares this with the current selection, so without it the next Update would close
  // the panel.
  _selectedPlayer = selectedPlayer;
  _targetName.Write(name);
  // A refusal meant for the previous target may still be showing.
  _message.Hide();
  // This hides the button just for members of the local player's own party. For a member of
  // another party it stays, and the click explains the refusal.
  Find("partyInvitation").SetActive(!local->Party().Contains(name));
  Find("friendInvitation").SetActive(CanBecomeFriends(*local, selectedPlayer));
  Find("guildInvitation").SetActive(!selectedPlayer.InGuild() && local->Guild().CanInvite(local->Nickname(), name));
  Show();
}

void TargetInformationUIController::Update() {
  if (!Target()) Close();
}

Player* TargetInformationUIController::Target() const {
  Player* selected = SelectedOtherPlayer(GetWorld());
  // Returns the live selection only if it is the player the panel was opened for; selecting
  // someone else gives none, even if the first player is still there.
  return _selectedPlayer == selected ? selected : nullptr;
}

void TargetInformationUIController::OnRequest(std::string_view button, Request request) {
  OnClick(button, [this, request = std::move(request)] {
    Player* target = Target();
    // With no target left the text stays empty, so the click sends nothing and closes the panel.
    const std::string refusal = target ? request(*Player::LocalPlayer(GetWorld()), *target) : "";
    if (refusal.empty()) return Close();
    _message.Show(refusal);
  });
}

}  // namespace morvane
