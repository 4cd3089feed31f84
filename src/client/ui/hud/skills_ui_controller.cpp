/*
 * Turns clicks and keys into actions of the local ClientPlayer, and redraws the bar on each update
 * while there is a player. Buttons, skill slots and keys end in the same action methods, which ask
 * PlayingPlayer for the client anew each time. Update draws before it reads the keys, so a key
 * press uses the potion or ether type found in that same update.
 */
#include "client/ui/hud/skills_ui_controller.h"

#include "client/ui/player_access.h"
#include "client/world/draughts.h"
#include "client/world/player_targeting.h"

namespace morvane {
namespace {

constexpr Color kAutoAttackOn{0, 1, 0, 1};

}  // namespace

SkillsUIController::SkillsUIController(const Widget& bar) : BaseUIController(bar) {
  OnClick("potion/button", &SkillsUIController::UsePotionAction);
  OnClick("ether/button", &SkillsUIController::UseEhterAction);
  OnClick("switchSet", &SkillsUIController::SwitchSetAction);
  OnClick("autoAttack/button", &SkillsUIController::AutoAttackaction);
}

void SkillsUIController::UseSkill(uint8_t index) {
  if (ClientPlayer* client = PlayingPlayer(GetWorld())) client->UseSkill(index);
}

void SkillsUIController::UsePotionAction() {
  ClientPlayer* client = PlayingPlayer(GetWorld());
  // ProcHp is the share that fills the health bar, so 1 means full hit points and the potion is
  // kept.
  if (client && _potionType != 0 && client->GetPlayer().ProcHp() != 1) client->ClientUseUsable(_potionType);
}

void SkillsUIController::UseEhterAction() {
  ClientPlayer* client = PlayingPlayer(GetWorld());
  if (client && _etherType != 0 && client->GetPlayer().ProcMana() != 1) client->ClientUseUsable(_etherType);
}

void SkillsUIController::SwitchSetAction() {
  if (ClientPlayer* client = PlayingPlayer(GetWorld())) client->ClientSwitchSet();
}

void SkillsUIController::AutoAttackaction() {
  if (const ClientPlayer* client = PlayingPlayer(GetWorld())) client->Targeting().AutoAttack();
}

void SkillsUIController::Update() {
  BaseUIController::Update();
  if (!GetPlayer()) return;
  _skills.UpdateView(*GetPlayer());
  UpdateButtons(*GetPlayer());
  UpdatePotions(*GetPlayer());
  ReadKeys();
}

void SkillsUIController::ReadKeys() {
  const Input& input = GetDisplay().GetInput();
  if (input.GetKeyDown('E')) UsePotionAction();
  if (input.GetKeyDown('R')) UseEhterAction();
  for (uint8_t slot = 0; slot < BaseConstants::ActiveSkillSlots; ++slot) {
    // Slot 0 is on key '1' and slot 1 on '2'. The character after '9' is no digit, so this scheme
    // holds for up to nine slots.
    if (input.GetKeyDown(static_cast<char>('1' + slot))) UseSkill(slot);
  }
}

void SkillsUIController::UpdateButtons(const Player& player) {
  // The text also decides the button's state: the switch is enabled exactly while no cooldown is
  // written.
  const std::string cooldown = CooldownText(player.SwitchSetNextTimeUse() - player.NetworkTime());
  _switchSetCooldown.Write(cooldown);
  _switchSetButton.SetEnabled(cooldown.empty());
  _autoAttack.SetText(player.IsAutoAttack() ? "Auto ON" : "Auto OFF", player.IsAutoAttack() ? kAutoAttackOn : Color{});
}

void SkillsUIController::UpdatePotions(const Player& player) {
  const ClientPlayer& client = player.Get<ClientPlayer>();
  const Draught potion = PotionAtHand(client);
  const Draught ether = EtherAtHand(client);
  _potionType = potion.type.Id;
  _etherType = ether.type.Id;
  _potion.DrawDraught(potion.type.Name, potion.amount, player.PotionLastTimeUsed() - player.NetworkTime());
  _ether.DrawDraught(ether.type.Name, ether.amount, player.EtherLastTimeUsed() - player.NetworkTime());
}

}  // namespace morvane
