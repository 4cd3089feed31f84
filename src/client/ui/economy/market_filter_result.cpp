/*
 * Decides whether an item meets the market filter. The criteria are joined by "and", and one that
 * is not set lets items through.
 */
#include "client/ui/economy/market_filter_result.h"

#include "shared/model/collections.h"

namespace morvane {
namespace {

template <class Catalogue>
bool Allows(Catalogue wanted, Catalogue actual) {
  return wanted == Catalogue::None || wanted == actual;
}

}  // namespace

bool MarketFilterResult::Passes(const GameItem& item) const {
  if (RarityType && RarityType->Id != item.rarity) return false;
  // Without a definite item type the rarity alone decides, and the criteria below are not looked
  // at.
  if (ItemTypes.empty() || Contains(ItemTypes, ItemType::None)) return true;

  const auto isOnItem = [&](EquipmentOptionType option) { return Contains(item.equipmentOptions, option.Id); };
  // Each of the chosen equipment options must be on the item, while a match with one of the
  // additional options is enough.
  return Contains(ItemTypes, item.ItemType()) && Allows(WeaponType, item.WeaponType()) &&
         Allows(ArmorType, item.ArmorType()) && Allows(ArmorSubType, item.ArmorSubType()) &&
         Allows(JeweleryType, item.JeweleryType()) && std::ranges::all_of(EquipmentOptionTypes, isOnItem) &&
         (AdditionalOptions.empty() || Contains(AdditionalOptions, item.GetAdditionalOption()));
}

}  // namespace morvane
