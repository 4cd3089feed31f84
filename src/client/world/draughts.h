// Which potion and which ether the local player drinks: the default kind if it has any, or else the strongest it has.
#pragma once

#include "shared/model/item_types.h"

namespace morvane {

class ClientPlayer;

struct Draught {
  UsableItemType type;
  // Over all its stacks; 0 when the player has none of any kind.
  int amount = 0;
};

Draught PotionAtHand(const ClientPlayer& client);
Draught EtherAtHand(const ClientPlayer& client);

}  // namespace morvane
