// The rules of enchanting, and the look-ups of orbs that enchanting, crafting and their windows share.
#pragma once

#include <optional>
#include <string_view>

#include "shared/items/inventory.h"

namespace morvane {

namespace Enchanting {

// The highest item level that each orb still works on.
inline constexpr uint8_t kDivineLevelLimit = 5;
inline constexpr uint8_t kBlessingLevelLimit = 8;
// In percent.
inline constexpr int kBlessingChance = 50;
inline constexpr int kChancePerOrb = 5;

}  // namespace Enchanting

// By its kind, whatever its level.
bool CanItemBeEnchanted(const GameItem& item);

// The first entry of that name whose amount is not 0.
std::optional<int> FindOrb(const ItemList& inventory, std::string_view name);

bool IsOrbOfChance(const GameItem& item);
// By entries, whatever their amount. No inventory holds a negative count.
bool HoldsOrbsOfChance(const ItemList& inventory, int count);

}  // namespace morvane
