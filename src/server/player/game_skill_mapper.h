// Turns a stored skill into a player's and back. A cooldown is stored as the seconds that were left of it.
#pragma once

#include "database/documents/character_records.h"
#include "shared/model/game_skill.h"

namespace morvane {

namespace GameSkillMapper {

// `now` is the network time. Throws for a skill that the catalogue does not hold.
GameSkill Map(const CharacterSkill& row, double now);
CharacterSkill ToRow(uint8_t skillId, const GameSkill& skill, double now);

}  // namespace GameSkillMapper

}  // namespace morvane
