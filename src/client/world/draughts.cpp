/*
 * Searches the inventory kind by kind in order of preference, and gives the first kind owned with
 * its amount summed over all stacks.
 */
#include "client/world/draughts.h"

#include "client/world/client_player.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

using Ids = UsableItemType::Ids;

Draught FirstOwned(const Player& player, std::initializer_list<uint8_t> kinds) {
  for (const uint8_t kind : kinds) {
    Draught owned;
    for (const GameItem& item : player.Inventory()) {
      if (item.IsPotionOrEther() && item.UsableItemType().Id == kind) {
        owned = {item.UsableItemType(), owned.amount + item.amount};
      }
    }
    if (owned.amount > 0) return owned;
  }
  return {};
}

}  // namespace

Draught PotionAtHand(const ClientPlayer& client) {
  // The default kind comes first and may recur later in the list, which is harmless: it is reached
  // again only when none was found.
  return FirstOwned(client.GetPlayer(), {client.DefaultPotion(), Ids::MaxPotion, Ids::HiPotion, Ids::Potion});
}

Draught EtherAtHand(const ClientPlayer& client) {
  return FirstOwned(client.GetPlayer(), {client.DefaultEther(), Ids::MaxEther, Ids::HiEther, Ids::Ether});
}

}  // namespace morvane
