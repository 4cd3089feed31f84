// The spear: quick thrusts, a leap, and throws that pierce, poison or call down lightning.
#include <algorithm>

#include "shared/entities/geometry.h"
#include "shared/skills/skill_table.h"

namespace morvane {
namespace {

// Holds the spear's active skills as small model classes, which AddSpearSkills ties to their ids
// and numbers. A cast enters at Perform, which picks enemies, starts the visuals and hands out
// hits with delays taken from flight times or fixed pauses. Enemies are mostly chosen at the
// moment of casting, even where the blow lands later. The models add no fields of their own, so
// whatever belongs to one cast travels in the Cast, and delayed work must carry a copy of it.
// Tooltips and blows share the same static helpers where a number appears in both.
constexpr auto kSpearEffect = "ThrowSpearAnimation";

// Of each of the three thrusts of Jab and Thrust.
constexpr int kThrusts = 3;
// Three thrusts at 0.37 add up to 1.11 times a single full hit, at delays of 0, 0.3 and 0.6.
// Tuning these for one of the two skills changes the other as well.
constexpr float kThrustPause = 0.3f, kThrustFactor = 0.37f;

// The float divisor keeps the fraction of each quotient: strength 60 and agility 45 over 30 give 2
// + 1.5 = 3.5. A larger divisor means a smaller bonus, so Fend with 100 gains far less from
// statistics than Jab with 30.
float Prowess(const Player& player, float divisor) { return player.Strength() / divisor + player.Agility() / divisor; }

class Jab final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Attacks with a series of rapid thrusts using a spear class weapon.";
  // Within this class only Describe reads it, so a change here alters the text and not the
  // thrusts.
  static constexpr PerLevel<int> kShownAttackRate{5, 5};

  float GetBonusDamage(const Player& player) const override { return Prowess(player, 30); }
  // Scales the base average by 3 * 0.37, so 100 becomes 111. That counts all three thrusts,
  // although Perform stops early once the target can no longer be attacked.
  float CalculateAverageDamage(const Player& player, const GameSkill& skill) const override {
    return DamageSkillModel::CalculateAverageDamage(player, skill) * (kThrusts * kThrustFactor);
  }
  void Describe(Tooltip& tip) const override { tip.Line(kAttackRateLine, kShownAttackRate.At(tip.level)); }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    cast.FaceTarget();
    // The loop does not wait between thrusts; it passes each its delay and runs on. The target is
    // tested before every thrust, so no more are added once it stops being attackable.
    for (int i = 0; i < kThrusts && cast.TargetCanBeAttacked(); ++i) {
      Hit(cast, *cast.target, kThrustPause * i, kThrustFactor);
      // The lambda copies cast because it may run after Perform has returned, when the reference
      // is no longer good. It gets the same delay as the hit above, which keeps swing and damage
      // together.
      cast.caster.ActionWithDelay([cast] { cast.SwingAtTarget(); }, kThrustPause * i);
    }
  }
};

// Strikes at once if the target is within spear reach, and otherwise leaps first and strikes after
// landing. Both ways end in Strike, so damage and debuff are the same for either.
class Impale final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Jump to target and strike attack that has 70% to shatters the opponent's armor for 6s.";
  static constexpr int kShattersInTen = 7;
  // The gap keeps the caster from landing on top of the target, and the recovery is added to the
  // travel time so that the blow comes after the landing.
  static constexpr float kShatterDuration = 6, kLeapSpeed = 10, kLandingGap = 1.5f, kRecovery = 0.25f;

  // Used by both the tooltip and the debuff, which keeps the two in agreement. Level 10 gives 15
  // percent.
  static int GetShattteredDefense(int level) { return 5 + level; }
  float GetBonusDamage(const Player& player) const override { return Prowess(player, 30); }
  void Describe(Tooltip& tip) const override { tip.Line("Defense: -{0}%", GetShattteredDefense(tip.level)); }

  void Perform(const Cast& cast) const override {
    // Read once, so that the reach test and the landing point use the same spot.
    const Vec2 place = cast.target->Position();
    cast.FaceTarget();
    if (cast.DistanceTo(place) <= BaseConstants::SpearAttackRange) return Strike(cast);
    // Steps back from the target along the line to the caster: from (0, 0) to a target at (6, 0)
    // the landing is (4.5, 0). The reach test above has already dealt with a target at the
    // caster's own position, where there would be no direction to normalize.
    const Vec2 landing = place - kLandingGap * Normalized(place - cast.Origin());
    cast.caster.ForceMove(landing, kLeapSpeed, 0);
    // Captures cast by value but the model by pointer, so the model has to outlive the leap.
    cast.caster.ActionWithDelay([this, cast] { Strike(cast); }, cast.FlightTo(landing, kLeapSpeed) + kRecovery);
  }

  // Tests the target itself, because after a leap some time has passed since the cast and the
  // target may no longer be attackable.
  void Strike(const Cast& cast) const {
    if (!cast.TargetCanBeAttacked()) return;
    cast.SwingAtTarget();
    // The order of the two conditions matters: Hit always runs and deals its damage, and the roll
    // for the debuff is made only when the blow landed.
    if (!Hit(cast, *cast.target).Landed() || cast.Roll(10) >= kShattersInTen) return;
    const int percent = GetShattteredDefense(cast.level);
    cast.target->AddDebuff(cast.Hindrance(DebuffType::ShatterDefence, kShatterDuration, percent), 0);
  }
};

class Wrath final : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;
  static constexpr auto kDescription = "Temporarily increase your party skill damage.";

  int32_t CalculateBuffValue(const Player& player, int level) const override {
    // The level shrinks the divisor instead of adding to the result. With strength 300, a plain
    // value of 5 and no empowerment this is 300 / 30 + 2 = 12. Empowerment scales the strength
    // part but not the final 2. The plain value has to stay below 35 to keep the divisor positive.
    return RoundFloorToInt(player.Strength() / (35 - PlainValue(level)) * (1 + Empowerment(player)) + 2);
  }

  void Describe(Tooltip& tip) const override {
    tip.Note("Buff modifier: Strength");
    DescribeBuff(tip, "Additional skill damage: {0}");
  }

  void Perform(const Cast& cast) const override {
    for (Player* ally : cast.AlliesWithin(GetRange(cast.level))) {
      // Called on the ally with the ally's own net id, so the animation follows whoever receives
      // the buff and not the caster.
      ally->RpcPlaySkillAnimationWithFollowTarget(ally->GetNetId(), 0, "WrathAnimation");
      Grant(cast, *ally);
    }
  }
};

class SpearThrow final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Throw your spear from a distance. Have a chance to pierce through enemy (each pierce decrease chance for next).";
  static constexpr PerLevel<int> kPierceChance{10, 4};
  // After a successful pierce the chance is multiplied by this, which makes long chains of pierces
  // rare.
  static constexpr float kChanceKept = 0.7f;

  // The cap keeps the percentage meaningful at high levels. Tooltip and rolls both go through
  // here.
  static int CalculatePierceChange(int level) { return std::min(100, kPierceChance.At(level)); }
  float GetBonusDamage(const Player& player) const override { return Prowess(player, 50); }

  void Describe(Tooltip& tip) const override {
    tip.Line("Pierce chance: {0}%", CalculatePierceChange(tip.level));
    DescribeGrowingRange(tip);
  }

  // The spear flies the way the caster looked before turning to the target.
  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    // Has to come before FaceTarget, because Ahead depends on where the caster looks. Only enemies
    // on this line can be struck, so the chosen target is spared if it stands off it.
    const Entities line = cast.EnemiesOnLine(cast.Origin(), cast.Ahead(GetRange(cast.level)));
    cast.FaceTarget();
    // The first enemy needs no roll, hence the 1; each pierce adds the next nearest. If every roll
    // succeeds the count is one more than the line holds, so FirstOf must accept a count larger
    // than its list.
    const Entities struck = FirstOf(NearestFirst(line, cast.Origin()), 1 + RollPierces(cast, line.size()));
    for (GameEntity* enemy : struck) Hit(cast, *enemy, cast.FlightTo(enemy->Position()));
    // One spear is shown, flying to the farthest enemy struck. The check is needed because the
    // line may hold nobody, and back() on an empty list is undefined.
    if (!struck.empty()) cast.ShootAt(kSpearEffect, struck.back()->TargetPoint());
  }

  // Makes one roll for each enemy on the line and returns how many succeeded, not which ones. The
  // caller turns that count into the nearest enemies.
  static int RollPierces(const Cast& cast, size_t rolls) {
    int pierces = 0;
    for (int chance = CalculatePierceChange(cast.level); rolls > 0; --rolls) {
      // A failed roll neither ends the series nor lowers the chance; the next roll is made at the
      // same odds.
      if (cast.Roll(100) > chance) continue;
      ++pierces;
      // Rounding down makes the chance fall slightly faster than 0.7 alone: 45 goes to 31, then
      // 21, then 14.
      chance = RoundFloorToInt(chance * kChanceKept);
    }
    return pierces;
  }
};

class Fend final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Rapidly strikes several close targets around you.";
  static constexpr PerLevel<float> kOtherTargets{2, 0.3f};
  static constexpr float kPause = 0.1f;

  // The fraction is dropped, so an extra target arrives only when the sum reaches the next whole
  // number: 2.9 still means 2. These come on top of the main target.
  static int Targets(int level) { return RoundFloorToInt(kOtherTargets.At(level)); }
  float GetBonusDamage(const Player& player) const override { return Prowess(player, 100); }
  void Describe(Tooltip& tip) const override { tip.Line("Targets: +{0}", Targets(tip.level)); }

  void Perform(const Cast& cast) const override {
    // Collected before the main blow, so Attack cannot influence who counts as being nearby. The
    // target is passed along because Attack already deals with it.
    const Entities others = cast.EnemiesAround(cast.Origin(), GetRange(cast.level), *cast.target);
    Attack(cast);
    float delay = 0;
    for (GameEntity* enemy : FirstOf(others, Targets(cast.level))) {
      // Raised before use, so the others are struck at 0.1, 0.2 and so on, after the main blow.
      // Effect and hit share the delay.
      delay += kPause;
      cast.PlayLater("SpearHitAnimation", enemy->Position(), delay);
      Hit(cast, *enemy, delay);
    }
  }
};

class LightningStrike final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Throw your spear from a distance to strike your opponents with the fury of lightning.";
  static constexpr PerLevel<float> kOtherTargets{1, 0.35f};
  static constexpr float kSpeed = 6, kForkReach = 3.5f, kForkFactor = 0.8f;

  static int Targets(int level) { return RoundFloorToInt(kOtherTargets.At(level)); }
  // Each statistic is divided as a float and keeps its fraction. Agility 50, intelligence 30 and
  // wisdom 15 give 1 + 2 + 1 = 4.
  float GetBonusDamage(const Player& player) const override {
    return player.Agility() / 50.0f + player.Intelligence() / 15.0f + player.Wisdom() / 15.0f;
  }

  void Describe(Tooltip& tip) const override {
    tip.Note(kMindDamageNote);
    tip.Line("Targets: +{0}", Targets(tip.level));
  }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    const Vec2 centre = cast.target->TargetPoint();
    const float flight = cast.FlightTo(centre, kSpeed);
    cast.FaceTarget();
    cast.Shoot(kSpearEffect, *cast.target);
    Hit(cast, *cast.target, flight);
    // The forks start at the target's point, not at the caster, and the target is passed along
    // because it has had its full hit above.
    for (GameEntity* enemy : FirstOf(cast.EnemiesAround(centre, kForkReach, *cast.target), Targets(cast.level))) {
      // A fork leaves only when the spear has arrived. An enemy 3 away at speed 6 is hit 0.5 after
      // the main target.
      const float delay = flight + Distance(centre, enemy->TargetPoint()) / kSpeed;
      Hit(cast, *enemy, delay, kForkFactor);
      cast.ShootFrom("ChainLightning", centre, *enemy, delay);
    }
  }
};

// Deals no damage of its own: Perform shows the effect on the caster and grants the buff, with the
// caster as both giver and receiver.
class CriticalStrike final : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;
  static constexpr auto kDescription = "Your normal attack have a chance to double damage for short time.";

  void Describe(Tooltip& tip) const override { DescribeBuff(tip, "Chance: {0}%"); }

  void Perform(const Cast& cast) const override {
    cast.PlayOn("CriticalStrikeAnimation", cast.caster, {0, -0.5f});
    Grant(cast, cast.caster);
  }
};

class PlagueJavelin final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Magically enhances your spear to release expanding clouds of posion upon impact.";
  static constexpr PerLevel<int> kShownAttackRate{20, 5};
  static constexpr float kRadius = 1.5f, kSpreading = 0.2f;

  float GetBonusDamage(const Player& player) const override {
    return Prowess(player, 50) + player.Intelligence() / 15.0f + player.Wisdom() / 15.0f;
  }

  void Describe(Tooltip& tip) const override {
    tip.Note(kMindDamageNote);
    tip.Line(kAttackRateLine, kShownAttackRate.At(tip.level));
  }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    const Vec2 centre = cast.target->TargetPoint();
    const float flight = cast.FlightTo(centre);
    cast.FaceTarget();
    cast.Shoot("PlagueJavelinAnimation", *cast.target);
    // The circle is searched at the time of the cast, so an enemy that enters it during the flight
    // is not poisoned. No enemy is passed to be left out here, since the target has no separate
    // hit.
    for (GameEntity* enemy : cast.EnemiesAround(centre, kRadius)) {
      HitWithPoison(cast, *enemy, flight + kSpreading, flight);
    }
  }
};

class DeadlySwing final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Swing a lance once towards the targeted enemies.";
  static constexpr float kDelay = 0.2f;

  float GetBonusDamage(const Player& player) const override {
    // Storing the quotient in an int drops the fraction on purpose of the step: strength 299
    // counts as 1, while agility 299 in the next line counts as about 1.99. Prowess would give
    // strength its fraction too.
    const int wholeStrengthSteps = player.Strength() / 150;
    return player.Agility() / 150.0f + wholeStrengthSteps;
  }

  void Perform(const Cast& cast) const override {
    cast.Play("DeadlySwingAnimation", cast.Origin());
    // The enemies are picked now and hit 0.2 later. No target is needed, which fits the Free aim
    // in the table.
    HitAll(cast, EnemiesInRange(cast), kDelay);
  }
};

class Thrust final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Thrust a spear quickly 3 times towards the targeted enemies. Directional skill.";
  static constexpr float kStandStill = 0.7f, kScatter = 0.5f, kEffectPause = 0.2f;

  float GetBonusDamage(const Player& player) const override { return Prowess(player, 75); }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    // Fixed before the loop, so all three thrusts converge on one point even though they start
    // from different ones.
    const Vec2 aim = cast.target->TargetPoint();
    cast.FaceTarget();
    cast.caster.SetSkillAnimationWaitingTo(kStandStill);
    for (int i = 0; i < kThrusts; ++i) {
      // A new start for each thrust tilts its line a little. An enemy near the aim can lie on all
      // three lines and be hit three times, while one at the edge may be hit once.
      const Vec2 start = cast.ScatterAround(cast.Origin(), kScatter);
      const Vec2 direction = Normalized(aim - start);
      // Drawn one unit ahead of the start and turned to the thrust's direction. The effects follow
      // one another at 0.2, quicker than the hits at 0.3.
      cast.PlayLater("ThrustAnimation", start + direction, kEffectPause * i, AngleTo({0, 0}, direction));
      HitAll(cast, cast.EnemiesOnLine(start, start + GetRange(cast.level) * direction), kThrustPause * i,
             kThrustFactor);
    }
  }
};

}  // namespace

// Each row joins an id, a model class and its numbers. The aim has to suit the model's Perform:
// the Free and Self skills here do without a target, while the Target ones read cast.target.
void AddSpearSkills(SkillTable table) {
  using enum SkillAim;
  using Id = CharacterSkillType;
  // clang-format off
  //                                                  name                req mana         range         cool  cast   aim       damage     percent
  table.Damage<Jab>(Id::Jab,                         {"Jab",              1,  {3, 0.575f}, {2},          3,    0,     Target}, {{0, 0},    {50, 7}});
  table.Damage<Impale>(Id::Impale,                   {"Impale",           1,  {6, 0.6f},   {6},          3,    0.05f, Target}, {{0, 5},    {50, 2}});
  // The only range in this table with more than one number, which is why SpearThrow also calls
  // DescribeGrowingRange.
  table.Damage<SpearThrow>(Id::SpearThrow,           {"Spear Throw",      6,  {15, 1.5f},  {3, 0.3f, 6}, 3.5f, 0.4f,  Target}, {{0, 4},    {50, 2}});
  table.Damage<Fend>(Id::Fend,                       {"Fend",             24, {20, 2},     {2},          4,    0.5f,  Target}, {{0, 6},    {50, 2.6f}});
  table.Damage<LightningStrike>(Id::LightningStrike, {"Lightning Strike", 12, {25, 2.5f},  {4.5f},       3.5f, 0.4f,  Target}, {{0, 3.5f}, {50, 2}});
  table.Damage<PlagueJavelin>(Id::PlagueJavelin,     {"Plague Javelin",   24, {2, 0.4f},   {4.5f},       5,    0.4f,  Target}, {{0, 2},    {50, 3.6f}});
  table.Damage<DeadlySwing>(Id::DeadlySwing,         {"Deadly Swing",     18, {12, 1},     {2.5f},       3.5f, 0,     Free},   {{0, 5},    {50, 2.6f}});
  table.Damage<Thrust>(Id::Thrust,                   {"Thrust",           12, {20, 2},     {4},          4,    0,     Target}, {{0, 3.5f}, {50, 2.6f}});

  //                                              name               req mana      range cool cast aim     buff                      value          duration saved cooldown
  table.Buff<Wrath>(Id::Wrath,                   {"Wrath",           6,  {38, 2},  {8},  30,  0,   Free}, {BuffType::Wrath,          {0, 1},        {27, 3}, SavedCooldown::Resumes});
  table.Buff<CriticalStrike>(Id::CriticalStrike, {"Critical Strike", 18, {200, 0}, {2},  30,  0,   Self}, {BuffType::CriticalStrike, {13.4f, 2.6f}, {20, 1}, SavedCooldown::Resumes});

  //                                             name                             req min max   tooltip
  table.Passive(Id::AttackAll,                  {"Attack All",                    24, 1,  10,   "Chance: +{0}%"},
      "Add chance to attack all enemies in weapon range with normal attacks.");
  table.Passive(Id::IncreaseCriticalDamageRate, {"Increase Critical Damage Rate", 18, 1,  10,   "Additional chance: +{0}%"},
      "Increases the character's Critical Damage Chance.");
  table.Passive(Id::AttackSuccessRateIncrease,  {"Attack Success Rate Increase",  18, 50, 1500, "Additional rate: +{0}"},
      "Increases the character's Attack Rate.");
  table.Passive(Id::IncreaseMaximumAttackPower, {"Increase Maximum Attack Power", 24, 6,  53,   "Additional damage: +{0}"},
      "Increases the character's maximum attack damage.");
  // clang-format on
}

}  // namespace morvane
