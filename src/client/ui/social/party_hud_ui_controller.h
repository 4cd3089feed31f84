// The party on the heads-up display: a slot for each member, with bars, buffs and the button that ends a membership.
#pragma once

#include <array>
#include <string>

#include "client/ui/base_ui_controller.h"
#include "shared/model/party.h"

namespace morvane {

class PartyHUDMemberSlotController : public Window {
 public:
  explicit PartyHUDMemberSlotController(const Widget& slot);

  // Empty for a slot that is not in use, which is hidden.
  const std::string& Member() const { return _member; }
  void SetMember(const std::string& nickname);
  // Without an action the button is hidden.
  void SetAction(Widget::Action action) const;
  void SetPresence(bool inSight, bool isNear) const;
  void UpdateBars(const Player& member) const;
  void UpdateBuffs(const Player& member) const;
  void Select() const;
  void Unselect() const;

  Signal<PartyHUDMemberSlotController&> PartyHUDClickedEvent;

 private:
  std::string _member;
  Label _nickName = Find("nickName");
  Bar _hpBar = Find("hpBar"), _manaBar = Find("manaBar");
  Widget _farAwayText = Find("farAway"), _background = Find("highlight"), _buffs = Find("memberBuffs");
  Button _actionButton = Find("action");
  std::vector<Image> _buffIcons;
};

class PartyHUDUIController : public BaseUIController {
 public:
  explicit PartyHUDUIController(const Widget& area);

 private:
  void SetupPlayer(Player& player) override;
  void Update() override;
  void CheckNerbyPartyMembers();
  void Player_PartyUpdateCallback(const Party& party);
  void Player_PartyMemberSelectedEvent(int32_t index);
  void Player_UnselectEntityEvent() { SelectMember(""); }
  void Slot_PartyHUDClickedEvent(PartyHUDMemberSlotController& slot);

  Widget::Action ActionFor(const Party& party, const std::string& member);
  void SelectMember(const std::string& nickname);

  Widget _partyHUDPanel = Find("partyPanel");
  std::array<Handle<PartyHUDMemberSlotController>, Party::Capacity> _slots;
  // By nickname, as members move up a slot when somebody leaves.
  std::string _selectedMember;
};

}  // namespace morvane
