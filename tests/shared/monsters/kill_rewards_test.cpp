/*
 * Covers what a kill pays: experience for the dealers and their parties, and bags for those who
 * own the loot. The fixture records each requested bag as owner and offset, with "-" for no owner,
 * and Kill lets the players strike in turn until the monster dies. Players are called A, B, C in
 * the order they are added, and the draw is fixed at the low end, so expected awards can be worked
 * out by hand from 63.
 */
#include "shared/monsters/kill_rewards.h"

#include <fmt/format.h>

#include "support/battlefield.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Awards = std::map<std::string, std::vector<int64_t>>;
using Bags = std::vector<std::string>;

// The fixed draw lies below the spread, so every award is at its low end: 63 for a whole kill at the monster's level.
class KillRewardsTest : public Battlefield {
 protected:
  KillRewardsTest() {
    world.Shared<MonsterServices>().BagRequested.Connect([this](GameEntity* owner, Monster&, Vec2 offset) {
      bags.push_back(fmt::format("{} {},{}", owner ? owner->Nickname() : "-", offset.x, offset.y));
    });
  }

  // The players deal these amounts in turn, and the last of them kills.
  void Kill(const std::string& values, const std::vector<int>& damages, std::initializer_list<double> draws = {}) {
    // Only the bags are cleared; experience keeps adding up over several kills in one test.
    bags.clear();
    auto& monster = AddMonster({0, 0}, values);
    // Some monsters start out dead and have to be brought to life before they can be hit.
    if (monster.IsDead()) monster.DevilArenaReSpawn(10, {0, 0});
    for (size_t i = 0; i < damages.size(); ++i) {
      // Scripted just before the last blow, so the earlier hits cannot use up draws meant for the
      // rewards.
      if (i + 1 == damages.size()) random.Script(draws);
      if (damages[i] > 0) Hit(monster, *players[i], damages[i]);
    }
    ASSERT_TRUE(monster.IsDead());
  }

  Bags bags;
};

// The two extreme draws force the ends of the spread. Ten levels above the monster cost 2 percent,
// 63 * 0.98 = 61.74; being far below it stops at three times the base, 3 * 63 = 189. The award
// never drops under 1, even for a base of 0.
TEST(ExperienceBalance, FallsSlowlyAboveTheMonsterAndRisesBelowIt) {
  const struct {
    int64_t base;
    int monsterLevel, attackerLevel;
    float lowest, highest;
  } cases[] = {{100, 10, 10, 63, 84},
               {100, 10, 20, 61.74f, 82.32f},
               {100, 110, 10, 139.23f, 185.64f},
               {100, 400, 1, 189, 252},
               {0, 10, 10, 1, 1},
               {100, 1, 600, 1, 1}};
  for (const auto& [base, monsterLevel, attackerLevel, lowest, highest] : cases) {
    Random random;
    random.Script({-1e9, 1e9});
    EXPECT_NEAR(KillRewards::BalanceExperienceReward(base, monsterLevel, attackerLevel, random), lowest, 0.01);
    EXPECT_NEAR(KillRewards::BalanceExperienceReward(base, monsterLevel, attackerLevel, random), highest, 0.01);
  }
}

TEST_F(KillRewardsTest, LoneDealersEarnTheirShareWhenAliveAndNear) {
  for (const float x : {1.0f, 15.1f, 1.0f, 1.0f}) AddPlayer({x, 0});
  TestState::Hp(*players[2]) = 0;
  int questKills = 0;
  players[0]->MonsterDefeated.Connect([&] { ++questKills; });
  // The last hit counts only for the 200 life that are left, so D gets 63 * 0.2 = 12.6, rounded to
  // 13, and A 63 * 0.4 = 25.2. B is too far away and C is dead, so their shares are lost.
  Kill("", {400, 100, 300, 999});
  EXPECT_EQ(experience, (Awards{{"A", {25}}, {"D", {13}}}));
  EXPECT_EQ(questKills, 1);
  EXPECT_EQ(bags, Bags{"A 0,0"});
}

TEST_F(KillRewardsTest, APartySharesByLevelWithABonus) {
  // Reach is measured from the dealer A: B is 15 away and counts, D is 16 away and does not. The
  // total of about 87.7 is split by level, 10 : 10 : 20.
  FormParty({&AddPlayer({1, 0}), &AddPlayer({16, 0}), &AddPlayer({1, 5}, 20), &AddPlayer({17, 0})});
  Kill("", {1000});
  // 1.4 * 63 * 0.994 for three members of mean level 13.
  EXPECT_EQ(experience, (Awards{{"A", {22}}, {"B", {22}}, {"C", {44}}}));
}

TEST_F(KillRewardsTest, AMemberBetweenTwoDistantDealersIsPaidOnce) {
  FormParty({&AddPlayer({-10, 0}), &AddPlayer({10, 0}), &AddPlayer({0, 0})});
  Kill("", {600, 400});
  // A's part is 63 * 0.6 * 1.2 = 45.36, shared with C as 22.68 each. C has then been paid, so B
  // keeps 63 * 0.4 = 25.2 alone.
  EXPECT_EQ(experience, (Awards{{"A", {23}}, {"B", {25}}, {"C", {23}}}));
}

TEST_F(KillRewardsTest, ADealerMissingFromTheRegistryPaysNobodyAndBreaksNothing) {
  FormParty({&AddPlayer({1, 0})});
  Player::OnlinePlayers(world).Remove(*players[0]);
  Kill("", {1000});
  EXPECT_TRUE(experience.empty());
}

TEST_F(KillRewardsTest, TheBagIsNobodysWhenTheTopDealerHasLeft) {
  auto &stayer = AddPlayer({1, 0}), &leaver = AddPlayer({1, 1});
  auto& monster = AddMonster({0, 0});
  Hit(monster, leaver, 600);
  leaver.Destroy();
  Hit(monster, stayer, 400);
  // The claim of a dealer who left does not pass to the next one, even though that player made the
  // kill.
  EXPECT_EQ(bags, Bags{"- 0,0"});
}

TEST_F(KillRewardsTest, ABossDropsFiveBagsOneForEachFifthOfItsLife) {
  const std::string boss = R"("isBoss": true)";
  for (int i = 0; i < 2; ++i) AddPlayer({1, 0});
  Kill(boss, {1000});
  EXPECT_EQ(bags, (Bags{"A 0.5,0", "A 0,0.5", "A -0.5,0", "A 0,-0.5", "A 0.5,0.5"}));
  Kill(boss, {410, 590});
  // A fifth is 200 life, so 590 earns two bags and 410 earns two; the remainders do not add up to
  // an owner for the fifth.
  EXPECT_EQ(bags, (Bags{"B 0.5,0", "B 0,0.5", "A -0.5,0", "A 0,-0.5", "- 0.5,0.5"}));
  FormParty(players);
  Kill(boss, {410, 590});
  // Within one party only the top dealer's own bags have an owner, and A's 410 earns none.
  EXPECT_EQ(bags, (Bags{"B 0.5,0", "B 0,0.5", "- -0.5,0", "- 0,-0.5", "- 0.5,0.5"}));
}

TEST_F(KillRewardsTest, AnEventMonsterPaysItsTopDealerAndTheLucky) {
  const std::string event = R"("isEventMonster": true, "isBoss": true)";
  for (int i = 0; i < 2; ++i) AddPlayer({1, 0});
  // The two draws of experience come first.
  Kill(event, {600, 400}, {0, 0, 1});
  EXPECT_EQ(bags, Bags{"A 0.5,0"});
  Kill(event, {600, 400}, {0, 0, 0});
  // The third draw decides on the second bag: 0 grants it to B, while 1 above did not. The five
  // bags of a boss do not apply, although the monster is one.
  EXPECT_EQ(bags, (Bags{"A 0.5,0", "B 0,0.5"}));
}

}  // namespace
}  // namespace morvane
