/*
 * Keeps the loot window in step with one Loot. Open stores it and runs Update, which closes the
 * window once the local player or the loot is missing, the drop is empty or the player is too far
 * off; otherwise it rebuilds the rows when the entry count has changed and redraws the ownership.
 * The take buttons just call a command on the local player, and the rows follow when the drop
 * itself changes.
 */
#include "client/ui/loot/loot_ui_controller.h"

#include <fmt/format.h>

#include "client/ui/items/item_info_ui_controller.h"
#include "shared/entities/loot.h"
#include "shared/items/item_texts.h"
#include "shared/model/numbers.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr float kClosingDistance = 3.5f;
// A second more than the server keeps the owners, so the count never runs out before they do.
constexpr double kCountdownSeconds = 30;

// A row of the loot list. It holds its own copy of the entry and the loot's id, so a click doesn't
// reach into the drop, which can change before the rows are rebuilt.
class SlotLootUIController : public Window {
 public:
  SlotLootUIController(const Widget& row, const std::string& text, const LootItem& item, uint32_t lootId)
      : Window(row), _item(item), _lootId(lootId) {
    Label(Find("name")).SetText(text, GetRarityColor(item.gameItem.rarity));
    ItemIconUIController(Find("icon")).SetItem(item.gameItem, item.isCoins);
    Button(row).AddListener([this] { OnPointerClick(); });
    OnClick("take", &SlotLootUIController::PickupItem);
  }

  Signal<const LootItem&> ShowInventoryItemInfoEvent;

 private:
  void OnPointerClick() { ShowInventoryItemInfoEvent.Emit(_item); }
  void PickupItem() {
    if (Player* player = Player::LocalPlayer(GetWorld())) player->CmdPickItem(_lootId, _item.lootItemId);
  }

  LootItem _item;
  uint32_t _lootId;
};

}  // namespace

LootUIController::LootUIController() : Window("hud/loot"), _itemInfo(Add<ItemInfoUIController>(Find("frame"))) {
  OnClick("closeRegion", &LootUIController::Close);
  OnClick("close", &LootUIController::Close);
  OnClick("pickAll", &LootUIController::PickUpAll);
}

void LootUIController::Open(Loot& loot) {
  _loot = loot;
  // Forces the rows to be listed anew, even if this loot has as many entries as the one before.
  // Zero can't match here, since Update closes on an empty drop before it compares.
  _lootItemsCount = 0;
  Show();
  Update();
}

void LootUIController::Close() {
  _loot = nullptr;
  ClearBox();
  Hide();
}

void LootUIController::PickUpAll() {
  if (Player* player = Player::LocalPlayer(GetWorld()); player && _loot) player->CmdPickUpAll(_loot->lootId);
}

void LootUIController::Update() {
  const Player* player = Player::LocalPlayer(GetWorld());
  if (!player || !_loot || _loot->drop.empty() || Distance(_loot->Position(), player->Position()) > kClosingDistance) {
    return Close();
  }
  if (_loot->drop.Count() != _lootItemsCount) ListEntries();
  DrawOwnership(*player);
}

void LootUIController::ListEntries() {
  const auto& entries = _loot->drop;
  _lootItemsCount = entries.Count();
  ClearBox();

  int64_t coins = 0;
  // All coin entries share one row at the top: entries of 30 and 20 coins give "50 Coins". The row
  // is built on the first of them, so that one's lootItemId is what its take button sends.
  for (const LootItem& entry : entries) coins += entry.isCoins ? entry.amount : 0;
  if (const auto first = std::ranges::find_if(entries, &LootItem::isCoins); first != entries.end()) {
    AddSlotLoot(fmt::format("{} Coins", coins), *first, _loot->lootId);
  }
  for (const LootItem& entry : entries) {
    if (!entry.isCoins) AddSlotLoot(entry.gameItem.FullName(), entry, _loot->lootId);
  }
}

void LootUIController::AddSlotLoot(const std::string& text, const LootItem& item, uint32_t lootId) {
  auto& row = Add<SlotLootUIController>(_content.Add(), text, item, lootId);
  row.ShowInventoryItemInfoEvent.Connect(
      *this, [this](const LootItem& entry) { _itemInfo.ShowSimpleInfo(entry.gameItem, "Loot"); });
}

void LootUIController::DrawOwnership(const Player& player) {
  const bool isOpen = _loot->IsOpenTo(player.Nickname());
  _pickAllBtn.SetEnabled(isOpen);
  if (isOpen) return _timer.Hide();
  // Whole seconds, rounded down: 12.4 seconds after the spawn, 30 - 12.4 = 17.6 is shown as "17
  // sec".
  const double left = kCountdownSeconds - (GetWorld().NetworkTime() - _loot->spawnTime);
  _timer.SetText(fmt::format("{} sec", SaturatingCast<int32_t>(std::floor(left))));
}

}  // namespace morvane
