// What the skill pages share: how a skill is presented, and what a weapon set's bar holds.
#pragma once

#include <cstdint>

#include "platform/gui/controls.h"
#include "shared/model/game_profession.h"
#include "shared/model/item_types.h"
#include "shared/model/player_enums.h"

namespace morvane {

class Player;
class SkillModel;

// The empty profession for a class that the player lacks.
GameProfession ProfessionOf(const Player& player, uint8_t weaponType);
// 0 for a skill that the player has not learned.
int SkillLevelOf(const Player& player, uint8_t skillId);
// The skill in a slot of the set's bar, or 0.
uint8_t SkillInSlot(const Player& player, EquipmentSet set, uint8_t slot);
// Empty for a class that has no picture.
std::string ClassPicture(WeaponType type);

// Fills the "picture" and the "name" within a list's row or a question.
void DrawSkillEntry(const Widget& entry, const SkillModel& skill);
// Fills the title of a frame and the SkillHeader in it.
void DrawSkillHeader(const Widget& frame, const SkillModel& skill);
void DrawSkillLevel(const Widget& skillLevel, int level, std::string_view info);

}  // namespace morvane
