/*
 * Plays single boss attacks with scripted random numbers and checks whom they hit, how hard, when,
 * and what is announced. Stage sets up the arena, the boss and a behaviour of the test's own;
 * Attack queues the draws and makes that behaviour strike the first player at once. Damage is read
 * from the players, while announcements and animations are caught on the client's copy of the
 * boss. Most attacks are rows of kTurns, and the tests after them cover what a row cannot express,
 * such as low life, interrupted casts and chasing.
 */
#include <fmt/format.h>

#include "shared/model/collections.h"
#include "shared/monsters/monster_behaviour.h"
#include "support/battlefield.h"
#include "support/test_state.h"

namespace morvane {
namespace {

// The boss stands at the origin with a reach of 5 and 100 damage; a wall runs from (-9, -2) to (9, -1).
class BossTest : public Battlefield {
 protected:
  void Stage(const std::string& name, const std::vector<Vec2>& positions) {
    // The wall blocks what lies behind it, so players placed at y = -3 show whether an attack
    // needs a clear line.
    world.LoadWalls({std::string(18, '#')}, -9, -1);
    for (const Vec2& position : positions) AddPlayer(position);
    boss =
        &AddMonster({0, 0}, fmt::format(R"("attackRange": 5, "projectile": "Spit", "behaviour": "{}Behaviour")", name));
    behaviour = MakeMonsterBehaviour(*boss, boss->Values());
    // The client needs this time to get its copy of the boss, which is looked up next.
    Run(2.5);
    seen = FindSpawned<Monster>(client, boss->GetNetId());
    // A failed assertion leaves only Stage and not the calling test.
    ASSERT_TRUE(seen);
    seen->RpcShowInstaPopupMessage.Serve(*seen,
                                         [this](const std::string& text, FloatingValueType) { announced += text; });
  }

  void Attack(const std::vector<double>& draws) {
    // The draws are used up in this order, so a behaviour that draws in another order changes the
    // outcome of a test.
    for (const double draw : draws) random.Script({draw});
    behaviour->UseCustomAttackTarget(*players.front());
  }

  std::vector<int> Damages() const {
    return Select(players, [](const Player* player) { return DamageTaken(*player); });
  }

  // The first is the monster the attacks start from, the second its counterpart on the client.
  // Neither is owned here.
  Monster *boss = nullptr, *seen = nullptr;
  std::unique_ptr<MonsterBehaviour> behaviour;
  std::string announced;
};

// One row of the table below. Rows often come in pairs around a limit: for Cerber a draw of 59
// gives the triple bite and 60 moves on to the fire balls. The players probe the area in the same
// way: Hellfire deals 150 at (3, 0) and (-5, 0), but nothing at (6, 0), which is out of reach, or
// at (0, -3), which is behind the wall.
struct Turn {
  std::string boss;
  // Holds just the draws the attack consumes; the test fails if one is left over.
  std::vector<double> draws;
  // The first is the target.
  std::vector<Vec2> players;
  // Stays empty for an attack that shows no text.
  std::string announced;
  // In the order of the players, and summed over the hits that each of them takes.
  std::vector<int> damages;
  // When the first hit on anybody lands.
  double firstHit;
};

// clang-format off
const Turn kTurns[] = {
    {"Eagle",          {},        {{6, 0}, {6, 0.5}},                      "",                 {100, 0},           0.5},
    {"BabaYagaMinion", {},        {{1, 0}},                                "",                 {100},              0.2},
    {"Beholder",       {4},       {{3, 0}, {3, 1}},                        "",                 {100, 0},           0.25},
    {"Beholder",       {3, 9},    {{3, 0}, {7, 0}, {3, 1}, {3, 2}},        "Lasers",           {100, 0, 100, 0},   0.25},
    {"Cerber",         {59},      {{3, 0}, {3, 1}, {3, 3}},                "Triple bite",      {100, 100, 0},      0.2},
    {"Cerber",         {60, 50},  {{3, 0}, {3, 1}, {7, 0}, {3, -3}},       "Fire Balls",       {100, 100, 0, 0},   0.25},
    {"Cerber",         {49, 0},   {{3, 0}},                                "Meteors",          {100},              0.55},
    {"Cerber",         {},        {{3, -3}},                               "Fire Ball",        {0},                0},
    {"Eikthyrnir",     {},        {{2, 0}, {2, -3}},                       "",                 {100, 0},           0.2},
    {"Eikthyrnir",     {14},      {{2, 0}, {7, 0}, {9, 0}},                "Shock Wave",       {100, 100, 0},      0.5},
    {"Eikthyrnir",     {15, 29},  {{2, 0}, {0, 3}, {0, 5}},                "Power Wave",       {0, 100, 100},      0.25},
    {"Eikthyrnir",     {15, 30},  {{2, 0}, {0, 3}},                        "",                 {100, 0},           0.2},
    {"Ifrit",          {1},       {{3, 0}, {-5, 0}, {6, 0}, {0, -3}},      "Hellfire",         {150, 150, 0, 0},   3},
    {"Ifrit",          {2, 1},    {{3, 0}, {4, 0}, {5, 0}},                "Fire",             {100, 100, 0},      1.1},
    {"Ifrit",          {2, 2, 2}, {{3, 0}, {4, 0}},                        "",                 {100, 0},           0.25},
    {"Ifrit",          {2, 2, 1}, {{3, 0}, {5, 0}, {6, 0}},                "Burning Strike",   {150, 150, 0},      1.25},
    {"Lich",           {15, 15},  {{3, 0}, {6, 0}, {9, 2}, {3, -3}},       "",                 {100, 100, 100, 0}, 0.25},
    {"Lich",           {15, 14},  {{3, 0}, {-4, 0}, {0, -3}},              "Evil Energy",      {130, 130, 0},      3.45},
    {"Odin",           {14},      {{3, 0}, {6, 0}, {0, 3}},                "Spear throw",      {100, 100, 0},      0.25},
    {"Odin",           {14},      {{0, -8}},                               "",                 {100},              0.2},
    {"Odin",           {15, 2},   {{1, 0}, {-1, 0}, {4, 0}},               "Spinning slash",   {100, 100, 0},      0.2},
    {"Odin",           {15, 3, 5},{{1, 0}, {0.18, 1}, {0, 1}},             "Mighty slash",     {100, 100, 0},      0.2},
    {"Odin",           {15, 3, 6},{{1, 0}, {1, 1}},                        "",                 {100, 0},           0.2},
    {"Phoenix",        {0, 1},    {{3, 0}, {5, 0}, {0, -3}},               "Inferno",          {150, 0, 0},        3},
    {"Phoenix",        {1, 2, 2}, {{3, -0.6}, {3, -2.3}, {5, 0}},          "Fire",             {100, 100, 0},      0.6},
    {"Phoenix",        {1, 2, 1}, {{3, 0}, {3, -3}, {7, 0}},               "Fire All",         {100, 100, 0},      2},
    {"Wurgoth",        {0, 14, 1},{{2, 0}, {0, 3}},                        "Double Axe Throw", {0, 150},           0.25},
    {"Wurgoth",        {1},       {{2, 0}},                                "Double Slash",     {180},              0.3},
    {"Wurgoth",        {2, 15, 3},{{4, 0}, {2, 0}, {0, 2}},                "Charge",           {100, 100, 0},      0.2},
    {"Wurgoth",        {2},       {{2, 0}},                                "",                 {100},              0.2},
};
// clang-format on

class BossTurnTest : public BossTest, public testing::WithParamInterface<size_t> {};

TEST_P(BossTurnTest, ReachesWhomItShouldWhenItShould) {
  const Turn& turn = kTurns[GetParam()];
  Stage(turn.boss, turn.players);
  const double start = world.Time();
  Attack(turn.draws);
  // A leftover draw means that the behaviour decided earlier than the row assumes, even if the
  // damage happens to match.
  EXPECT_EQ(random.ScriptedDrawsLeft(), 0u);
  // If nobody is hit within 4 seconds the time is not checked, as in the Cerber row whose target
  // is behind the wall; its 0 is only a filler.
  if (RunUntil([&] { return Sum(Damages(), std::identity()) > 0; }, 4)) {
    EXPECT_NEAR(world.Time() - start, turn.firstHit, 0.05);
  }
  // Leaves time for further hits and for those on other players, and lets the announcement arrive.
  Run(1);
  EXPECT_EQ(announced, turn.announced);
  EXPECT_EQ(Damages(), turn.damages);
}

INSTANTIATE_TEST_SUITE_P(, BossTurnTest, testing::Range(size_t{0}, std::size(kTurns)),
                         [](const auto& row) { return kTurns[row.param].boss + std::to_string(row.index); });

TEST_F(BossTest, OdinThrowsAtTheFrailest) {
  Stage("Odin", {{3, 0}, {0, 3}});
  // One point of vitality less is enough to draw the spear to the second player, although the
  // attack is aimed at the first.
  TestState::Attribute(*players[1], Stat::Vitality) -= 1;
  Attack({14});
  Run(1);
  EXPECT_EQ(Damages(), (std::vector{0, 100}));
}

TEST_F(BossTest, EachBoltOfAThunderStormStrikesTwiceWhereItFalls) {
  Stage("Lich", {{3, 4}});
  // A carpet of players, so that wherever a bolt falls it finds one.
  for (int i = 0; i < 81; ++i) AddPlayer({i % 9 - 1, i / 9});
  auto& outside = AddPlayer({8, 8});
  int bolts = 0;
  seen->RpcPlaySkillAnimation.Serve(*seen, [&] { ++bolts; });
  Attack({14});
  Run(3.5);
  EXPECT_EQ(announced, "Thunder Storm");
  EXPECT_EQ(bolts, 15);
  const int total = Sum(Damages(), std::identity());
  // Each of the 15 bolts must deal at least one hit of 130. The exact total depends on how many
  // players a bolt covers, so beyond this only whole multiples of 130 are required.
  EXPECT_GE(total, 15 * 130);
  EXPECT_EQ(total % 130, 0);
  EXPECT_EQ(DamageTaken(outside), 0);
}

TEST_F(BossTest, PhoenixHealsWhenHurtAndItsInfernoFillsTheRing) {
  Stage("Phoenix", {{9, 0}});
  int flames = 0;
  seen->RpcPlaySkillAnimationWithDelay.Serve(*seen, [&] { ++flames; });
  // At 600 life a first draw of 0 still leads on to the inferno; at 590 the same draw makes the
  // boss heal, ending 125 higher. The limit lies between the two.
  TestState::Hp(*boss) = 600;
  Attack({0, 1});
  Run(3);
  EXPECT_EQ(flames, 48);
  TestState::Hp(*boss) = 590;
  Attack({0});
  Run(2.5);
  EXPECT_EQ(boss->Hp(), 715);
}

TEST_F(BossTest, ACastPutsOffTheNextAttackAndDiesWithItsCaster) {
  Stage("Ifrit", {{3, 0}});
  Attack({1});
  // Read before any time passes, so the name of the cast and the delay are set when it begins and
  // not when it lands.
  EXPECT_EQ(std::tuple(boss->CastingSkillName(), boss->NextAttack()), std::tuple("Hellfire", 2.5));
  Hit(*boss, *players[0], 1000);
  // Hellfire lands after 3 seconds, so 4 would show the damage if the cast had outlived the boss.
  Run(4);
  EXPECT_EQ(Damages(), std::vector{0});
}

// Two casts lose their target in different ways: one target changes region, the other is
// destroyed. Each would land in under 1.5 seconds, so 3 are enough to see that neither hits nor is
// announced. Afterwards only the first player is read, because the second no longer exists.
TEST_F(BossTest, ACastComesToNothingWhenItsTargetHasGone) {
  Stage("Ifrit", {{3, 0}, {3, 1}});
  Attack({2, 1});
  TestState::MapRegion(*players[0]) = CharacterMapRegion::Jungle;
  random.Script({2, 2, 1});
  behaviour->UseCustomAttackTarget(*players[1]);
  players[1]->Destroy();
  Run(3);
  EXPECT_EQ(announced, "");
  EXPECT_EQ(DamageTaken(*players[0]), 0);
}

TEST_F(BossTest, WurgothChargesOutOfAChaseAndThenFightsOn) {
  Stage("Wurgoth", {{7.5f, 0}});
  // The hit gives the boss someone to chase, and at 7.5 the player is beyond its reach of 5. The
  // draws are then taken by the boss in its own update, not through Attack.
  Hit(*boss, *players[0], 1);
  random.Script({5, 4});
  Run(0.1);
  EXPECT_EQ(boss->State(), State::ForceMove);
  Run(0.8);
  EXPECT_EQ(announced, "Charge");
  EXPECT_EQ(boss->State(), State::ATTACKING);
  EXPECT_GT(boss->Position().x, 7);

  // With the draw fixed the chance always comes out the same, so the refusal of the second call
  // can only come from the interval.
  random.Fix(0);
  EXPECT_TRUE(behaviour->TryPreChaseBehaviour(*players[0]));
  EXPECT_FALSE(behaviour->TryPreChaseBehaviour(*players[0])) << "not within one attack interval";
}

}  // namespace
}  // namespace morvane
