/*
 * Reads a player's professions, skills and bars, and fills the widgets that present a skill. The
 * lookups answer a missing entry with an empty profession or 0, so callers need no null check
 * before they draw.
 */
#include "client/ui/skills/skill_display.h"

#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {

// The result is a copy and does not follow later changes, so a caller that redraws has to ask
// again.
GameProfession ProfessionOf(const Player& player, uint8_t weaponType) {
  const GameProfession* profession = player.Professions().Find(weaponType);
  return profession ? *profession : GameProfession::Empty;
}

int SkillLevelOf(const Player& player, uint8_t skillId) {
  const GameSkill* skill = player.Skills().Find(skillId);
  return skill ? skill->level : 0;
}

// The bar is found by the class of the weapon in the set, not by the set itself, so two sets with
// weapons of one class read the same bar. Slots count from 0, and a slot past the end reads as
// empty: on a bar of five, slot 5 gives 0.
uint8_t SkillInSlot(const Player& player, EquipmentSet set, uint8_t slot) {
  const EquipedSkills* bar = player.EquipedSetOfSkills().Find(player.GetEquipmentSetWeapon(set).WeaponType().Id);
  return bar && bar->skills && slot < bar->skills->size() ? (*bar->skills)[slot] : 0;
}

std::string ClassPicture(WeaponType type) {
  return type == WeaponType::None || type == WeaponType::Crossbow ? "" : "Images/Classes/" + std::string(type.Name);
}

void DrawSkillEntry(const Widget& entry, const SkillModel& skill) {
  Image(entry.Find("picture")).SetSprite(SkillIconPath(skill));
  Label(entry.Find("name")).Write(skill.Name());
}

void DrawSkillHeader(const Widget& frame, const SkillModel& skill) {
  Label(frame.Find("title")).Write(skill.Name());
  Image(frame.Find("picture")).SetSprite(SkillIconPath(skill));
  Label(frame.Find("description")).Write(skill.Description());
}

void DrawSkillLevel(const Widget& skillLevel, int level, std::string_view info) {
  Label(skillLevel.Find("level")).Write(std::to_string(level));
  Label(skillLevel.Find("info")).Write(Trim(info));
}

}  // namespace morvane
