// The equipment slots of a character, and the rules of what may be worn where and by whom.
#pragma once

#include <optional>
#include <vector>

#include "platform/net/synced.h"
#include "shared/items/game_item.h"
#include "shared/model/character_equipment_type.h"

namespace morvane {

class Random;

// By CharacterEquipmentType identifier; a free slot holds the empty item.
using EquipmentMap = SyncedMap<uint8_t, GameItem>;

// The empty item for a slot that the map does not hold.
const GameItem& GetItem(const EquipmentMap& equipment, uint8_t slotId);
// Frees the slot. Throws for a slot that the map does not hold.
GameItem TakeEquipedItem(EquipmentMap& equipment, uint8_t slotId);
bool IsEquipmentFullSet(const EquipmentMap& equipment, ArmorSubType weight);

// What an item's requirements are held against.
struct WearerStats {
  int32_t level = 0;
  int32_t strength = 0;
  int32_t agility = 0;
  int32_t intelligence = 0;
  int32_t wisdom = 0;
};

bool CanBeEquiped(const GameItem& item, const WearerStats& wearer);

// The first slot the item fits; nothing for what cannot be worn.
std::optional<CharacterEquipmentType> GetEquipmentType(const GameItem& item);
inline WeaponType GetWeaponType(const GameItem& item) { return item.WeaponType(); }
float GetWeaponRange(const GameItem& item);

uint8_t GetRarityOptionsNumber(uint8_t rarityId);
// The equipment options that this kind of item can roll.
std::vector<EquipmentOptionType> GetGameItemOptions(uint8_t itemType, uint8_t jeweleryType);
// Gives the item that many different ones of them, and with them its rarity.
void RollEquipmentOptions(GameItem& item, int count, Random& random);

}  // namespace morvane
