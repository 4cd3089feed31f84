/*
 * Matches selected items against a fixed table of recipes and makes the result of one. The table
 * is filled when Singleton() is first called, with the results looked up in ScriptedItemsData
 * there and then. GetPossibleRecipes() hands out pointers into that table, which no member changes
 * after construction.
 */
#include "shared/items/crafting_recipe_provider.h"

#include "shared/items/game_item_mapper.h"
#include "shared/items/item_constants.h"
#include "shared/items/scripted_items_data.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

// Keeps the addresses of the catalogue's own definitions, so the catalogue must leave them in
// place while the recipes are in use.
std::vector<const Item*> Makes(std::initializer_list<std::string_view> names) {
  return Select(names, [](std::string_view name) { return &ScriptedItemsData::Instance().GetByName(name); });
}

}  // namespace

// Level plays no part here: ItemInIngredients() goes by name alone, while GetPossibleRecipes()
// adds its own test of the level.
bool CraftingRecipe::Names(std::string_view itemName) const {
  return Contains(MainIngredients, itemName) || Contains(SubIngredients, itemName);
}

GameItem CraftingRecipe::MakeResult(size_t number) const {
  // at() throws std::out_of_range for a number past the last result.
  return GameItemMapper::Map(*CreaftingResult.at(number), ItemLevel);
}

// The chance and orb columns feed Chance(): an invitation starts at 50 percent and two orbs of 25
// bring it to 100, while a weapon at 5 an orb needs ten.
CraftingRecipeProvider::CraftingRecipeProvider() {
  using namespace ItemConstants::Name;
  const std::vector orbs{OrbOfDivine, OrbOfBlessing};
  const auto wings = Makes({AngelWings, DevilWings, FairyWings});
  // clang-format off
  _recipes = {
      // main ingredients                       sub  level chance orb  results
      {{DevilKey, DevilEye},                    {},    1,   50,   25,  Makes({DevilArenaInvitation})},
      {{DevilKey, DevilEye},                    {},    2,   50,   25,  Makes({DevilArenaInvitation})},
      {{DevilKey, DevilEye},                    {},    3,   50,   25,  Makes({DevilArenaInvitation})},
      {{ChaosKey, ChaosFang},                   {},    1,   50,   25,  Makes({ChaosCastleInvitation})},
      {{ChaosAxeHandle, ChaosAxeHead},          orbs,  0,   50,    5,  Makes({ChaosDemonAxe})},
      {{ChaosBowGrip, ChaosBowString},          orbs,  0,   50,    5,  Makes({ChaosElvenBow})},
      {{ChaosMaceHandle, ChaosMaceHead},        orbs,  0,   50,    5,  Makes({ChaosMace})},
      {{ChaosSpearHandle, ChaosSpearSpearhead}, orbs,  0,   50,    5,  Makes({ChaosDragonSpear})},
      {{ChaosStaffHead, ChaosStaffStick},       orbs,  0,   50,    5,  Makes({ChaosStaff})},
      {{ChaosSwordBlade, ChaosSwordHilt},       orbs,  0,   50,    5,  Makes({ChaosDragonSword})},
      {{ChaosDemonAxe, Feather},                orbs,  0,   50,    5,  wings},
      {{ChaosElvenBow, Feather},                orbs,  0,   50,    5,  wings},
      {{ChaosMace, Feather},                    orbs,  0,   50,    5,  wings},
      {{ChaosDragonSpear, Feather},             orbs,  0,   50,    5,  wings},
      {{ChaosStaff, Feather},                   orbs,  0,   50,    5,  wings},
      {{ChaosDragonSword, Feather},             orbs,  0,   50,    5,  wings},
  };
  // clang-format on
}

const CraftingRecipeProvider& CraftingRecipeProvider::Singleton() {
  static const CraftingRecipeProvider provider;
  return provider;
}

PossibleRecipes CraftingRecipeProvider::GetPossibleRecipes(std::span<const GameItem> selectedItems) const {
  PossibleRecipes possible;
  for (const CraftingRecipe& recipe : _recipes) {
    const auto belongs = [&](const GameItem& item) {
      return recipe.Names(item.Name()) && recipe.ItemLevel == item.itemLevel;
    };
    // One item of a foreign name or another level rules the recipe out; an empty selection rules
    // out none and gets the whole table.
    if (std::ranges::all_of(selectedItems, belongs)) possible.recipes.push_back(&recipe);
  }
  // DevilKey alone at level 2 leaves one recipe and goes on to the test below; Feather alone at
  // level 0 leaves six, so complete stays false.
  if (possible.recipes.size() != 1) return possible;

  const auto names = Select(selectedItems, &GameItem::Name);
  const auto isSelected = [&](std::string_view name) { return Contains(names, name); };
  // An empty SubIngredients passes all_of, so invitations need just their two main ingredients.
  possible.complete = std::ranges::all_of(possible.recipes[0]->MainIngredients, isSelected) &&
                      std::ranges::all_of(possible.recipes[0]->SubIngredients, isSelected);
  return possible;
}

bool CraftingRecipeProvider::ItemInIngredients(std::string_view itemName) const {
  return Any(_recipes, [&](const CraftingRecipe& recipe) { return recipe.Names(itemName); });
}

}  // namespace morvane
