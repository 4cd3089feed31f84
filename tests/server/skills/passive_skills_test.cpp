// Every passive skill, by what learning it to level 20 changes.
#include <functional>

#include <gtest/gtest.h>

#include "server/combat/normal_attack.h"
#include "server/combat/player_hits.h"
#include "server/skills/skill_arena.h"
#include "shared/items/item_constants.h"
#include "shared/skills/skill_kinds.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Slot = CharacterEquipmentType;
using Measure = std::function<float(SkillArena&)>;
using namespace ItemConstants::Name;

// Wraps a member function of Player or a free function taking one as a Measure. std::invoke
// accepts both forms, and the cast to float lets integer and fractional statistics share the
// table.
template <class Statistic>
Measure Of(Statistic statistic) {
  return [=](SkillArena& arena) { return static_cast<float>(std::invoke(statistic, arena.caster)); };
}

// Of a hit of 100, after shield and parry.
float LostToAHit(SkillArena& arena) {
  // PreDamage takes the hit as an lvalue and writes the remainder back into it. The amount
  // returned is what is left of 100, so a full block reads as 0 and a change of -100.
  CombatModule::NormalDamage hit{100, DamageType::Normal};
  CombatModule::PreDamage(arena.caster, hit);
  return hit.damage;
}

// Starts from 1 Hp so that there is room to heal. The result still includes that 1, which cancels
// out when the test subtracts the value measured before.
float HealedByAHit(SkillArena& arena) {
  TestState::Hp(arena.caster) = 1;
  CombatModule::CalculateNormalDamage(arena.Post('A'), arena.caster, 1);
  arena.server.Run(0.3);
  return arena.caster.Hp();
}

// Counts the signals raised for targets that survive, which suits posts with 100000 base Hp. It is
// disconnected before returning, because the lambda holds a reference to the local counter and the
// arena outlives this call.
float HitsOfOneAttack(SkillArena& arena) {
  int hits = 0;
  Subscription counting = arena.caster.TargetSurvived.Connect([&] { ++hits; });
  // The direct blow and the attack on all are both triggered, so one measure serves skills that
  // add a second hit and skills that add more targets.
  ServerDamageEntity(arena.caster, &arena.Post('A'), HitKind::Blow);
  ServerAttackAllAction(arena.caster);
  arena.server.Run(1);
  counting.Disconnect();
  return hits;
}

// Emits the regeneration signal by hand, so exactly one tick is measured without waiting for it.
// Starting from 0 mana makes the result the amount gained.
float ManaOfOneTick(SkillArena& arena) {
  TestState::Mana(arena.caster) = 0;
  arena.caster.ServerRegenTicked.Emit();
  return arena.caster.Mana();
}

// The level passed here stays at 1. A change in cost can therefore come only from the passive that
// was taught, not from the level of the skill being priced.
float CostOfInnerMagic(const Player& player) { return ModelOf(Skill::InnerMagic).ManaCost(1, player); }
float HealValue(const Player& player) {
  return ModelOf(Skill::Heal).As<HealSkillModel>()->CalculateHealValue(player, 0);
}
float BuffSeconds(const Player& player) {
  return ModelOf(Skill::Protect).As<BuffSkillModel>()->CalculateDuration(0, player);
}

// One row of the table. The change is the measure at level 20 minus the measure at level 0, not
// minus the one at level 1.
struct Case {
  Skill skill;
  float first;  // its value at level 1
  Measure measure;
  float change;
  // Put on before the first measurement, so what the items add by themselves is in both values and
  // drops out of the difference.
  std::vector<std::pair<Slot, std::string_view>> worn{};
};

// clang-format off
const Case kCases[] = {
  {Skill::OneHandedWeaponMastery,        5,     Of(&Player::DamageMin),    44},
  {Skill::DualWieldPower,                1,     LostToAHit,                -100},
  {Skill::ProtectionShield,              1,     LostToAHit,                -20, {{Slot::OffHand, SmallRoundShield}}},
  {Skill::ArmorSetBonusIncrease,         6,     Of(&Player::Defense),      53,
   {{Slot::Helmet, LeatherHelmet}, {Slot::Armor, LeatherArmor}, {Slot::Pants, LeatherPants},
    {Slot::Gloves, LeatherGloves}, {Slot::Boots, LeatherBoots}}},
  {Skill::MaximumLifeIncrease,           102,   Of(&Player::MaxHp),        766},
  {Skill::AbsorbLife,                    5,     HealedByAHit,              50},
  {Skill::TwoHandedMastery,              15,    Of(&Player::DamageMax),    117, {{Slot::Weapon, BattleAxe}}},
  {Skill::IncreaseDoubleDamageRate,      1,     HitsOfOneAttack,           1},
  {Skill::AttackAll,                     1,     HitsOfOneAttack,           4},
  {Skill::IncreaseCriticalDamageRate,    1,     Of(&Player::CriticalRate), 10},
  {Skill::AttackSuccessRateIncrease,     50,    Of(&Player::AttackRate),   1500},
  {Skill::IncreaseMaximumAttackPower,    6,     Of(&Player::DamageMax),    53},
  {Skill::ShieldBlock,                   1,     LostToAHit,                -100, {{Slot::OffHand, SmallRoundShield}}},
  {Skill::EmpowerBuffs,                  5,     Of(BuffSeconds),           18},
  {Skill::HealStrengthener,              5,     Of(HealValue),             33},
  {Skill::IncreaseAttackPower,           3,     Of(&Player::DamageMin),    25},
  {Skill::EnchantedAttack,               6,     HitsOfOneAttack,           1},
  {Skill::IncreaseMinimumAttackPower,    5,     Of(&Player::DamageMin),    44},
  {Skill::IncreaseAttackSpeed,           1,     Of(&Player::AttackSpeed),  10},
  {Skill::IncreaseDefenseRate,           1.2f,  Of(&Player::DefenceRate),  6.765f},
  {Skill::MaximumManaIncrease,           102,   Of(&Player::MaxMana),      766},
  {Skill::ManaReduction,                 7,     Of(CostOfInnerMagic),      -100},
  {Skill::IntelligenceMastery,           5,     Of(&Player::NormalDamageMinimum), 44 * 1.02f},
  {Skill::AutomaticManaRecoveryIncrease, 1.81f, ManaOfOneTick,             14},
};
// clang-format on

TEST(PassiveSkills, EachChangesWhatItPromises) {
  for (const auto& [skill, first, measure, change, worn] : kCases) {
    SCOPED_TRACE(skill.Name);
    // A fresh arena for each row keeps lessons, equipment and lost Hp from leaking into the next.
    // The caster carries the weapon that the skill belongs to.
    SkillArena arena(ModelOf(skill).WeaponType());
    for (const auto& [slot, item] : worn) arena.caster.ServerWear(slot.Id, TestItem(item));
    SkillArena::Teach(arena.caster, skill, 0);
    // A skill recorded at level 0 must not count as active, which makes the next measurement a
    // true baseline.
    EXPECT_TRUE(arena.caster.ActivePassiveSkills().empty());
    const float before = measure(arena);

    SkillArena::Teach(arena.caster, skill, 1);
    EXPECT_EQ(arena.caster.PassiveValue(skill), first);
    SkillArena::Teach(arena.caster, skill, 20);
    // For MaximumLifeIncrease, MaxHp must be 766 higher than at level 0. The tolerance covers rows
    // with fractions, such as 44 * 1.02 = 44.88.
    EXPECT_NEAR(measure(arena) - before, change, 0.01);
  }
}

TEST(PassiveSkills, ComeWithTheUsableWeaponsOfBothSets) {
  SkillArena arena(WeaponType::Sword);
  Player& caster = arena.caster;
  for (const Skill skill : {Skill::DualWieldPower, Skill::AbsorbLife, Skill::AttackAll})
    SkillArena::Teach(caster, skill, 1);
  // Writing the attribute directly does not announce it, so ServerStatsChanged follows before the
  // active passives are read.
  const auto activeWith = [&](int strength) {
    TestState::Attribute(caster, Stat::Strength) = strength;
    caster.ServerStatsChanged();
    return caster.ActivePassiveSkills().Keys();
  };
  // The axe goes into the second weapon slot while the sword stays in the first, so passives of
  // two weapons can be active together.
  caster.ServerWear(Slot::Ids::SubWeapon, TestItem(BattleAxe));

  // AttackAll was taught too but appears in neither list. Lowering strength from 600 to 50 takes
  // AbsorbLife away although the axe is still worn, and DualWieldPower stays.
  EXPECT_EQ(activeWith(600), (std::vector{Skill::Ids::DualWieldPower, Skill::Ids::AbsorbLife}));
  EXPECT_EQ(activeWith(50), std::vector{Skill::Ids::DualWieldPower});
}

}  // namespace
}  // namespace morvane
