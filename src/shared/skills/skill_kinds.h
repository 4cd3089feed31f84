// The kinds of skill that do no damage: buffs, heals, the other aids for a player, and passives.
#pragma once

#include "shared/model/buff_model.h"
#include "shared/skills/skill_model.h"

namespace morvane {

// What becomes of a cooldown that is still running when its character leaves the world.
enum class SavedCooldown : uint8_t { Resumes, IsDropped };

struct BuffTuning {
  BuffType type = BuffType::Protect;
  PerLevel<float> value{};
  PerLevel<float> duration{};  // seconds
  SavedCooldown savedCooldown = SavedCooldown::Resumes;
};

class BuffSkillModel : public SkillModel {
 public:
  BuffSkillModel(const SkillIdentity& identity, const SkillTuning& tuning, const BuffTuning& buff)
      : SkillModel(identity, tuning), _buff(buff) {}

  morvane::BuffType BuffType() const { return _buff.type; }
  bool SelfBuff() const { return Aim() == SkillAim::Self; }
  bool DoNotLoadCooldown() const final { return _buff.savedCooldown == SavedCooldown::IsDropped; }

  // The strength of the buff that this player would give, and its whole seconds.
  virtual int32_t CalculateBuffValue(const Player& player, int level) const;
  virtual int32_t CalculateDuration(int level, const Player& player) const;

 protected:
  // The table's value, before anything of the caster's.
  float PlainValue(int level) const { return _buff.value.At(level); }
  // The share by which EmpowerBuffs strengthens the player's buffs.
  static float Empowerment(const Player& player);

  void Grant(const Cast& cast, GameEntity& holder, int32_t subvalue = 0) const;
  // The line of the value, then that of the duration.
  void DescribeBuff(Tooltip& tip, std::string_view valuePattern) const;
  void DescribeDuration(Tooltip& tip) const;

 private:
  bool Accepts(const Player& player, const GameEntity& target) const final;

  BuffTuning _buff;
};

// Both for each level.
struct HealTuning {
  int32_t additionlHealingProc = 0;  // hit points
  int32_t healBonusProc = 0;         // percent
};

class HealSkillModel : public SkillModel {
 public:
  HealSkillModel(const SkillIdentity& identity, const SkillTuning& tuning, const HealTuning& heal)
      : SkillModel(identity, tuning), _heal(heal) {}

  int32_t CalculateHealValue(const Player& player, int level) const;

 protected:
  // By a little more or less than the value.
  static void Heal(const Cast& cast, GameEntity& patient, int32_t value);

 private:
  HealTuning _heal;
};

// Neither buff nor heal, yet sent through the command for skills on players.
class PlayerTargetSkillModel : public SkillModel {
 public:
  PlayerTargetSkillModel(const SkillIdentity& identity, const SkillTuning& tuning) : SkillModel(identity, tuning) {}
};

// The one whose target the client seeks among the dead.
class ReviveSkillModel : public PlayerTargetSkillModel {
 public:
  using PlayerTargetSkillModel::PlayerTargetSkillModel;
};

struct PassiveTuning {
  std::string_view name;
  int32_t levelReq = 0;
  float min = 0, max = 0;  // the values at the first and the last level
  std::string_view info;   // the tooltip's pattern
};

// A number that the rules read from the player's active passives.
class PassiveSkillModel : public SkillModel {
 public:
  PassiveSkillModel(const SkillIdentity& identity, const PassiveTuning& passive)
      : SkillModel(identity, {passive.name, passive.levelReq}), _passive(passive) {}

  bool IsPassive() const final { return true; }
  // 0 at level 0.
  float GetValue(int level) const;

 protected:
  void Describe(Tooltip& tip) const override;

 private:
  void Perform(const Cast& /*cast*/) const final {}

  PassiveTuning _passive;
};

}  // namespace morvane
