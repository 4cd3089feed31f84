/*
 * Lists the player's friends and deletes one after a question. A click on a row emits the friend's
 * name, which the panel hands to the question, and confirming it sends a command. The rows aren't
 * touched at that point: they are redrawn when the friend list reports a change. The panel needs a
 * bound player as soon as it is constructed.
 */
#include "client/ui/social/friend_list_ui_panel.h"

#include "client/ui/social/presence_color.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {

FriendListPlayerInfo::FriendListPlayerInfo(const Widget& row) : Window(row) {
  Button(row).AddListener([this] { ShowItemInfoEvent.Emit(_name); });
}

void FriendListPlayerInfo::SetName(const std::string& name, const GameFriend& entry) {
  _name = name;
  // The level is shown only for a friend who is online: "Ann" at level 12 reads "Ann lv.12", and
  // plain "Ann" when offline.
  const std::string text = entry.isOnline ? fmt::format("{} lv.{}", name, entry.level) : name;
  Label(Find("name")).SetText(text, PresenceColor(entry.isOnline));
}

FriendDeleteConfirmUIController::FriendDeleteConfirmUIController(const Widget& question) : Window(question) {
  OnClick("confirm", &FriendDeleteConfirmUIController::ConfirmDeleteAction);
  OnClick("cancel", &FriendDeleteConfirmUIController::CloseAction);
}

void FriendDeleteConfirmUIController::Open(const std::string& nickname) {
  _nameToDelete = nickname;
  Label(Find("question")).SetText("Are you sure you want to delete " + nickname + " from friend list?");
  Show();
}

void FriendDeleteConfirmUIController::ConfirmDeleteAction() {
  // The player is looked up at the click, and if there is none the question just closes.
  if (Player* player = Player::LocalPlayer(GetWorld())) player->CmdDeleteFriend(_nameToDelete);
  CloseAction();
}

FriendListUIPanel::FriendListUIPanel() : BlockingWindow("social/friends", BlockSource::FriendsPanel) {
  GetPlayer()->FriendsListChanged().Connect(*this, &FriendListUIPanel::FriendsList_Callback);
}

void FriendListUIPanel::Open() {
  FillFriendsList();
  // A question left from the last visit would still name the friend chosen then.
  _deleteConfirmation.CloseAction();
  ShowBlocking();
}

void FriendListUIPanel::FriendsList_Callback() {
  // A hidden panel can skip the change, because Open fills the list afresh.
  if (IsShown()) FillFriendsList();
}

void FriendListUIPanel::FillFriendsList() {
  const auto& friends = GetPlayer()->FriendsList();
  _rows.Clear();
  for (const auto& [name, entry] : OrderBy(friends, [](const auto& pair) { return pair.second.isOnline; })) {
    auto& row = Add<FriendListPlayerInfo>(_rows.Add());
    row.SetName(name, entry);
    row.ShowItemInfoEvent.Connect(*this, &FriendListUIPanel::Go_ShowItemInfoEvent);
  }
}

}  // namespace morvane
