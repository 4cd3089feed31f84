/*
 * Spreads the party's nicknames over a fixed row of slots and keeps each slot in step with the
 * player it names. Party updates decide who is in which slot and what its button does, every
 * update refreshes bars and buffs, and a slower repeated check judges distance. All of these look
 * the member up by nickname, since a slot holds no pointer to a player who may leave the world.
 * Selection is also kept by name and applied to the slots anew.
 */
#include "client/ui/social/party_hud_ui_controller.h"

#include "client/world/player_targeting.h"
#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

constexpr BuffType kShownBuffs[] = {BuffType::PowerUp, BuffType::Protect, BuffType::RiseMorale, BuffType::Wrath};
constexpr float kOutOfSightAlpha = 0.4f, kSelectedAlpha = 0.8f, kUnselectedAlpha = 0.1f;
constexpr double kSecondsBetweenChecks = 1;

}  // namespace

PartyHUDMemberSlotController::PartyHUDMemberSlotController(const Widget& slot) : Window(slot) {
  Button(slot).AddListener([this] { PartyHUDClickedEvent.Emit(*this); });
  // The icons are added in the order of kShownBuffs, and UpdateBuffs pairs the two by index.
  for (const BuffType buff : kShownBuffs)
    _buffIcons.emplace_back(Find(NameOf(buff))).SetSprite(BuffTypeExtensions::GetIcon(buff));
}

void PartyHUDMemberSlotController::SetMember(const std::string& nickname) {
  _member = nickname;
  _nickName.Write(nickname);
  SetActive(!nickname.empty());
}

void PartyHUDMemberSlotController::SetAction(Widget::Action action) const {
  _actionButton.SetActive(action != nullptr);
  if (action) _actionButton.SetListener(std::move(action));
}

// There are three cases. A member within range has a clear name and bars; one in sight but out of
// range keeps the clear name, with the far-away text in place of the bars; one not in sight has
// the name faded to 0.4 as well.
void PartyHUDMemberSlotController::SetPresence(bool inSight, bool isNear) const {
  _nickName.SetOpacity(inSight ? 1 : kOutOfSightAlpha);
  _hpBar.SetActive(isNear);
  _manaBar.SetActive(isNear);
  _farAwayText.SetActive(!isNear);
  // Update passes over a member it cannot find, so the last buffs would otherwise stay on the
  // slot. For a member in sight, UpdateBuffs decides.
  if (!inSight) _buffs.Hide();
}

void PartyHUDMemberSlotController::UpdateBars(const Player& member) const {
  _hpBar.SetFill(member.ProcHp());
  _manaBar.SetFill(member.ProcMana());
}

void PartyHUDMemberSlotController::UpdateBuffs(const Player& member) const {
  _buffs.SetActive(!member.Buffs().empty());
  for (size_t index = 0; index < _buffIcons.size(); ++index)
    _buffIcons[index].SetActive(member.Buffs().Contains(kShownBuffs[index]));
}

void PartyHUDMemberSlotController::Select() const { _background.SetOpacity(kSelectedAlpha); }
void PartyHUDMemberSlotController::Unselect() const { _background.SetOpacity(kUnselectedAlpha); }

PartyHUDUIController::PartyHUDUIController(const Widget& area) : BaseUIController("social/party", area) {
  for (size_t index = 0; index < _slots.size(); ++index) {
    _slots[index] = Add<PartyHUDMemberSlotController>(Find(fmt::format("member{}", index)));
    _slots[index]->PartyHUDClickedEvent.Connect(*this, &PartyHUDUIController::Slot_PartyHUDClickedEvent);
  }
  Show();
}

void PartyHUDUIController::SetupPlayer(Player& player) {
  player.PartyUpdateCallback.Connect(*this, &PartyHUDUIController::Player_PartyUpdateCallback);
  player.UnselectEntityEvent.Connect(*this, &PartyHUDUIController::Player_UnselectEntityEvent);
  player.PartyMemberSelectedEvent.Connect(*this, &PartyHUDUIController::Player_PartyMemberSelectedEvent);
  Repeat(0, kSecondsBetweenChecks, [this] { CheckNerbyPartyMembers(); });
}

void PartyHUDUIController::Update() {
  BaseUIController::Update();
  if (!_partyHUDPanel.IsShown()) return;
  for (const auto& slot : _slots) {
    const Player* member = Player::OnlinePlayers(GetWorld()).Find(slot->Member());
    if (!member) continue;
    slot->UpdateBars(*member);
    slot->UpdateBuffs(*member);
  }
}

void PartyHUDUIController::CheckNerbyPartyMembers() {
  if (!GetPlayer() || !_partyHUDPanel.IsShown()) return;
  for (const auto& slot : _slots) {
    const Player* member = Player::OnlinePlayers(GetWorld()).Find(slot->Member());
    // The member is tested first, so nobody's position is read for a player who is not found. A
    // distance of exactly PartyShareRange still counts as near.
    const bool isNear =
        member && Distance(member->Position(), GetPlayer()->Position()) <= BaseConstants::PartyShareRange;
    slot->SetPresence(member != nullptr, isNear);
  }
}

void PartyHUDUIController::Player_PartyUpdateCallback(const Party& party) {
  const bool hasMembers = party.members && !party.members->empty();
  _partyHUDPanel.SetActive(hasMembers);
  // The slots keep their old names here, which does no harm to the display: Update and the
  // presence check both stop while the panel is hidden.
  if (!hasMembers) return;
  for (size_t index = 0; index < _slots.size(); ++index) {
    // Slots past the end of the list get the empty name, which hides them.
    const std::string member = index < party.members->size() ? party.members->at(index) : "";
    _slots[index]->SetMember(member);
    _slots[index]->SetAction(ActionFor(party, member));
  }
  // A slot may now name somebody else, so presence is judged at once instead of up to a second
  // later. The highlight likewise has to move to the slot that now holds the selected name.
  CheckNerbyPartyMembers();
  SelectMember(_selectedMember);
}

// The leader's own slot dismisses the party and the leader's other slots kick; anybody else can
// only leave, from their own slot. The action holds copies of the name and of both answers, so it
// does not depend on the party object, and it looks the player up again at the click.
Widget::Action PartyHUDUIController::ActionFor(const Party& party, const std::string& member) {
  const bool leads = party.leader() == GetPlayer()->Nickname();
  const bool isOwnSlot = member == GetPlayer()->Nickname();
  if (!leads && !isOwnSlot) return nullptr;
  return [=, this] {
    Player* player = GetPlayer();
    if (!player) return;
    if (!leads) return player->CmdLeaveParty();
    isOwnSlot ? player->CmdDismissParty() : player->CmdKickFromparty(member);
  };
}

// An index outside the slots makes at() throw. That includes a negative one, which turns into a
// huge unsigned value.
void PartyHUDUIController::Player_PartyMemberSelectedEvent(int32_t index) { SelectMember(_slots.at(index)->Member()); }

void PartyHUDUIController::Slot_PartyHUDClickedEvent(PartyHUDMemberSlotController& slot) {
  if (GetPlayer()) GetPlayer()->Get<PlayerTargeting>().ClientSelectPlayer(slot.Member());
  SelectMember(slot.Member());
}

void PartyHUDUIController::SelectMember(const std::string& nickname) {
  _selectedMember = nickname;
  // The empty nickname matches only unused slots, which are hidden, so selecting it clears every
  // visible highlight.
  for (const auto& slot : _slots) slot->Member() == nickname ? slot->Select() : slot->Unselect();
}

}  // namespace morvane
