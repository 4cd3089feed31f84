// The staff: fire, lightning and storms, a short teleport, and two wards for the caster.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "shared/skills/chain.h"
#include "shared/skills/projectiles.h"
#include "shared/skills/skill_table.h"

namespace morvane {
namespace {

// Holds the staff's spells, a teleport and two self buffs, and registers them with the staff's
// passives in AddStaffSkills. Most spells derive from Spell, which fixes the intelligence bonus by
// a template argument, so a class adds only its targeting and timing. Damage takes one of two
// paths: Perform calls Hit or HitAll with a delay matched to the visuals, or it launches a
// projectile and the damage follows in TargetHitted. Helpers that count projectiles or targets by
// level serve both the tooltip and the cast.
constexpr auto kFieryStoneDescription = "Hurls a fiery stone towards the target that deals damage.";

// Its bonus damage is one point for so many of intelligence.
template <int kIntelligencePerPoint>
class Spell : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;

  // The cast to float keeps fractions: intelligence 45 gives 1.5 with a divisor of 30. Being
  // final, it leaves derived spells only the template argument to tune, and a larger argument
  // means a weaker bonus.
  float GetBonusDamage(const Player& player) const final {
    return static_cast<float>(player.Intelligence()) / kIntelligencePerPoint;
  }
};

class FireBall final : public Spell<30> {
 public:
  using Spell::Spell;
  static constexpr auto kDescription = kFieryStoneDescription;
  static constexpr float kSpeed = 10, kPause = 0.2f;

  // Integer division adds a fireball every seven levels: one up to level 6, two from 7 to 13,
  // three from 14 on. The cap must not exceed the length of kByNumber below.
  static int GetNumberOfFireballs(int level) { return std::min(3, level / 7 + 1); }
  // Each fireball weakens as their number grows, yet the total still rises: 1, then 2 * 0.75 =
  // 1.5, then 3 * 0.66 = 1.98 times a single hit.
  static float GetDamageModifier(int level) {
    constexpr float kByNumber[] = {1, 0.75f, 0.66f};
    return kByNumber[GetNumberOfFireballs(level) - 1];
  }
  // Multiplies by both the share and the number of fireballs, so at level 14 a base average of 100
  // is reported as 198.
  float CalculateAverageDamage(const Player& player, const GameSkill& skill) const override {
    return Spell::CalculateAverageDamage(player, skill) * GetDamageModifier(skill.level) *
           GetNumberOfFireballs(skill.level);
  }
  void Describe(Tooltip& tip) const override { tip.Line("Number of fireballs: {0}", GetNumberOfFireballs(tip.level)); }

  void Perform(const Cast& cast) const override {
    // Uses the speed that is also given to Shoot, so that each hit falls when its fireball
    // arrives.
    const float flight = cast.FlightTo(cast.target->Position(), kSpeed);
    cast.Face(cast.target->Position());
    // All fireballs are set up in one pass with delays 0.2 apart; the test stops the series once
    // the target cannot be attacked.
    for (int i = 0; i < GetNumberOfFireballs(cast.level) && cast.TargetCanBeAttacked(); ++i) {
      cast.Shoot("FireBallAnimation", *cast.target, kPause * i, kSpeed);
      Hit(cast, *cast.target, flight + kPause * i, GetDamageModifier(cast.level));
    }
  }
};

class PowerBeam final : public Spell<30> {
 public:
  using Spell::Spell;
  static constexpr auto kDescription = "Sends out an power beam wave that causes damage to the targets.";
  static constexpr float kSpeed = 12;

  // Damage for the beam is dealt here and not in Perform. The hit counts are left unnamed because
  // the beam keeps no limit per enemy, unlike Twister.
  void TargetHitted(Player& caster, GameEntity& target, CastHits&) const override { HitInPassing(caster, target); }

  void Perform(const Cast& cast) const override {
    cast.Face(cast.target->Position());
    // Hands over this model, so it has to stay alive while the projectile flies. The end point
    // lies straight ahead at full range, beyond or short of the target, so others on the way can
    // be reached.
    SpawnNetworkProjectile(cast.caster, *this, {"PowerBeamProjectile", cast.Ahead(GetRange(cast.level)), kSpeed});
  }
};

class ChainLightning final : public Spell<40> {
 public:
  using Spell::Spell;
  static constexpr auto kDescription =
      "Create a lightning bold that arcs through several targets. Each successive hit deals reduced damage.";
  static constexpr auto kEffect = "ChainLightning";
  static constexpr float kJumpReach = 3, kFading = 0.95f;

  // Includes the first target, which is why the loop in Perform starts at 1. Level 3 gives 3 + 1 =
  // 4, as the fraction of 1.2 is dropped.
  static int CountTargets(int level) { return 3 + RoundFloorToInt(0.4f * level); }
  // The exponent is one more than the argument: 1 gives 0.95 squared, about 0.90, and 2 gives
  // about 0.86.
  static float GetDamageModifier(int hits) { return std::pow(kFading, hits + 1.0f); }
  void Describe(Tooltip& tip) const override { tip.Line("Targets: {0}", CountTargets(tip.level)); }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    float delay = cast.FlightTo(cast.target->TargetPoint());
    cast.FaceTarget();
    cast.Shoot(kEffect, *cast.target);
    // Kept for the whole loop, because whether this hit landed decides how the later jumps are
    // weakened. It passes no factor of its own.
    const SkillHit first = Hit(cast, *cast.target, delay);
    Chain chain(cast, kJumpReach);
    // The chain has to learn of the first target before PickNext can be asked to go on from it.
    chain.Struck(*cast.target, first);

    for (int jump = 1; jump < CountTargets(cast.level); ++jump) {
      GameEntity* next = chain.PickNext();
      // With nobody left to jump to, the spell ends early and the remaining jumps are lost.
      if (!next) return;
      // The arc starts at the delay at which the previous enemy is hit. Only then is the delay
      // raised by the length of this jump, so the order of these two lines matters.
      cast.ShootFrom(kEffect, chain.End(), *next, delay);
      // Reads the chain's end before Struck records the new enemy, so the distance is that of the
      // present jump.
      delay += Distance(chain.End(), next->Position()) / BaseConstants::ProjectileSpeed;
      // After a first hit that missed, the jumps do not weaken from one to the next.
      chain.Struck(*next, Hit(cast, *next, delay, GetDamageModifier(first.Landed() ? jump + 1 : 1)));
    }
  }
};

class Blink final : public PlayerTargetSkillModel {
 public:
  using PlayerTargetSkillModel::PlayerTargetSkillModel;
  static constexpr auto kDescription = "Move yourself to another location.";
  static constexpr auto kEffect = "BlinkAnimation";
  // Lifts both effects above the position by the same amount, so departure and arrival look alike.
  static constexpr Vec2 kEffectLift{0, 0.84f};
  static constexpr float kReappearing = 0.23f;

  void Describe(Tooltip& tip) const override { DescribeGrowingRange(tip); }

  void Perform(const Cast& cast) const override {
    // An empty result means no place to stand was found. Perform then returns before any effect is
    // played or the caster is moved.
    const std::optional<Vec2> landing = FindLanding(cast.caster, cast.Ahead(GetRange(cast.level)));
    if (!landing) return;
    cast.Play(kEffect, cast.Origin() + kEffectLift);
    cast.PlayLater(kEffect, *landing + kEffectLift, kReappearing);
    // The move is ordered at once; only the second effect waits for kReappearing.
    cast.caster.ServerBlink(*landing);
  }

  // Tries the wished point first, then looks closer to the caster. What it returns is used as it
  // is by Perform, so a point the caster must not enter has to be turned into an empty result
  // here.
  static std::optional<Vec2> FindLanding(const Player& caster, Vec2 wish) {
    if (caster.IsPathClear(wish)) return wish;
    const Vec2 step = caster.LookDirection();
    const auto walls = caster.GetWorld().GetPhysics().CastSegment(caster.Position(), wish, Layer::MoveBlock);
    if (!walls.empty()) {
      // Only the first wall counts: a step short of a later one may lie inside it.
      const Vec2 before = walls.front().point - step;
      return caster.IsPathClear(before) || caster.IsPathClear(before - step) ? std::optional(before) : std::nullopt;
    }
    // The line is free but the body would graze something.
    for (int stepsBack = 0; Distance(caster.Position(), wish) > stepsBack; ++stepsBack) {
      // The wish itself has already been refused above, so the step back comes before the next
      // test.
      wish -= step;
      if (caster.IsPathClear(wish)) return wish;
    }
    return std::nullopt;
  }
};

class EvilEnergy final : public Spell<150> {
 public:
  using Spell::Spell;
  static constexpr auto kDescription = "Release the energy of darkness to deal damage to multiple enemies near you.";
  static constexpr float kDelay = 0.45f;

  void Perform(const Cast& cast) const override {
    cast.Play("EvilEnergyAnimation", cast.Origin());
    // The enemies are those in range when the cast begins; leaving the area within the 0.45 does
    // not take them off the list.
    HitAll(cast, EnemiesInRange(cast), kDelay);
  }
};

class Inferno final : public Spell<200> {
 public:
  using Spell::Spell;
  static constexpr auto kDescription = "Embrace yourself in a ring of fire that damages nearby enemies.";
  // Offsets run from -4 to 4 on both axes. The grid should reach at least as far as the skill's
  // range, or the flames would fill a square cut out of the circle.
  static constexpr int kFlameGrid = 4;
  // The flames appear 0.3 before the damage, so the fire is seen before it hurts.
  static constexpr float kFlameDelay = 0.57f, kDelay = 0.87f;

  void Perform(const Cast& cast) const override {
    cast.Play("InfernoRingAnimation", cast.Origin());
    cast.caster.RpcPlayAudioClipWithDelay("eExplosion", 0.5f, 1);
    for (int x = -kFlameGrid; x <= kFlameGrid; ++x) {
      for (int y = -kFlameGrid; y <= kFlameGrid; ++y) {
        const Vec2 offset(x, y);
        // Leaves out the caster's own spot and trims the square to a circle. With a range of 4,
        // (4, 0) gets a flame, while (3, 3) at a length of about 4.24 does not, and 48 flames
        // remain.
        if (Length(offset) == 0 || Length(offset) > GetRange(cast.level)) continue;
        cast.PlayLater("InfernoAnimation", cast.Origin() + offset, kFlameDelay);
      }
    }
    // The flames are only for show. Damage goes once to each enemy in range, however many flames
    // are near it.
    HitAll(cast, EnemiesInRange(cast), kDelay);
  }
};

// Only grants its buff to the caster; the value and duration come from the row in the table.
class InnerMagic final : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;
  static constexpr auto kDescription = "Temporarily increase minimum Magical Damage.";

  void Describe(Tooltip& tip) const override { DescribeBuff(tip, "Min. magic dmg: +{0}%"); }

  void Perform(const Cast& cast) const override {
    cast.PlayOn("InnerMagicAnimation", cast.caster, {0, -0.8f});
    Grant(cast, cast.caster);
  }
};

class JudgementBolt final : public Spell<90> {
 public:
  using Spell::Spell;
  static constexpr auto kDescription = "Release randomly bolts around you to deal damage to multiple enemies.";
  // A few bolts go straight to enemies, so the spell does something even if the stray ones all
  // fall on empty ground. With fewer than three enemies in range, fewer aimed bolts fall.
  static constexpr int kAimedBolts = 3, kStrayBolts = 25, kTilt = 30;
  static constexpr float kBoltRadius = 0.15f, kPause = 0.25f, kFactor = 0.5f;

  void Perform(const Cast& cast) const override {
    for (const GameEntity* enemy : FirstOf(EnemiesInRange(cast), kAimedBolts)) SpawnBolt(cast, enemy->Position());
    for (int i = 0; i < kStrayBolts; ++i) {
      // Scaling a random point of the unit circle by the range spreads the bolts over the whole
      // area. Chance alone decides whether they meet an enemy.
      SpawnBolt(cast, cast.Origin() + GetRange(cast.level) * cast.caster.GetRandom().InsideUnitCircle());
    }
  }

  // Used for aimed and stray bolts alike. It searches for enemies around the point, so an aimed
  // bolt can also catch a neighbour.
  void SpawnBolt(const Cast& cast, Vec2 point) const {
    cast.Play("JudgementBoltAnimation", point, cast.caster.GetRandom().Range(-kTilt, kTilt));
    cast.Sound("eElec1", 0.3f);
    for (GameEntity* enemy : cast.EnemiesAround(point, kBoltRadius)) {
      // Two hits at half strength, at 0.25 and 0.5, make one full hit per bolt. No record is kept
      // between bolts, so an enemy under several of them is hit by each.
      for (const float delay : {kPause, 2 * kPause}) Hit(cast, *enemy, delay, kFactor);
    }
  }
};

class ManaShield final : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;
  static constexpr auto kDescription =
      "Create a mana shield on yourself which reduces damage taken in exchange for mana.";
  // Absorption is a percentage; the cap leaves at least a fifth of the damage to be taken however
  // high the statistics are.
  static constexpr int kMaxAbsorb = 80;

  int32_t CalculateBuffValue(const Player& player, int level) const override {
    const float ofStatistics = player.Agility() / 50.0f + player.Intelligence() / 200.0f;
    // The statistics are added before rounding and the cap is applied last. Agility 100,
    // intelligence 200 and a base value of 17 give 2 + 1 + 17 = 20.
    return std::min(kMaxAbsorb, RoundToInt(ofStatistics + BuffSkillModel::CalculateBuffValue(player, level)));
  }

  void Describe(Tooltip& tip) const override {
    tip.Note("Modifier: Agility and Intelligence");
    DescribeBuff(tip, "Absorb: {0}%");
  }

  void Perform(const Cast& cast) const override {
    cast.Sound("ManaShield");
    Grant(cast, cast.caster);
  }
};

class Meteor final : public Spell<45> {
 public:
  using Spell::Spell;
  static constexpr auto kDescription = kFieryStoneDescription;
  static constexpr float kScatter = 1.1f, kHeight = 2.5f, kSpeed = 10, kPause = 0.3f, kFading = 0.85f;

  // Level 7 gives one meteorite, level 8 two (0.14 * 8 = 1.12) and level 15 three. There is no
  // upper cap here.
  static int CountNumberOfMeteorites(int level) { return 1 + RoundFloorToInt(0.14f * level); }
  // Perform counts from 0, so even the first meteorite is weakened: 0.85, then about 0.72, then
  // 0.61.
  static float GetDamageModifier(int hits) { return std::pow(kFading, hits + 1.0f); }

  float GetCastingTime(const Player& player) const override {
    constexpr float kByNumber[] = {1, 1.5f, 2};
    // The index is held at the third entry, since at higher levels there are more meteorites than
    // entries. The level is looked up from the player because no cast exists at this point.
    return Spell::GetCastingTime(player) * kByNumber[std::min(3, CountNumberOfMeteorites(LevelOf(player))) - 1];
  }
  void Describe(Tooltip& tip) const override { tip.Line("Meteorite numbers: {0}", CountNumberOfMeteorites(tip.level)); }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    cast.FaceTarget();
    for (int i = 0; i < CountNumberOfMeteorites(cast.level); ++i) {
      // Each meteorite gets its own sideways shift at the same height, so they do not fall along
      // one line.
      const Vec2 above{cast.Scatter(kScatter), kHeight};
      cast.ShootFrom("MeteorAnimation", cast.target->TargetPoint() + above, *cast.target, kPause * i, kSpeed);
      // Start pause plus falling time: straight from above that is 2.5 / 10 = 0.25, so the second
      // meteorite hits at 0.3 + 0.25 = 0.55. A larger shift makes the path longer and the hit
      // later.
      Hit(cast, *cast.target, kPause * i + Length(above) / kSpeed, GetDamageModifier(i));
    }
  }
};

class Twister final : public Spell<90> {
 public:
  using Spell::Spell;
  static constexpr auto kDescription =
      "Send out a Twister towards the target area which deals damage to multiple enemies in its path.";
  // The order matters: the middle comes first, then pairs that mirror each other. Perform relies
  // on this to take a symmetric run from the list.
  static constexpr float kFan[] = {0, 15, -15, 30, -30};
  static constexpr float kSpeed = 8;
  static constexpr int kMaxHitsOnOne = 2;

  // The cap equals the number of angles in kFan. Perform indexes that list by this count, so both
  // have to change together.
  static int CalculateTwisterNumbers(int level) { return std::min(5, 1 + RoundFloorToInt(0.23f * level)); }

  void Describe(Tooltip& tip) const override {
    tip.Line("Number of twisters: {0}", CalculateTwisterNumbers(tip.level));
  }

  // The counts belong to one cast and are shared by its twisters, so an enemy crossed by three of
  // them still takes at most two hits. A pass that HitInPassing reports as failed does not use up
  // the allowance.
  void TargetHitted(Player& caster, GameEntity& target, CastHits& hits) const override {
    int& taken = hits[target.GetNetId()];
    if (taken < kMaxHitsOnOne && HitInPassing(caster, target)) ++taken;
  }

  void Perform(const Cast& cast) const override {
    // Without a target the fan simply opens in the direction the caster already looks.
    if (cast.HasTarget()) cast.FaceTarget();
    const float range = GetRange(cast.level);
    const int count = CalculateTwisterNumbers(cast.level);
    // An even number leaves out the middle one, so that the fan stays symmetric.
    const int first = count % 2 == 0 ? 1 : 0;
    // Shared ownership keeps the counts alive after Perform returns, while the projectiles are
    // still flying. A new object for each cast gives every cast a fresh allowance.
    const auto hits = std::make_shared<CastHits>();
    for (int i = first; i < first + count; ++i) {
      // Turns the look direction by the fan angle and goes out to full range. Two twisters use 15
      // and -15, three use 0, 15 and -15.
      const Vec2 end = PositionInCircumference(cast.Origin(), range, cast.AngleOf(cast.Ahead(range)) + kFan[i]);
      // This is only the picture. The projectile spawned next brings the damage, and it gets the
      // same end and speed so that both travel together.
      cast.ShootAt("TwisterAnimation", end, 0, kSpeed);
      ServerSpawnServerProjectile(cast.caster, *this, {"TwisterServerProjectile", end, kSpeed}, hits);
    }
  }
};

}  // namespace

// The damage rows here end in a school, and the Free ones are spells whose Perform can do without
// a target. A class's template argument and its row together decide the damage, so tune them side
// by side.
void AddStaffSkills(SkillTable table) {
  using enum DamageSchool;
  using enum SkillAim;
  using Id = CharacterSkillType;
  // clang-format off
  //                                                name               req mana         range cool  cast   aim       damage         percent      threat  school
  table.Damage<FireBall>(Id::FireBall,             {"Fire Ball",       1,  {3, 0.525f}, {6},  1.4f, 0.35f, Target}, {{6, 0.5f},     {0, 7.35f},  {0, 0}, Magic});
  table.Damage<PowerBeam>(Id::PowerBeam,           {"Power Beam",      1,  {5, 0.9f},   {6},  2,    0,     Target}, {{6.8f, 0.76f}, {0, 7.125f}, {0, 0}, Magic});
  table.Damage<ChainLightning>(Id::ChainLightning, {"Chain lightning", 6,  {15, 1.1f},  {6},  3.5f, 0,     Target}, {{7.4f, 0.88f}, {0, 6},      {0, 0}, Magic});
  table.Damage<EvilEnergy>(Id::EvilEnergy,         {"Evil Energy",     12, {35, 5},     {7},  1.6f, 0.3f,  Free},   {{13, 2},       {0, 0.75f},  {0, 0}, Magic});
  table.Damage<Inferno>(Id::Inferno,               {"Inferno",         18, {80, 8},     {4},  3,    0.8f,  Free},   {{28, 5},       {0, 2.25f},  {0, 0}, Magic});
  table.Damage<JudgementBolt>(Id::JudgementBolt,   {"Judgement Bolt",  24, {100, 10},   {7},  5,    1,     Free},   {{34, 6.2f},    {0, 0.75f},  {0, 0}, Magic});
  table.Damage<Meteor>(Id::Meteor,                 {"Meteor",          6,  {12, 0.9f},  {6},  3,    0,     Target}, {{8.2f, 1.04f}, {0, 6.75f},  {0, 0}, Magic});
  // The only row here whose school is Physical; the other staff spells are Magic.
  table.Damage<Twister>(Id::Twister,               {"Twister",         18, {30, 3},     {8},  3,    0,     Free},   {{11, 1.6f},    {0, 3},      {0, 0}, Physical});

  //                                      name           req mana      range cool cast aim     buff                  value      duration saved cooldown
  table.Buff<InnerMagic>(Id::InnerMagic, {"Inner Magic", 24, {200, 0}, {2},  60,  0,   Self}, {BuffType::InnerMagic, {0, 1.5f}, {0, 90}, SavedCooldown::IsDropped});
  table.Buff<ManaShield>(Id::ManaShield, {"Mana Shield", 12, {70, 0},  {2},  40,  0,   Self}, {BuffType::ManaShield, {15, 1},   {40, 2}, SavedCooldown::IsDropped});

  //                           name     req mana      range      cool cast aim
  table.Aid<Blink>(Id::Blink, {"Blink", 6,  {90, -3}, {3, 0.3f}, 2,   0,   Free});

  //                                                name                                req min    max     tooltip
  table.Passive(Id::MaximumManaIncrease,           {"Maximum Mana Increase",            18, 102,   766,    "Additional Mana: +{0}"},
      "Increases the character's max Mana.");
  table.Passive(Id::ManaReduction,                 {"Mana Reduction",                   24, 7,     50,     "Cost reduction: -{0}%"},
      "Decreases the amount of Mana consumed when using any skill.");
  table.Passive(Id::IntelligenceMastery,           {"Intelligence Mastery",             24, 5,     44,     "Additional damage: +{0}"},
      "Increases the character's magic and skill damage.");
  // Its limits are fractions, unlike the whole numbers of the other passives in this table.
  table.Passive(Id::AutomaticManaRecoveryIncrease, {"Automatic Mana Recovery Increase", 18, 1.81f, 13.52f, "Mana Regeneration: +{0}%"},
      "Increases the character's Auto Mana Regeneration value by a percentage (%).");
  // clang-format on
}

}  // namespace morvane
