// Moves items between a player's inventory and equipment, and switches the weapon set and the look.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/player/player_component.h"

namespace morvane {

struct GameItem;

class PlayerEquipment : public PlayerComponent {
 public:
  explicit PlayerEquipment(Player& player);

 private:
  void CmdEquipItem(uint8_t index);
  void CmdEquipWeaponAsOffhand(uint8_t index);
  void CmdEquipRing(uint8_t index, bool left);
  void CmdUnequipItem(uint8_t characterEquipmentTypeId);
  void CmdDropItem(uint8_t index);
  void CmdSwitchSet();
  void CmdChangeSprite(const std::string& name);

  // The inventory entry, or none when there is no such entry or the player does not meet its requirements.
  const GameItem* FindUsable(uint8_t index) const;
  // The two hand slots stand for those of the active set.
  uint8_t InActiveSet(uint8_t slot) const;
  // The slot that must be emptied because a two-handed weapon shares its hands with nothing.
  std::optional<uint8_t> SlotInTheWay(const GameItem& item, uint8_t slot) const;
  void EquipItem(uint8_t index, uint8_t slot);
  void TakeOff(uint8_t slot);
  void RefreshAfterChange(uint8_t slot);
  void ServerSetSwitchSetCooldown();
};

}  // namespace morvane
