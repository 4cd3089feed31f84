/*
 * Sorts the item catalogue into the tables that loot is rolled from. Setup runs once, on the first
 * call of Instance, and fills each table with drops mapped from catalogue items; after that the
 * tables are only read. Event parts get one entry for each band of monster levels, while equipment
 * gets one for each item level.
 */
#include "server/loot/drop_game_item_data.h"

#include <span>

#include "shared/items/item_constants.h"
#include "shared/items/scripted_items_data.h"

namespace morvane {
namespace {

using namespace ItemConstants::Name;
using Table = DropGameItemData::Table;

// The monster levels that drop item level 1, 2, ...
constexpr ValueRange kDevilBands[] = {{1, 35}, {36, 46}, {47, 59}, {60, 1000}};
constexpr ValueRange kChaosBands[] = {{1, 31}, {32, 44}, {45, 56}, {57, 67}, {68, 75}, {76, 1000}};

Table GenerateDropEquipment(const ScriptedItemsData& catalogue) {
  Table table;
  // The highest level is included, so each piece appears kMaxDroppedItemLevel + 1 times.
  for (uint8_t level = 0; level <= DropGameItemMapper::kMaxDroppedItemLevel; ++level) {
    for (const Item* item : catalogue.GetAll()) {
      if (item->IsWeapon() || item->IsArmor()) table.push_back(DropGameItemMapper::Map(*item, level));
    }
  }
  return table;
}

// The position of a band gives the item level, counted from 1, and the band replaces the drop
// levels that Map set. A monster of level 70 thus finds devil parts of level 4 (60 to 1000) but
// chaos parts of level 5 (68 to 75).
void AddBands(Table& table, const Item& definition, std::span<const ValueRange> bands) {
  uint8_t level = 0;
  for (const ValueRange band : bands) {
    DropGameItem& drop = table.emplace_back(DropGameItemMapper::Map(definition, ++level));
    drop.minDropLevel = band.min;
    drop.maxDropLevel = band.max;
  }
}

Table GenerateMiscItesmt(const ScriptedItemsData& catalogue) {
  Table table;
  for (const auto name : {DevilEye, DevilKey}) AddBands(table, catalogue.GetByName(name), kDevilBands);
  for (const auto name : {ChaosKey, ChaosFang}) AddBands(table, catalogue.GetByName(name), kChaosBands);
  return table;
}

DropGameItemData Setup() {
  const auto& catalogue = ScriptedItemsData::Instance();
  DropGameItemData data;
  data.equipmentDropItems = GenerateDropEquipment(catalogue);
  data.misc = GenerateMiscItesmt(catalogue);

  // The tests are independent, so an item that passes several lands in several tables.
  for (const Item* item : catalogue.GetAll()) {
    const DropGameItem drop = DropGameItemMapper::Map(*item);
    if (drop.gameItem.IsChaosWeaponIngredient()) data.chaosWeaponIngredients.push_back(drop);
    if (drop.gameItem.IsConsumable()) data.consumable.push_back(drop);
    if (item->IsJewelery()) data.jewelery.push_back(drop);
    if (item->IsPet()) data.pets.push_back(drop);
  }

  const auto named = [&](std::string_view name) { return DropGameItemMapper::Map(catalogue.GetByName(name)); };
  data.chance = named(OrbOfChance);
  data.blessing = named(OrbOfBlessing);
  data.divine = named(OrbOfDivine);
  data.questDivine = named(OrbOfDivineQuestItem);
  data.feather = named(Feather);
  return data;
}

}  // namespace

const DropGameItemData& DropGameItemData::Instance() {
  // Initialisation of a local static is thread-safe, and the reference stays valid until the
  // program exits.
  static const DropGameItemData instance = Setup();
  return instance;
}

}  // namespace morvane
