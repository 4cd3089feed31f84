// The bow: arrows that slow, pierce, poison, explode or come in volleys.
#include "shared/skills/projectiles.h"
#include "shared/skills/skill_table.h"

namespace morvane {
namespace {

// Shared by the skills that show a plain arrow, so a new name here changes them all.
constexpr auto kArrowEffect = "ArrowAnimation";
// Seconds by which the picture of a single arrow waits for the bow to be drawn.
constexpr float kDraw = 0.15f;

// Reads cast.target without a test; each caller first makes sure that the target can be attacked.
float FlightOfArrow(const Cast& cast) { return cast.FlightTo(cast.target->Position()); }

// Two separate outcomes: the hit is rolled and delayed by the flight, and the slow has a roll of
// its own that does not ask whether the hit landed.
class IceArrow final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Shoot an ice arrow toward the target that deals damage and has a chance to slow the target.";
  // A roll from 0 to 7 slows the target; 8 or more ends the cast without it.
  static constexpr int kSlowsInTen = 8, kSlowPercent = 40;
  static constexpr float kSlowDuration = 5;

  // Intelligence and wisdom weigh fifteen times as much as agility: 150 agility, 10 intelligence
  // or 10 wisdom each add 1.
  float GetBonusDamage(const Player& player) const override {
    return player.Agility() / 150.0f + player.Intelligence() / 10.0f + player.Wisdom() / 10.0f;
  }
  void Describe(Tooltip& tip) const override { tip.Note(kMindDamageNote); }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    GameEntity& target = *cast.target;
    const float flight = FlightOfArrow(cast);
    cast.FaceTarget();
    cast.Shoot("IceArrowAnimation", target, kDraw);
    Hit(cast, target, flight);

    // Even an arrow that misses may slow.
    if (cast.Roll(10) >= kSlowsInTen) return;
    // The flight is added to the duration because the slow is created at the cast but waits for
    // the arrow. With a flight of 0.4 seconds it is given 5.4, of which the first 0.4 pass before
    // impact and the full 5 remain.
    DebuffModel slow = cast.Hindrance(DebuffType::IceArrow, flight + kSlowDuration, kSlowPercent);
    slow.delay = flight;
    target.AddDebuff(slow, flight);
    // The ice on the target waits for the flight too, or it would show before the arrow arrives.
    target.RpcPlaySkillAnimationWithFollowTargetWithDelay(target.GetNetId(), 0, "IceAnimation", flight);
  }
};

// The arrow that is seen and the projectile that finds enemies are two separate things, started
// together with the same end point and speed. Hits come back through TargetHitted, one enemy at a
// time, and not from Perform.
class Penetrations final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Shoot an arrow towards the target. Deals damage to target and enemies in its straight path towards the target.";
  static constexpr float kSpeed = 10;

  float GetBonusDamage(const Player& player) const override { return player.Agility() / 200.0f; }

  void TargetHitted(Player& caster, GameEntity& target, CastHits&) const override {
    // The hit effect is shown only when HitInPassing reports success.
    if (!HitInPassing(caster, target)) return;
    target.RpcPlaySkillAnimationWithFollowTarget(target.GetNetId(), 0, "PenetrationHitAnimation");
  }

  void Perform(const Cast& cast) const override {
    cast.Face(cast.target->Position());
    // The path runs on to the skill's full range, so enemies behind a near target can be struck
    // too.
    const Vec2 end = cast.Ahead(GetRange(cast.level));
    // Keep the end and kSpeed equal to those of the projectile below, or enemies would be struck
    // away from the visible arrow.
    cast.ShootAt("PenetrationAnimation", end, 0, kSpeed);
    ServerSpawnServerProjectile(cast.caster, *this, {"PenetrateServerProjectile", end, kSpeed});
  }
};

// Whatever its description promises, it is rolled like any other hit.
class AimedArrow final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Powerful accuracy single target shot that always hit.";

  float GetBonusDamage(const Player& player) const override { return player.Agility() / 50.0f; }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    cast.FaceTarget();
    cast.Shoot("IceArrowAnimation", *cast.target, kDraw, BaseConstants::ProjectileSpeed);
    Hit(cast, *cast.target, FlightOfArrow(cast));
  }
};

// Shoots the target and up to three of the enemies nearest to it, each arrow being rolled and
// timed for itself. An arrow that lands may jump on once to another enemy with part of its damage.
class TripleShot final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Shoot 3 arrows to target and to nearby enemies.";
  static constexpr int kOtherTargets = 3;
  static constexpr float kRadius = 2.5f, kQuickDraw = 0.1f, kRicochetFactor = 0.6f;

  // Level 20 gives 25 percent.
  static float CalculateRicochetChance(int level) { return 1.25f * level; }
  float GetBonusDamage(const Player& player) const override { return player.Agility() / 100.0f; }

  void Describe(Tooltip& tip) const override {
    if (tip.level > 0) tip.Line("Chance to ricochet: {0}%", CalculateRicochetChance(tip.level));
  }

  // The others are shot even when the target itself can no longer be.
  void Perform(const Cast& cast) const override {
    // The others are sought around the target and not around the archer, and sorted by their
    // distance from it, so the limit below keeps the closest ones.
    const Vec2 centre = cast.target->Position();
    const Entities others = NearestFirst(cast.EnemiesAround(centre, kRadius, *cast.target), centre);
    // A lone target takes full damage; one other in the radius lowers every arrow to 0.95, two or
    // more to 0.9.
    const float modifier = others.empty() ? 1 : others.size() == 1 ? 0.95f : 0.9f;
    cast.FaceTarget();
    AttackTarget(cast, *cast.target, modifier);
    for (GameEntity* enemy : FirstOf(others, kOtherTargets)) AttackTarget(cast, *enemy, modifier);
  }

  void AttackTarget(const Cast& cast, GameEntity& enemy, float modifier) const {
    // Tested here for each enemy because Perform does not test the target before it shoots.
    if (!enemy.CanBeAttacked()) return;
    const float flight = cast.FlightTo(enemy.Position());
    cast.Shoot(kArrowEffect, enemy, kQuickDraw);
    const SkillHit hit = Hit(cast, enemy, flight, modifier);
    // At level 20 a roll below 25 lets the arrow jump and 25 or more stops it. At level 0 the
    // chance is 0, which no roll can be under, so there is no jump.
    if (!hit.Landed() || CalculateRicochetChance(cast.level) <= cast.Roll(100)) return;
    // With a modifier of 1, a hit of 100 passes on 60. The type of the first hit is kept, since
    // the jump is not rolled again.
    const SkillHit rest{RoundFloorToInt(modifier * hit.damage * kRicochetFactor), hit.type};
    // A new Cast is made with this enemy as its target, because the arrow may have struck someone
    // other than the target of the original cast. It is captured by copy, as the action runs after
    // this function has returned, and the wait covers the draw and the flight so that the jump
    // does not begin before the arrow arrives.
    cast.caster.ActionWithDelay([=, arrow = Cast{cast.caster, enemy, cast.level}] { Ricochet(arrow, rest, flight); },
                                flight + kQuickDraw);
  }

  static void Ricochet(const Cast& arrow, SkillHit hit, float flight) {
    // The struck enemy may be gone by the time the delay has passed, and the jump starts from its
    // position.
    if (!arrow.HasTarget()) return;
    const Vec2 start = arrow.target->Position();
    // At most one enemy is chosen, and the one just struck is left out so that the arrow cannot
    // bounce back into it. With nobody else near, the loop does nothing.
    for (GameEntity* enemy : FirstOf(arrow.EnemiesAround(start, kRadius, *arrow.target), 1)) {
      arrow.ShootFrom(kArrowEffect, start, *enemy, 0, BaseConstants::ProjectileSpeed);
      // Damage is dealt directly and not through AttackTarget, so a jump can never set off another
      // jump.
      enemy->DealDamage(hit.damage, hit.type, &arrow.caster, 0, flight, HitKind::Blow);
    }
  }
};

class PoisonArrow final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Deal a powerful damage to the target and deal poison damages over time.";

  float GetBonusDamage(const Player& player) const override { return player.Agility() / 100.0f; }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    // Both the blow and the poison are left to HitWithPoison; the picture plays no part in either.
    HitWithPoison(cast, *cast.target, FlightOfArrow(cast), FlightOfArrow(cast));
    cast.Shoot("PoisonArrowAnimation", *cast.target);
  }
};

// A buff of the archer's own, five points stronger than its table says.
class Stance : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;

  // Final, so a stance cannot lose the extra points by overriding it. They are added to the
  // finished value: 10 becomes 15, whatever went into the 10.
  int32_t CalculateBuffValue(const Player& player, int level) const final {
    return BuffSkillModel::CalculateBuffValue(player, level) + 5;
  }

 protected:
  // The common body of the stances' Perform: they differ only in the effect they name and in their
  // table rows.
  void Take(const Cast& cast, const std::string& effect) const {
    cast.Play(effect, cast.Origin() + Vec2{0, -0.5f});
    Grant(cast, cast.caster);
  }
};

class Evasion final : public Stance {
 public:
  using Stance::Stance;
  static constexpr auto kDescription = "Temporarily increase your base defense success rate.";

  void Describe(Tooltip& tip) const override { DescribeBuff(tip, "Defense rate: +{0}%"); }
  void Perform(const Cast& cast) const override { Take(cast, "EvasionAnimation"); }
};

class Overkill final : public Stance {
 public:
  using Stance::Stance;
  static constexpr auto kDescription = "Increase your attack speed for short time.";

  void Describe(Tooltip& tip) const override { DescribeBuff(tip, "Attack speed bonus: +{0}%"); }
  void Perform(const Cast& cast) const override { Take(cast, "OverkillAnimation"); }
};

// The threat of its table is only shown: the shot draws none.
class HoverShot final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Attack the opponent from behind cover, the shot lowers the enemy's aggression towards you.";

  float GetBonusDamage(const Player& player) const override { return player.Agility() / 100.0f; }
  int32_t ThreatOfHit(int) const override { return GameEntity::kNoThreat; }
  void Describe(Tooltip& tip) const override { tip.Line("Threat: -{0}%", GetThreat(tip.level)); }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    cast.Shoot(kArrowEffect, *cast.target, kDraw);
    Hit(cast, *cast.target, FlightOfArrow(cast));
  }
};

// The arrows that are seen and the hits are independent. The pictures land at scattered points,
// while every enemy near the centre takes all four hits wherever those arrows seem to fall.
class FocusShot final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Damage target by firing arrow quickly 4 times. It damages the target and surrounding enemy 4 times.";
  // The arrows leave at 0, 0.15, 0.3 and 0.45 seconds. As each hit counts for 0.6, an enemy struck
  // by all four takes about 2.4 times a single hit.
  static constexpr int kArrows = 4;
  static constexpr float kStandStill = 0.5f, kScatter = 0.7f, kRadius = 1.4f, kPause = 0.15f, kFactor = 0.6f;

  float GetBonusDamage(const Player& player) const override { return player.Agility() / 150.0f; }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    // Fixed at the cast: a target that moves away afterwards changes neither where the arrows fall
    // nor who is struck.
    const Vec2 centre = cast.target->TargetPoint();
    cast.FaceTarget();
    // The half second covers the last arrow, which leaves after 0.45; more arrows or a longer
    // pause would need a longer wait.
    cast.caster.SetSkillAnimationWaitingTo(kStandStill);
    for (int i = 0; i < kArrows; ++i) cast.ShootAt(kArrowEffect, cast.ScatterAround(centre, kScatter), kPause * i);
    // Nobody is excluded here, so the target is struck as one of the group and needs no hit of its
    // own.
    for (GameEntity* enemy : cast.EnemiesAround(centre, kRadius)) {
      for (int i = 0; i < kArrows; ++i) Hit(cast, *enemy, cast.FlightTo(centre) + kPause * i, kFactor);
    }
  }
};

class ExplodingArrow final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Enchant an arrow that explodes on contact, damaging all nerby enemies.";
  // Read only by Describe; the hit does not use it.
  static constexpr PerLevel<int> kShownAttackRate{20, 5};
  static constexpr float kRadius = 1, kFuse = 0.2f;

  // 100 agility, 15 intelligence or 15 wisdom each add 1.
  float GetBonusDamage(const Player& player) const override {
    return player.Agility() / 100.0f + player.Intelligence() / 15.0f + player.Wisdom() / 15.0f;
  }

  void Describe(Tooltip& tip) const override {
    tip.Note(kMindDamageNote);
    tip.Line(kAttackRateLine, kShownAttackRate.At(tip.level));
  }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    cast.FaceTarget();
    cast.Shoot("ExplodingArrowAnimation", *cast.target);
    // The target is part of this group too. All are struck at the same moment, the target's flight
    // time plus the fuse, and they are picked at the cast, so an enemy who comes near later is not
    // hit.
    HitAll(cast, cast.EnemiesAround(cast.target->Position(), kRadius), FlightOfArrow(cast) + kFuse);
  }
};

}  // namespace

// Every damage skill here is aimed at Target, and each Perform relies on that by reading
// cast.target; changing a row to another aim means changing its class as well. The buffs are aimed
// at Self and go to the caster.
void AddBowSkills(SkillTable table) {
  using enum SkillAim;
  using Id = CharacterSkillType;
  // clang-format off
  //                                                name               req mana         range cool  cast   aim       damage      percent      threat
  table.Damage<IceArrow>(Id::IceArrow,             {"Ice Arrow",       12, {5, 0.5f},   {8},  4,    0,     Target}, {{0, 5.65f}, {0, 1.125f}, {0, 0}});
  table.Damage<Penetrations>(Id::Penetration,      {"Penetration",     12, {3, 0.375f}, {6},  3,    0,     Target}, {{0, 3.9f},  {0, 2.25f},  {0, 0}});
  // The only bow skill with a cast time.
  table.Damage<AimedArrow>(Id::AimedArrow,         {"Aimed Arrow",     1,  {2, 0.275f}, {6},  1.5f, 0.25f, Target}, {{0, 2.4f},  {0, 7},      {0, 0}});
  table.Damage<TripleShot>(Id::TripleShot,         {"Triple Shot",     1,  {5, 0},      {6},  2,    0,     Target}, {{4, 0},     {0, 4.5f},   {0, 0}});
  table.Damage<PoisonArrow>(Id::PoisonArrow,       {"Poison Arrow",    12, {11, 1.1f},  {6},  3.5f, 0,     Target}, {{4, 0},     {0, 4.875f}, {0, 0}});
  table.Damage<HoverShot>(Id::HoverShot,           {"Hover Shot",      24, {10, 2},     {7},  10,   0,     Target}, {{0, 5.4f},  {0, 6},      {240, 10}});
  table.Damage<FocusShot>(Id::FocusShot,           {"Focus Shot",      24, {6, 0.6f},   {6},  6,    0,     Target}, {{0, 5.9f},  {0, 2.25f},  {0, 0}});
  table.Damage<ExplodingArrow>(Id::ExplodingArrow, {"Exploding Arrow", 6,  {2, 0.4f},   {6},  2.5f, 0,     Target}, {{0, 2.4f},  {0, 2.5f},   {0, 0}});

  //                                  name        req mana     range cool cast aim     buff                value       duration saved cooldown
  table.Buff<Evasion>(Id::Evasion,   {"Evasion",  6,  {98, 2}, {2},  20,  0,   Self}, {BuffType::Evasion,  {45, 5},    {20, 1}, SavedCooldown::IsDropped});
  // Stance adds its five points on top of the value in this row, so allow for them when tuning it.
  table.Buff<Overkill>(Id::Overkill, {"Overkill", 18, {60, 2}, {2},  30,  0,   Self}, {BuffType::Overkill, {1, 1.45f}, {20, 1}, SavedCooldown::IsDropped});

  //                                             name                             req min   max    tooltip
  table.Passive(Id::EnchantedAttack,            {"Enchanted Attack",              24, 6,    66,    "Activation chance: {0}%"},
      "Gives a chance to enchant character's attack by magic, (add 10% Intelligence and Wisdom to attack).");
  table.Passive(Id::IncreaseMinimumAttackPower, {"Increase Minimum Attack Power", 24, 5,    44,    "Additional damage: +{0}"},
      "Increases the character's minimum attack damage.");
  table.Passive(Id::IncreaseAttackSpeed,        {"Increase Attack Speed",         18, 1,    10,    "Additional attack speed: +{0}"},
      "Increases the character's Attack Speed.");
  // Passive values may be fractions, as here; the map that LoadPassiveSkill fills holds floats.
  table.Passive(Id::IncreaseDefenseRate,        {"Increase Defense Rate",         18, 1.2f, 9.02f, "Additional defense rate: +{0}%"},
      "Increases the character's Defense Rate.");
  // clang-format on
}

}  // namespace morvane
