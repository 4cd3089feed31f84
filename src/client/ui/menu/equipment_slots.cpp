/*
 * Builds the board's slots once, from the equipment types, and fills them from a player on each
 * Draw. Draw and TintUnusable both read the item through ShownInSlot, so the colour is judged on
 * the same item that the icon stands for.
 */
#include "client/ui/menu/equipment_slots.h"

#include "client/ui/items/item_description.h"
#include "client/ui/player_display.h"
#include "shared/model/character_equipment_type.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

bool HasAttributesFor(const Player& player, const GameItem& item) {
  // For these items the higher of the two attributes is held against the intelligence requirement
  // alone: with 12 intelligence and 20 wisdom, an item that asks for 18 passes.
  if (TakesIntelligenceOrWisdom(item)) return std::max(player.Intelligence(), player.Wisdom()) >= item.ReqInteligence();
  return player.Strength() >= item.ReqStrength() && player.Agility() >= item.ReqAgility() &&
         player.Intelligence() >= item.ReqInteligence() && player.Wisdom() >= item.ReqWisom();
}

}  // namespace

const GameItem& ShownInSlot(const Player& player, uint8_t slotId) {
  if (slotId == CharacterEquipmentType::Ids::Weapon) return player.ActiveWeapon();
  return slotId == CharacterEquipmentType::Ids::OffHand ? player.ActiveOffhand() : player.Worn(slotId);
}

EquipmentSlots::EquipmentSlots(const Widget& board) : Window(board) {
  for (const CharacterEquipmentType type : CharacterEquipmentType::GetAll()) {
    // The two Sub types get no slot of their own, because the Weapon and OffHand slots show
    // whichever set is active.
    if (type == CharacterEquipmentType::SubWeapon || type == CharacterEquipmentType::SubOffHand) continue;
    const Button slot = Find(type.Name);
    slot.AddListener([this, id = type.Id] { ShowEquipmentInfoEvent.Emit(id); });
    _slots.push_back({type.Id, slot.Find("icon"), slot.Find("slotImage")});
  }
}

void EquipmentSlots::Draw(const Player& player) const {
  DrawPortrait(_portrait, player);
  for (const EquipmentSlotUIController& slot : _slots) {
    const GameItem& item = ShownInSlot(player, slot.itemType);
    if (!item.IsEmpty()) slot.itemIcon.SetItem(item);
    slot.itemIcon.SetActive(!item.IsEmpty());
    slot.slotImage.SetActive(item.IsEmpty());
  }
}

void EquipmentSlots::TintUnusable(const Player& player) const {
  for (const EquipmentSlotUIController& slot : _slots) {
    const GameItem& item = ShownInSlot(player, slot.itemType);
    if (item.IsEmpty() || item.ItemType() == ItemType::Jewelery) continue;
    // Both outcomes set a colour, so a red icon returns to the default once the player meets the
    // requirements.
    slot.itemIcon.SetItemImageColor(HasAttributesFor(player, item) ? Color{} : ItemDescription::kMissedColor);
  }
}

}  // namespace morvane
