/*
 * Asks the server for a reward chest's contents and draws one row for each item, with a button
 * that takes it. Open keeps the dungeon number, which goes with the request and with each pick-up.
 * The answer comes later through ChaosCastleRewardChestItemsCallback, so the window is shown
 * before its rows are known.
 */
#include "client/ui/events/reward_panel_ui_controller.h"

#include "client/ui/items/item_icon_ui_controller.h"
#include "client/world/client_player.h"
#include "shared/items/inventory.h"
#include "shared/player/player.h"

namespace morvane {

ChasoCastlleRewardPanelUIController::ChasoCastlleRewardPanelUIController() : Window("events/reward_chest") {
  OnClick("close", &Window::Hide);
}

void ChasoCastlleRewardPanelUIController::Open(uint8_t dungeonNumber) {
  _dungeonNumber = dungeonNumber;
  Show();
  LoadItems();
}

void ChasoCastlleRewardPanelUIController::LoadItems() const {
  if (Player* player = Player::LocalPlayer(GetWorld())) player->CmdGetChaosCastleRewardChestItems(_dungeonNumber);
}

void ChasoCastlleRewardPanelUIController::ChaosCastleRewardChestItemsCallback(const std::vector<LootItem>& items) {
  _rewards.Clear();
  for (size_t slot = 0; slot < items.size(); ++slot) AddRow(items[slot], static_cast<uint8_t>(slot));
}

void ChasoCastlleRewardPanelUIController::AddRow(const LootItem& entry, uint8_t slot) {
  const Widget row = _rewards.Add();
  Label(row.Find("name")).SetText(entry.isCoins ? fmt::format("Coins {}", entry.amount) : entry.gameItem.FullName());
  ItemIconUIController(row.Find("icon")).SetItem(entry.gameItem, entry.isCoins);
  // The entry is copied, since the press comes when the caller's list may be gone. The slot is its
  // position in that list, so the first row sends 0.
  Button(row.Find("take")).AddListener([this, entry, slot] { PickupItemAction(entry, slot); });
}

void ChasoCastlleRewardPanelUIController::PickupItemAction(const LootItem& entry, uint8_t slot) const {
  const ClientPlayer* client = ClientPlayer::Of(GetWorld());
  if (!client) return;
  Player& player = client->GetPlayer();
  // Checked before the command, so a full inventory gives a message and sends nothing.
  if (!CanAddItem(player.Inventory(), entry)) return client->ShowServerMessage("There is no space in inventory");
  player.CmdPickUpChaosDungeonRewardItem(slot, _dungeonNumber);
  LoadItems();
}

}  // namespace morvane
