// The inventory beside the account's storage, with the coins of both.
#pragma once

#include <optional>

#include "client/ui/blocking_window.h"
#include "client/ui/economy/item_rows.h"
#include "client/ui/items/item_info_ui_controller.h"

namespace morvane {

class StorageUIController : public BlockingWindow {
 public:
  StorageUIController();

  void Open();

 private:
  void Update() override;
  void SetupPlayer(Player& player);

  void TransferAction();
  void WithdrawAction();
  void ItemTypeChange(int entry);
  void WeaponTypeChange(int entry);
  void ArmorTypeChange(int entry);
  void RarityTypeChange(int entry);

  void ShowBalances();
  void FillInventory();
  void FillStorage();
  bool PassesFilters(const GameItem& item) const;

  Handle<Player> _player;
  ItemRows& _inventoryRows = Add<ItemRows>(Find("inventory"));
  ItemRows& _storageRows = Add<ItemRows>(Find("stored"));
  TextField _playerCoinField = Find("transferAmount"), _storageCoinField = Find("withdrawAmount");
  Dropdown _itemType = Find("itemType"), _weaponType = Find("weaponType"), _armorType = Find("armorType");
  Dropdown _rarityType = Find("rarityType");
  ItemInfoUIController& _itemInfo = Add<ItemInfoUIController>(Root());

  // 0 for any. The second names a weapon class or an armour class, as the first says.
  uint8_t _itemTypeFilter = 0, _subTypeFilter = 0;
  std::optional<RarityType> _rarityTypeFilter;
};

}  // namespace morvane
