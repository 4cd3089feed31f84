// What the Magic Anvil makes, and of what.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shared/items/game_item.h"

namespace morvane {

struct Item;

struct CraftingRecipe {
  std::vector<std::string_view> MainIngredients, SubIngredients;
  uint8_t ItemLevel;  // of every ingredient, and of the result
  uint8_t BaseCraftChance;
  uint8_t OrbChanceInrease;
  std::vector<const Item*> CreaftingResult;  // one is drawn

  bool Names(std::string_view itemName) const;
  // In percent; it may pass 100.
  int Chance(int orbsOfChance) const { return BaseCraftChance + orbsOfChance * OrbChanceInrease; }
  // A fresh item at the recipe's level.
  GameItem MakeResult(size_t number) const;
};

struct PossibleRecipes {
  std::vector<const CraftingRecipe*> recipes;
  // Exactly one recipe is left, and each of its ingredients is there.
  bool complete = false;
};

class CraftingRecipeProvider {
 public:
  static const CraftingRecipeProvider& Singleton();

  const std::vector<CraftingRecipe>& Recipes() const { return _recipes; }
  PossibleRecipes GetPossibleRecipes(std::span<const GameItem> selectedItems) const;
  bool ItemInIngredients(std::string_view itemName) const;

 private:
  CraftingRecipeProvider();

  std::vector<CraftingRecipe> _recipes;
};

}  // namespace morvane
