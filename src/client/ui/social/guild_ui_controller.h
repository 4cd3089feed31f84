// The guild window: its Info, Notice and Members pages. The rules decide only what is offered; the server has the say.
#pragma once

#include <string>
#include <vector>

#include "client/ui/blocking_window.h"
#include "shared/model/game_guild.h"

namespace morvane {

class GuildMemberUIController : public Window {
 public:
  explicit GuildMemberUIController(const Widget& row);

  void Setup(const GameGuildMember& member);
  void Select(bool selected) const { Button(Root()).SetSelected(selected); }
  const std::string& Nickname() const { return _nickname; }

  Signal<const std::string&> SelectedMember;

 private:
  std::string _nickname;
};

class GuildUIController : public BlockingWindow {
 public:
  GuildUIController();

  void Open();

 private:
  const GameGuild& OwnGuild() const;
  std::string OwnName() const;
  // The action runs only while there is a player.
  void OnConfirm(const Widget& question, void (GuildUIController::*action)());
  void OpenPage(const std::string& page) const;

  void GuildUpdateCallback(const GameGuild& guild);
  void UpdateInfo(const GameGuild& guild);
  void UpdateMembersList();
  void SelectedMember(const std::string& nickname);
  bool IsSelectionManageable() const;
  std::vector<std::string> GetPositionOptions() const;

  void OpenInfoAction();
  void OpenNoticeAction();
  void OpenMembersAction();
  void PositionAction();
  void ConfirmPositionAction();
  void KickAction();
  void ConfirmKickAction();
  void DisbandAction();
  void ConfirmDisbandAction();
  void LeaveAction();
  void ConfirmLeaveButtonAction();
  void OpenNoticePanelAction();
  void SaveNoticeAction();

  Label _notice = Find("notice");
  TextField _noticeInput = Find("noticeInput");
  List _members = Find("members");
  Dropdown _positions = Find("positions");
  Widget _noticePanel = Find("noticePanel"), _positionPanel = Find("positionPanel");
  Widget _kickQuestion = Find("kickQuestion"), _disbandQuestion = Find("disbandQuestion");
  Widget _leaveQuestion = Find("leaveQuestion");
  std::vector<Handle<GuildMemberUIController>> _rows;
  // By nickname, as a row shows somebody else once a member has left.
  std::string _selectedMember;
};

}  // namespace morvane
