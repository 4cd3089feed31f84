/*
 * Builds the catalogue of skill models once and answers lookups in it, including the way back from
 * a buff to the skill that grants it. Each weapon class fills its own entries during construction,
 * and identifiers that no class fills stay null.
 */
#include "shared/skills/skills_data.h"

#include "shared/skills/skill_table.h"

namespace morvane {
namespace {

const SkillModel& SkillOf(BuffType buffType) {
  // The guardian variants borrow the name and icon of the plain buffs.
  if (buffType == BuffType::GuardianPowerUp) buffType = BuffType::PowerUp;
  if (buffType == BuffType::GuardianProtect) buffType = BuffType::Protect;
  const SkillsData& skills = SkillsData::Instance();
  for (const CharacterSkillType type : CharacterSkillType::GetAll()) {
    const auto* buff = skills.Find<BuffSkillModel>(type.Id);
    // The first match in the order of GetAll wins if several skills grant the same buff.
    if (buff && buff->BuffType() == buffType) return *buff;
  }
  ThrowUnknownId(static_cast<int>(buffType), "BuffType");
}

}  // namespace

const SkillsData& SkillsData::Instance() {
  // Built on the first call, and the language lets only one thread do it while others wait.
  static const SkillsData instance;
  return instance;
}

SkillsData::SkillsData() {
  AddSwordSkills({_skillsData, WeaponType::Sword});
  AddAxeSkills({_skillsData, WeaponType::Axe});
  AddSpearSkills({_skillsData, WeaponType::Spear});
  AddMaceSkills({_skillsData, WeaponType::Mace});
  AddBowSkills({_skillsData, WeaponType::Bow});
  AddStaffSkills({_skillsData, WeaponType::Staff});
}

const SkillModel& SkillsData::Get(uint8_t id) const {
  if (!Find(id)) ThrowUnknownId(id, "SkillsData");
  return *Find(id);
}

std::string SkillIconPath(const SkillModel& skill) { return "SkillsIcons/" + std::string(skill.Name()); }

std::string_view BuffTypeExtensions::GetName(BuffType buffType) { return SkillOf(buffType).Name(); }

std::string BuffTypeExtensions::GetIcon(BuffType buffType) { return SkillIconPath(SkillOf(buffType)); }

}  // namespace morvane
