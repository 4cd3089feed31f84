/*
 * Serves a player's event commands and keeps a handle to the event entered. Entering costs an
 * invitation and puts the player on a ground's list; leaving the region or the session takes the
 * player off it again. Chest commands go straight to the castle's dungeon, so they do not depend
 * on that handle.
 */
#include "server/events/player_events.h"

#include "server/events/chaos_castle_dungeon_behaviour.h"
#include "server/events/chaos_castle_dungeon_manager.h"
#include "server/events/devil_arena_manager.h"
#include "server/player/player_session.h"
#include "server/player/player_travel.h"
#include "shared/items/inventory.h"
#include "shared/player/player.h"

namespace morvane {

PlayerEvents::PlayerEvents(Player& player) : PlayerComponent(player) {
  player.CmdEnterArena.Serve(*this, &PlayerEvents::CmdEnterArena);
  player.CmdEnterChaosCastle.Serve(*this, &PlayerEvents::CmdEnterChaosCastle);
  player.CmdGetChaosCastleRewardChestItems.Serve(*this, &PlayerEvents::CmdGetChaosCastleRewardChestItems);
  player.CmdPickUpChaosDungeonRewardItem.Serve(*this, &PlayerEvents::CmdPickUpChaosDungeonRewardItem);
  player.CmdWarpFromChaosCastle.Serve(*this, &PlayerEvents::CmdWarpFromChaosCastle);
  player.LeftEventRegion.Connect(*this, &PlayerEvents::LeaveEvent);
  Require<PlayerSession>(player).Leaving.Connect(*this, &PlayerEvents::LeaveEvent);
}

void PlayerEvents::CmdEnterArena(int32_t number) {
  const auto* manager = DevilArenaManager::Singleton(GetWorld());
  if (manager) Enter(manager->Event(), number, NpcType::DevilArenaGuardian, CharacterMapRegion::DevilArena);
}

void PlayerEvents::CmdEnterChaosCastle(int32_t number) {
  const auto* manager = ChaosCastleDungeonManager::Singleton(GetWorld());
  if (manager) Enter(manager->Event(), number, NpcType::ChaosCastleGuardian, CharacterMapRegion::ChaosCastle);
}

void PlayerEvents::Enter(TimedEvent& event, int number, NpcType guardian, CharacterMapRegion region) {
  // Checks that cost nothing come first and the invitation is taken last, so a refused player
  // keeps it.
  if (!_player.Get<PlayerTravel>().CanTravel() || !IsNear(guardian)) return;
  if (!event.CanEnter(number, _player.Level())) return;
  // CanEnter has already failed for a number without a ground, so the pointer is not null here.
  const EventGround& ground = *event.FindGround(number);
  const auto isInvitation = [&](const GameItem& item) { return ground.Admission().IsInvitation(item); };
  if (GameItem invitation; !_player.ServerTakeItem(isInvitation, invitation)) return;

  // If the warp reports leaving an event region, LeaveEvent still acts on the previous event,
  // because the new one is entered and stored only afterwards.
  _player.Get<PlayerTravel>().ServerWarp(ground.SpawnPoint(), region);
  event.Enter(number, _player);
  _event = event;
}

void PlayerEvents::LeaveEvent() {
  // The handle is cleared before the call, so leaving the region and then the session removes the
  // player once.
  if (const Handle<TimedEvent> event = std::exchange(_event, nullptr)) event->PlayerMovedFromArena(_player);
}

ChaosCastleDungeonBehaviour* PlayerEvents::FindDungeon(int number) const {
  const auto* manager = ChaosCastleDungeonManager::Singleton(GetWorld());
  return manager ? manager->FindDungeon(number) : nullptr;
}

void PlayerEvents::CmdGetChaosCastleRewardChestItems(uint8_t dungeonLevel) {
  ChaosCastleDungeonBehaviour* dungeon = FindDungeon(dungeonLevel);
  if (!dungeon) return;
  std::vector<LootItem> items;
  for (const DropGameItem& reward : dungeon->GetChaosCastleRewardChestItems(_player)) {
    items.push_back(LootItemMapper::Map(reward, GetWorld().Shared<LootIdCounter>()));
  }
  _player.TargetRpcChaosCastleRewardChestItemsCallback(items);
}

void PlayerEvents::CmdPickUpChaosDungeonRewardItem(uint8_t slot, uint8_t dungeonLevel) {
  ChaosCastleDungeonBehaviour* dungeon = FindDungeon(dungeonLevel);
  if (!dungeon) return;
  const DropGameItem reward = dungeon->GetRewardChestItem(_player, slot);
  // A reward that does not fit stays in its slot and can be asked for again once there is room.
  if (reward.IsEmpty() || !CanAddItem(_player.Inventory(), reward)) return;

  if (reward.isCoins) {
    _player.ServerAddGold(reward.amount);
  } else {
    _player.ServerAddItem(reward.gameItem);
  }
  // Without this the same slot could be paid out again.
  dungeon->RemoveRewardChestItem(_player, slot);
}

// Anywhere else it would be a town portal that costs nothing.
void PlayerEvents::CmdWarpFromChaosCastle() {
  if (_player.MapRegion() != CharacterMapRegion::ChaosCastle) return;
  _player.Get<PlayerTravel>().WarpHome();
}

}  // namespace morvane
