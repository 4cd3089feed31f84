// What every skill is: its numbers at a level, its tooltips, and the way from a player's wish to its effect.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/model/character_skill_type.h"
#include "shared/model/game_skill.h"
#include "shared/model/item_types.h"

namespace morvane {

struct Cast;
class GameEntity;
class Player;
class Tooltip;

// A number that grows in a straight line with the skill's level.
template <class T>
struct PerLevel {
  T base = 0;
  T bonus = 0;

  constexpr T At(int level) const { return base + bonus * static_cast<T>(level); }
};

struct SkillRange {
  float base = 0;
  float bonus = 0;  // for each level
  float max = 0;    // 0 for no limit
};

// Free skills may still be given a target, by which some of them aim.
enum class SkillAim : uint8_t { Target, Free, Self };

// The columns that the tables of all active skills begin with. Times are counted in attack intervals.
struct SkillTuning {
  std::string_view name;
  int32_t levelReq = 0;
  PerLevel<float> mana{};
  SkillRange range{2};
  float cooldown = 1;
  float castingTime = 0;  // 0 for the usual one of its range
  SkillAim aim = SkillAim::Target;
};

struct SkillIdentity {
  WeaponType weaponType;
  CharacterSkillType skillType;
  std::string_view description;
};

// One object serves every player, so it holds nothing but constants.
class SkillModel {
 public:
  SkillModel(const SkillModel&) = delete;
  virtual ~SkillModel() = default;

  morvane::WeaponType WeaponType() const { return _identity.weaponType; }
  morvane::CharacterSkillType CharacterSkillType() const { return _identity.skillType; }
  std::string_view Name() const { return _tuning.name; }
  std::string_view Description() const { return _identity.description; }
  std::string_view WeaponTypeReqToString() const { return WeaponType().Name; }
  int32_t LevelReq() const { return _tuning.levelReq; }
  bool RequiredTarget() const { return _tuning.aim != SkillAim::Free; }
  // Whether a character enters the world with it ready, whatever cooldown was saved.
  virtual bool DoNotLoadCooldown() const { return false; }

  // The skill as one of the kinds of skill_kinds.h or as a DamageSkillModel, or none.
  template <class Kind>
  const Kind* As() const {
    return dynamic_cast<const Kind*>(this);
  }
  virtual bool IsPassive() const { return false; }

  // The profession level needed to hold the skill at this level.
  int32_t GetLevelRequirement(int level) const { return LevelReq() + level - 1; }
  int32_t ManaCost(int level, const Player& player) const;
  float GetRange(int level) const;
  float GetDescriptionRange(int level) const;
  // Seconds.
  float GetCooldown(const Player& player) const;
  virtual float GetCastingTime(const Player& player) const;
  std::string GetDescriptionCooldown(const Player& player) const;
  std::string GetDescriptionCastingTime(const Player& player) const;

  std::string SkillInfo(int level, const Player& player) const;
  std::string NextLevelInfo(int level, const Player& player) const;

  // The target may be none.
  bool CanUse(const Player& player, const GameSkill& skill, const GameEntity* target) const;
  // Starts the cooldown and the cast; the mana is taken and the effect follows when the cast ends. Refuses silently.
  void Use(Player& player, GameEntity* target) const;

 protected:
  SkillModel(const SkillIdentity& identity, const SkillTuning& tuning) : _identity(identity), _tuning(tuning) {}

  SkillAim Aim() const { return _tuning.aim; }
  // 0 for a player who has no record of the skill.
  int LevelOf(const Player& player) const;
  std::vector<GameEntity*> EnemiesInRange(const Cast& cast) const;
  // The next level's text has no line for the range unless the skill adds this one.
  void DescribeGrowingRange(Tooltip& tip) const;

  // What a skill that needs a target asks of it, beyond being in range and in sight.
  virtual bool Accepts(const Player& /*player*/, const GameEntity& /*target*/) const { return true; }
  virtual void Perform(const Cast& cast) const = 0;
  virtual void AfterPerforming(Player& /*player*/) const {}

  // The tooltip lines of the skill's kind, then its own.
  virtual void DescribeKind(Tooltip& /*tip*/) const {}
  virtual void Describe(Tooltip& /*tip*/) const {}

 private:
  void FinishCast(Cast cast, int32_t manaCost) const;
  void DescribeManaCost(Tooltip& tip) const;

  SkillIdentity _identity;
  SkillTuning _tuning;
};

}  // namespace morvane
