// Small steps that several deals take on an inventory or a balance.
#pragma once

#include <cstdint>
#include <vector>

#include "shared/items/inventory.h"

namespace morvane {

// Whether the balance stays within Player::kMaxCoins when `amount` is added.
bool FitsCoinLimit(uint64_t balance, uint64_t amount);

// An entry is there, and is no quest item.
bool CanChangeHands(const ItemList& inventory, int index);

// `amount` units of the entry, or all of it when it has no more.
GameItem PortionOf(const GameItem& entry, uint8_t amount);

std::vector<GameItem> EntriesAt(const ItemList& inventory, const std::vector<uint8_t>& indexes);

}  // namespace morvane
