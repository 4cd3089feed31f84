// The Magic Anvil's window: the ingredients picked so far, what they may become, and the book of recipes.
#pragma once

#include <vector>

#include "client/ui/blocking_window.h"
#include "client/ui/economy/chance_orbs.h"
#include "client/ui/economy/item_rows.h"
#include "client/ui/items/item_info_ui_controller.h"
#include "shared/items/crafting_recipe_provider.h"

namespace morvane {

// One item in the book of recipes; a click shows its card.
class RecipeItemInfoController : public Window {
 public:
  RecipeItemInfoController(const Widget& socket, int32_t itemId, ItemInfoUIController& itemInfo);
};

class CraftingUIController : public BlockingWindow {
 public:
  CraftingUIController();

  void Open();
  void CloseAction() override;

 private:
  void ClearAction();
  void CraftAction();
  void SelectItemClickEvent(uint8_t position);
  void ResultClickAction(size_t number);
  void OpenRecipesPageAction();
  void CloseRecipesPageAction();

  void OnInventoryChanged(SyncOperation operation, int, const GameItem&, const GameItem& now);
  bool FitsPossibleRecipes(const GameItem& item) const;
  const CraftingRecipe* FoundRecipe() const { return _possible.complete ? _possible.recipes.front() : nullptr; }
  void Draw();
  void WriteRecipe(const CraftingRecipe& recipe, const Widget& row);

  Handle<Player> _player;
  std::vector<GameItem> _selectedItems;
  std::vector<uint8_t> _selectedPositions;
  // No recipes before the first pick.
  PossibleRecipes _possible;
  // What the last craft made, shown where the results stand until something else is picked.
  std::optional<GameItem> _crafted;
  bool _awaitingCraft = false;

  ItemRows& _inventory = Add<ItemRows>(Find("items"));
  Widget _workbench = Find("workbench"), _upgradeSection = Find("upgradeSection"), _book = Find("recipeBook");
  ChanceOrbs& _chanceOrbs = Add<ChanceOrbs>(Find("chanceOrbs"), Find("rate"));
  ItemInfoUIController& _itemInfo = Add<ItemInfoUIController>(Root());
};

}  // namespace morvane
