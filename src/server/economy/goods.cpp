#include "server/economy/goods.h"

#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {

bool FitsCoinLimit(uint64_t balance, uint64_t amount) {
  return balance <= Player::kMaxCoins && amount <= Player::kMaxCoins - balance;
}

bool CanChangeHands(const ItemList& inventory, int index) {
  return inventory.HasIndex(index) && !inventory[index].IsQuestItem();
}

GameItem PortionOf(const GameItem& entry, uint8_t amount) {
  GameItem portion = entry;
  portion.amount = std::min(amount, entry.amount);
  return portion;
}

void RemovePortion(ItemList& inventory, int index, uint8_t amount) {
  GameItem rest = inventory[index];
  if (amount >= rest.amount) return inventory.RemoveAt(index);
  rest.amount -= amount;
  inventory.Set(index, rest);
}

std::vector<GameItem> EntriesAt(const ItemList& inventory, const std::vector<uint8_t>& indexes) {
  return Select(indexes, [&](uint8_t index) { return inventory[index]; });
}

void RemoveEntries(ItemList& inventory, std::vector<uint8_t> indexes) {
  // Highest first, so that each removal leaves the other indexes as they were.
  std::ranges::sort(indexes, std::greater{});
  for (const uint8_t index : indexes) inventory.RemoveAt(index);
}

}  // namespace morvane
