// Skills that hurt: how their hits are rolled and landed.
#pragma once

#include <map>
#include <vector>

#include "platform/net/ids.h"
#include "shared/entities/damage_type.h"
#include "shared/skills/skill_model.h"

namespace morvane {

// Physical damage builds on the weapon's, magic damage on the caster's spell damage.
enum class DamageSchool : uint8_t { Physical, Magic };

struct DamageTuning {
  PerLevel<float> damage{};
  PerLevel<float> percent{};
  PerLevel<int32_t> threat{};  // without any, a hit's threat is its damage
  DamageSchool school = DamageSchool::Physical;
};

struct SkillHit {
  int32_t damage = 0;
  DamageType type = DamageType::Miss;

  bool Landed() const { return type != DamageType::Miss; }
};

// How often the projectiles of one cast have hit each entity.
using CastHits = std::map<NetId, int>;

class DamageSkillModel : public SkillModel {
 public:
  DamageSkillModel(const SkillIdentity& identity, const SkillTuning& tuning, const DamageTuning& damage)
      : SkillModel(identity, tuning), _damage(damage) {}

  bool IsMagicDamage() const { return _damage.school == DamageSchool::Magic; }
  int32_t Damage(int level) const;
  int32_t DamageProc(int level) const;
  int32_t GetThreat(int level) const { return _damage.threat.At(level); }
  // What the caster's statistics add.
  virtual float GetBonusDamage(const Player& player) const = 0;

  float CalculateSkillDamage(float weaponDamage, const Player& player, int level) const;
  // Only for the average: unlike a real hit it leaves the bonus damage outside the percentage.
  float CalculateMagicDamage(const Player& player, int level, bool isMin) const;
  virtual float CalculateAverageDamage(const Player& player, const GameSkill& skill) const;

  // Rolls one hit now and lands it after the delay. An entity that cannot be attacked is missed and left alone.
  SkillHit DamageTarget(Player& player, GameEntity& target, int level, float delay, float damageModifier) const;
  // One of the skill's projectiles has touched the entity.
  virtual void TargetHitted(Player& /*caster*/, GameEntity& /*target*/, CastHits& /*hits*/) const {}

 protected:
  virtual int32_t ThreatOfHit(int level) const { return GetThreat(level); }

  SkillHit Hit(const Cast& cast, GameEntity& entity, float delay = 0, float factor = 1) const;
  void HitAll(const Cast& cast, const std::vector<GameEntity*>& entities, float delay = 0, float factor = 1) const;
  // Turns to the target and hits it with the animation of a normal attack.
  SkillHit Attack(const Cast& cast) const;
  // Hits everything in the arc towards a target in range, or else in the arc before the caster.
  void Sweep(const Cast& cast, const std::string& effect, float effectAhead, float arc) const;
  // A hit that, when it lands, poisons from a second after `arrival` on.
  void HitWithPoison(const Cast& cast, GameEntity& entity, float delay, float arrival) const;
  // A projectile's hit, if the caster may attack the entity and still sees it. False when there was none.
  bool HitInPassing(Player& caster, GameEntity& entity) const;

 private:
  SkillHit RollHit(const Player& player, const GameEntity& target, int level) const;
  float DamageBound(const Player& player, int level, bool isMin) const;
  float PercentFactor(int level) const;

  void AfterPerforming(Player& player) const final;
  void DescribeKind(Tooltip& tip) const final;

  DamageTuning _damage;
};

}  // namespace morvane
