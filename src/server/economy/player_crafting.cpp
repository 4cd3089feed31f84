/*
 * Serves the crafting command in a fixed order: check the request, roll for success, take the
 * ingredients and orbs, then add the result. Refusals come before anything is taken, while a
 * failed roll still costs everything that was put in. The result's rarity comes from copies of the
 * ingredients.
 */
#include "server/economy/player_crafting.h"

#include "platform/core/world.h"
#include "server/economy/goods.h"
#include "shared/items/crafting_recipe_provider.h"
#include "shared/items/equipment.h"
#include "shared/items/orbs.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// An index sent twice would let one entry pass for two ingredients: [3, 3] has one distinct value
// against two indexes and is refused. EntriesAt relies on the index check made here.
bool AreDistinctEntries(const ItemList& inventory, const std::vector<uint8_t>& indexes) {
  return std::ranges::all_of(indexes, [&](uint8_t index) { return inventory.HasIndex(index); }) &&
         Distinct(indexes).size() == indexes.size();
}

// Draws the result's rarity from the span between the lowest and highest rarity of the main
// ingredients; other ingredients have no say. At least one selected item must be a main
// ingredient, since minmax needs a range that is not empty.
void InheritRarity(GameItem& result, const CraftingRecipe& recipe, const std::vector<GameItem>& selected,
                   Random& random) {
  const auto isMain = [&](const GameItem& item) { return Contains(recipe.MainIngredients, item.Name()); };
  const auto [lowest, highest] = std::ranges::minmax(Select(Where(selected, isMain), &GameItem::rarity));
  const bool takesOptions = !GetGameItemOptions(result.ItemType().Id, result.JeweleryType().Id).empty();
  // With nothing above Normal among the main ingredients, or a kind of item that has no options,
  // the result stays as the recipe made it.
  if (highest == RarityType::Ids::Normal || !takesOptions) return;

  const auto rarity = static_cast<uint8_t>(random.Range(int{lowest}, int{highest}));
  RollEquipmentOptions(result, GetRarityOptionsNumber(rarity), random);
  // Unique and Legendary weapons have values of their own.
  result.MapScriptedItem();
}

}  // namespace

PlayerCrafting::PlayerCrafting(Player& player) : PlayerComponent(player) {
  player.CmdCraftItem.Serve(*this, &PlayerCrafting::CmdCraftItem);
}

void PlayerCrafting::CmdCraftItem(const std::vector<uint8_t>& selectedItemIndexes, int32_t orbOfChanceUsedCount) {
  const ItemList& inventory = _player.Inventory();
  if (!IsNear(NpcType::MagicAnvil)) return;
  if (!AreDistinctEntries(inventory, selectedItemIndexes)) return;
  // These are copies, because InheritRarity still needs the ingredients after they have left the
  // inventory.
  const std::vector<GameItem> selected = EntriesAt(inventory, selectedItemIndexes);
  const PossibleRecipes possible = CraftingRecipeProvider::Singleton().GetPossibleRecipes(selected);
  if (!possible.complete || !HoldsOrbsOfChance(inventory, orbOfChanceUsedCount)) return;

  const CraftingRecipe& recipe = *possible.recipes.front();
  Random& random = GetWorld().GetRandom();
  const bool succeeds = random.Chance(recipe.Chance(orbOfChanceUsedCount));
  // The indexes were checked against the inventory as it stood, so they are used before the orbs
  // are taken out of it.
  _player.ServerRemoveEntries(selectedItemIndexes);
  _player.ServerRemoveEntries(IsOrbOfChance, orbOfChanceUsedCount);
  if (!succeeds) return;

  GameItem result = recipe.MakeResult(random.Range(0, static_cast<int>(recipe.CreaftingResult.size())));
  InheritRarity(result, recipe, selected, random);
  _player.ServerAddEntry(result);
}

}  // namespace morvane
