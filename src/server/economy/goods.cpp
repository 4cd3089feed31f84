/*
 * Checks and copies that the economy's commands make on plain values, changing neither inventory
 * nor balance.
 */
#include "server/economy/goods.h"

#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {

bool FitsCoinLimit(uint64_t balance, uint64_t amount) {
  // Subtracting from the limit avoids a sum that could wrap, and the first test keeps the
  // subtraction from going below zero. With a limit of 100 and a balance of 90, 10 fits and 11
  // does not.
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

std::vector<GameItem> EntriesAt(const ItemList& inventory, const std::vector<uint8_t>& indexes) {
  // The indexes are not checked here, so the caller has to do it first, as PlayerCrafting does
  // with AreDistinctEntries.
  return Select(indexes, [&](uint8_t index) { return inventory[index]; });
}

}  // namespace morvane
