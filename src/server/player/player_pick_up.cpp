/*
 * Moves loot from a bag to the player, with coins shared among party members nearby. Both requests
 * meet in ServerPickItem, which makes its checks anew for every entry, so one that is refused does
 * not stop the rest.
 */
#include "server/player/player_pick_up.h"

#include "server/loot/game_drop_manager.h"
#include "server/player/player_session.h"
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

// Loot that would go into goods that a deal holds stays where it lies.
void PlayerPickUp::ServerPickItem(uint32_t dropId, uint32_t lootItemId) {
  GameDropManager& drops = *GameDropManager::Singleton(GetWorld());
  const LootItem entry = Sees(dropId) ? drops.TryGetItem(_player.Nickname(), dropId, lootItemId) : LootItem::Empty();
  if (Session().AreGoodsHeld()) return;
  if (entry.isCoins) {
    const std::vector<Player*> receivers = GoldReceivers();
    // Asked before TryPickGold, because the coins leave the bag there. One receiver with held
    // goods is enough to leave the whole sum lying.
    if (std::ranges::any_of(receivers, [](Player* member) { return member->Get<PlayerSession>().AreGoodsHeld(); })) {
      return;
    }
    return ShareGold(receivers, drops.TryPickGold(_player.Nickname(), dropId));
  }
  if (!CanAddItem(_player.Inventory(), entry)) return Tell(kNoSpaceInInventory);
  // The item is given only if the bag really gave it up, so the same entry cannot be handed out
  // twice.
  if (!entry.IsEmpty() && drops.TryRemoveItem(dropId, entry)) _player.ServerAddItem(entry.gameItem);
}

// Loot identifiers count up, so without this a client could empty bags anywhere in the world by guessing.
bool PlayerPickUp::Sees(uint32_t dropId) const {
  const Loot* loot = GameDropManager::Singleton(GetWorld())->Find(dropId);
  return loot && loot->IsObservedBy(_player.OwnerConnection());
}

// Dead members and those beyond the range from the picking player get no share; a distance exactly
// at the range still counts.
std::vector<Player*> PlayerPickUp::GoldReceivers() const {
  return Where(Player::OnlinePlayers(GetWorld()).PartyOf(_player), [&](const Player* member) {
    return !member->IsDead() && Distance(member->Position(), _player.Position()) <= BaseConstants::PartyShareRange;
  });
}

void PlayerPickUp::ShareGold(const std::vector<Player*>& receivers, int32_t sum) {
  if (sum <= 0) return;
  const auto count = static_cast<int32_t>(receivers.size());
  // Sharing needs at least as many coins each as there are receivers. Among 3, a sum of 8 gives 2
  // each, too few, so the picking player gets all 8, while 9 gives 3 to each. The test for zero
  // stands first to guard the division.
  if (count == 0 || sum / count < count) return _player.ServerAddGold(sum);
  for (Player* receiver : receivers) receiver->ServerAddGold(sum / count);
}

}  // namespace morvane
