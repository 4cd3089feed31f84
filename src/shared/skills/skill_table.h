// How each weapon class writes its skills into the catalogue: a small class for what a skill does, a row for its
// numbers.
#pragma once

#include "shared/model/numbers.h"
#include "shared/skills/cast.h"
#include "shared/skills/damage_skill_model.h"
#include "shared/skills/skill_kinds.h"
#include "shared/skills/skills_data.h"
#include "shared/skills/tooltip.h"

namespace morvane {

// Each Skill has a kDescription.
class SkillTable {
 public:
  // Keeps a reference to the catalogue's array, so copies of a table all write into the same one.
  SkillTable(SkillsData::Models& models, WeaponType weaponType) : _models(models), _weaponType(weaponType) {}

  // Skill must be constructible from an identity followed by the tunings given here, in this
  // order; the same holds for the other kinds below.
  template <class Skill>
  void Damage(CharacterSkillType type, const SkillTuning& tuning, const DamageTuning& damage) {
    Add<Skill>(type, Skill::kDescription, tuning, damage);
  }
  template <class Skill>
  void Buff(CharacterSkillType type, const SkillTuning& tuning, const BuffTuning& buff) {
    Add<Skill>(type, Skill::kDescription, tuning, buff);
  }
  template <class Skill>
  void Heal(CharacterSkillType type, const SkillTuning& tuning, const HealTuning& heal) {
    Add<Skill>(type, Skill::kDescription, tuning, heal);
  }
  // For skills that have no numbers beyond the common ones.
  template <class Skill>
  void Aid(CharacterSkillType type, const SkillTuning& tuning) {
    Add<Skill>(type, Skill::kDescription, tuning);
  }
  // The description is an argument here because the default class serves many passives and has no
  // kDescription of its own.
  template <class Skill = PassiveSkillModel>
  void Passive(CharacterSkillType type, const PassiveTuning& passive, std::string_view description) {
    Add<Skill>(type, description, passive);
  }

 private:
  template <class Skill, class... Tunings>
  void Add(CharacterSkillType type, std::string_view description, const Tunings&... tunings) {
    // The identifier is the index, so a second row with the same one would delete the first model
    // and take its place. The braces build the SkillIdentity, which std::make_unique could not
    // deduce from a braced list.
    _models[type.Id].reset(new Skill({_weaponType, type, description}, tunings...));
  }

  SkillsData::Models& _models;
  WeaponType _weaponType;
};

// These run while the SkillsData constructor is at work, so none of them may call
// SkillsData::Instance().
void AddSwordSkills(SkillTable table);
void AddAxeSkills(SkillTable table);
void AddSpearSkills(SkillTable table);
void AddMaceSkills(SkillTable table);
void AddBowSkills(SkillTable table);
void AddStaffSkills(SkillTable table);

// Tooltip lines of more than one weapon class.
inline constexpr std::string_view kThreatLine = "Threat: {0}%";
inline constexpr std::string_view kAttackRateLine = "Attack rate: +{0}%";
inline constexpr std::string_view kMindDamageNote = "Intelligence and Wisdom gives additional damage";

}  // namespace morvane
