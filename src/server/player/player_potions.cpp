/*
 * Lets a living player use up a potion or an ether: the piece is taken and the cooldown started
 * first, and only then is the pool refilled. The three sizes of a kind share one cooldown, because
 * each path hands TryConsume a single time for its kind.
 */
#include "server/player/player_potions.h"

#include "shared/items/inventory.h"
#include "shared/model/numbers.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

using Kinds = UsableItemType::Ids;

struct Dose {
  float shareOfMaximum;
  int32_t least;
};

// Plain, Hi- and Max-, for potions and ethers alike.
constexpr Dose kDoses[] = {{0.2f, 50}, {0.35f, 500}, {0.5f, 1000}};

}  // namespace

PlayerPotions::PlayerPotions(Player& player) : PlayerComponent(player) {
  player.CmdUseUsableItem.Serve(*this, &PlayerPotions::CmdUseUsableItem);
}

void PlayerPotions::CmdUseUsableItem(uint8_t usableItemType) {
  const auto kind = UsableItemType::Find(usableItemType);
  if (!kind || _player.IsDead()) return;
  if (UsableItemType::IsPotion(*kind)) TryUsePotion(usableItemType);
  if (kind->IsEther()) TryUseEther(usableItemType);
}

void PlayerPotions::TryUsePotion(uint8_t usableItemType) {
  if (!TryConsume(usableItemType, PlayerWrites::PotionNextTimeUse(_player))) return;
  // The difference is the index, so the ids must follow one another in the order of kDoses. A
  // plain potion restores 200 of 1000 maximum hit points; with a maximum of 200 the share is 40,
  // so the least dose of 50 applies.
  const Dose& dose = kDoses[usableItemType - Kinds::Potion];
  _player.ServerRestoreHp(std::max(RoundFloorToInt(_player.MaxHp() * dose.shareOfMaximum), dose.least));
}

void PlayerPotions::TryUseEther(uint8_t usableItemType) {
  if (!TryConsume(usableItemType, PlayerWrites::EtherNextTimeUse(_player))) return;
  const Dose& dose = kDoses[usableItemType - Kinds::Ether];
  _player.ServerRestoreMana(std::max(RoundToInt(_player.MaxMana() * dose.shareOfMaximum), dose.least));
}

bool PlayerPotions::TryConsume(uint8_t usableItemType, Synced<float>& nextTimeUse) {
  const auto isWanted = [&](const GameItem& item) { return item.UsableItemType().Id == usableItemType; };
  GameItem taken;
  // The time is tested first, since ServerTakeItem removes the piece and an early use must not
  // cost one. Having no piece does not start the cooldown.
  if (_player.NetworkTime() < nextTimeUse || !_player.ServerTakeItem(isWanted, taken)) return false;
  nextTimeUse = static_cast<float>(_player.NetworkTime() + BaseConstants::PotionCooldownInSeconds);
  return true;
}

}  // namespace morvane
