/*
 * Checks how a player gains experience, spends points and skills, and gets them back for coins.
 * Most tests send a command through the client and read the result from the server's player or the
 * client's copy. Refusals are proved by sending a bad command and finding the state unchanged,
 * often by comparing the whole serialised player. Costs and starting coins are chosen so that one
 * limit at a time decides the outcome.
 */
#include "server/player/player_experience.h"
#include "shared/player/reset_costs.h"
#include "support/player_test.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Skills = CharacterSkillType::Ids;
constexpr uint8_t kSword = WeaponType::Ids::Sword, kAxe = WeaponType::Ids::Axe, kBow = WeaponType::Ids::Bow;

class Progress : public PlayerTest {
 protected:
  // Puts the player beside the reset manager. Each profession gets the same number as level and as
  // unspent points, so 60 means level 60 with 60 points to spend.
  Player& JoinAtResetManager(int level, uint64_t coins, int professionLevel = 1) {
    return Join({.level = level,
                 .position = server.PositionOf(NpcType::ResetManager),
                 .coins = coins,
                 .edit = [=](Character& character) {
                   for (auto& profession : character.Professions)
                     profession.Level = profession.Points = professionLevel;
                 }});
  }

  // Lists the skill ids of the active set in slot order, with 0 for an empty slot. The other set
  // is not looked at.
  std::vector<int> Bar() {
    std::vector<int> skills;
    for (const auto& [slot, skill] : Local().ActiveSetOfSkills()) skills.push_back(skill);
    return skills;
  }
};

TEST_F(Progress, OneGainMayBringSeveralLevels) {
  Player& player = Join();
  std::vector<std::string> texts;
  Local().RpcShowPopupMessage.Serve(ann->Owner(), [&](const std::string& text, auto) { texts.push_back(text); });
  // Starting from a single hit point lets the 114 expected below show that levelling refills the
  // pool.
  TestState::Hp(player) = 1;
  player.ServerAddExperience(600);
  // A gain below one is raised to one: the -5 is announced as "1 experience" and takes nothing
  // away.
  player.ServerAddExperience(-5);
  server.Settle();
  EXPECT_EQ(std::tuple(Local().Level(), Local().Points(), Local().Hp()), std::tuple(3, 10, 114));
  EXPECT_EQ(Local().Professions().At(kSword).points, 2);
  EXPECT_THAT(texts, testing::ElementsAre("600 experience", "Level UP!!!", "Level UP!!!",
                                          "Profession Sword level UP!!!", "1 experience"));
}

// A twentieth of 200 is 10. Weapons of different kinds split it 8 to 2 in favour of the active
// one; two of one kind, or a single weapon in either set, bring the whole 10 to that kind.
TEST_F(Progress, ProfessionsShareATwentiethByTheWeaponsWorn) {
  const struct {
    GameItem active, other;
    int64_t sword, axe;
  } cases[] = {
      {TestItem("Short Sword"), TestItem("Small Axe"), 8, 2},
      {TestItem("Small Axe"), TestItem("Short Sword"), 2, 8},
      {TestItem("Short Sword"), TestItem("Steel Sword"), 10, 0},
      {{}, TestItem("Small Axe"), 0, 10},
      {{}, {}, 0, 0},
  };
  Player& player = Join();
  // With the second set active, SubWeapon is the weapon in hand and Weapon the other one, so the
  // loop fills them in that order.
  TestState::ActiveSet(player) = EquipmentSet::Two;
  const auto earned = [&](uint8_t weapon) { return player.Professions().At(weapon).experience; };
  for (const auto& row : cases) {
    player.ServerWear(Slots::Ids::SubWeapon, row.active);
    player.ServerWear(Slots::Ids::Weapon, row.other);
    // The professions keep what earlier rows gave them, so each row is judged by the difference.
    const int64_t sword = earned(kSword), axe = earned(kAxe);
    player.ServerAddExperience(200);
    EXPECT_EQ(std::pair(earned(kSword) - sword, earned(kAxe) - axe), std::pair(row.sword, row.axe));
  }
  EXPECT_EQ(earned(WeaponType::Ids::None), 0);

  // Level 5 still keeps everything. From level 6 the rows fit a cut of 1.5% times (level - 4): 3%
  // at 6, 88.5% at 63 and 90% at 64.
  for (const auto& [level, kept] : {std::pair(5, 1000), {6, 970}, {63, 115}, {64, 100}}) {
    EXPECT_NEAR(PlayerExperience::DecreaseProfessionExperience(level, 1000), kept, 0.001);
  }
}

TEST_F(Progress, APointBuysOneKnownStatistic) {
  TestState::Points(Join()) = 1;
  // This number names no statistic, so the point must remain unspent.
  Send(&Player::CmdAddStat, static_cast<Stat>(5));
  EXPECT_EQ(Local().Points(), 1);
  Send(&Player::CmdAddStat, Stat::Wisdom);
  // The second request finds no point left. It must neither raise Wisdom to 12 nor take the points
  // below zero.
  Send(&Player::CmdAddStat, Stat::Wisdom);
  EXPECT_EQ(std::pair(Local().Points(), Local().Wisdom()), std::pair(0, 11));
}

TEST_F(Progress, AStatisticResetIsPaidForAtTheManagerAndDropsWhatCanNoLongerBeWorn) {
  // At level 51 a point costs 510 coins. Ten cost 5100, which leaves 3059, one coin less than the
  // six remaining points of Strength above the base of 10 would cost.
  Player& player = JoinAtResetManager(51, 5100 + 3059);
  GameItem sword = TestItem("Short Sword");
  sword.SetOptions({{EquipmentOptionType::CriticalRateOption}});
  player.ServerWear(Slots::Ids::Weapon, sword);
  ASSERT_EQ(player.CriticalRateOptionModifier(), 10);

  Send(&Player::CmdResetStats, Stat::Strength, ResetAmount::Ten);
  EXPECT_EQ(std::tuple(player.Strength(), player.Points(), player.Coins()), std::tuple(16, 10, 3059u));
  // With Strength down to 16 the sword no longer counts, and its option goes with it.
  EXPECT_EQ(player.CriticalRateOptionModifier(), 0);

  // Five refusals in a row, checked together at the end: too few coins, a statistic already at its
  // base, an unknown amount, an unknown statistic, and finally a reset she could afford but asks
  // for too far from the manager.
  Send(&Player::CmdResetStats, Stat::Strength, ResetAmount::All);
  Send(&Player::CmdResetStats, Stat::Wisdom, ResetAmount::All);
  Send(&Player::CmdResetStats, Stat::Agility, static_cast<ResetAmount>(4));
  Send(&Player::CmdResetStats, static_cast<Stat>(9), ResetAmount::One);
  player.Teleport(player.Position() + Vec2(4.1f, 0));
  Send(&Player::CmdResetStats, Stat::Agility, ResetAmount::One);
  EXPECT_EQ(std::pair(player.Points(), player.Coins()), std::pair(10, uint64_t{3059}));

  // Level 50 is the last at which a reset is free.
  TestState::Level(player) = 50;
  EXPECT_EQ(CalculateResetStatsCost(player, Stat::Agility, ResetAmount::All), 0);
}

TEST_F(Progress, SkillsAreBoughtOnlyFromTheirOwnTreeAndWithinItsLimits) {
  Player& player = JoinAtResetManager(1, 0, 60);
  // Axe has points but a low level, Bow a high level but only two points, so that each can fail
  // for its own reason.
  TestState::Professions(player).Set(kAxe, {.level = 1, .points = 9});
  TestState::Professions(player).Set(kBow, {.level = 60, .points = 2});
  const Bytes before = StateOf(player);
  // Columns are skill, points and weapon. Among the rows, Slash is not in the Bow tree, 21 exceeds
  // the highest skill level of 20, three points are more than Bow has, and nine Axe points are
  // available but the profession is only at level 1.
  const std::array<uint8_t, 3> refused[] = {
      {Skills::Slash, 1, kBow}, {Skills::Slash, 21, kSword}, {Skills::IceArrow, 3, kBow},         {4, 1, kSword},
      {Skills::Slash, 1, 200},  {Skills::Slash, 1, 0},       {Skills::TwoHandedMastery, 9, kAxe},
  };
  for (const auto& [skill, points, weapon] : refused) {
    Send(&Player::CmdLevelUpSkill, skill, points, weapon);
    EXPECT_EQ(StateOf(player), before) << int{skill} << " from " << int{weapon};
  }

  Send(&Player::CmdLevelUpSkill, Skills::ProtectionShield, 20, kSword);
  // The skill is already at 20, so this must cost nothing: 60 - 20 - 1 for the next skill leaves
  // the 39 checked below.
  Send(&Player::CmdLevelUpSkill, Skills::ProtectionShield, 1, kSword);
  Send(&Player::CmdLevelUpSkill, Skills::ShieldBlock, 1, kSword);
  EXPECT_EQ(Local().Skills().At(Skills::ProtectionShield).level, 20);
  EXPECT_EQ(Local().Professions().At(kSword).points, 39) << "the Sword tree also holds this Mace skill";
  EXPECT_GT(Local().PassiveValue(CharacterSkillType::ProtectionShield), 0);
}

TEST_F(Progress, AProfessionResetReturnsItsPointsAndEmptiesItsBarAlone) {
  // The three points spent in the Sword tree take all 7200 coins, so the Axe reset that follows
  // cannot be paid for.
  Player& player = JoinAtResetManager(40, 40 * 3 * 60, 60);
  Send(&Player::CmdLevelUpSkill, Skills::Slash, 2, kSword);
  Send(&Player::CmdLevelUpSkill, Skills::ProtectionShield, 1, kSword);
  Send(&Player::CmdLevelUpSkill, Skills::Cleave, 1, kAxe);
  Send(&Player::CmdAssignSkill, Skills::Slash, 0, EquipmentSet::One);
  Send(&Player::CmdResetProfession, 200);
  Send(&Player::CmdResetProfession, kSword);
  Send(&Player::CmdResetProfession, kAxe);

  EXPECT_EQ(player.Coins(), 0u);
  EXPECT_EQ(player.Professions().At(kSword).points, 60);
  EXPECT_EQ(player.Skills().At(Skills::Slash).level, 0);
  EXPECT_EQ(player.Skills().At(Skills::Cleave).level, 1) << "there were no coins left for this one";
  EXPECT_TRUE(player.ActivePassiveSkills().empty());
  EXPECT_THAT(Bar(), testing::Each(0));
}

TEST_F(Progress, ASkillMovesAlongTheBarButDoesNotLeaveItWhileCoolingDown) {
  Player& player = JoinAtResetManager(1, 0, 60);
  Send(&Player::CmdLevelUpSkill, Skills::Slash, 1, kSword);
  // Slots 0 and 3 are taken in turn by the same skill, which moves instead of appearing twice. The
  // bar has five slots, so 5 is out of range, and neither Cleave nor DualWieldPower has been
  // learnt.
  Send(&Player::CmdAssignSkill, Skills::Slash, 0, EquipmentSet::One);
  Send(&Player::CmdAssignSkill, Skills::Slash, 3, EquipmentSet::One);
  Send(&Player::CmdAssignSkill, Skills::Slash, 5, EquipmentSet::One);
  Send(&Player::CmdAssignSkill, Skills::Slash, 1, EquipmentSet::Two);
  Send(&Player::CmdAssignSkill, Skills::Cleave, 1, EquipmentSet::One);
  Send(&Player::CmdAssignSkill, Skills::DualWieldPower, 1, EquipmentSet::One);
  Send(&Player::CmdUnasignSkill, 200, EquipmentSet::One);

  GameSkill slash = player.Skills().At(Skills::Slash);
  slash.nextUse = player.NetworkTime() + 2;
  // The skill was copied out, so its new cooldown has to be written back before it can hold off
  // the removal.
  TestState::Skills(player).Set(Skills::Slash, slash);
  Send(&Player::CmdUnasignSkill, 3, EquipmentSet::One);
  EXPECT_THAT(Bar(), testing::ElementsAre(0, 0, 0, Skills::Slash, 0));
  // Once the two seconds have passed, the same command that was refused before succeeds.
  server.Run(2);
  Send(&Player::CmdUnasignSkill, 3, EquipmentSet::One);
  EXPECT_THAT(Bar(), testing::Each(0));
}

TEST_F(Progress, ResetsThatWouldGiveNoPointsChangeNothing) {
  // At level 50 a statistic's reset is free, so only the count of points it gives back stops it.
  Player& player = JoinAtResetManager(50, 1000, 60);
  // Agility lies three below its base, so a full reset would hand back minus three points. Wisdom
  // is exactly at its base and would hand back none.
  TestState::Attribute(player, Stat::Agility) = BaseConstants::BaseStat - 3;
  Send(&Player::CmdLevelUpSkill, Skills::ShieldBlock, 1, kSword);
  const Bytes before = StateOf(player);
  const std::pair<Stat, ResetAmount> stats[] = {
      {Stat::Agility, ResetAmount::All}, {Stat::Agility, ResetAmount::One}, {Stat::Wisdom, ResetAmount::Ten}};
  for (const auto& [stat, amount] : stats) {
    Send(&Player::CmdResetStats, stat, amount);
    EXPECT_EQ(StateOf(player), before) << NameOf(stat) << " " << NameOf(amount);
  }
  // Nothing is spent in the Mace tree, though it holds the skill that Sword points bought.
  Send(&Player::CmdResetProfession, WeaponType::Ids::Mace);
  EXPECT_EQ(StateOf(player), before);
  EXPECT_EQ(player.Skills().At(Skills::ShieldBlock).level, 1);
}

}  // namespace
}  // namespace morvane
