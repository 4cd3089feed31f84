#include "server/player/player_pick_up.h"

#include "server/loot/game_drop_manager.h"
#include "shared/entities/loot.h"
#include "shared/items/inventory.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {

PlayerPickUp::PlayerPickUp(Player& player) : PlayerComponent(player) {
  player.CmdPickItem.Serve(*this, &PlayerPickUp::ServerPickItem);
  player.CmdPickUpAll.Serve(*this, &PlayerPickUp::CmdPickUpAll);
}

void PlayerPickUp::CmdPickUpAll(uint32_t dropId) {
  const auto entries = GameDropManager::Singleton(GetWorld())->TryGetLoot(dropId, _player.Nickname());
  if (!entries || !Sees(dropId)) return;
  for (const LootItem& entry : *entries) ServerPickItem(dropId, entry.lootItemId);
}

void PlayerPickUp::ServerPickItem(uint32_t dropId, uint32_t lootItemId) {
  GameDropManager& drops = *GameDropManager::Singleton(GetWorld());
  const LootItem entry = Sees(dropId) ? drops.TryGetItem(_player.Nickname(), dropId, lootItemId) : LootItem::Empty();
  if (entry.isCoins) return ShareGold(drops.TryPickGold(_player.Nickname(), dropId));
  if (!CanAddItem(_player.Inventory(), entry)) return Tell(kNoSpaceInInventory);
  if (!entry.IsEmpty() && drops.TryRemoveItem(dropId, entry)) _player.ServerAddItem(entry.gameItem);
}

// Loot identifiers count up, so without this a client could empty bags anywhere in the world by guessing.
bool PlayerPickUp::Sees(uint32_t dropId) const {
  const Loot* loot = GameDropManager::Singleton(GetWorld())->Find(dropId);
  return loot && loot->IsObservedBy(_player.OwnerConnection());
}

void PlayerPickUp::ShareGold(int32_t sum) {
  if (sum <= 0) return;
  const auto receivers = Where(Player::OnlinePlayers(GetWorld()).PartyOf(_player), [&](const Player* member) {
    return !member->IsDead() && Distance(member->Position(), _player.Position()) <= BaseConstants::PartyShareRange;
  });
  const auto count = static_cast<int32_t>(receivers.size());
  if (count == 0 || sum / count < count) return _player.ServerAddGold(sum);
  for (Player* receiver : receivers) receiver->ServerAddGold(sum / count);
}

}  // namespace morvane
