/*
 * Serves two ways to raise an item's level, both guarded by CanEnchant and both paid for with an
 * orb. The divine orb raises the level without a roll, while the blessing rolls a chance that orbs
 * of chance improve, and may lower the level instead. Nothing is changed until the checks have
 * passed and the orb is found.
 */
#include "server/economy/player_enchanting.h"

#include "platform/core/world.h"
#include "server/events/player_main_quest.h"
#include "shared/items/item_constants.h"
#include "shared/items/orbs.h"
#include "shared/player/player.h"

namespace morvane {

PlayerEnchanting::PlayerEnchanting(Player& player) : PlayerComponent(player) {
  player.CmdEnchanceItemWithDivine.Serve(*this, &PlayerEnchanting::CmdEnchanceItemWithDivine);
  player.CmdEnchanceItemWithBless.Serve(*this, &PlayerEnchanting::CmdEnchanceItemWithBless);
}

void PlayerEnchanting::CmdEnchanceItemWithDivine(uint8_t index) {
  if (!CanEnchant(index, Enchanting::kDivineLevelLimit)) return;
  const ItemList& inventory = _player.Inventory();
  // The quest's orb is spent first, so a player who holds both kinds keeps the ordinary one.
  auto orb = FindOrb(inventory, ItemConstants::Name::OrbOfDivineQuestItem);
  if (!orb) orb = FindOrb(inventory, ItemConstants::Name::OrbOfDivine);
  if (!orb) return Log::Warning("[{}] [CmdEnchanceItemWithDivine] [{}]", _player.Nickname(), index);

  // The item is replaced before the orb is taken, while the index still names the entry that was
  // checked.
  _player.ServerReplaceItem(index, inventory[index].LevelUp());
  _player.ServerTakeEntry(*orb);
  _player.Get<PlayerMainQuest>().ServerEnchantedWithDivine();
}

void PlayerEnchanting::CmdEnchanceItemWithBless(uint8_t index, int32_t orbOfChanceUsedCount) {
  const ItemList& inventory = _player.Inventory();
  if (!CanEnchant(index, Enchanting::kBlessingLevelLimit) || !HoldsOrbsOfChance(inventory, orbOfChanceUsedCount))
    return;
  const auto orb = FindOrb(inventory, ItemConstants::Name::OrbOfBlessing);
  if (!orb) return Log::Warning("[{}] [CmdEnchanceItemWithBless] [{}]", _player.Nickname(), index);

  // Each orb of chance adds the same step: with none the base chance stands alone, with three it
  // grows by three steps.
  const int chance = Enchanting::kBlessingChance + Enchanting::kChancePerOrb * orbOfChanceUsedCount;
  if (GetWorld().GetRandom().Chance(chance)) {
    _player.ServerReplaceItem(index, inventory[index].LevelUp());
  } else if (inventory[index].itemLevel > 0) {
    // A failed roll costs a level, except at level 0, where there is none to lose.
    _player.ServerReplaceItem(index, inventory[index].LevelDown());
  }
  // Both outcomes pay the blessing orb and the orbs of chance.
  _player.ServerTakeEntry(*orb);
  _player.ServerRemoveEntries(IsOrbOfChance, orbOfChanceUsedCount);
}

bool PlayerEnchanting::CanEnchant(uint8_t index, uint8_t levelLimit) const {
  const ItemList& inventory = _player.Inventory();
  // HasIndex has to come before the entry is read. The limit itself still passes: with a limit of
  // 3, an item at level 3 is accepted and one at level 4 is not.
  return IsNear(NpcType::Enchanter) && inventory.HasIndex(index) && inventory[index].itemLevel <= levelLimit &&
         CanItemBeEnchanted(inventory[index]);
}

}  // namespace morvane
