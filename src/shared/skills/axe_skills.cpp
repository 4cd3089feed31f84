// The axe: wide swings, and the ways of gathering enemies and keeping them close.
#include <algorithm>

#include "shared/skills/projectiles.h"
#include "shared/skills/skill_table.h"

namespace morvane {
namespace {

// Needs no target: the sweep is placed by kAimAhead and kArc alone, which fits the Free aim of its
// table row.
class Cleave final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Swing your axe in a wide arc to deal damage to all enemies in range.";
  static constexpr float kArc = 130, kAimAhead = 1.06f;

  // The float divisor keeps the fraction: 70 strength gives 2, and 80 gives about 2.29 where a
  // whole-number division would stay at 2.
  float GetBonusDamage(const Player& player) const override { return player.Strength() / 35.0f; }
  void Perform(const Cast& cast) const override { Sweep(cast, "CleaveAnimation", kAimAhead, kArc); }
};

// Strikes one enemy and reads cast.target without testing it, so it must be performed with a
// target, as the Target aim of its table row asks.
class HeavySwing final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "A heavy swing attack on one enemy that create threat on this creature.";

  float GetBonusDamage(const Player& player) const override { return player.Strength() / 30.0f; }
  void Describe(Tooltip& tip) const override { tip.Line(kThreatLine, GetThreat(tip.level)); }

  void Perform(const Cast& cast) const override {
    cast.FaceTarget();
    cast.Play("AxeAttackAnimation", cast.target->TargetPoint());
    Hit(cast, *cast.target);
  }
};

// Perform deals no damage itself. It launches a projectile that is handed this model, and
// TargetHitted then deals with each enemy reported to it, through HitInPassing. The model must
// therefore live at least as long as the projectile.
class Forcewave final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Such force is channeled into the attack that it compresses the very air, projecting out a wave of energy that "
      "stuns and damages foes.";
  static constexpr float kSpeed = 17;

  float GetBonusDamage(const Player& player) const override { return player.Strength() / 100.0f; }
  void TargetHitted(Player& caster, GameEntity& target, CastHits&) const override { HitInPassing(caster, target); }

  void Perform(const Cast& cast) const override {
    cast.FaceTarget();
    // The flight ends at the skill's full range and not at the target, whose part is only to give
    // the direction to face.
    SpawnNetworkProjectile(cast.caster, *this, {"ForcewaveProjectile", cast.Ahead(GetRange(cast.level)), kSpeed});
  }
};

// Its value is attack speed and its subvalue percent of damage.
class Berserker final : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;
  static constexpr auto kDescription = "Increases Damage and Attack Speed, but decreases Defense and HP by 25%.";

  // The 5 is added after the empowerment and so is not scaled by it: a plain value of 10 with an
  // empowerment of 0.5 gives 10 * 1.5 + 5 = 20.
  int32_t CalculateBuffValue(const Player& player, int level) const override {
    return RoundFloorToInt(PlainValue(level) * (1 + Empowerment(player)) + 5);
  }
  // Intelligence and wisdom weigh three times as much as strength. With 60 strength, 20
  // intelligence, 20 wisdom and no empowerment, each term is 1 and the bonus is 3 percent. The
  // skill's level plays no part.
  static int32_t CalculateDamageBonus(const Player& player) {
    const float bonus = player.Strength() / 60.0f + player.Intelligence() / 20.0f + player.Wisdom() / 20.0f;
    return RoundFloorToInt(bonus * (1 + Empowerment(player)));
  }

  void Describe(Tooltip& tip) const override {
    tip.Note("Modifier: Strength and (Intelligence/Wisdom)");
    // The damage bonus does not depend on the level, so the next level's part of the tooltip would
    // only repeat it.
    if (!tip.IsNextLevel()) tip.Line("Additional damage: +{0}%", CalculateDamageBonus(tip.player));
    DescribeBuff(tip, "Additional attack speed: +{0}");
  }

  void Perform(const Cast& cast) const override {
    cast.Play("BerserkerAnimation", cast.Origin() + Vec2{0, -0.5f});
    // The damage percent is worked out here, at the cast, and handed over as a plain number; the
    // same function feeds the tooltip, which keeps the two in step.
    Grant(cast, cast.caster, CalculateDamageBonus(cast.caster));
  }
};

// The pull on enemies comes from the explicit taunt, since the threat pair of its table row is
// zero.
class Warcry final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Pull aggro and insures all nerby enemies";
  static constexpr float kDelay = 0.5f;

  float GetBonusDamage(const Player& player) const override { return player.Strength() / 50.0f; }
  void Describe(Tooltip& tip) const override { DescribeGrowingRange(tip); }

  void Perform(const Cast& cast) const override {
    cast.Play("WarcryAnimation", cast.Origin());
    for (GameEntity* enemy : EnemiesInRange(cast)) {
      // The taunt does not look at the outcome of the hit, so an enemy whom the blow misses is
      // taunted all the same. Only the hit is given the half-second delay.
      cast.Taunt(*enemy);
      Hit(cast, *enemy, kDelay);
    }
  }
};

// Throws at the chosen target first and then at some of the other enemies around the caster. How
// many are struck depends on the skill's level, while how hard each is struck depends on how many
// others stand in range.
class AxeThrow final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Throw your axe from a distance to attract attention.";
  static constexpr float kSpeed = 10, kWindUp = 0.1f;

  // Counts the main target too. The division drops the remainder: levels 1 to 4 give 1, level 5
  // gives 2, level 10 gives 3, and from level 15 on the cap holds it at 4.
  static int GetTargetsNumber(int level) { return std::min(4, level / 5 + 1); }
  // By the number of other enemies in range, struck or not. A lone target takes the least too.
  static float GetDamageModifier(size_t others) {
    constexpr float kModifiers[] = {0.85f, 1, 0.95f, 0.9f};
    // One other enemy gives 1, two give 0.95, three give 0.9. Four or more fall back to the first
    // entry, 0.85, and the test also keeps the index inside the array.
    return others < std::size(kModifiers) ? kModifiers[others] : kModifiers[0];
  }
  float GetBonusDamage(const Player& player) const override { return player.Strength() / 50.0f; }

  void Describe(Tooltip& tip) const override {
    tip.Line("Threat: {0}", GetThreat(tip.level));
    tip.Line("Number of targets: {0}", GetTargetsNumber(tip.level));
    if (tip.IsNextLevel()) tip.Line("Range: {0}", GetDescriptionRange(tip.level));
  }

  void Perform(const Cast& cast) const override {
    // When the main target can no longer be attacked the whole cast ends here, and the others are
    // spared as well.
    if (!cast.TargetCanBeAttacked()) return;
    // The main target is left out of this list, or it could be struck twice and would count
    // towards its own modifier.
    const Entities others = cast.EnemiesAround(cast.Origin(), GetRange(cast.level), *cast.target);
    const float modifier = GetDamageModifier(others.size());
    Throw(cast, *cast.target, modifier);
    // At level 10 with five others in range the modifier is 0.85 and three targets are allowed, so
    // the main one and the first two others are struck. Below level 5 the count passed is 0 and
    // nobody else is.
    for (GameEntity* enemy : FirstOf(others, GetTargetsNumber(cast.level) - 1)) Throw(cast, *enemy, modifier);
  }

  void Throw(const Cast& cast, GameEntity& enemy, float modifier) const {
    cast.Shoot("AxeThrowAnimation", enemy, kWindUp, kSpeed);
    // The picture and the damage both go by kSpeed; changing it for one alone would pull the hit
    // away from the sight of the axe arriving.
    Hit(cast, enemy, cast.FlightTo(enemy.Position(), kSpeed), modifier);
  }
};

class Bloodseeker final : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;
  static constexpr auto kDescription =
      "You activate your animal instinct to increase your defense and restores HP with each successfully attack hit "
      "(30%)";

  void Describe(Tooltip& tip) const override { DescribeBuff(tip, "Reduced damage: {0}%"); }

  void Perform(const Cast& cast) const override {
    cast.Play("BloodseekerAnimation", cast.Origin() + Vec2{0, -0.22f});
    // Unlike Berserker's, this grant carries no second value.
    Grant(cast, cast.caster);
  }
};

// The caster rushes to the target's point, and each enemy on the line is struck and carried along
// from the moment the caster gets to it. All of these timings come from kSpeed, so the movement
// and the flight times must keep using the same speed.
class Charge final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Charge your target by hitting enemies in your path and taking them with you.";
  static constexpr float kSpeed = 10, kAfterglow = 0.25f;

  float GetBonusDamage(const Player& player) const override { return player.Strength() / 50.0f; }
  void Describe(Tooltip& tip) const override { tip.Line(kThreatLine, GetThreat(tip.level)); }

  void Perform(const Cast& cast) const override {
    // Taken once, so that the caster, the animation and every enemy carried along share one end
    // point even if the target moves meanwhile.
    const Vec2 end = cast.target->TargetPoint();
    cast.caster.ForceMove(end, kSpeed, 0);
    // The animation outlasts the run by kAfterglow: a run of 0.7 seconds shows it for 0.95.
    cast.caster.RpcPlaySkillAnimationWithFollowTargetWithTimer(
        cast.caster.GetNetId(), cast.AngleOf(end), "ChargeAnimation", cast.FlightTo(end, kSpeed) + kAfterglow);
    cast.FaceTarget();
    for (GameEntity* enemy : cast.EnemiesOnLine(cast.Origin(), end)) {
      // The same wait serves the hit and the push, so no enemy is moved before the blow that
      // reaches it.
      const float reached = cast.FlightTo(enemy->Position(), kSpeed);
      Hit(cast, *enemy, reached);
      enemy->ForceMove(end, kSpeed, reached);
    }
  }
};

class Whirlwind final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "A Whirlwind dance of death that cuts a path through the enemies.";
  static constexpr float kSlowDown = 3, kDelay = 0.1f;

  // Level 1 lasts 1.675 seconds and level 20 lasts 5.
  static float GetDuration(int level) { return 1.5f + 0.175f * level; }
  float GetBonusDamage(const Player& player) const override { return player.Strength() / 150.0f; }
  void Describe(Tooltip& tip) const override { tip.Line("Duration: {0}", GetDuration(tip.level)); }

  void Perform(const Cast& cast) const override {
    // One duration drives the animation, the slowed movement and the repeated hits, so that they
    // end together.
    const float duration = GetDuration(cast.level);
    cast.caster.RpcPlaySkillAnimationWithFollowTargetAndDuration(cast.caster.GetNetId(), "WhirlwindAnimation",
                                                                 duration);
    ServerWhirlwind(cast, duration);
  }

  void ServerWhirlwind(const Cast& cast, float duration) const {
    Player& caster = cast.caster;
    caster.ServerSlowMovement(kSlowDown, duration);
    // The action runs on after Perform has returned, so the cast is captured by copy; a reference
    // would dangle. The model is held by pointer and has to outlive the action. Enemies are looked
    // up anew at each repetition: one who steps into range is struck from then on, one who leaves
    // is not. The interval is read once, at the start, so a later change of attack speed does not
    // alter a whirl under way.
    caster.RepetableAction([this, cast] { HitAll(cast, EnemiesInRange(cast), kDelay); }, duration,
                           caster.CountAttackCooldown());
  }
};

class Vortex final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Pulls all enemies in a 6m radius around you towards your position, and creates additional threat on enemies "
      "hit.";
  static constexpr float kSpeed = 10, kScatter = 0.5f;

  float GetBonusDamage(const Player& player) const override { return player.Strength() / 50.0f; }
  void Describe(Tooltip& tip) const override { tip.Line(kThreatLine, GetThreat(tip.level)); }

  void Perform(const Cast& cast) const override {
    cast.Play("VortexAnimation", cast.Origin());
    for (GameEntity* enemy : EnemiesInRange(cast)) {
      // Every enemy gets a scattered point of its own near the caster, so that the group does not
      // end up stacked on one spot.
      enemy->ForceMove(cast.ScatterAround(cast.Origin(), kScatter), kSpeed, 0);
      Hit(cast, *enemy);
    }
  }
};

}  // namespace

// Ties each skill id to the class that performs it and to its numbers. The aim must suit the
// class: the skills marked Target read or face cast.target, while those marked Free work from the
// caster alone. The four rows with a threat other than zero are also the ones whose Describe shows
// threat, so giving threat to another row calls for a tooltip line as well.
void AddAxeSkills(SkillTable table) {
  using enum SkillAim;
  using Id = CharacterSkillType;
  // clang-format off
  //                                        name           req mana         range               cool  cast aim       damage      percent     threat
  table.Damage<Cleave>(Id::Cleave,         {"Cleave",      1,  {4, 0.45f},  {2},                2.8f, 0,   Free},   {{0, 0},     {50, 6.2f}, {0, 0}});
  table.Damage<HeavySwing>(Id::HeavySwing, {"Heavy Swing", 1,  {4, 0.675f}, {1.4f},             3,    0,   Target}, {{0, 0.75f}, {50, 6.2f}, {140, 10}});
  table.Damage<Forcewave>(Id::Forcewave,   {"Forcewave",   6,  {9, 0.975f}, {6},                3.5f, 0,   Target}, {{0, 1.5f},  {50, 5},    {0, 0}});
  table.Damage<Warcry>(Id::Warcry,         {"Warcry",      6,  {17, 1},     {3.8f, 0.21f, 8},   30,   0,   Free},   {{0, 3},     {50, 0},    {0, 0}});
  table.Damage<AxeThrow>(Id::AxeThrow,     {"Axe Throw",   12, {3, 0.525f}, {3.2f, 0.3f, 6.5f}, 4,    0,   Target}, {{0, 1.5f},  {50, 6.2f}, {140, 10}});
  table.Damage<Charge>(Id::Charge,         {"Charge",      18, {11, 1.2f},  {7},                5,    0,   Target}, {{0, 0},     {50, 5.6f}, {140, 10}});
  table.Damage<Whirlwind>(Id::Whirlwind,   {"Whirlwind",   24, {22, 1.2f},  {2.3f},             11,   0,   Free},   {{0, 3},     {50, 2},    {0, 0}});
  table.Damage<Vortex>(Id::Vortex,         {"Vortex",      24, {25, 1},     {8},                20,   0,   Free},   {{50, 0},    {50, 0},    {150, 5}});

  //                                        name           req mana     range cool cast aim     buff                   value         duration    saved cooldown
  table.Buff<Berserker>(Id::Berserker,     {"Berserker",   12, {60, 2}, {2},  15,  0,   Self}, {BuffType::Berserker,   {0, 1},       {10, 2},    SavedCooldown::IsDropped});
  table.Buff<Bloodseeker>(Id::Bloodseeker, {"Bloodseeker", 18, {40, 2}, {2},  15,  0,   Self}, {BuffType::Bloodseeker, {9.5f, 0.5f}, {10, 0.3f}, SavedCooldown::IsDropped});

  //                                           name                           req min  max  tooltip
  table.Passive(Id::MaximumLifeIncrease,      {"Maximum Life Increase",       18, 102, 766, "Additional HP: +{0}"},
      "Increases the character's max HP.");
  // Passives have no class of their own, as there is nothing to perform: the row's numbers give
  // the value for a level, which LoadPassiveSkill stores for the player.
  table.Passive(Id::AbsorbLife,               {"Absorb Life",                 24, 5,   50,  "Recover amount: +{0}"},
      "Gives a 50% chance, per successful attack, to recover a small amount of HP.");
  table.Passive(Id::TwoHandedMastery,         {"Two Handed Mastery",          18, 15,  117, "Additional damage: +{0}"},
      "Increases the character's minimum and maximum attack damage, when using a two-handed weapon.");
  table.Passive(Id::IncreaseDoubleDamageRate, {"Increase Double Damage Rate", 12, 1,   5,   "Chance: +{0}%"},
      "Increases the character's Double Damage Chance.");
  // clang-format on
}

}  // namespace morvane
