/*
 * Decides whether a slot of the skill bar may be emptied or filled, reading the player's state and
 * changing nothing.
 */
#include "shared/skills/skill_validator.h"

#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane::SkillValidator {

bool CanUnEquip(const Player& player, uint8_t slot, EquipmentSet set) {
  const EquipedSkills* bar = player.EquipedSetOfSkills().Find(player.GetEquipmentSetWeapon(set).WeaponType().Id);
  if (!bar || !bar->skills || slot >= BaseConstants::ActiveSkillSlots || slot >= bar->skills->size()) return false;
  const uint8_t occupant = (*bar->skills)[slot];
  // An empty slot passes, which lets CanEquip use this same check for the slot it wants to fill.
  if (occupant == CharacterSkillType::Ids::None) return true;
  const GameSkill* skill = player.Skills().Find(occupant);
  // An occupant without a record among the player's skills cannot be removed.
  return skill && skill->characterSkillType != CharacterSkillType::Ids::None && player.NetworkTime() >= skill->nextUse;
}

bool CanEquip(const Player& player, uint8_t skill, uint8_t slot, EquipmentSet set) {
  const SkillModel* model = SkillsData::Instance().Find(skill);
  // The present occupant must be free to leave before another skill may take its slot.
  return model && CanUnEquip(player, slot, set) &&
         model->WeaponType() == player.GetEquipmentSetWeapon(set).WeaponType();
}

}  // namespace morvane::SkillValidator
