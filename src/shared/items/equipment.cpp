/*
 * Decides which slot an item goes to, who may wear it and which options it can roll. These rules
 * read the item's type and requirements through GameItem, which takes them from its catalogue
 * record. The slot functions work on the EquipmentMap that the caller passes in, and nothing is
 * kept here between calls. Checking and placing are separate: TakeEquipedItem() frees a slot
 * without asking CanBeEquiped() about anything.
 */
#include "shared/items/equipment.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/random.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

// Helmet, armor, pants, gloves and boots; a shield is not a set piece.
constexpr int kPiecesInSet = 5;

CharacterEquipmentType ArmorSlot(ArmorType piece) {
  switch (piece.Id) {
    case ArmorType::Ids::Helmet: return CharacterEquipmentType::Helmet;
    case ArmorType::Ids::Armor: return CharacterEquipmentType::Armor;
    case ArmorType::Ids::Pants: return CharacterEquipmentType::Pants;
    case ArmorType::Ids::Gloves: return CharacterEquipmentType::Gloves;
    case ArmorType::Ids::Boots: return CharacterEquipmentType::Boots;
    case ArmorType::Ids::Shield: return CharacterEquipmentType::OffHand;
    // An armor item without a known piece type ends here, so GetEquipmentType() can throw as well
    // as return nothing.
    default: throw std::logic_error(fmt::format("ArmorType [{}]", piece.Id));
  }
}

}  // namespace

const GameItem& GetItem(const EquipmentMap& equipment, uint8_t slotId) {
  const GameItem* item = equipment.Find(slotId);
  return item ? *item : GameItem::Empty();
}

GameItem TakeEquipedItem(EquipmentMap& equipment, uint8_t slotId) {
  const GameItem* worn = equipment.Find(slotId);
  if (!worn) throw std::out_of_range(fmt::format("No equipment slot {}", slotId));
  // Copied before the slot is overwritten, because worn points at what the map holds.
  GameItem item = *worn;
  if (!item.IsEmpty()) equipment.Set(slotId, GameItem::Empty());
  return item;
}

bool IsEquipmentFullSet(const EquipmentMap& equipment, ArmorSubType weight) {
  int pieces = 0;
  for (const auto& [slot, item] : equipment) {
    // One set piece of another weight spoils the set at once, whereas a shield, a weapon or a ring
    // neither spoils it nor counts towards it.
    if (item.IsNotArmorSubTypeEquipment(weight)) return false;
    if (item.IsSetPiece()) ++pieces;
  }
  return pieces == kPiecesInSet;
}

bool CanBeEquiped(const GameItem& item, const WearerStats& wearer) {
  // A caster's gear is open to healers too: wisdom may stand in for intelligence, and then nothing else is asked.
  const int32_t intelligence = item.ReqInteligence();
  const bool isCasterGear =
      intelligence > 0 && (item.ArmorSubType() == ArmorSubType::Cloth || item.ArmorType() == ArmorType::Shield);
  // Cloth that asks for 40 intelligence fits a wearer with 10 intelligence and 45 wisdom, even
  // below its required level.
  if (isCasterGear && (wearer.intelligence >= intelligence || wearer.wisdom >= intelligence)) return true;

  // Caster's gear that gets this far is refused, since the wearer's intelligence is already known
  // to be too low.
  return wearer.strength >= item.ReqStrength() && wearer.intelligence >= intelligence &&
         wearer.agility >= item.ReqAgility() && wearer.wisdom >= item.ReqWisom() &&
         wearer.level >= item.RequiredLevel() && wearer.level >= item.WingsRequiredLevel();
}

std::optional<CharacterEquipmentType> GetEquipmentType(const GameItem& item) {
  switch (item.ItemType().Id) {
    case ItemType::Ids::Weapon: return CharacterEquipmentType::Weapon;
    case ItemType::Ids::Armor: return ArmorSlot(item.ArmorType());
    case ItemType::Ids::Jewelery:
      // A ring is given the left slot whether or not that slot is taken; this function does not
      // see the equipment.
      return item.JeweleryType() == JeweleryType::Ring ? CharacterEquipmentType::LeftRing
                                                       : CharacterEquipmentType::Necklace;
    case ItemType::Ids::Pet: return CharacterEquipmentType::Pet;
    case ItemType::Ids::Wings: return CharacterEquipmentType::Wings;
    default: return std::nullopt;
  }
}

float GetWeaponRange(const GameItem& item) {
  switch (item.WeaponType().Id) {
    case WeaponType::Ids::Spear: return BaseConstants::SpearAttackRange;
    case WeaponType::Ids::Bow:
    case WeaponType::Ids::Crossbow:
    case WeaponType::Ids::Staff: return BaseConstants::RangedAttackRange;
    default: return BaseConstants::CloseAttackRange;
  }
}

// The inverse of GameItem::SetRarity(): up to Legendary the identifier is itself the number of
// options, and above it there are none.
uint8_t GetRarityOptionsNumber(uint8_t rarityId) { return rarityId <= RarityType::Ids::Legendary ? rarityId : 0; }

std::vector<EquipmentOptionType> GetGameItemOptions(uint8_t itemType, uint8_t jeweleryType) {
  if (itemType == ItemType::Ids::Weapon) return EquipmentOptionType::WeaponOptions();
  if (itemType == ItemType::Ids::Armor) return EquipmentOptionType::ArmorOptions();
  if (itemType != ItemType::Ids::Jewelery) return {};
  if (jeweleryType == JeweleryType::Ids::Necklace) return EquipmentOptionType::NecklaceOptions();
  if (jeweleryType == JeweleryType::Ids::Ring) return EquipmentOptionType::RingOptions();
  return {};
}

void RollEquipmentOptions(GameItem& item, int count, Random& random) {
  auto allowed = GetGameItemOptions(item.ItemType().Id, item.JeweleryType().Id);
  // A kind without options leaves before SetOptions(), which would otherwise reset its rarity.
  if (allowed.empty()) return;

  std::vector<EquipmentOptionType> options;
  while (std::ssize(options) < count && !allowed.empty()) {
    options.push_back(random.Pick(allowed));
    // Removing each pick keeps the options different and lets the loop end when count is larger
    // than the choice: asking for 9 out of 6 gives 6.
    std::erase(allowed, options.back());
  }
  item.SetOptions(options);
}

}  // namespace morvane
