/*
 * Serves a player's requests to buy from and sell to merchants. The constructor binds both
 * commands to their handlers, and each handler makes its checks first, so a refused request leaves
 * coins and inventory as they were. Buying names the kind of merchant, while selling needs just
 * some merchant nearby.
 */
#include "server/economy/player_merchant.h"

#include "server/economy/goods.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/merchant_prices_provider.h"
#include "shared/model/npc_position_checker.h"
#include "shared/player/player.h"

namespace morvane {

PlayerMerchant::PlayerMerchant(Player& player) : PlayerComponent(player) {
  player.CmdBuyMerchantItem.Serve(*this, &PlayerMerchant::CmdBuyMerchantItem);
  player.CmdSellItemToMerchant.Serve(*this, &PlayerMerchant::CmdSellItemToMerchant);
}

void PlayerMerchant::CmdBuyMerchantItem(int32_t index, uint8_t amount, NpcType npcType) {
  if (!MerchantPricesProvider::IsMerchant(npcType) || !IsNear(npcType)) return;
  const auto& rows = MerchantPricesProvider::GetMerchantItems(npcType);
  if (index < 0 || index >= std::ssize(rows)) return;

  GameItem item = GameItemMapper::Map(rows[index]);
  // The lower bound of 1 lets an item whose MaxStack is 0 still be bought singly.
  if (amount < 1 || amount > std::max<uint8_t>(1, item.MaxStack())) return;
  item.amount = amount;
  const uint64_t cost = uint64_t{amount} * rows[index].price;
  if (cost > _player.Coins()) return;
  if (!CanAddItem(_player.Inventory(), item)) return _player.TargetRpcShowErrorMessage(kNoSpaceInInventory);

  _player.ServerRemoveCoins(cost);
  _player.ServerAddItem(item);
}

void PlayerMerchant::CmdSellItemToMerchant(uint8_t inventoryIndex, uint8_t amount) {
  if (!NpcPositionChecker::IsNerbyAnyMerchant(_player.Position())) return;
  if (!CanChangeHands(_player.Inventory(), inventoryIndex)) return;

  // Taken before the removal, because the payment is worked out from it and the slot may be empty
  // afterwards.
  const GameItem sold = PortionOf(_player.Inventory()[inventoryIndex], amount);
  const uint64_t payment = uint64_t{sold.amount} * sold.GetSellPrice();
  _player.ServerRemovePortion(inventoryIndex, amount);
  _player.ServerAddCoins(payment);
}

}  // namespace morvane
