/*
 * Converts a market listing's date and turns its stored fields into a full item. The item is built
 * by GameItemMapper::Map() when first asked for and then kept, and the name, category and types
 * are read from it. The listing's fields must therefore be final before any of these is called, as
 * later changes do not reach the kept item.
 */
#include "shared/items/game_market_item.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/world.h"
#include "shared/items/game_item_mapper.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr std::chrono::sys_days kYearOne = std::chrono::year(1) / 1 / 1;
constexpr std::chrono::sys_days kLastDay = std::chrono::year(9999) / 12 / 31;

}  // namespace

int64_t GameMarketItem::ToTicks(StoredTime date) {
  // The first second of year 1 comes to 10,000,000 ticks, and the last day allowed to about 3.2 *
  // 10^18, which still fits int64_t.
  return Ticks(std::clamp<StoredTime>(date, kYearOne, kLastDay) - kYearOne).count();
}

StoredTime GameMarketItem::CreateDate() const {
  return kYearOne + std::chrono::floor<std::chrono::milliseconds>(Ticks(createDateTics));
}

int32_t GameMarketItem::HoursLeftToExpire() const {
  const std::chrono::duration<double, std::chrono::hours::period> age = World::Current().UtcNow() - CreateDate();
  // An age of 2.4 hours counts as 2 and one of 2.5 as 3.
  return BaseConstants::MarketItemsExpireHours - static_cast<int32_t>(std::lround(age.count()));
}

const GameItem& GameMarketItem::GameItem() const {
  if (!_gameItem) _gameItem = GameItemMapper::Map(*this);
  return *_gameItem;
}

std::string GameMarketItem::Category() const {
  if (ItemType() == ItemType::Jewelery) return std::string(JeweleryType().Name);
  if (ItemType() == ItemType::Weapon) return std::string(WeaponType().Name);
  if (ItemType() != ItemType::Armor) return std::string(ItemType().Name);
  // Armor without a weight class goes by its piece type alone.
  if (ArmorSubType() == ArmorSubType::None) return std::string(ArmorType().Name);
  return fmt::format("{} {}", ArmorSubType().Name, ArmorType().Name);
}

GameItem GameItemMapper::Map(const GameMarketItem& listing) {
  GameItem item = GameItem::Coins();
  if (!listing.isCoins) {
    // The rarity is the listing's own, whatever the definition or the number of options would make it.
    item = ItemsData::Get(listing.scriptedItemId, RarityType::FromId(listing.rarityId)).Update(listing.itemLevel);
    // Set directly, because SetOptions() would replace the listing's rarity with one counted from
    // the options.
    item.equipmentOptions = listing.equipmentOptions;
    item.additionalOption = listing.additionalOption;
    if (item.IsPet()) item.petLife = listing.petLife;
  }
  item.amount = listing.amount;
  return item;
}

}  // namespace morvane
