/*
 * Joins the bag, the worn equipment, two item cards and the destroy question into one page. Clicks
 * on a row or a slot reach the Describe methods, which fill a card and show the blocker; the
 * cards' buttons lead on to the player's commands. Equipping, unequipping, closing a card and
 * dismissing the blocker end in ClearView, which hides the cards, the question and the blocker
 * together.
 */
#include "client/ui/menu/inventory_menu_ui_controller.h"

#include "client/ui/items/item_info_ui_controller.h"
#include "client/ui/menu/destroy_item_confirm_ui_controller.h"
#include "client/ui/menu/equipment_ui_controller.h"
#include "client/ui/menu/inventory_bag_ui_controller.h"
#include "client/world/client_player.h"
#include "shared/items/equipment.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

using SlotId = CharacterEquipmentType::Ids;
using Card = ItemInfoUIController::Card;

}  // namespace

InventoryMenuUIController::InventoryMenuUIController(const Widget& page)
    : MenuPage(page),
      _inventoryItemInfo(Add<ItemInfoUIController>(Card{Find("inventoryItemInfo")})),
      _equipmentItemInfo(Add<ItemInfoUIController>(Card{Find("equipmentItemInfo")})),
      _destroyItemConfirmController(Add<DestroyItemConfirmUIController>(Find("destroyConfirm"))) {
  Add<InventoryBagUIController>(Find("bag"))
      .ShowItemInfoEvent.Connect(*this, &InventoryMenuUIController::DescribeInventoryItem);
  Add<EquipmentUIController>(Find("worn"))
      .Slots()
      .ShowEquipmentInfoEvent.Connect(*this, &InventoryMenuUIController::DescribeEquipmentSlot);
  _blocker.On("dismissed", [this] { ClearView(); });
}

void InventoryMenuUIController::SetupPlayer(Player& player) {
  ListenToInventoryCard(player);
  ListenToEquipmentCard(player);
  player.EquipmentSetChangedCallback.Connect(*this, &InventoryMenuUIController::ClearView);
  // The later entries move up, and no button may act on a slot that now holds something else.
  player.InventoryChanged().Connect(*this, [this](SyncOperation operation, int, const auto&, const auto&) {
    // With slots 0 to 4 filled, removing slot 2 moves the entry of slot 4 to 3, so a card or a
    // destroy question still open for slot 3 would act on that entry instead.
    if (operation == SyncOperation::Remove) ClearView();
  });
}

// The subscriptions are the player's, so that none of them outlives it.
void InventoryMenuUIController::ListenToInventoryCard(Player& player) {
  ItemInfoUIController& card = _inventoryItemInfo;
  ClientPlayer& client = player.Get<ClientPlayer>();
  // std::cref refers to the player's own command object instead of copying it, which holds because
  // the connection belongs to the same player.
  card.EquipItemInfoEvent.Connect(player, std::cref(player.CmdEquipItem));
  card.EquipAsOffhandEvent.Connect(player, std::cref(player.CmdEquipWeaponAsOffhand));
  card.EquipRingEvent.Connect(player, std::cref(player.CmdEquipRing));
  card.UseTownPortalEvent.Connect(client, &ClientPlayer::ClientUseTownPortalScroll);
  card.UseAsDefaultEvent.Connect(client, &ClientPlayer::ClientSetDefaultPotion);
  card.DestroyItemInfoEvent.Connect(*this, &InventoryMenuUIController::AskToDestroy);

  // A second listener on each equip signal puts the cards away. The portal scroll and the default
  // potion have no such listener here.
  card.EquipItemInfoEvent.Connect(*this, &InventoryMenuUIController::ClearView);
  card.EquipAsOffhandEvent.Connect(*this, &InventoryMenuUIController::ClearView);
  card.EquipRingEvent.Connect(*this, &InventoryMenuUIController::ClearView);
  card.CloseItemInfoEvent.Connect(*this, &InventoryMenuUIController::ClearView);
}

void InventoryMenuUIController::ListenToEquipmentCard(Player& player) {
  ItemInfoUIController& card = _equipmentItemInfo;
  card.UnEquipItemInfoEvent.Connect(player, std::cref(player.CmdUnequipItem));
  card.UnEquipItemInfoEvent.Connect(*this, &InventoryMenuUIController::ClearView);
  card.CloseItemInfoEvent.Connect(*this, &InventoryMenuUIController::ClearView);
  // Left stands for the LeftRing slot and any other side for RightRing. The side goes back to the
  // card along with the item, so that it knows which of the two it is showing.
  card.ShowRingEquipmentSide.Connect(*this, [this](EquipmentSide side) {
    DescribeWorn(side == EquipmentSide::Left ? SlotId::LeftRing : SlotId::RightRing, side);
  });
  // The same scheme for the hands, where DescribeWorn takes the item from the active set.
  card.ShowWeaponEquipmentSide.Connect(*this, [this](EquipmentSide side) {
    DescribeWorn(side == EquipmentSide::Left ? SlotId::Weapon : SlotId::OffHand, side);
  });
}

void InventoryMenuUIController::DescribeInventoryItem(uint8_t slot) {
  Player* player = GetPlayer();
  // The slot number comes from a click, so it is checked against the present inventory before it
  // is used as an index.
  if (!player || !player->Inventory().HasIndex(slot)) return;
  const GameItem& item = player->Inventory()[slot];
  const ClientPlayer& client = player->Get<ClientPlayer>();
  const uint8_t usable = item.UsableItemType().Id;
  _inventoryItemInfo.ShowInventoryItemInfo(*player, item, slot,
                                           usable == client.DefaultPotion() || usable == client.DefaultEther());
  _blocker.Show();

  // The item worn in the same place is described next to the one from the bag. An item without
  // such a place gets its own card only.
  const auto place = GetEquipmentType(item);
  if (!place) return;
  // LeftRing stands for either ring finger. The left ring is described if one is worn, otherwise
  // the right one; with both empty, DescribeWorn returns without showing a card.
  if (place->Id != SlotId::LeftRing) return DescribeWorn(place->Id, EquipmentSide::None);
  player->Worn(SlotId::LeftRing).IsEmpty() ? DescribeWorn(SlotId::RightRing, EquipmentSide::Right)
                                           : DescribeWorn(SlotId::LeftRing, EquipmentSide::Left);
}

void InventoryMenuUIController::DescribeEquipmentSlot(uint8_t slotId) {
  // Only the right ring and the off hand name a side; the left ring and the weapon pass None, just
  // like a slot without a partner.
  const bool isRight = slotId == SlotId::RightRing || slotId == SlotId::OffHand;
  DescribeWorn(slotId, isRight ? EquipmentSide::Right : EquipmentSide::None);
}

void InventoryMenuUIController::DescribeWorn(uint8_t slotId, EquipmentSide side) {
  if (!GetPlayer()) return;
  const GameItem& item = ShownInSlot(*GetPlayer(), slotId);
  // An empty slot opens nothing: neither the card nor the blocker is touched.
  if (item.IsEmpty()) return;
  _equipmentItemInfo.ShowEquipmentIventoryItemInfo(*GetPlayer(), item, slotId, side);
  _blocker.Show();
}

void InventoryMenuUIController::AskToDestroy(uint8_t slot, const std::string& itemName) {
  DestroyItemConfirmUIController& question = _destroyItemConfirmController;
  question.SetItemName(itemName);
  question.Show();
  // A listener left from an earlier question would also run on this yes, and drop the item of that
  // question's slot as well.
  question.YesEvent.DisconnectAll();
  question.YesEvent.Connect(*this, [this, slot] {
    // The player is fetched again when the answer comes, since it may be gone by then.
    if (GetPlayer()) GetPlayer()->CmdDropItem(slot);
    ClearView();
  });
}

void InventoryMenuUIController::ClearView() {
  _inventoryItemInfo.Hide();
  _equipmentItemInfo.Hide();
  // This also forgets the slot that was asked about, because the question disconnects YesEvent in
  // its OnDisable.
  _destroyItemConfirmController.Hide();
  _blocker.Hide();
}

}  // namespace morvane
