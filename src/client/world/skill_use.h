// The client's side of using a skill: finding its target and choosing the command.
#pragma once

#include <cstdint>

namespace morvane {

class Player;

// The range of a skill at the player's level of it; at the first level for a player who lacks it, or for none.
float KnownSkillRange(const Player* player, uint8_t skillId);

}  // namespace morvane
