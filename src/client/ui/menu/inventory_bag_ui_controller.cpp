/*
 * Mirrors the player's inventory in a list where row and slot share an index. Inventory changes
 * and a newly chosen tab both lead to DrawRows, which fills or hides a range of rows and has RowOf
 * make those that don't exist yet. The filter hides rows instead of removing them, so the index
 * that a row reports remains the inventory slot.
 */
#include "client/ui/menu/inventory_bag_ui_controller.h"

#include "client/ui/items/item_list_ui_slot.h"
#include "client/ui/ui_utils.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

using Tab = InventoryBagUIController::Tab;

constexpr std::pair<Tab, std::string_view> kTabs[] = {
    {Tab::AllItems, "allItemsTab"}, {Tab::Weapons, "weaponsTab"}, {Tab::Armors, "armorsTab"},
    {Tab::Jewelery, "jeweleryTab"}, {Tab::Potions, "potionsTab"}, {Tab::Misc, "miscTab"},
};

// AllItems for what has no tab of its own.
Tab TabOf(const GameItem& item) {
  switch (item.ItemType().Id) {
    case ItemType::Ids::Weapon: return Tab::Weapons;
    case ItemType::Ids::Armor: return Tab::Armors;
    case ItemType::Ids::Jewelery: return Tab::Jewelery;
    // Potions and ethers have a tab of their own; other usable items go with Misc.
    case ItemType::Ids::Usable: return item.IsPotionOrEther() ? Tab::Potions : Tab::Misc;
    case ItemType::Ids::Pet:
    case ItemType::Ids::Orb:
    case ItemType::Ids::Misc: return Tab::Misc;
    default: return Tab::AllItems;
  }
}

}  // namespace

void InventoryBagUIController::SetupPlayer(Player& player) {
  for (const auto& [tab, name] : kTabs) OnClick(name, [this, tab = tab] { ChooseTab(tab); });
  ChooseTab(Tab::AllItems);
  player.InventoryChanged().Connect(*this, [this](SyncOperation operation, size_t slot, const auto&, const auto&) {
    // Anything but a replacement also moves the entries after it.
    DrawRows(slot, operation == SyncOperation::Set ? slot + 1 : SIZE_MAX);
  });

  const auto drawCoins = [this](uint64_t coins) { _goldText.Write(std::to_string(coins)); };
  player.CoinsChangedCallback.Connect(*this, drawCoins);
  drawCoins(player.Coins());
}

void InventoryBagUIController::ChooseTab(Tab chosen) {
  _activeTab = chosen;
  for (const auto& [tab, name] : kTabs) Button(Find(name)).SetSelected(tab == chosen);
  _content.Rewind();
  DrawRows(0, SIZE_MAX);
}

void InventoryBagUIController::DrawRows(size_t first, size_t end) {
  if (!GetPlayer()) return;
  const auto& inventory = GetPlayer()->Inventory();
  // The longer of the two lengths counts, so that rows beyond a shrunken inventory are hidden too:
  // with 5 entries and 8 rows, slots 5 to 7 are drawn as empty. A replacement in slot 3 comes in
  // as 3 and 4 and redraws that row alone.
  for (size_t slot = first; slot < std::min(end, std::max(inventory.size(), _bag.size())); ++slot) {
    const GameItem& item = slot < inventory.size() ? inventory[slot] : GameItem::Empty();
    const bool listed = !item.IsEmpty() && (_activeTab == Tab::AllItems || _activeTab == TabOf(item));
    if (listed) RowOf(slot).SetupForInventory(item, static_cast<uint8_t>(slot));
    RowOf(slot).SetActive(listed);
  }
  _capacityText.Write(UIUtils::Capacity(inventory.Count(), BaseConstants::InventorySlots));
}

ItemListUISlot& InventoryBagUIController::RowOf(size_t slot) {
  // Makes every row up to the slot, not just the one asked for, so that positions and slots stay
  // aligned: with 3 rows, a call for slot 5 adds rows 3, 4 and 5.
  while (_bag.size() <= slot) {
    auto& row = Add<ItemListUISlot>(_content.Add());
    row.ShowInventoryItemInfoEvent.Connect(*this, [this](uint8_t index) { ShowItemInfoEvent.Emit(index); });
    _bag.emplace_back(row);
  }
  return *_bag[slot];
}

}  // namespace morvane
