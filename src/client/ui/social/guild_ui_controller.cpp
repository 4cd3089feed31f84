/*
 * Shows the player's guild on three pages and turns clicks into commands to the server. A
 * management button opens a question, and only its confirmation sends the command, so OnConfirm is
 * the common path for all of them. The guild is read afresh through OwnGuild, while updates refill
 * the info and the member rows of a window that is shown. The selected member is the state that
 * the rows, the position panel and the kick question share.
 */
#include "client/ui/social/guild_ui_controller.h"

#include "client/ui/social/presence_color.h"
#include "shared/model/guild_texts.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

struct GuildPosition {
  GameGuildRank rank;
  std::string_view rowText, optionText;
};

// In the order of the drop-down.
// clang-format off
constexpr GuildPosition kPositions[] = {
    {GameGuildRank::Member,    "Member",            "Member"},
    {GameGuildRank::Recruit,   "Recruiter",         "Recruiter"},
    {GameGuildRank::WarMaster, "War Master",        "War Master"},
    {GameGuildRank::Vice,      "Guild Vice Master", "Vice Master"},
    {GameGuildRank::Master,    "Guild Master",      ""},
};
// clang-format on

// A member's, for a value that no position has.
template <class Value>
const GuildPosition& PositionWith(Value GuildPosition::*field, Value value) {
  // The field to search by is a parameter, so one lookup serves both directions: the rank Vice
  // finds the row text "Guild Vice Master", and the option text "Vice Master" finds the rank Vice.
  const auto found = std::ranges::find(kPositions, value, field);
  return found == std::end(kPositions) ? kPositions[0] : *found;
}

std::string_view MapGameGuildRank(GameGuildRank rank) { return PositionWith(&GuildPosition::rank, rank).rowText; }
GameGuildRank MapGameRank(std::string_view option) { return PositionWith(&GuildPosition::optionText, option).rank; }

}  // namespace

GuildMemberUIController::GuildMemberUIController(const Widget& row) : Window(row) {
  // The nickname is read at the click and not when the listener is added, so a row that has been
  // refilled reports the member it shows now.
  Button(row).AddListener([this] { SelectedMember.Emit(_nickname); });
}

void GuildMemberUIController::Setup(const GameGuildMember& member) {
  _nickname = member.name;
  Find("online").SetColor(PresenceColor(member.online));
  Label(Find("name")).SetText(member.name);
  Label(Find("level")).SetText(std::to_string(member.level));
  Label(Find("rank")).SetText(MapGameGuildRank(member.rank));
  // The row may still be highlighted for the member it showed before. UpdateMembersList puts the
  // highlight back once all the rows are filled.
  Select(false);
}

GuildUIController::GuildUIController() : BlockingWindow("social/guild", BlockSource::GuildPanel) {
  OnClick("infoTab", &GuildUIController::OpenInfoAction);
  OnClick("noticeTab", &GuildUIController::OpenNoticeAction);
  OnClick("membersTab", &GuildUIController::OpenMembersAction);
  OnClick("done", &GuildUIController::CloseAction);
  OnClick("position", &GuildUIController::PositionAction);
  OnClick("kick", &GuildUIController::KickAction);
  OnClick("disband", &GuildUIController::DisbandAction);
  OnClick("leave", &GuildUIController::LeaveAction);
  OnClick("editNotice", &GuildUIController::OpenNoticePanelAction);
  OnConfirm(_positionPanel, &GuildUIController::ConfirmPositionAction);
  OnConfirm(_kickQuestion, &GuildUIController::ConfirmKickAction);
  OnConfirm(_disbandQuestion, &GuildUIController::ConfirmDisbandAction);
  OnConfirm(_leaveQuestion, &GuildUIController::ConfirmLeaveButtonAction);
  OnConfirm(_noticePanel, &GuildUIController::SaveNoticeAction);
  _noticeInput.SetCharacterLimit(kGuildNoticeMaxLength);
  GetPlayer()->GuildUpdateCallback.Connect(*this, &GuildUIController::GuildUpdateCallback);
}

// Each listener holds its own copy of the widget, so the reference passed in need not outlast this
// call. The player is looked up at the click, and the confirm actions rely on that: they use
// GetPlayer() without a test of their own.
void GuildUIController::OnConfirm(const Widget& question, void (GuildUIController::*action)()) {
  Button(question.Find("cancel")).AddListener([question] { question.Hide(); });
  Button(question.Find("confirm")).AddListener([this, question, action] {
    question.Hide();
    if (GetPlayer()) (this->*action)();
  });
}

// Without a player the empty guild stands in, as the empty name does in OwnName, so callers can
// ask about rights and members without a check.
const GameGuild& GuildUIController::OwnGuild() const { return GetPlayer() ? GetPlayer()->Guild() : GameGuild::Empty; }

std::string GuildUIController::OwnName() const { return GetPlayer() ? GetPlayer()->Nickname() : ""; }

void GuildUIController::Open() {
  const GameGuild& guild = OwnGuild();
  const std::string self = OwnName();
  Find("position").SetActive(guild.CanChangePositions(self));
  Find("kick").SetActive(guild.CanKickOthers(self));
  Find("disband").SetActive(guild.CanTerminate(self));
  Find("leave").SetActive(guild.CanLeave(self));
  Find("editNotice").SetActive(guild.CanNotify(self));
  _positions.SetOptions(GetPositionOptions());
  // A selection from an earlier visit must not become the target of a kick or a new position in
  // this one.
  _selectedMember.clear();
  OpenInfoAction();
  ShowBlocking();
}

std::vector<std::string> GuildUIController::GetPositionOptions() const {
  std::vector<std::string> options;
  if (!OwnGuild().CanChangePositions(OwnName())) return options;
  for (const GuildPosition& position : kPositions) {
    // The comparison is strict and follows the order of the enum, not that of the table. A player
    // of rank Vice is therefore not offered "Vice Master", as no rank is below itself.
    if (position.rank < OwnGuild().GetRank(OwnName())) options.emplace_back(position.optionText);
  }
  return options;
}

void GuildUIController::OpenPage(const std::string& page) const {
  // Tabs and pages are found by a shared stem: "info" stands for the widgets "infoTab" and
  // "infoPage". A new page needs both in the layout and its stem in this list.
  for (const std::string each : {"info", "notice", "members"}) {
    Button(Find(each + "Tab")).SetSelected(each == page);
    Find(each + "Page").SetActive(each == page);
  }
  // An open question belongs to the page it was asked on, so changing the page drops it
  // unanswered.
  for (const Widget& question : {_noticePanel, _positionPanel, _kickQuestion, _disbandQuestion, _leaveQuestion})
    question.Hide();
}

void GuildUIController::OpenInfoAction() {
  Label(Find("guildName")).Write(OwnGuild().name.value_or(""));
  UpdateInfo(OwnGuild());
  OpenPage("info");
}

void GuildUIController::OpenNoticeAction() {
  _notice.Write(OwnGuild().notice.value_or(""));
  OpenPage("notice");
}

void GuildUIController::OpenMembersAction() {
  UpdateMembersList();
  OpenPage("members");
}

void GuildUIController::GuildUpdateCallback(const GameGuild& guild) {
  // A hidden window can skip the update, as Open fills the info page and the members tab fills the
  // rows when it is clicked.
  if (!IsShown()) return;
  UpdateInfo(guild);
  UpdateMembersList();
}

void GuildUIController::UpdateInfo(const GameGuild& guild) {
  Label(Find("master")).Write("Guild master: " + guild.master());
  Label(Find("viceMaster")).Write("Guild vice master: " + guild.viceMaster());
  const size_t count = guild.members ? guild.members->size() : 0;
  Label(Find("memberCount")).Write(fmt::format("Guild members: {}/{}", count, GameGuild::Capacity));
}

// The rows are filled anew rather than replaced, so that somebody's level-up does not disturb a click or the scrolling.
void GuildUIController::UpdateMembersList() {
  const auto members = OwnGuild().members.value_or(std::vector<GameGuildMember>{});
  // Only the difference in length is added or removed at the end. With five rows and three
  // members, two rows are destroyed and the first three are refilled; with three rows and five
  // members, two are added and connected.
  for (; _rows.size() > members.size(); _rows.pop_back()) _rows.back()->Destroy();
  while (_rows.size() < members.size()) {
    _rows.emplace_back(Add<GuildMemberUIController>(_members.Add()));
    _rows.back()->SelectedMember.Connect(*this, &GuildUIController::SelectedMember);
  }
  for (size_t index = 0; index < members.size(); ++index) _rows[index]->Setup(members[index]);
  // Setup has cleared every highlight, so the selection is applied again here. It follows the name
  // to whichever row now holds it, and becomes empty if that member is no longer in the guild.
  SelectedMember(OwnGuild().Contains(_selectedMember) ? _selectedMember : "");
}

void GuildUIController::SelectedMember(const std::string& nickname) {
  _selectedMember = nickname;
  Root().Set("selectedMember", nickname);
  for (const auto& row : _rows) row->Select(row->Nickname() == nickname);
}

// Nobody selected, the player's own row and the guild master are all refused. This is asked once
// before a question is shown and again on confirmation, because a guild update in between can
// clear the selection or change the master.
bool GuildUIController::IsSelectionManageable() const {
  return !_selectedMember.empty() && _selectedMember != OwnName() && _selectedMember != OwnGuild().master();
}

// An unsuitable selection also hides a panel that is already open, as the same call sets both
// states.
void GuildUIController::PositionAction() { _positionPanel.SetActive(IsSelectionManageable()); }

void GuildUIController::ConfirmPositionAction() {
  if (IsSelectionManageable()) GetPlayer()->CmdChangePosition(_selectedMember, MapGameRank(Label(_positions).Text()));
}

void GuildUIController::KickAction() { _kickQuestion.SetActive(IsSelectionManageable()); }

void GuildUIController::ConfirmKickAction() {
  if (IsSelectionManageable()) GetPlayer()->CmdKickFromGuild(_selectedMember);
}

void GuildUIController::DisbandAction() { _disbandQuestion.SetActive(OwnGuild().CanTerminate(OwnName())); }

void GuildUIController::ConfirmDisbandAction() {
  GetPlayer()->CmdDisbandGuild();
  CloseAction();
}

void GuildUIController::LeaveAction() { _leaveQuestion.Show(); }

void GuildUIController::ConfirmLeaveButtonAction() {
  GetPlayer()->CmdLeaveGuild();
  CloseAction();
}

void GuildUIController::OpenNoticePanelAction() {
  _noticeInput.SetText(OwnGuild().notice.value_or(""));
  _noticePanel.Show();
  _noticeInput.Focus();
}

void GuildUIController::SaveNoticeAction() {
  GetPlayer()->CmdSaveGuildNotice(_noticeInput.Text());
  // The text is shown at once because GuildUpdateCallback does not refresh the notice; it is
  // otherwise read from the guild only when the notice tab is clicked.
  _notice.Write(_noticeInput.Text());
}

}  // namespace morvane
