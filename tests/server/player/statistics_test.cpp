/*
 * Checks the figures derived from class, attributes, equipment, passive skills and buffs, largely
 * by stating the expected arithmetic in the assertion. Tests wear items or write attributes
 * through TestState and read the player again, so a derived value must follow each change without
 * further help. Several compare the client's copy too, as it works from replicated state and has
 * to reach the same numbers.
 */
#include "support/player_test.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Statistics = PlayerTest;
using Skills = CharacterSkillType::Ids;

TEST_F(Statistics, OfTheSixFreshClassesAgreeOnServerAndClient) {
  const struct {
    WeaponType weapon;
    std::vector<float> values;
  } classes[] = {
      // clang-format off
      //                  hp   mana min      max      speed    attack  defence def.rate critical
      {WeaponType::Sword, {110, 20, 8.286f,  15.222f, 21.1f,   25,     5.5f,   7.333f,  10.314f}},
      {WeaponType::Axe,   {110, 20, 6.667f,  13,      21.333f, 24.5f,  6.667f, 6.667f,  10.333f}},
      {WeaponType::Spear, {110, 20, 10.429f, 19.6f,   30.96f,  26.5f,  4.8f,   8,       10.3f}},
      {WeaponType::Mace,  {90,  40, 6.5f,    13.3f,   17,      23.75f, 6.667f, 6.667f,  10.333f}},
      {WeaponType::Bow,   {80,  30, 8.143f,  14,      30.5f,   26.25f, 2.5f,   6.25f,   10.25f}},
      {WeaponType::Staff, {60,  60, 6.573f,  12.24f,  21.8f,   22.5f,  4.5f,   6,       10.3f}},
      // clang-format on
  };
  for (const auto& [weapon, values] : classes) {
    TestClient& client = server.Join({.name = std::string(weapon.Name), .weapon = weapon});
    for (const Player* p : {&client.OnServer(), &client.Local()}) {
      // The order must match the columns of the table, as the two lists are compared by position.
      // The two maxima are multiplied by 1.0f to fit into a list of floats.
      const std::vector<float> actual{
          1.0f * p->MaxHp(), 1.0f * p->MaxMana(), p->NormalDamageMinimum(), p->NormalDamageMaximum(), p->AttackSpeed(),
          p->AttackRate(),   p->Defense(),        p->DefenceRate(),         p->CriticalRate()};
      EXPECT_THAT(actual, testing::Pointwise(testing::FloatNear(0.001f), values)) << weapon.Name;
    }
  }
}

TEST_F(Statistics, AWeaponTooHeavyFightsLikeBareHandsButKeepsItsClassRates) {
  // The sword is in its slot but asks more than this player has, so it counts neither for damage
  // and speed nor for the use of skills.
  Player& player = Join({.equipment = {{Slots::Weapon, TestItem("Broadsword")}}});
  EXPECT_FLOAT_EQ(player.DamageMin(), 48 / 9.0f);
  EXPECT_FLOAT_EQ(player.AttackSpeed(), 22 / 3.0f);
  EXPECT_EQ(player.MaxHp(), 70);
  EXPECT_FLOAT_EQ(player.PlayerVsPlayerAttackRate(), 58);
  EXPECT_FALSE(player.CanUseSkill());
}

TEST_F(Statistics, TheOffHandAddsAShareAndOnlyTheFirstSetsShieldAddsItsRate) {
  Player& player = Join();
  const float damage = player.DamageMax(), rate = player.DefenceRate();
  player.ServerWear(Slots::Ids::OffHand, TestItem("Short Sword"));
  // The Short Sword adds 30% of its maximum of 7, which is 2.1; the Small Axe below adds 10% of 6,
  // which is 0.6.
  EXPECT_FLOAT_EQ(player.DamageMax(), damage + 0.3f * 7);
  player.ServerWear(Slots::Ids::OffHand, TestItem("Small Axe"));
  EXPECT_FLOAT_EQ(player.DamageMax(), damage + 0.1f * 6);

  const GameItem shield = TestItem("Small Round Shield");
  player.ServerWear(Slots::Ids::SubOffHand, shield);
  // The same weapon goes into the second set, so switching sets changes nothing but the off hand.
  player.ServerWear(Slots::Ids::SubWeapon, player.Weapon());
  TestState::ActiveSet(player) = EquipmentSet::Two;
  EXPECT_FLOAT_EQ(player.DefenceRate(), rate);
  // The second set is still active here. The shield counts because it is in the first set's off
  // hand, whichever set is in use.
  player.ServerWear(Slots::Ids::OffHand, shield);
  EXPECT_FLOAT_EQ(player.DefenceRate(), rate + shield.DefenseRate());
}

TEST_F(Statistics, SetBonusesNeedAllFivePiecesOfOneWeight) {
  Player& player = Join({.equipment = {{Slots::Helmet, TestItem("Bronze Helmet")},
                                       {Slots::Armor, TestItem("Bronze Armor")},
                                       {Slots::Pants, TestItem("Bronze Pants")},
                                       {Slots::Gloves, TestItem("Bronze Gloves")},
                                       {Slots::Boots, TestItem("Leather Boots")}}});
  // High enough for each piece to count, so that only the mixed boots stand in the way of the
  // bonus.
  TestState::Attribute(player, Stat::Strength) = 100;
  TestState::Attribute(player, Stat::Agility) = 40;
  // Set before the first check on purpose: with four bronze pieces it must add nothing. Once the
  // set is complete, its 7.9 counts as 7 and is added after the 10%, so 51 becomes 56.1 + 7 =
  // 63.1.
  TestState::PassivesInForce(player).Set(Skills::ArmorSetBonusIncrease, 7.9f);
  EXPECT_FLOAT_EQ(player.Defense(), 10 + 41);
  player.ServerWear(Slots::Ids::Boots, TestItem("Bronze Boots"));
  EXPECT_FLOAT_EQ(player.Defense(), (10 + 41) * 1.1f + 7);
}

TEST_F(Statistics, OptionsCountOnceForEachUsableItemOnBothSides) {
  using Option = EquipmentOptionType;
  GameItem ring = RingWith({Option::IncreaseMaxHpOption, Option::IncreaseDamagePerLevelOption});
  // Added to the ring only. The armour takes over the ordinary options, which is why it later
  // brings 2 base damage and not 6.
  ring.SetAdditionalOption(AdditionalOption::Brutal);
  GameItem tooHeavy = TestItem("Bronze Armor");
  tooHeavy.SetOptions(ring.equipmentOptions);
  Player& player = Join({.level = 59, .equipment = {{Slots::LeftRing, ring}, {Slots::Armor, tooHeavy}}});
  // An equal ring on the other hand counts again: 4% more hit points for each makes the 8%, and 6
  // base damage for each makes 12.
  player.ServerWear(Slots::Ids::RightRing, ring);
  server.Settle();
  for (const Player* side : {&player, &Local()}) {
    EXPECT_EQ(side->MaxHp(), 244) << "226 x 1.08";
    EXPECT_EQ(side->Modifiers().baseDamage, 2 * (4 + 2));
  }

  int32_t shownToWindows = 0;
  // The value is read inside the callback, so the test would fail if the change were announced
  // before the modifiers had been worked out again.
  Local().StatsChangedCallback.Connect(ann->Owner(), [&] { shownToWindows = Local().Modifiers().baseDamage; });
  TestState::Attribute(player, Stat::Strength) = 500;
  server.Settle();
  EXPECT_EQ(shownToWindows, 2 * (4 + 2) + 2) << "the armour counts by the time the change is announced";
}

// The maxima are kept between their changes, so each thing that lowers one must bring the full pool down with it.
TEST_F(Statistics, FullPoolsShrinkWithTheirMaximaWhateverLowersThem) {
  using Option = EquipmentOptionType;
  Player& player = Join({.level = 30,
                         .equipment = {{Slots::LeftRing, RingWith({Option::IncreaseMaxHpOption})},
                                       {Slots::RightRing, RingWith({Option::IncreaseMaxManaOption})}}});
  TestState::PassivesInForce(player).Set(Skills::MaximumLifeIncrease, 30);
  TestState::PassivesInForce(player).Set(Skills::MaximumManaIncrease, 20);
  const double now = server.GetWorld().NetworkTime();
  // The changes pile up: each one acts on what the earlier ones left, so the passives and rings
  // set up above must still be there when their turn comes.
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"the level", [&] { TestState::Level(player) = 20; }},
      {"the vitality", [&] { TestState::Attribute(player, Stat::Vitality) -= 5; }},
      {"the intelligence", [&] { TestState::Attribute(player, Stat::Intelligence) -= 5; }},
      {"a rage",
       [&] {
         TestState::Buffs(player).Set(BuffType::Berserker, {BuffType::Berserker, now, 600, 10, 10});
       }},
      {"a passive skill", [&] { TestState::PassivesInForce(player).Remove(Skills::MaximumLifeIncrease); }},
      {"another", [&] { TestState::PassivesInForce(player).Remove(Skills::MaximumManaIncrease); }},
      {"a ring", [&] { player.ServerTakeOff(Slots::Ids::LeftRing); }},
      {"another ring", [&] { player.ServerTakeOff(Slots::Ids::RightRing); }},
  };
  for (const auto& [lowered, change] : changes) {
    // The pools have to be full before each change. A pool already below the new maximum would not
    // show whether it was cut.
    player.ServerRefillPools();
    server.Settle();
    const std::pair before(player.MaxHp(), player.MaxMana());
    change();
    server.Settle();
    // The sum is compared because a change may lower only one of the two maxima.
    EXPECT_LT(player.MaxHp() + player.MaxMana(), before.first + before.second) << lowered;
    EXPECT_EQ(std::pair(player.Hp(), player.Mana()), std::pair(player.MaxHp(), player.MaxMana())) << lowered;
  }
}

TEST_F(Statistics, AnAbsurdLevelFromAServerDoesNotOverflowTheExperienceCurve) {
  Join();
  for (const int32_t level : {INT32_MIN, 1'000'000, INT32_MAX}) {
    // Written to the client's own copy, as though the server had sent it.
    TestState::Level(Local()) = level;
    EXPECT_GE(Local().ExperienceToLevel(), 0);
    EXPECT_GE(Local().PreviousExperienceToLevel(), 0);
  }
}

TEST_F(Statistics, AbsurdProtectionsFromAServerAddUpWithoutOverflowing) {
  Player& player = Join();
  for (const BuffType type : {BuffType::Protect, BuffType::GuardianProtect, BuffType::Taunt}) {
    // Three buffs of different types add up to about 6.4 billion, three times what an int32_t can
    // hold. The factor of 0.99 in the check leaves room for float rounding.
    player.AddBuff({.buffType = type, .duration = 60, .value = INT32_MAX});
  }
  server.Settle();
  EXPECT_GT(Local().Defense(), 3 * static_cast<float>(INT32_MAX) * 0.99f);
}

TEST_F(Statistics, ManaReturnsUnderAttackButHitPointsOnlyInPeace) {
  Player& player = Join();
  TestState::Mana(player) = 0;
  TestState::Hp(player) = 50;
  for (int second = 0; second < 13; ++second) {
    // A miss takes no hit points but still counts as being attacked, and one each second for 13
    // seconds leaves no peaceful stretch.
    player.DealDamage(0, DamageType::Miss, nullptr, 0, 0, HitKind::Blow);
    server.Run(1);
  }
  EXPECT_EQ(player.Mana(), 2) << "0.73 a tick makes a point every second tick";
  EXPECT_EQ(player.Hp(), 50);
  // With the attacks over, the first hit point must return within eight more seconds.
  EXPECT_TRUE(server.RunUntil([&] { return player.Hp() == 51; }, 8));
}

}  // namespace
}  // namespace morvane
