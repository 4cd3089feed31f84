// How the local player reaches for loot: a chest opens the loot window, a pile of gold is simply taken.
#pragma once

namespace morvane {

class Loot;
class Player;

// Picks up the rarest loot within reach, if there is any.
void PickUpAction(Player& player);
void PickUp(Player& player, Loot& loot);

}  // namespace morvane
