/*
 * Finds the rarest non-empty loot within range of the player and picks it up, by opening the loot
 * panel for a chest or by requesting the first entry of any other kind.
 */
#include "client/ui/loot/pick_up.h"

#include "client/ui/hud/character_ui_controller.h"
#include "shared/entities/loot.h"
#include "shared/player/player.h"

namespace morvane {

void PickUpAction(Player& player) {
  Loot* rarest = nullptr;
  for (Loot* loot : player.GetWorld().FindAll<Loot>()) {
    if (loot->drop.empty() || Distance(loot->Position(), player.Position()) > BaseConstants::PickUpRange) continue;
    // Between equal rarities the one found first stays, whatever their distances.
    if (!rarest || loot->DropRarity() > rarest->DropRarity()) rarest = loot;
  }
  if (rarest) PickUp(player, *rarest);
}

void PickUp(Player& player, Loot& loot) {
  if (loot.lootType == Loot::kChest) {
    if (auto* hud = CharacterUIController::Of(player.GetWorld())) hud->OpenLootPanel(loot);
  } else if (!loot.drop.empty()) {
    player.CmdPickItem(loot.lootId, loot.drop[0].lootItemId);
  }
}

}  // namespace morvane
