/*
 * Implements the shared HitRules interface by passing each call on to the server's combat
 * functions, so that shared code can land hits without including them.
 */
#include "server/combat/server_hit_rules.h"

#include "server/combat/normal_attack.h"
#include "server/combat/player_hits.h"
#include "shared/combat/hit_rules.h"

namespace morvane {
namespace {

class ServerHitRules final : public HitRules {
 public:
  void NormalAttack(GameEntity& attacker, GameEntity& target, float delay, float damageModifier,
                    HitKind kind) override {
    CombatModule::DamageTarget(attacker, &target, delay, damageModifier, kind);
  }

  void SkillHitDealt(Player& caster, GameEntity& target, int32_t damage, DamageType type) override {
    ServerDoubleDamageAction(caster, target, damage, type);
  }

  void SkillPerformed(Player& caster) override {
    // Both happen once a call, not once a target, so a skill that strikes five enemies wears the
    // pet once here.
    ServerAttackAllAction(caster);
    WearOutFightingPet(caster);
  }
};

}  // namespace

void InstallHitRules(World& world) { HitRules::Install(world, std::make_unique<ServerHitRules>()); }

}  // namespace morvane
