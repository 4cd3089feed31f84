/*
 * Computes an item's worth by its type, then derives from it what a sale pays. GetPrice picks one
 * formula per item type; equipment prices scale with stats, level, rarity and options, while other
 * kinds use fixed or level-based amounts. GetSellPrice builds on that result and consults the
 * merchants' lists for a cap. The stack's amount plays no part, so the results are per single
 * item.
 */
#include "shared/items/item_price_formula.h"

#include <algorithm>

#include "shared/items/game_item.h"
#include "shared/items/item_constants.h"
#include "shared/items/merchant_prices_provider.h"
#include "shared/model/numbers.h"

namespace morvane::ItemPriceFormula {
namespace {

constexpr int32_t kTokenPrice = 1;
constexpr float kSellDivisor = 10.0f;

// Each product below is rounded to float, so the order of the factors is part of the price.
float OptionMultiplier(const GameItem& item) { return 1.0f + 0.2f * static_cast<float>(item.equipmentOptions.size()); }
// A rarity byte of 2 gives 1.5. OptionMultiplier adds 0.2 per equipment option, whichever option
// it is.
float RarityMultiplier(const GameItem& item) { return 1.0f + 0.25f * static_cast<float>(item.rarity); }

int32_t WeaponPrice(const GameItem& item) {
  const auto base = static_cast<float>(24 * (item.DamageMin() + item.DamageMax() + 2 * item.MagicPower()));
  // Damage 5 to 10, no magic power, level 1, rarity 0 and no options: 24 * 15 = 360, times 1.75 is
  // 630.
  const float level = 1.0f + 0.75f * static_cast<float>(item.itemLevel);
  return RoundFloorToInt(OptionMultiplier(item) * (RarityMultiplier(item) * (level * base)));
}

int32_t ArmorPrice(const GameItem& item) {
  const auto base = static_cast<float>(item.Defense() + item.DefenseRate());
  // Level 0 needs its own case, since the product would make the price 0. Level 2 gives 2.7, so
  // defense plus rate of 10 with no extras costs 27 * 100 = 2700.
  const float level = item.itemLevel == 0 ? 1.0f : 1.35f * static_cast<float>(item.itemLevel);
  const float additional = item.additionalOption == 0 ? 1.0f : 1.5f;
  return RoundFloorToInt(RarityMultiplier(item) * (additional * (OptionMultiplier(item) * (level * base))) * 100.0f);
}

int32_t JeweleryPrice(const GameItem& item) {
  const auto base = static_cast<float>(40 * (item.itemLevel + 1) * (item.itemLevel + 1));
  // The 1000 is added after rounding and is not multiplied: a plain level 2 ring costs 40 * 9 +
  // 1000 = 1360.
  return RoundFloorToInt(OptionMultiplier(item) * (RarityMultiplier(item) * base)) + 1000;
}

int32_t UsableItemPrice(const GameItem& item) {
  using Ids = UsableItemType::Ids;
  switch (item.UsableItemType().Id) {
    case Ids::Potion:
    case Ids::Ether: return 80;
    case Ids::HiPotion:
    case Ids::HiEther: return 330;
    case Ids::MaxPotion:
    case Ids::MaxEther: return 1500;
    case Ids::TownPortalScroll: return 750;
    default: return 100;
  }
}

int32_t OrbPrice(const GameItem& item) {
  if (item.Name() == ItemConstants::Name::OrbOfChance) return 400'000;
  if (item.Name() == ItemConstants::Name::OrbOfBlessing) return 9'000'000;
  if (item.Name() == ItemConstants::Name::OrbOfDivine) return 6'000'000;
  // Reached by orbs outside the three names, such as OrbOfDivineQuestItem.
  return kTokenPrice;
}

int32_t Petprice(const GameItem&) { return 5000; }

int32_t MiscPrice(const GameItem& item) {
  switch (item.MiscType().Id) {
    case MiscItemType::Ids::ChaosWeaponIngredient: return 5000;
    case MiscItemType::Ids::DevilArenaInvitation:
    case MiscItemType::Ids::ChaosCastleInvitation: return 5000 + 2700 * item.itemLevel;
    // Keys and the like land here: 2000 at level 1.
    default: return item.Name() == ItemConstants::Name::Feather ? 200'000 : 1000 + 1000 * item.itemLevel;
  }
}

}  // namespace

int32_t GetPrice(const GameItem& item) {
  switch (item.ItemType().Id) {
    case ItemType::Ids::Weapon: return WeaponPrice(item);
    case ItemType::Ids::Armor: return ArmorPrice(item);
    case ItemType::Ids::Orb: return OrbPrice(item);
    case ItemType::Ids::Usable: return UsableItemPrice(item);
    case ItemType::Ids::Jewelery: return JeweleryPrice(item);
    case ItemType::Ids::Pet: return Petprice(item);
    case ItemType::Ids::Misc: return MiscPrice(item);
    // Wings have no case of their own and end here.
    default: return kTokenPrice;
  }
}

int32_t GetSellPrice(const GameItem& item) {
  const int32_t share = RoundFloorToInt(static_cast<float>(GetPrice(item)) / kSellDivisor);
  // Without a merchant offer value_or returns the share itself, so nothing is capped. A level 3
  // ChaosCastleInvitation is worth 5000 + 2700 * 3 = 13100 and its share is 1310, but a merchant
  // sells it for 1, so the sale pays 1.
  return std::min(share, MerchantPricesProvider::LowestPrice(item.scriptedItemId, item.itemLevel).value_or(share));
}

}  // namespace morvane::ItemPriceFormula
