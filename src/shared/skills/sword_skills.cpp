// The sword: arcs and blows that hold an enemy's attention, and the cries that harden a party.
#include <algorithm>
#include <cmath>

#include "shared/skills/chain.h"
#include "shared/skills/skill_table.h"

namespace morvane {
namespace {

// Holds the sword's skills: blows at one target or an area, some of which raise threat, and buffs
// for the caster or the party. Perform chooses who is affected and passes delays to the hits,
// while the numbers by level come from the rows in AddSwordSkills. Strength and agility weigh the
// same in the sum returned here, and each skill divides it to set its own bonus; two skills leave
// it aside to favour agility. Work that goes on after Perform returns, as with the burning trail,
// carries copies of the cast and its data.
float Prowess(const Player& player) { return player.Strength() + player.Agility(); }

class MightySlash final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "A strong slash attack hit all enemies in front of you and create threat on all creatures hit.";
  // An arc of 178 degrees stays just short of a half circle, so enemies straight to the side fall
  // outside.
  static constexpr float kArc = 178, kAimAhead = 0.8f;

  float GetBonusDamage(const Player& player) const override { return Prowess(player) / 35; }
  void Describe(Tooltip& tip) const override { tip.Line(kThreatLine, GetThreat(tip.level)); }

  void Perform(const Cast& cast) const override {
    // Having no target is fine and the swing goes ahead. Only a target that was chosen but cannot
    // be attacked cancels the cast.
    if (cast.HasTarget() && !cast.TargetCanBeAttacked()) return;
    Sweep(cast, "MightySlashAnimation", kAimAhead, kArc);
  }
};

class Slash final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "A strong slash attack that hit enemy.";

  // The smallest divisor among the skills that use Prowess here, so Slash gains the most from it:
  // strength 60 and agility 40 give 5.
  float GetBonusDamage(const Player& player) const override { return Prowess(player) / 20; }

  void Perform(const Cast& cast) const override {
    if (cast.TargetCanBeAttacked()) Attack(cast);
  }
};

class CuttingSlash final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Inflicts a serious wound that has 60% chance to causes temporary bleeding for 6 seconds.";
  static constexpr int kWoundsInTen = 6;
  // The share is taken from the damage of the blow that made the wound, so a stronger hit also
  // bleeds more.
  static constexpr float kWoundDuration = 7, kBleedingShare = 0.25f;

  float GetBonusDamage(const Player& player) const override { return Prowess(player) / 35; }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    // The result is kept because the wound depends on it twice: on whether the blow landed, and on
    // how much damage it did.
    const SkillHit hit = Attack(cast);
    // The roll is made only after a hit that landed. Otherwise the skill ends here as an ordinary
    // blow.
    if (!hit.Landed() || cast.Roll(10) >= kWoundsInTen) return;
    // Rounds down but never below 1, so weak hits still bleed: damage 50 gives 12, and damage 3
    // would give 0 and is raised to 1.
    const int bleeding = std::max(1, RoundFloorToInt(hit.damage * kBleedingShare));
    cast.target->AddDebuff(cast.Wound(DebuffType::CuttingSlash, kWoundDuration, bleeding, 1), 0);
  }
};

class SpinningSlash final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Skillfully swing a weapon around the character to damage multiple enemies.";
  static constexpr float kStandStill = 0.5f, kDelay = 0.1f;

  // Agility counts twice as much as strength, which the even sum of Prowess cannot express: 40 of
  // each gives 1 + 2 = 3.
  float GetBonusDamage(const Player& player) const override {
    return player.Strength() / 40.0f + player.Agility() / 20.0f;
  }

  void Perform(const Cast& cast) const override {
    // Set before the animation is sent, so the caster's wait is in place when the spin begins.
    cast.caster.SetSkillAnimationWaitingTo(kStandStill);
    cast.caster.RpcPlaySpinningSlashAnimation(cast.Origin());
    // Needs no target; whoever is in range at the time of the cast is hit 0.1 later.
    HitAll(cast, EnemiesInRange(cast), kDelay);
  }
};

// Combines a defence buff on the caster with a pull on the enemies in range. It deals no damage.
class Taunt final : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;
  static constexpr auto kDescription = "Pull enemies aggro and gains additional defense for some amount of time.";

  void Describe(Tooltip& tip) const override {
    DescribeBuff(tip, "Defense: +{0}%");
    DescribeGrowingRange(tip);
  }

  void Perform(const Cast& cast) const override {
    cast.Play("TauntAnimation", cast.Origin());
    // The buff is granted before the enemies are taunted, so the caster has the extra defence when
    // they turn on him.
    Grant(cast, cast.caster);
    // Goes through everyone in range, so the effect widens with the level along with the range.
    for (GameEntity* enemy : EnemiesInRange(cast)) cast.Taunt(*enemy);
  }
};

class RiseMorale final : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;
  static constexpr auto kDescription = "Increase the character's base HP by a percentage.";

  int32_t CalculateBuffValue(const Player& player, int level) const override {
    // Vitality is added inside the brackets, so empowerment scales it along with the plain value.
    // With empowerment 0.5, a plain value of 10 and vitality 100 this is 1.5 * (10 + 2) = 18.
    return RoundFloorToInt((1 + Empowerment(player)) * (PlainValue(level) + player.Vitality() / 50.0f));
  }
  int32_t CalculateDuration(int level, const Player& player) const override {
    // Each point of intelligence adds a full unit of time: a base duration of 60 with intelligence
    // 30 becomes 90. The same statistic does not touch the strength of the buff.
    return BuffSkillModel::CalculateDuration(level, player) + player.Intelligence();
  }

  void Describe(Tooltip& tip) const override {
    tip.Note("Modifier: Viality");
    DescribeBuff(tip, "Base HP: +{0}%");
  }

  void Perform(const Cast& cast) const override {
    // Each ally gets a separate Grant, and the animation is played at that ally's position.
    for (Player* ally : cast.AlliesWithin(GetRange(cast.level))) {
      Grant(cast, *ally);
      ally->RpcPlaySkillAnimation(Vec3(ally->Position(), 0), 0, "RiseMoraleAnimation");
    }
  }
};

class AegisOfMenhir final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Hurl a magical aegis that will home in upon your target and leave it staggered and dazed before returning to "
      "you.";
  static constexpr auto kEffect = "AegisOfMenhirAnimation";
  static constexpr PerLevel<float> kTargets{1, 0.3f};
  static constexpr int kMaxTargets = 5;
  // The speed is also the divisor that turns distances into delays in Perform. The fading applies
  // once for each power taken below.
  static constexpr float kSpeed = 9, kBounceReach = 3.5f, kFading = 0.85f;

  // Counts the first target too, so a result of 1 means no bounce at all. The fraction is dropped
  // before the cap: 2.8 gives 2.
  static int CountTargets(int level) { return std::min(kMaxTargets, RoundFloorToInt(kTargets.At(level))); }
  float GetBonusDamage(const Player& player) const override { return Prowess(player) / 35; }

  void Describe(Tooltip& tip) const override {
    tip.Line("Targets: {0}", CountTargets(tip.level));
    tip.Line(kThreatLine, GetThreat(tip.level));
  }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    cast.FaceTarget();
    cast.Shoot(kEffect, *cast.target);
    float lastLeg = cast.DistanceTo(cast.target->TargetPoint());
    float delay = lastLeg / kSpeed;
    // Remembered beyond the first strike, because a miss here changes how the bounces are
    // weakened: after a hit they get about 0.72, 0.61 and so on, after a miss 0.85 each time.
    const SkillHit first = Hit(cast, *cast.target, delay);
    Chain chain(cast, kBounceReach);
    // Tells the chain where it begins; PickNext works from this.
    chain.Struck(*cast.target, first);

    // Starts at 1 because the first target has already been struck above.
    for (int bounce = 1; bounce < CountTargets(cast.level); ++bounce) {
      GameEntity* next = chain.PickNext();
      // The aegis stops early when no further enemy is found within reach.
      if (!next) return;
      delay += lastLeg / kSpeed;
      lastLeg = Distance(chain.End(), next->Position());
      cast.ShootFrom(kEffect, chain.End(), *next, delay);
      // After a first hit that missed, the bounces do not weaken from one to the next.
      chain.Struck(*next, Hit(cast, *next, delay, std::pow(kFading, first.Landed() ? bounce + 1.0f : 1.0f)));
    }
  }
};

class FireBlow final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Strike a weapon downwards towards the enemy damages multiple enemies within range.";
  static constexpr float kRadius = 1, kDelay = 0.4f;

  float GetBonusDamage(const Player& player) const override { return Prowess(player) / 75; }
  void Describe(Tooltip& tip) const override { tip.Line(kThreatLine, GetThreat(tip.level)); }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    // Read before anything else happens, so the effect and the circle of damage share one centre.
    const Vec2 centre = cast.target->TargetPoint();
    cast.FaceTarget();
    cast.Play("FireBlowAnimation", centre);
    // The target is not left out of the circle, so it is hit along with its neighbours and needs
    // no Hit of its own.
    HitAll(cast, cast.EnemiesAround(centre, kRadius), kDelay);
  }
};

class FireRush final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Dash towards the enemy and leaves fiery traces that damages enemies.";
  // The duration is used twice: for how long the trail burns and, as 1 / kDuration, for the share
  // of damage in each burn. Changing it therefore keeps the total over the whole time about the
  // same.
  static constexpr float kRushSpeed = 10, kDuration = 3, kFlameRadius = 0.2f, kKindling = 0.25f;

  // One burning spot of the trail. The delay says how long after a burn starts this spot does its
  // damage.
  struct Flame {
    Vec2 position;
    float delay;
  };

  float GetBonusDamage(const Player& player) const override { return Prowess(player) / 40; }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    const Vec2 end = cast.target->TargetPoint();
    cast.caster.ForceMove(end, kRushSpeed, 0);
    // Has to come before the trail is built, because Ahead measures along the direction in which
    // the caster looks.
    cast.FaceTarget();

    std::vector<Flame> trail;
    // Places a flame at every whole step short of the end, beginning at the caster's feet: a
    // distance of 3.5 gives steps 0, 1, 2 and 3.
    for (int step = 0; step < cast.DistanceTo(end); ++step) {
      const Vec2 position = cast.Ahead(step);
      // The kindling time is added so that a flame lights a moment after the caster has rushed
      // over the spot.
      trail.push_back({position, cast.FlightTo(position) + kKindling});
      cast.caster.RpcPlaySkillAnimationWithDurationAndDelay(Vec3(position, 0), 0, "FireRushStepAnimation", kDuration,
                                                            trail.back().delay);
    }
    // The lambda copies cast and trail, since both would be gone when the later burns run. The
    // model is held only by pointer and must outlive the fire.
    cast.caster.RepetableAction([this, cast, trail] { Burn(cast, trail); }, kDuration, 1);
  }

  // Looks for enemies anew on each burn, so those who walk into the trail later are hurt, and
  // those who have left it are not.
  void Burn(const Cast& cast, const std::vector<Flame>& trail) const {
    for (const Flame& flame : trail) {
      // Each burn deals a third of a full hit. The constant is a float, which matters: with
      // integers 1 / 3 would be 0.
      HitAll(cast, cast.EnemiesAround(flame.position, kFlameRadius), flame.delay, 1 / kDuration);
    }
  }
};

class DoubleSlash final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription =
      "Quickly thrust a weapon towards the target causing damage, and damage multiple nerby enemies.";
  static constexpr float kRadius = 0.25f, kPause = 0.2f, kFactor = 0.5f;

  // Agility weighs double here as well: strength 150 and agility 150 give 1 + 2 = 3.
  float GetBonusDamage(const Player& player) const override {
    return player.Strength() / 150.0f + player.Agility() / 75.0f;
  }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    cast.Play("DoubleSlashAnimation", cast.target->TargetPoint());
    // Finds the target together with enemies standing very close to it, so all of them get the
    // same two blows.
    for (GameEntity* enemy : cast.EnemiesAround(cast.target->Position(), kRadius)) {
      // Two half hits, one at once and one 0.2 later, add up to one full hit. Each is a separate
      // call to Hit.
      for (const float delay : {0.0f, kPause}) Hit(cast, *enemy, delay, kFactor);
    }
  }
};

class DualWieldPower final : public PassiveSkillModel {
 public:
  using PassiveSkillModel::PassiveSkillModel;

  void Describe(Tooltip& tip) const override {
    // The base text has to come first, because the next line is appended to it.
    PassiveSkillModel::Describe(tip);
    // The offhand chance is not stored anywhere but shown as twice the parry value: 9 percent to
    // parry reads as 18 percent here.
    tip.Append("\nOffhand damage chance: {0}%", 2 * GetValue(tip.level));
  }
};

}  // namespace

// The last pair of a damage row is the threat. It is above zero for just those three skills whose
// tooltip prints the threat line, so a new threat value calls for that line in Describe too.
void AddSwordSkills(SkillTable table) {
  using enum SkillAim;
  using Id = CharacterSkillType;
  // clang-format off
  //                                              name               req mana         range   cool  cast aim       damage      percent     threat
  table.Damage<MightySlash>(Id::MightySlash,     {"Mighty Slash",    1,  {4, 0.675f}, {1.4f}, 3,    0,   Free},   {{0, 0},     {50, 5.8f}, {100, 10}});
  table.Damage<Slash>(Id::Slash,                 {"Slash",           1,  {4, 0.45f},  {1.4f}, 1.5f, 0,   Target}, {{0, 0.75f}, {50, 7.4f}, {0, 0}});
  table.Damage<CuttingSlash>(Id::CuttingSlash,   {"Cutting Slash",   6,  {3, 0.525f}, {1.4f}, 2.5f, 0,   Target}, {{0, 1.5f},  {50, 5},    {0, 0}});
  table.Damage<SpinningSlash>(Id::SpinningSlash, {"Spinning Slash",  12, {4, 0.4f},   {2.2f}, 3,    0,   Free},   {{0, 0.75f}, {50, 5},    {0, 0}});
  table.Damage<AegisOfMenhir>(Id::AegisOfMenhir, {"Aegis Of Menhir", 18, {8, 0.725f}, {6},    4,    0,   Target}, {{0, 0.85f}, {50, 4.8f}, {150, 20}});
  table.Damage<FireBlow>(Id::FireBlow,           {"Fire Blow",       24, {15, 1.5f},  {3},    5,    0,   Target}, {{0, 5.5f},  {50, 4.1f}, {150, 20}});
  // The percentage is for a full hit, of which each burn of the trail deals only a third.
  table.Damage<FireRush>(Id::FireRush,           {"Fire Rush",       18, {8, 0.75f},  {7},    8,    0,   Target}, {{0, 0},     {50, 3.5f}, {0, 0}});
  table.Damage<DoubleSlash>(Id::DoubleSlash,     {"Double Slash",    24, {8, 0.75f},  {1.4f}, 4,    0,   Target}, {{0, 3.5f},  {50, 2.3f}, {0, 0}});

  //                                      name           req mana     range             cool cast aim     buff                  value      duration   saved cooldown
  table.Buff<Taunt>(Id::Taunt,           {"Taunt",       6,  {20, 1}, {3.8f, 0.21f, 8}, 19,  0,   Free}, {BuffType::Taunt,      {16, 4},   {4, 0.2f}, SavedCooldown::Resumes});
  table.Buff<RiseMorale>(Id::RiseMorale, {"Rise Morale", 12, {22, 1}, {7},              25,  0,   Free}, {BuffType::RiseMorale, {6, 0.4f}, {30, 2},   SavedCooldown::Resumes});

  //                                                 name                         req min max tooltip
  table.Passive(Id::OneHandedWeaponMastery,         {"One Handed Weapon Mastery", 18, 5,  44, "Additional damage: +{0}"},
      "Increases the character's minimum and maximum ATK DMG, when using a one-handed weapon.");
  // The one passive here with a class of its own, needed because its tooltip shows a second number
  // worked out from the first.
  table.Passive<DualWieldPower>(Id::DualWieldPower, {"Dual Wield Power",          24, 1,  9,  "Parry chance: {0}%"},
      "While wearing weapons in each hand there is a chance to block incoming attack damage and have a chance to deal full offhand weapon damage.");
  table.Passive(Id::ProtectionShield,               {"Protection Shield",         18, 1,  10, "Activation chance: {0}%"},
      "While any Shield item is equipped, there is a chance to reduce the incoming ATK DMG by 1000% of the Shield item's DEF Rate.");
  table.Passive(Id::ArmorSetBonusIncrease,          {"Armor Set Bonus Increase",  24, 6,  53, "Additional defense: +{0}"},
      "Increases the character's DEF when an entire armor type set it equipped.");
  // clang-format on
}

}  // namespace morvane
