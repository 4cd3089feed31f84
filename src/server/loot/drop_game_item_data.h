// The drop tables: ready-made drops, built once from the item catalogue. Copy an entry before changing it.
#pragma once

#include <vector>

#include "shared/items/drop_game_item.h"

namespace morvane {

struct DropGameItemData {
  using Table = std::vector<DropGameItem>;

  static const DropGameItemData& Instance();

  // Every weapon and piece of armour at item level 0, then all of them at level 1, and so on.
  Table equipmentDropItems;
  // The parts of the event invitations, whose item level rises with the monster's level.
  Table misc;
  Table chaosWeaponIngredients, consumable, jewelery, pets;
  DropGameItem chance, blessing, divine, questDivine, feather;
};

}  // namespace morvane
