/*
 * Runs the crafting window around a growing set of picked items. Each pick is tried against the
 * recipe provider; FoundRecipe then tells whether the set is complete, and Draw derives the
 * sockets, odds, list and buttons from that state. CraftAction sends positions, and the outcome
 * arrives later through OnInventoryChanged. The picked items and their positions are parallel
 * lists, so they must grow and be emptied together.
 */
#include "client/ui/economy/crafting_ui_controller.h"

#include "client/ui/ui_utils.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/item_identifiers.h"
#include "shared/items/scripted_items_data.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// The sockets of a Formula in the layout.
constexpr size_t kIngredientSockets = 4, kResultSockets = 3;

Widget Socket(const Widget& formula, std::string_view kind, size_t number) {
  return formula.Find(fmt::format("{}{}", kind, number));
}

// Visits every socket so that icons left from a longer list are hidden: two items in four sockets
// leave numbers 2 and 3 inactive.
void DrawSockets(const Widget& formula, std::string_view kind, size_t sockets, const std::vector<GameItem>& items) {
  for (size_t number = 0; number < sockets; ++number) {
    const ItemIconUIController icon = Socket(formula, kind, number).Find("icon");
    icon.SetActive(number < items.size());
    if (number < items.size()) icon.SetItem(items[number]);
  }
}

// The size of the list so far is also the index of the next result, so three entries call
// MakeResult with 0, 1 and 2. A null recipe gives an empty list.
std::vector<GameItem> ResultsOf(const CraftingRecipe* recipe) {
  std::vector<GameItem> results;
  while (recipe && results.size() < recipe->CreaftingResult.size())
    results.push_back(recipe->MakeResult(results.size()));
  return results;
}

}  // namespace

RecipeItemInfoController::RecipeItemInfoController(const Widget& socket, int32_t itemId, ItemInfoUIController& itemInfo)
    : Window(socket) {
  const GameItem item = GameItemMapper::Map(ScriptedItemsData::Instance().GetNormalById(itemId));
  const ItemIconUIController icon = Find("icon");
  icon.SetItem(item);
  icon.Show();
  Button(socket).AddListener([item, info = Handle(itemInfo)] { info->ShowSimpleInfo(item, "Recipe Item"); });
}

CraftingUIController::CraftingUIController()
    : BlockingWindow("economy/crafting", BlockSource::Crafting), _player(GetPlayer()) {
  OnClick("craft", &CraftingUIController::CraftAction);
  OnClick("clear", &CraftingUIController::ClearAction);
  OnClick("recipes", &CraftingUIController::OpenRecipesPageAction);
  OnClick("recipeBook/close", &CraftingUIController::CloseRecipesPageAction);
  for (size_t number = 0; number < kResultSockets; ++number) {
    Button(Socket(_workbench, "result", number)).AddListener([this, number] { ResultClickAction(number); });
  }
  _inventory.Clicked.Connect(
      *this, [this](uint8_t position) { _itemInfo.ShowForEnchantInventoryItemInfo(_player->Inventory()[position]); });
  _inventory.ActionClicked.Connect(*this, &CraftingUIController::SelectItemClickEvent);
  _player->InventoryChanged().Connect(*this, &CraftingUIController::OnInventoryChanged);
}

void CraftingUIController::Open() {
  // ClearAction redraws the window, and Draw shows _crafted, so the last result has to go first.
  _crafted.reset();
  _awaitingCraft = false;
  ClearAction();
  _book.Hide();
  ShowBlocking();
}

void CraftingUIController::CloseAction() {
  // Draw reads the inventory through _player, so clearing is left out without one, while the lock
  // is still released.
  if (_player) ClearAction();
  BlockingWindow::CloseAction();
}

void CraftingUIController::ClearAction() {
  _selectedItems.clear();
  _selectedPositions.clear();
  _possible = {};
  _chanceOrbs.TakeAllBack();
  Draw();
}

void CraftingUIController::CraftAction() {
  if (!FoundRecipe()) return;
  // Has to precede ClearAction, which empties the positions and takes back the orbs passed here.
  _player->CmdCraftItem(_selectedPositions, _chanceOrbs.Added());
  _crafted.reset();
  _awaitingCraft = true;
  ClearAction();
}

void CraftingUIController::SelectItemClickEvent(uint8_t position) {
  const GameItem& item = _player->Inventory()[position];
  if (_selectedItems.size() == kIngredientSockets || Contains(_selectedItems, item)) return;
  _selectedItems.push_back(item);
  // The item is added on trial, as the provider judges the whole set. When no recipe remains it is
  // taken off again, with _possible and the positions still untouched.
  PossibleRecipes possible = CraftingRecipeProvider::Singleton().GetPossibleRecipes(_selectedItems);
  if (possible.recipes.empty()) return _selectedItems.pop_back();
  _possible = std::move(possible);
  _selectedPositions.push_back(position);
  _crafted.reset();
  Draw();
}

void CraftingUIController::ResultClickAction(size_t number) {
  // Makes the same choice as Draw, so the number clicked matches the item shown: a complete recipe
  // comes first, then the last crafted item, else nothing.
  const std::vector<GameItem> results = FoundRecipe() || !_crafted ? ResultsOf(FoundRecipe()) : std::vector{*_crafted};
  if (number < results.size()) _itemInfo.ShowSimpleInfo(results[number], "Result");
}

void CraftingUIController::OpenRecipesPageAction() {
  const List entries = _book.Find("entries");
  if (entries.Count() == 0) {
    for (const CraftingRecipe& recipe : CraftingRecipeProvider::Singleton().Recipes())
      WriteRecipe(recipe, entries.Add());
  }
  _itemInfo.Close();
  _book.Show();
}

void CraftingUIController::CloseRecipesPageAction() {
  _itemInfo.Close();
  _book.Hide();
}

void CraftingUIController::OnInventoryChanged(SyncOperation operation, int, const GameItem&, const GameItem& now) {
  if (!IsShown()) return;
  // The first item added after a craft command is taken as its result; clearing the flag keeps
  // later additions from replacing it.
  if (_awaitingCraft && operation == SyncOperation::Add) {
    _crafted = now;
    _awaitingCraft = false;
  }
  // The picks are held as inventory indices, which would name other items after a shift.
  // ClearAction leaves _crafted alone, so the result stays visible.
  UIUtils::ShiftsPositions(operation) ? ClearAction() : Draw();
}

bool CraftingUIController::FitsPossibleRecipes(const GameItem& item) const {
  const auto& recipes = _possible.recipes;
  if (recipes.empty()) return CraftingRecipeProvider::Singleton().ItemInIngredients(item.Name());
  // Name and level may be met by different recipes, so a listed item can still be refused when
  // SelectItemClickEvent tries the whole set.
  return Any(recipes, [&](const CraftingRecipe* recipe) { return recipe->Names(item.Name()); }) &&
         Any(recipes, [&](const CraftingRecipe* recipe) { return recipe->ItemLevel == item.itemLevel; });
}

void CraftingUIController::Draw() {
  const CraftingRecipe* recipe = FoundRecipe();
  DrawSockets(_workbench, "ingredient", kIngredientSockets, _selectedItems);
  DrawSockets(_workbench, "result", kResultSockets,
              recipe || !_crafted ? ResultsOf(recipe) : std::vector<GameItem>{*_crafted});
  _upgradeSection.SetActive(recipe != nullptr);
  if (recipe) _chanceOrbs.SetOdds(recipe->BaseCraftChance, recipe->OrbChanceInrease);
  _inventory.Fill(_player->Inventory().Items(), &ItemListUISlot::SetForEnchanting,
                  [this](const GameItem& item) { return FitsPossibleRecipes(item); });
  // What is on the anvil, or would be refused as one more, cannot be selected.
  _inventory.Mark(_player->Inventory().Items(), _crafted);
  _inventory.EnableActions([this](uint8_t place) {
    return _selectedItems.size() < kIngredientSockets && !Contains(_selectedItems, _player->Inventory()[place]);
  });
  Find("clear").SetEnabled(!_selectedItems.empty());
}

void CraftingUIController::WriteRecipe(const CraftingRecipe& recipe, const Widget& row) {
  // Both branches below read results[0], so a recipe needs at least one result.
  const std::vector<GameItem> results = ResultsOf(&recipe);
  Label(row.Find("name"))
      .SetText(results.size() == 1 ? results[0].FullName() : std::string(results[0].ItemType().Name));
  Label(row.Find("terms"))
      .SetText(fmt::format("Level {} parts  ·  {}%, +{}% for each Orb of Chance", recipe.ItemLevel,
                           recipe.BaseCraftChance, recipe.OrbChanceInrease));
  // The number runs on through both lists: two main ingredients and one sub ingredient take
  // sockets 0, 1 and 2.
  size_t number = 0;
  for (const auto& names : {recipe.MainIngredients, recipe.SubIngredients}) {
    for (const std::string_view name : names) {
      Add<RecipeItemInfoController>(Socket(row, "ingredient", number++), ItemIdentifiers::Of(name), _itemInfo);
    }
  }
  for (number = 0; number < results.size(); ++number) {
    Add<RecipeItemInfoController>(Socket(row, "result", number), results[number].scriptedItemId, _itemInfo);
  }
}

}  // namespace morvane
