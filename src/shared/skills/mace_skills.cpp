// The mace: healing, reviving and blessing others, and four holy attacks.
#include <algorithm>

#include <fmt/core.h>

#include "shared/skills/projectiles.h"
#include "shared/skills/skill_table.h"

namespace morvane {
namespace {

constexpr std::string_view kHealLine = "Heal: {0}";
constexpr std::string_view kHealNote = "Heal modifier: Mind";

// Strength weighs twice as much as wisdom: 150 strength or 300 wisdom each add 1. The divisors are
// floats, so smaller amounts count in part.
float HolyForce(const Player& player) { return player.Strength() / 150.0f + player.Wisdom() / 300.0f; }

// Strikes the target alone below level 10, and from then on whoever the caster may attack within a
// small circle around it.
class Smite final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "A holy strike from heavens.";
  static constexpr int kAreaLevel = 10;
  static constexpr float kRadius = 0.4f, kDelay = 0.45f;

  // The bonus joins the weapon and skill damage before the percentage, so 40 strength or 80 wisdom
  // add 1 that is then scaled with the rest.
  float GetBonusDamage(const Player& player) const override {
    return player.Strength() / 40.0f + player.Wisdom() / 80.0f;
  }

  void Describe(Tooltip& tip) const override {
    if (tip.level >= kAreaLevel) tip.Line("{0}", "Small AOE damage");
  }

  void Perform(const Cast& cast) const override {
    // The cast takes time, in which the target may die or stop being attackable. Leaving here
    // shows no strike and deals nothing.
    if (!cast.TargetCanBeAttacked()) return;
    const Vec2 centre = cast.target->TargetPoint();
    cast.FaceTarget();
    cast.Play("SmiteAnimation", centre);
    // The single target is wrapped in a list so that both cases share one path. In the area case
    // the target has no special place: it is hit because the circle finds it.
    HitAll(cast, cast.level >= kAreaLevel ? cast.EnemiesAround(centre, kRadius) : Entities{cast.target.Get()}, kDelay);
  }
};

class Healing final : public HealSkillModel {
 public:
  using HealSkillModel::HealSkillModel;
  static constexpr auto kDescription = "Heal the target’s life.";

  // Any living entity will do, not only players; the dead are left to `Revive`.
  bool Accepts(const Player&, const GameEntity& target) const override { return !target.IsDead(); }

  void Describe(Tooltip& tip) const override {
    tip.Line(kHealLine, CalculateHealValue(tip.player, tip.level));
    tip.Note(kHealNote);
  }

  void Perform(const Cast& cast) const override {
    cast.FaceTarget();
    Heal(cast, *cast.target, CalculateHealValue(cast.caster, cast.level));
  }
};

// Heals the target and then up to two more party members near it, each by the same amount, worked
// out once from the caster.
class PartyHealing final : public HealSkillModel {
 public:
  using HealSkillModel::HealSkillModel;
  static constexpr auto kDescription = "With the target as the center, recover up to 3 party members' life";
  static constexpr int kCompanions = 2;
  static constexpr float kRadius = 4;

  int32_t CalculatePartyHealValue(const Player& player, int level) const {
    // A third of the full heal for each person, rounded: 20 becomes 7. A value of 1 would round to
    // 0, so the least is 1.
    return std::max(1, RoundToInt(CalculateHealValue(player, level) / 3.0f));
  }

  bool Accepts(const Player& player, const GameEntity& target) const override {
    // Membership is looked up by nickname, and the first test keeps the party from being asked for
    // when the player has none.
    return player.IsInParty() && player.Party().Contains(target.Nickname());
  }

  void Describe(Tooltip& tip) const override {
    tip.Note(kHealNote);
    tip.Line(kHealLine, CalculatePartyHealValue(tip.player, tip.level));
  }

  void Perform(const Cast& cast) const override {
    const int32_t value = CalculatePartyHealValue(cast.caster, cast.level);
    cast.FaceTarget();
    Heal(cast, *cast.target, value);
    Entities companions;
    for (Player* member : Player::OnlinePlayers(cast.caster.GetWorld()).PartyOf(cast.caster)) {
      // Distance is measured from the target, not from the caster, so a caster standing far off
      // gets no share.
      const bool isNear = Distance(member->Position(), cast.target->TargetPoint()) <= kRadius;
      // The target has had its heal already and must not take up one of the two places.
      if (isNear && member != cast.target.Get()) companions.push_back(member);
    }
    // The first two in the party's order are taken, whatever their distance or wounds. Sorting
    // `companions` before this line would change who is healed.
    for (GameEntity* companion : FirstOf(companions, kCompanions)) Heal(cast, *companion, value);
  }
};

// A buff for anyone, whose table value is the percentage by which the caster's wisdom counts for more.
class Blessing : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;

 protected:
  // Only the wisdom share is scaled by the factor; the level adds its own part of 2 * level - 3.
  // For a share of 10, a factor of 1.05 and level 5 that is 8.4 + 7 = 15.4, floored to 15.
  int32_t ValueOfWisdom(float wisdomShare, const Player& player, int level) const {
    const float factor = 1 + PlainValue(level) / 100 + Empowerment(player);
    return RoundFloorToInt(wisdomShare * 0.8f * factor + level * 2 - 3);
  }

  void DescribeBlessing(Tooltip& tip, std::string_view valuePattern) const {
    tip.Note("Buff modifier: Mind");
    DescribeBuff(tip, valuePattern);
  }

  // Common course of the blessings: turn to the target, show the effect on it and grant the buff.
  // The shift moves only the picture.
  void Bless(const Cast& cast, const std::string& effect, Vec2 shift) const {
    cast.FaceTarget();
    cast.PlayOn(effect, *cast.target, shift);
    Grant(cast, *cast.target);
  }
};

class PowerUp final : public Blessing {
 public:
  using Blessing::Blessing;
  static constexpr auto kDescription = "Temporarily increase the attack and magic power of the target.";

  // Wisdom counts for a seventh here and for an eighth in `Protect`: 56 wisdom give a share of 8
  // here and 7 there.
  int32_t CalculateBuffValue(const Player& player, int level) const override {
    return ValueOfWisdom(player.Wisdom() / 7.0f, player, level);
  }
  void Describe(Tooltip& tip) const override { DescribeBlessing(tip, "Additional damage: {0}"); }
  void Perform(const Cast& cast) const override { Bless(cast, "PowerUpAnimation", {-0.051f, -0.057f}); }
};

class Protect final : public Blessing {
 public:
  using Blessing::Blessing;
  static constexpr auto kDescription = "Temporarily increase the defense of the target.";

  int32_t CalculateBuffValue(const Player& player, int level) const override {
    return ValueOfWisdom(player.Wisdom() / 8.0f, player, level);
  }
  void Describe(Tooltip& tip) const override { DescribeBlessing(tip, "Additional defense: {0}"); }
  void Perform(const Cast& cast) const override { Bless(cast, "ProtectAnimation", {-0.051f, -0.3f}); }
};

// Trades the caster's hit points for the target's mana. Both amounts are measured by the caster's
// hit points, so the receiver's own maximum plays no part in them.
class Devotion final : public PlayerTargetSkillModel {
 public:
  using PlayerTargetSkillModel::PlayerTargetSkillModel;
  static constexpr auto kDescription = "Sacrifices part of your HP to restore a party member mana points.";
  static constexpr auto kEffect = "DevotionAnimation";
  static constexpr float kEffectDelay = 0.45f, kDelay = 0.5f;

  // Both in percent of the caster's hit points.
  static int CalculateDevour(int level) { return 46 - level; }
  // Levels lower the price and raise the gain. At level 10 the caster pays 36 percent and the
  // receiver gets 35; from level 11 on the gain is the larger.
  static int CalculateManaRecover(int level) { return 25 + level; }

  bool Accepts(const Player&, const GameEntity& target) const override {
    const Player* receiver = AsPlayer(&target);
    // Someone with full mana is refused, so that the caster does not pay for nothing.
    return receiver && receiver->Mana() < receiver->MaxMana();
  }

  void Describe(Tooltip& tip) const override {
    constexpr std::string_view kRecoveryPattern = "Recover mana points: {0}% of Hp";
    tip.Line("Sacrifice hp: {0}%", CalculateDevour(tip.level));
    // For the next level the recovery goes through `Append`, and returning here keeps it from
    // being written a second time as a line of its own.
    if (tip.IsNextLevel()) return tip.Append(kRecoveryPattern, CalculateManaRecover(tip.level));
    tip.Line(kRecoveryPattern, CalculateManaRecover(tip.level));
  }

  void Perform(const Cast& cast) const override {
    cast.FaceTarget();
    cast.PlayOn(kEffect, cast.caster);
    // The caster's effect starts at once and the receiver's shortly before the mana arrives at
    // `kDelay`.
    cast.caster.RpcPlaySkillAnimationWithFollowTargetWithDelay(cast.target->GetNetId(), 0, kEffect, kEffectDelay);
    // A caster killed during the cast may be below 0, which must not drain the receiver.
    const int32_t hp = std::max(0, cast.caster.Hp());
    // Both sums use the `hp` read above, the current hit points and not the maximum, so the order
    // of the two calls does not alter them. With 200 hit points at level 10 the receiver gains 70
    // mana and the caster loses 72. `AsPlayer` is not checked here: the target must be a player,
    // as `Accepts` demands.
    AsPlayer(cast.target.Get())->ServerRecoverMana(RoundToInt(CalculateManaRecover(cast.level) / 100.0f * hp), kDelay);
    cast.caster.ServerDevourHp(RoundToInt(CalculateDevour(cast.level) / 100.0f * hp));
  }
};

class Revive final : public ReviveSkillModel {
 public:
  using ReviveSkillModel::ReviveSkillModel;
  static constexpr auto kDescription = "Revive dead player.";
  static constexpr float kDelay = 1.4f;

  // Level 5 gives 30 percent. The formula passes 100 at level 23, with 102, which is why `Perform`
  // caps it.
  static int CalculateProcentHealValue(int level) { return 10 + 4 * level; }
  bool Accepts(const Player&, const GameEntity& target) const override { return target.IsPlayer() && target.IsDead(); }
  void Describe(Tooltip& tip) const override { tip.Line("Heal: {0}%", CalculateProcentHealValue(tip.level)); }

  void Perform(const Cast& cast) const override {
    // Binding the reference needs a player as the target, which `Accepts` asks for together with
    // being dead.
    Player& fallen = *AsPlayer(cast.target.Get());
    cast.FaceTarget();
    cast.PlayOn("ReviveAnimation", fallen);
    // The share is taken of the fallen player's own maximum, so the caster's statistics have no
    // influence: 30 percent of 500 revives with 150.
    fallen.ServerRevive(RoundToInt(std::min(100, CalculateProcentHealValue(cast.level)) / 100.0f * fallen.MaxHp()),
                        kDelay);
  }
};

class Cure final : public PlayerTargetSkillModel {
 public:
  using PlayerTargetSkillModel::PlayerTargetSkillModel;
  static constexpr auto kDescription = "Removes any status effect from the target, with a percent (%) chance.";
  static constexpr PerLevel<int> kChance{15, 4};

  // Every 100 wisdom add one percentage point, rounded to the nearest: 260 wisdom add 3.
  static int CalculateChange(int level, int wisdom) { return kChance.At(level) + RoundToInt(wisdom / 100.0f); }
  bool Accepts(const Player&, const GameEntity& target) const override { return !target.IsDead(); }

  void Describe(Tooltip& tip) const override {
    tip.Line("Clear debuff chance: {0}%", CalculateChange(tip.level, tip.player.Wisdom()));
    tip.Note("Cure modifier: Mind");
  }

  void Perform(const Cast& cast) const override {
    cast.FaceTarget();
    cast.Play("ReviveAnimation", cast.target->Position());
    Player* patient = AsPlayer(cast.target.Get());
    // Other entities are accepted as targets and show the effect, but only a player has debuffs
    // removed here.
    if (!patient) return;
    for (const DebuffType debuff : patient->Debuffs().Keys()) {
      // Each debuff gets its own roll, so some may go while others stay. Rolls run from 0 to 99: a
      // chance of 35 wins on 35 of the 100 numbers, and one of 100 or more always wins.
      if (cast.Roll(100) < CalculateChange(cast.level, cast.caster.Wisdom())) patient->ServerRemoveDebuff(debuff);
    }
  }
};

class HolyBurst final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Create a holy bolt to deal damage to the target and nearby enemies.";
  static constexpr float kRadius = 1.5f;

  float GetBonusDamage(const Player& player) const override {
    // Wisdom counts in whole steps of 200: 399 adds 1 and 400 adds 2. Strength in the next line
    // counts in fractions.
    const int wholeWisdomSteps = player.Wisdom() / 200;
    return player.Strength() / 100.0f + wholeWisdomSteps;
  }

  void Perform(const Cast& cast) const override {
    if (!cast.TargetCanBeAttacked()) return;
    const Vec2 centre = cast.target->Position();
    cast.FaceTarget();
    cast.Shoot("HolyBurstAnimation", *cast.target);
    cast.Sound("eFirebust");
    // The enemies are chosen and their hits rolled as the bolt leaves; the flight time only delays
    // the damage. All of them share the delay to the centre, so the burst lands at one moment, and
    // walking away meanwhile does not spare anyone.
    HitAll(cast, cast.EnemiesAround(centre, kRadius), cast.FlightTo(centre));
  }
};

class HallowedGround final : public BuffSkillModel {
 public:
  using BuffSkillModel::BuffSkillModel;
  static constexpr auto kDescription = "Grants immunity to all attacks.";

  // The buff is a mere switch, so its value is 1 whatever the level or the caster; the tooltip
  // therefore speaks only of the duration.
  int32_t CalculateBuffValue(const Player&, int) const override { return 1; }
  void Describe(Tooltip& tip) const override { DescribeDuration(tip); }

  void Perform(const Cast& cast) const override {
    cast.Sound("HallowedGround");
    Grant(cast, cast.caster);
  }
};

class ShockWave final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Slam into the gorund causing earthquacke that damage and stun around enemies.";
  static constexpr float kDelay = 0.7f;

  // Grows by 0.15 seconds a level: 0.95 at level 1 and 2.3 at level 10.
  static float CalculateStunDuration(int level) { return 0.8f + 0.15f * level; }
  float GetBonusDamage(const Player& player) const override { return HolyForce(player); }

  void Describe(Tooltip& tip) const override {
    tip.Line("Stun duration: {0}", fmt::format("{:.1f}", Round(CalculateStunDuration(tip.level), 1)));
  }

  void Perform(const Cast& cast) const override {
    cast.Play("ShockWaveAnimation", cast.Origin());
    // Made once before the loop, so all who are stunned share one start. It counts from this
    // moment and not from the damage, which follows after `kDelay`.
    const DebuffModel stun = cast.Hindrance(DebuffType::Stun, CalculateStunDuration(cast.level), 1);
    for (GameEntity* enemy : EnemiesInRange(cast)) {
      // An enemy that the roll missed is not stunned either.
      if (Hit(cast, *enemy, kDelay).Landed()) enemy->AddDebuff(stun, 0);
    }
  }
};

// Sends three projectiles from the caster in a narrow fan. They do their damage through
// `TargetHitted` when they touch someone, not in `Perform`.
class SanctifiedScream final : public DamageSkillModel {
 public:
  using DamageSkillModel::DamageSkillModel;
  static constexpr auto kDescription = "Shoot three lines of holy energy to the ground to deal damage to the target.";
  static constexpr float kSpread = 12, kSpeed = 9;

  float GetBonusDamage(const Player& player) const override { return HolyForce(player); }

  void TargetHitted(Player& caster, GameEntity& target, CastHits& hits) const override {
    // The three lines share `hits`, so an entity overlapped by several is struck once per cast. It
    // is entered only after `HitInPassing` has returned true: one that was behind a wall at the
    // first touch can still be hit at a later one, while a rolled miss uses up its turn.
    if (!hits.contains(target.GetNetId()) && HitInPassing(caster, target)) ++hits[target.GetNetId()];
  }

  void Perform(const Cast& cast) const override {
    // Must come before the ends are worked out, because `Ahead` follows the look direction.
    // Without a target the lines go where the caster already looks.
    if (cast.HasTarget()) cast.Face(cast.target->Position());
    const float range = GetRange(cast.level);
    // Shared ownership lets the projectiles go on using the map after `Perform` has returned.
    const auto hits = std::make_shared<CastHits>();
    for (const float turn : {0.0f, kSpread, -kSpread}) {
      // Each end lies at full range, turned from the look direction: for a caster looking at 90
      // degrees the lines run at 90, 102 and 78.
      SpawnScream(cast, PositionInCircumference(cast.Origin(), range, cast.AngleOf(cast.Ahead(range)) + turn), hits);
    }
  }

  // The server projectile decides the hits and `ShootAt` only shows the flight. Both get the same
  // end and speed, so the picture keeps step with the damage.
  void SpawnScream(const Cast& cast, Vec2 end, const std::shared_ptr<CastHits>& hits) const {
    ServerSpawnServerProjectile(cast.caster, *this, {"SanctifiedScreamServerProjectile", end, kSpeed}, hits);
    cast.ShootAt("SanctifiedScreamAnimation", end, 0, kSpeed);
    cast.Sound("SanctifiedScream");
  }
};

}  // namespace

// Registers each skill with its class and numbers. Pairs hold a base and what a level adds:
// Smite's percentage at level 3 is 50 plus 16.8 floored, so 66. The damage rows name neither
// threat nor school, which leaves these attacks physical.
void AddMaceSkills(SkillTable table) {
  using enum SkillAim;
  using Id = CharacterSkillType;
  // clang-format off
  //                                                    name                 req mana          range cool  cast   aim       damage     percent
  table.Damage<Smite>(Id::Smite,                       {"Smite",             1,  {5, 0.5f},    {4},  1.5f, 0.25f, Target}, {{0, 0.5f}, {50, 5.6f}});
  table.Damage<HolyBurst>(Id::HolyBurst,               {"Holy Burst",        6,  {25, 1.275f}, {6},  2,    0,     Target}, {{0, 5},    {50, 5.6f}});
  table.Damage<ShockWave>(Id::ShockWave,               {"Shock Wave",        12, {22, 2.275f}, {6},  9,    0,     Free},   {{0, 7.5f}, {50, 2}});
  table.Damage<SanctifiedScream>(Id::SanctifiedScream, {"Sanctified Scream", 24, {15, 1.5f},   {7},  3,    0,     Free},   {{0, 6.5f}, {50, 2.9f}});

  //                                              name               req mana     range cool cast aim       buff                      value   duration   saved cooldown
  table.Buff<PowerUp>(Id::PowerUp,               {"Power Up",        6,  {42, 5}, {6},  1,   0,   Target}, {BuffType::PowerUp,        {0, 1}, {40, 3},   SavedCooldown::Resumes});
  table.Buff<Protect>(Id::Protect,               {"Protect",         3,  {32, 4}, {6},  1,   0,   Target}, {BuffType::Protect,        {0, 1}, {40, 3},   SavedCooldown::Resumes});
  // The value column stays at zero because the class answers with a fixed 1 instead of reading it.
  table.Buff<HallowedGround>(Id::HallowedGround, {"Hallowed Ground", 18, {50, 2}, {2},  55,  0,   Self},   {BuffType::HallowedGround, {0, 0}, {5, 1.5f}, SavedCooldown::IsDropped});

  //                                          name             req mana     range cool cast aim       heal percent
  table.Heal<Healing>(Id::Heal,              {"Heal",          1,  {8, 2},  {6},  1,   0,   Target}, {2,   1});
  // The percentage describes the whole heal; the class gives each person a third of what comes
  // out.
  table.Heal<PartyHealing>(Id::PartyHealing, {"Party Healing", 18, {44, 2}, {6},  5,   0,   Target}, {2,   3});

  //                                 name        req mana       range cool cast aim
  table.Aid<Devotion>(Id::Devotion, {"Devotion", 12, {0, 0},    {6},  15,  0,   Target});
  // The mana's second number is negative, so reviving gets cheaper as the level rises.
  table.Aid<Revive>(Id::Revive,     {"Revive",   24, {200, -5}, {6},  110, 0,   Target});
  table.Aid<Cure>(Id::Cure,         {"Cure",     12, {72, 0},   {6},  10,  0,   Target});

  //                                      name                             req min max tooltip
  table.Passive(Id::ShieldBlock,         {"Shield Block",                  18, 1,  10, "Block chance: {0}%"},
      "While any Shield item is equipped, there is a chance to block any incoming damage.");
  // Passive entries name no class, unlike the rows above: they bring only numbers and text, and
  // there is nothing to perform.
  table.Passive(Id::EmpowerBuffs,        {"Empower Buffs",                 24, 5,  45, "Empower by: +{0}%"},
      "Increase the power and duration of all buff skills.");
  table.Passive(Id::HealStrengthener,    {"Heal Strengthener",             18, 5,  46, "Increase by: +{0}%"},
      "Increases the HP Recovery amount of the Heal skill.");
  table.Passive(Id::IncreaseAttackPower, {"Increase Minimum Attack Power", 24, 3,  25, "Additional damage: +{0}"},
      "Increases the character's minimum and maximum attack damage.");
  // clang-format on
}

}  // namespace morvane
