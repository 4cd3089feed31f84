// The friend list, with its rows and the question that deletes a friend.
#pragma once

#include <string>

#include "client/ui/blocking_window.h"

namespace morvane {

struct GameFriend;

class FriendListPlayerInfo : public Window {
 public:
  explicit FriendListPlayerInfo(const Widget& row);

  void SetName(const std::string& name, const GameFriend& entry);

  // Carries the name last given to SetName, which must be called before a click can mean anything.
  Signal<const std::string&> ShowItemInfoEvent;

 private:
  std::string _name;
};

// Remembers the name it asks about, so the answer applies to that friend even if the rows are
// rebuilt in the meantime.
class FriendDeleteConfirmUIController : public Window {
 public:
  explicit FriendDeleteConfirmUIController(const Widget& question);

  void Open(const std::string& nickname);
  void CloseAction() { Hide(); }

 private:
  void ConfirmDeleteAction();

  std::string _nameToDelete;
};

class FriendListUIPanel : public BlockingWindow {
 public:
  FriendListUIPanel();

  void Open();

 private:
  void FillFriendsList();
  // Takes no details of the change, as the whole list is drawn again.
  void FriendsList_Callback();
  void Go_ShowItemInfoEvent(const std::string& nickname) { _deleteConfirmation.Open(nickname); }

  List _rows = Find("friends");
  // Made once with the panel and reused for each question, apart from the rows that
  // FillFriendsList clears.
  FriendDeleteConfirmUIController& _deleteConfirmation = Add<FriendDeleteConfirmUIController>(Find("deleteQuestion"));
};

}  // namespace morvane
