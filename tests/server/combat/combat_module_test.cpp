/*
 * Exercises hit chance, damage, defences and area attacks through CombatModule and its companions,
 * with the dice under the test's control. Each test sets up a player `ann` and a stub `foe`, fixes
 * or scripts the random draws, launches an attack or calls a single stage, and compares the life
 * lost with a worked number. Damage may be given a delay, so a test has to run the world past that
 * delay before it reads the result. Scripted draws are consumed in the order the combat code asks
 * for them, which makes the number and order of those draws part of what is tested.
 */
#include "shared/combat/combat_module.h"

#include <gmock/gmock.h>

#include "server/combat/normal_attack.h"
#include "server/combat/player_hits.h"
#include "shared/combat/target_search.h"
#include "shared/items/game_item_mapper.h"
#include "shared/model/character_equipment_type.h"
#include "support/battlefield.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Slots = CharacterEquipmentType::Ids;
using Skills = CharacterSkillType::Ids;
using GameItemMapper::MapByName;

// An entity with whatever numbers a test gives it.
class Fighter : public GameEntity {
 public:
  // Starts at the maximum, so Taken() is zero until the first damage.
  Fighter() { _hp = 10'000; }

  EntityKind Kind() const override { return EntityKind::EventObject; }
  int32_t MaxHealthPoints() const override { return 10'000; }
  // Minimum and maximum are the same value, so a roll between them cannot change the damage.
  float NormalDamageMinimum() const override { return damage; }
  float NormalDamageMaximum() const override { return damage; }
  float AttackRate() const override { return attackRate; }
  float Defense() const override { return defense; }
  float DefenceRate() const override { return defenceRate; }
  // A critical needs a draw below 10: in the damage table a draw of 9 turns 80 into 120, while 10
  // leaves it at 80.
  float CriticalRate() const override { return 10; }
  float CriticalDamage() const override { return 1.5f; }
  bool IsDead() const override { return false; }
  bool CanBeAttacked() const override { return true; }
  void SetForceMove() override {}
  void SetForceMoveEnd() override {}
  int Taken() const { return MaxHealthPoints() - Hp(); }

  // Public and mutable because the tests change them between attacks; the getters read them afresh
  // on each call.
  float damage = 100, attackRate = 1000, defense = 0, defenceRate = 0;
};

class Combat : public Battlefield {
 protected:
  Combat() {
    // Starts from a known equipment set, since gear in the hands counts only with its own set. The
    // shield test switches to set Two to show it.
    TestState::ActiveSet(ann) = EquipmentSet::One;
    TestState::Attribute(ann, Stat::Strength) = 90;
  }

  Player& ann = AddPlayer({0, 0}, 200);
  // The world owns the entity and this is only a reference. The world belongs to the base fixture,
  // so it already exists when this member is initialised.
  Fighter& foe = world.Create<Fighter>();
};

// The chance is the share of the attack rate left after the defence rate, in percent: 100 against
// 50 leaves 50. It is capped at 97. A chance of 2.5 stays as it is and lets the draws 0, 1 and 2
// hit, but a chance of zero or less becomes 5, so a hopeless attacker hits more often than a
// nearly hopeless one. With both rates at zero no draw hits.
TEST_F(Combat, TheHitChanceHasAFloorOnlyWhenItIsHopeless) {
  const struct {
    float attackRate, defenceRate;
    int hitsInAHundred;
  } cases[] = {{100, 0, 97}, {100, 50, 50}, {100, 97.5f, 3}, {100, 100, 5}, {100, 900, 5}, {0, 1, 5}, {0, 0, 0}};
  for (const auto& row : cases) {
    foe.attackRate = row.attackRate;
    foe.defenceRate = row.defenceRate;
    int hits = 0;
    // Trying each whole draw from 0 to 99 once makes the count of hits equal to the chance in
    // percent, with no sampling error.
    for (int draw = 0; draw < 100; ++draw) {
      random.Fix(draw);
      hits += CombatModule::IsHit(foe, foe);
    }
    EXPECT_EQ(hits, row.hitsInAHundred) << row.attackRate << " against " << row.defenceRate;
  }
}

TEST_F(Combat, PlayersMeetEachOtherWithTheirDuellingRates) {
  Player& bob = AddPlayer({1, 0}, 150);
  EXPECT_TRUE(CombatModule::IsHit(foe, bob));
  EXPECT_FALSE(CombatModule::IsHit(ann, bob)) << "600 against 300 is a chance of 50";
  // 49 is the highest whole draw that still hits at a chance of 50.
  random.Fix(49);
  EXPECT_TRUE(CombatModule::IsHit(ann, bob));
}

// Traces the order of the steps. 100 x 1.5 - 20 = 130 shows that the modifier comes before
// defence, and (100 - 20) x 1.5 = 120 that the critical comes after it. A modifier of 0 gives the
// same 80 as a modifier of 1. The least damage grows with the attacker's level, from 1 at level 5
// to 3 at level 35.
TEST_F(Combat, DamageIsScaledThenDefendedThenCriticalThenRaisedToTheLeast) {
  const struct {
    int level;
    float damage, defense, modifier;
    int criticalDraw, dealt;
  } cases[] = {
      {5, 100, 20, 1, 10, 80}, {5, 100, 20, 0, 10, 80}, {5, 100, 20, 1.5f, 10, 130}, {5, 100, 20, 1, 9, 120},
      {5, 10, 50, 1, 10, 1},   {5, 0.4f, 0, 1, 10, 1},  {5, 0.7f, 0, 1, 10, 0},      {35, 2, 0, 1, 10, 3},
  };
  for (const auto& row : cases) {
    // A new target for each row, so that Taken() holds the damage of that row alone.
    auto& target = world.Create<Fighter>();
    target.defense = row.defense;
    TestState::Level(foe) = row.level;
    foe.damage = row.damage;
    // The first draw decides the hit and the third the critical, so the two zeros lead past the
    // earlier rolls.
    random.Script({0, 0, static_cast<double>(row.criticalDraw)});
    CombatModule::DamageTarget(foe, &target, 0, row.modifier, HitKind::Blow);
    EXPECT_EQ(target.Taken(), row.dealt) << row.damage << " at level " << row.level;
  }
}

TEST_F(Combat, APlayerHalvesItsDefenceAndIsShelteredByOptionsBuffPetAndWings) {
  GameItem ring = MapByName("Ring");
  ring.SetOptions({{EquipmentOptionType::DecreaseIncomingDamageOption, EquipmentOptionType::ReflectDamageOption}});
  ann.ServerWear(Slots::LeftRing, ring);
  ann.ServerWear(Slots::Pet, MapByName("Safeguard"));
  ann.ServerWear(Slots::Wings, MapByName("Angel Wings"));
  ann.AddBuff({.buffType = BuffType::Bloodseeker, .duration = 60, .value = 50});
  // Tops the defence up to exactly 200 whatever the gear gives, so it must come after everything
  // is worn. Half of 200 is taken from 1100, which leaves the round 1000 used below.
  ann.AddBuff({.buffType = BuffType::Protect, .duration = 60, .value = 200 - static_cast<int>(ann.Defense())});
  foe.damage = 1100;

  CombatModule::DamageTarget(foe, &ann, 0.5f, 1, HitKind::Blow);
  EXPECT_EQ(foe.Taken(), 17) << "reflected at once";
  // The blow was given a delay of 0.5, so ann's loss shows only after this run, while the
  // reflected part has already reached foe.
  Run(0.6);
  EXPECT_EQ(DamageTaken(ann), 345) << "1000 x 0.96 x 0.5 x 0.8 x 0.9";
  EXPECT_EQ(ann.Pet().petLife, 499);

  // One draw is enough for a miss: nothing further is rolled, reflected or worn down.
  random.Script({99});
  CombatModule::DamageTarget(foe, &ann, 0, 1, HitKind::Blow);
  EXPECT_EQ(std::tuple(foe.Taken(), DamageTaken(ann), ann.Pet().petLife), std::tuple(17, 345, 499)) << "a miss";
}

TEST_F(Combat, OnlyTheActiveShieldAbsorbsAndBlocksAndOnlyAFreeHandParries) {
  for (const uint8_t skill : {Skills::ProtectionShield, Skills::ShieldBlock, Skills::DualWieldPower}) {
    TestState::PassivesInForce(ann).Set(skill, 20);
  }
  ann.ServerWear(Slots::OffHand, MapByName("Small Round Shield"));
  const float absorbed = 10.0f * ann.Offhand().DefenseRate();
  // The hit goes in marked Crit, so a type that comes back changed shows which defence took it.
  // Checking that no draws are left proves that exactly the listed rolls were made.
  const auto defend = [&](float damage, std::initializer_list<double> draws) {
    CombatModule::NormalDamage hit{damage, DamageType::Crit};
    random.Script(draws);
    CombatModule::PreDamage(ann, hit);
    EXPECT_EQ(random.ScriptedDrawsLeft(), 0u);
    return std::pair(hit.damage, hit.type);
  };
  // With a shield the first draw is for absorbing and the second for blocking. At skill value 20 a
  // draw of 19 succeeds and 20 fails.
  EXPECT_EQ(defend(100, {20, 20}), std::pair(100.0f, DamageType::Crit));
  EXPECT_EQ(defend(100, {19, 20}), std::pair(100 - absorbed, DamageType::Crit));
  EXPECT_EQ(defend(absorbed, {19, 20}), std::pair(0.0f, DamageType::Absorbed));
  // Blocking has the last word: the damage was already absorbed down to zero, yet the type becomes
  // Blocked.
  EXPECT_EQ(defend(absorbed, {19, 19}), std::pair(0.0f, DamageType::Blocked));
  // The shield belongs to the other set now, so its two rolls are gone and a single draw decides
  // the parry.
  TestState::ActiveSet(ann) = EquipmentSet::Two;
  EXPECT_EQ(defend(100, {19}), std::pair(0.0f, DamageType::Parry));
}

TEST_F(Combat, DoubleDamageLifeTheftAndPetWearFollowOnlyATrueBlow) {
  TestState::PassivesInForce(ann).Set(Skills::IncreaseDoubleDamageRate, 51);
  ann.ServerWear(Slots::Pet, MapByName("Winging"));
  ann.AddBuff({.buffType = BuffType::Bloodseeker, .duration = 60});
  // A passive hit deals its 20 but brings no second strike, heals nothing and leaves the pet's
  // life at 3000.
  CombatModule::DamageTarget(ann, &foe, 0, 1, HitKind::Passive);
  Run(1);
  EXPECT_EQ(std::tuple(foe.Taken(), DamageTaken(ann), ann.Pet().petLife), std::tuple(20, 0, 3000));

  CombatModule::DamageTarget(ann, &foe, 0.6f, 1, HitKind::Blow);
  Run(0.7);
  // The blow has landed once: 20 more damage, six points of life gained, which count as negative
  // damage, and one point off the pet. The doubled strike follows as a separate hit, seen after
  // the next run.
  EXPECT_EQ(std::tuple(foe.Taken(), DamageTaken(ann), ann.Pet().petLife), std::tuple(40, -6, 2999));
  Run(0.2);
  EXPECT_EQ(foe.Taken(), 60);
}

TEST_F(Combat, AreaAttacksReachShapesButNotThroughWallsNorFriends) {
  // The fixture's foe would otherwise be one more candidate for the target lists.
  foe.Destroy();
  world.LoadWalls({"#", "#"}, -2, 1);
  Monster& far = AddMonster({3.2f, 0});
  Monster& near = AddMonster({1, 0});
  Monster& hidden = AddMonster({-2.6f, 0});
  AddMonster({4, 2});
  AddPlayer({0.5f, 0});
  // `far` stands at 3.2, beyond the radius of 3, and is still reached, so more than the distance
  // between centres counts. The order matters too: the line lists the nearer monster first, the
  // circle does not.
  EXPECT_THAT(GetCircleAttackTargets(ann, {0, 0}, 3), testing::ElementsAre(&far, &near));
  EXPECT_THAT(GetLineAttackTargets(ann, {0, 0}, {6, 0}), testing::ElementsAre(&near, &far));
  EXPECT_THAT(GetLineAttackTargets(ann, {0, 0}, {-6, 0}), testing::IsEmpty());

  TestState::PassivesInForce(ann).Set(Skills::AttackAll, 51);
  Run(0.1);
  ServerAttackAllAction(ann);
  EXPECT_LT(near.Hp(), near.MaxHealthPoints());
  // Neither can have more than its maximum, so the sum equals twice that only if both are unhurt.
  EXPECT_EQ(far.Hp() + hidden.Hp(), 2 * far.MaxHealthPoints());
}

}  // namespace
}  // namespace morvane
