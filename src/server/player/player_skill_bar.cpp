/*
 * Changes which skills stand in a player's bars, kept by weapon class. Assigning and unassigning
 * check their request and then both end in Place, since an empty slot is one that holds kNoSkill.
 */
#include "server/player/player_skill_bar.h"

#include "shared/player/player.h"
#include "shared/player/player_writes.h"
#include "shared/skills/skill_validator.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

constexpr uint8_t kNoSkill = CharacterSkillType::Ids::None;

}  // namespace

PlayerSkillBar::PlayerSkillBar(Player& player) : PlayerComponent(player) {
  player.CmdAssignSkill.Serve(*this, &PlayerSkillBar::CmdAssignSkill);
  player.CmdUnasignSkill.Serve(*this, &PlayerSkillBar::CmdUnasignSkill);
}

void PlayerSkillBar::CmdAssignSkill(uint8_t skillDataType, uint8_t slot, EquipmentSet set) {
  const SkillModel* model = SkillsData::Instance().Find(skillDataType);
  if (!model || model->IsPassive() || !IsKnown(set)) return;
  if (SkillValidator::CanEquip(_player, skillDataType, slot, set)) Place(skillDataType, slot, set);
}

void PlayerSkillBar::CmdUnasignSkill(uint8_t slot, EquipmentSet set) {
  if (IsKnown(set) && SkillValidator::CanUnEquip(_player, slot, set)) Place(kNoSkill, slot, set);
}

void PlayerSkillBar::ServerEmpty(uint8_t weaponType) {
  if (_player.EquipedSetOfSkills().Contains(weaponType)) {
    PlayerWrites::SkillBars(_player).Set(weaponType, EquipedSkills::EmptySlots());
  }
}

// A skill stands in one slot at most, so placing it moves it.
void PlayerSkillBar::Place(uint8_t skillId, uint8_t slot, EquipmentSet set) {
  // The bar belongs to the weapon's class and not to the set, so two sets with weapons of one
  // class share a bar.
  const uint8_t weaponType = _player.GetEquipmentSetWeapon(set).WeaponType().Id;
  EquipedSkills bar = _player.EquipedSetOfSkills().At(weaponType);
  // Must come before the slot is written, or it would wipe the skill just placed. Moving a skill
  // from slot 0 to slot 3 empties 0, then overwrites whatever stood in 3.
  std::ranges::replace(bar.skills.value(), skillId, kNoSkill);
  bar.skills->at(slot) = skillId;
  PlayerWrites::SkillBars(_player).Set(weaponType, bar);
  _player.ServerUpdateActiveSkills();
}

}  // namespace morvane
