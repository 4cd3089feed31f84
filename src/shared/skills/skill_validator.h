// What may leave and enter the skill bar of a weapon set. The client asks before a request, the server again.
#pragma once

#include <cstdint>

#include "shared/model/player_enums.h"

namespace morvane {

class Player;

namespace SkillValidator {

// A skill stays in its slot while it cools down.
bool CanUnEquip(const Player& player, uint8_t slot, EquipmentSet set);
// Whether the player has learned the skill plays no part.
bool CanEquip(const Player& player, uint8_t skill, uint8_t slot, EquipmentSet set);

}  // namespace SkillValidator
}  // namespace morvane
