/*
 * Moves items and coins between the player's inventory and the account's storage. Clicks become
 * commands on the player, and the rows and balances are redrawn when the player's change signals
 * come back, so nothing here alters a list or a balance itself. The drop-downs write three filter
 * fields that PassesFilters reads whenever the storage rows are filled. Open resets fields and
 * filters before it fills anything, while Update keeps the coin buttons in step with the typed
 * text.
 */
#include "client/ui/economy/storage_ui_controller.h"

#include "client/ui/ui_utils.h"
#include "platform/core/parse_number.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

// In the order of the layout's drop-downs.
constexpr std::array kItemTypes{ItemType::None,     ItemType::Weapon, ItemType::Armor,
                                ItemType::Jewelery, ItemType::Orb,    ItemType::Usable};
// The position in each of these arrays is the drop-down's entry number. Code that resets a
// drop-down selects entry 0, so None has to stay first.
constexpr std::array kWeaponTypes{WeaponType::None, WeaponType::Sword, WeaponType::Axe,  WeaponType::Spear,
                                  WeaponType::Mace, WeaponType::Bow,   WeaponType::Staff};
constexpr std::array kArmorTypes{ArmorSubType::None, ArmorSubType::Heavy, ArmorSubType::Light, ArmorSubType::Cloth};

// The lambda copies the view and not its characters, so the caption must outlive the returned
// function. Both callers pass string literals.
ItemRows::SetUp WithAction(std::string_view caption) {
  return [=](ItemListUISlot& row, const GameItem& item, uint8_t index) { row.SetForStorage(item, index, caption); };
}

// Gives no value for text that does not parse or for more than the balance. With a balance of 50,
// "50" gives 50 and "51" gives nothing, but "0" gives 0, which counts as a value.
std::optional<uint64_t> CoinsIn(const TextField& field, uint64_t balance) {
  const auto coins = ParseNumber<uint64_t>(field.Text());
  return coins && *coins <= balance ? coins : std::nullopt;
}

}  // namespace

StorageUIController::StorageUIController()
    : BlockingWindow("economy/storage", BlockSource::StorageBox), _player(GetPlayer()) {
  OnClick("transfer", &StorageUIController::TransferAction);
  OnClick("withdraw", &StorageUIController::WithdrawAction);
  _itemType.AddListener([this](int entry) { ItemTypeChange(entry); });
  _weaponType.AddListener([this](int entry) { WeaponTypeChange(entry); });
  _armorType.AddListener([this](int entry) { ArmorTypeChange(entry); });
  _rarityType.AddListener([this](int entry) { RarityTypeChange(entry); });
  SetupPlayer(*_player);
}

void StorageUIController::SetupPlayer(Player& player) {
  // The index is used directly as a position in the whole list. That matters most for the storage
  // rows, which may be filtered: they must report the item's place in storage and not its place
  // among the visible rows.
  _inventoryRows.Clicked.Connect(
      *this, [this](uint8_t index) { _itemInfo.ShowSimpleInfo(_player->Inventory()[index], "Inventory"); });
  _storageRows.Clicked.Connect(
      *this, [this](uint8_t index) { _itemInfo.ShowSimpleInfo(_player->Storage()[index], "Storage"); });
  _inventoryRows.ActionClicked.Connect(*this, [this](uint8_t index) {
    // With the storage full, the click sends no command.
    if (_player->Storage().Count() < BaseConstants::StorageSlots) _player->CmdTransferItemToStorage(index);
  });
  _storageRows.ActionClicked.Connect(*this, [this](uint8_t index) { _player->CmdWithdrawItemToStorage(index); });

  // Changes that arrive while the window is hidden are not drawn. Open fills both lists again, so
  // they are picked up there.
  player.InventoryChanged().Connect(*this, [this] {
    if (IsShown()) FillInventory();
  });
  player.StorageChanged().Connect(*this, [this] {
    if (IsShown()) FillStorage();
  });
  player.CoinsChangedCallback.Connect(*this, &StorageUIController::ShowBalances);
  player.StorageCoinsChangedCallback.Connect(*this, &StorageUIController::ShowBalances);
}

void StorageUIController::Open() {
  _playerCoinField.SetText("");
  _storageCoinField.SetText("");
  // The listeners stay silent here, so the storage is filled once, by ItemTypeChange below, and
  // not again for each drop-down. The rarity filter must therefore be reset by hand, and before
  // that call.
  _itemType.SetValueWithoutNotify(0);
  _rarityType.SetValueWithoutNotify(0);
  _rarityTypeFilter.reset();
  ItemTypeChange(0);
  FillInventory();
  ShowBalances();
  ShowBlocking();
}

void StorageUIController::Update() {
  if (!_player) return;
  UIUtils::LimitCoinField(_playerCoinField, _player->Coins());
  UIUtils::LimitCoinField(_storageCoinField, _player->StorageCoins());
  // Nothing, or no coin at all, moves nothing.
  Find("transfer").SetEnabled(CoinsIn(_playerCoinField, _player->Coins()).value_or(0) > 0);
  // Worked out anew at each update, so the buttons follow the balance as well as the typing.
  Find("withdraw").SetEnabled(CoinsIn(_storageCoinField, _player->StorageCoins()).value_or(0) > 0);
}

void StorageUIController::TransferAction() {
  // The text is parsed and compared with the balance again at the click, independently of the
  // button's state.
  if (const auto coins = CoinsIn(_playerCoinField, _player->Coins())) _player->CmdTransferMoneyToStorage(*coins);
}

void StorageUIController::WithdrawAction() {
  if (const auto coins = CoinsIn(_storageCoinField, _player->StorageCoins())) {
    _player->CmdWithdrawMoneyFromStorage(*coins);
  }
}

void StorageUIController::ItemTypeChange(int entry) {
  // An entry beyond the array makes at() throw.
  _itemTypeFilter = kItemTypes.at(entry).Id;
  // Weapon and armour classes share this one field. An id left over from the previous item type
  // would be compared with the wrong kind of class.
  _subTypeFilter = 0;
  _weaponType.SetValueWithoutNotify(0);
  _armorType.SetValueWithoutNotify(0);
  _weaponType.SetActive(_itemTypeFilter == ItemType::Ids::Weapon);
  _armorType.SetActive(_itemTypeFilter == ItemType::Ids::Armor);
  FillStorage();
}

void StorageUIController::WeaponTypeChange(int entry) {
  // The drop-down is active only while the item type is Weapon, so this id is compared with weapon
  // classes alone.
  _subTypeFilter = kWeaponTypes.at(entry).Id;
  FillStorage();
}

void StorageUIController::ArmorTypeChange(int entry) {
  _subTypeFilter = kArmorTypes.at(entry).Id;
  FillStorage();
}

void StorageUIController::RarityTypeChange(int entry) {
  _rarityTypeFilter = UIUtils::RarityOfEntry(entry);
  FillStorage();
}

void StorageUIController::ShowBalances() {
  Label(Find("coins")).SetText(std::to_string(_player->Coins()));
  Label(Find("storageCoins")).SetText(std::to_string(_player->StorageCoins()));
}

void StorageUIController::FillInventory() {
  _inventoryRows.Fill(_player->Inventory().Items(), WithAction("Storage"));
  Label(Find("capacity")).SetText(UIUtils::Capacity(_player->Inventory().Count(), BaseConstants::InventorySlots));
}

// The filters thin out the rows but not the capacity text, which counts everything stored.
void StorageUIController::FillStorage() {
  const ItemList& storage = _player->Storage();
  _storageRows.Fill(storage.Items(), WithAction("Remove"),
                    [this](const GameItem& item) { return PassesFilters(item); });
  Label(Find("storageCapacity")).SetText(UIUtils::Capacity(storage.Count(), BaseConstants::StorageSlots));
}

// An item must pass all three tests, and an unset filter passes everything. With Weapon and Bow
// chosen, a sword passes the first test and fails the second, while armour already fails the
// first. Items that are not weapons are compared by their armour class.
bool StorageUIController::PassesFilters(const GameItem& item) const {
  const uint8_t subType = item.IsWeapon() ? item.WeaponType().Id : item.ArmorSubType().Id;
  return (_itemTypeFilter == 0 || _itemTypeFilter == item.ItemType().Id) &&
         (_subTypeFilter == 0 || _subTypeFilter == subType) &&
         (!_rarityTypeFilter || _rarityTypeFilter->Id == item.rarity);
}

}  // namespace morvane
