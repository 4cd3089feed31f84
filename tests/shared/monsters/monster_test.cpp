/*
 * Checks how a monster behaves on the battlefield: noticing, chasing round walls, striking,
 * returning home, threat, forced moves, death and respawn. The fixture builds on Battlefield and
 * adds helpers that watch the monster's state while simulated time passes. The tests place players
 * and walls and provoke with Hit; several bound the moment of a change from both sides, first
 * asserting that it has not happened yet and then that it happens shortly after. A player nearby
 * can be part of the setup even where it does nothing, because an idle monster that nobody
 * observes takes no steps.
 */
#include <set>

#include "platform/physics/physics.h"
#include "shared/items/game_item_mapper.h"
#include "shared/model/character_equipment_type.h"
#include "support/battlefield.h"
#include "support/test_state.h"

namespace morvane {
namespace {

class MonsterTest : public Battlefield {
 protected:
  // Advances time until the state is reached and returns false once the seconds run out, so
  // EXPECT_FALSE on it asserts that the monster spent that whole span in other states.
  bool Becomes(const Monster& monster, State state, double seconds = 30) {
    return RunUntil([&] { return monster.State() == state; }, seconds);
  }

  void Debuff(Monster& monster, DebuffType type, uint16_t value) {
    monster.AddDebuff({.debuffType = type, .start = static_cast<float>(world.Time()), .duration = 60, .value = value},
                      0);
  }

  // A wall from (2, -2) to (3, 2).
  void BuildWall() { world.LoadWalls({"#", "#", "#", "#"}, 2, 2); }

  // Whether the monster reaches a player who shuffles on the spot, and is never inside a wall on its way.
  bool CatchesOnOpenGround(Monster& monster, Player& player) {
    // The sign flips on each step, so the player alternates by 0.01 about one spot: never at rest,
    // yet never really leaving. The wait ends when the chase does or when the monster is inside a
    // wall; in the second case the state is still CHASE_TARGET and the result is false.
    float shuffle = 0.01f;
    RunUntil([&] {
      player.SetPosition(player.Position() + Vec2{0, shuffle *= -1});
      return monster.State() != State::CHASE_TARGET || world.GetPhysics().IsBlocked(monster.Position(), 0.001f);
    });
    return monster.State() == State::ATTACKING;
  }

  // Leads the monster along the x axis until it gives up.
  void LureAway(Monster& monster, Player& player) {
    Hit(monster, player, 10);
    // The player is put 4 units ahead at every step, beyond the 1.4 or so at which the monster
    // strikes. A failed ASSERT here returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] {
      player.SetPosition(monster.Position() + Vec2{4, 0});
      return monster.State() == State::RETURN;
    }));
  }
};

TEST_F(MonsterTest, NoticesAPlayerInSightWalksUpAndStrikesAtItsInterval) {
  auto& monster = AddMonster({0, 0}, R"("aggroRange": 4)");
  auto& player = AddPlayer({6, 0});
  Run(1);
  EXPECT_EQ(monster.State(), State::IDLE);

  player.SetPosition({4, 0});
  ASSERT_TRUE(Becomes(monster, State::ATTACKING));
  EXPECT_NEAR(Distance(monster.Position(), player.TargetPoint()), 1.4, 0.05);
  EXPECT_TRUE(monster.Threats.empty());
  // The first blow lands between 0.16 and 0.26 seconds after the attack begins. Two more follow in
  // the next 4.1 seconds, which fits an interval of 2 seconds and brings the damage to 300.
  Run(0.16);
  EXPECT_EQ(DamageTaken(player), 0) << "the blow lands a third into its animation";
  Run(0.1);
  EXPECT_EQ(DamageTaken(player), 100);
  Run(4.1);
  EXPECT_EQ(DamageTaken(player), 300);

  const auto* seen = FindSpawned<Monster>(client, monster.GetNetId());
  ASSERT_TRUE(seen);
  EXPECT_EQ(std::tuple(seen->State(), seen->MaxHealthPoints(), seen->Level()), std::tuple(State::ATTACKING, 1000, 10));

  TestState::Hp(player) = -5;
  EXPECT_TRUE(Becomes(monster, State::IDLE, 0.1));
}

TEST_F(MonsterTest, KeepsToItsTargetAndTurnsToAPlayerWhoStoodNearAllAlongOnceItIsGone) {
  auto& monster = AddMonster({0, 0}, R"("aggroRange": 4)");
  auto& first = AddPlayer({3, 0});
  ASSERT_TRUE(Becomes(monster, State::ATTACKING));
  auto& second = AddPlayer({-2, 0});
  Run(3);
  EXPECT_EQ(DamageTaken(second), 0);

  // Health below zero takes the first target out. The second has stood within range since it
  // arrived, so the monster must look again at who is there instead of waiting for somebody to
  // come into range.
  TestState::Hp(first) = -5;
  EXPECT_TRUE(RunUntil([&] { return DamageTaken(second) > 0; }, 5));
}

TEST_F(MonsterTest, IgnoresAPlayerBehindAWallButWalksRoundItWhenHit) {
  BuildWall();
  auto& monster = AddMonster({1, 0}, R"("aggroRange": 4)");
  // The player is 3.5 units away, inside the range of 4, so only the wall keeps it unnoticed.
  auto& player = AddPlayer({4.5f, 0});
  Run(1);
  EXPECT_EQ(monster.State(), State::IDLE);

  for (int round = 0; round < 2; ++round) {
    Hit(monster, player, 10);
    ASSERT_TRUE(RunUntil([&] {
      EXPECT_FALSE(world.GetPhysics().IsBlocked(monster.Position(), 0.001f));
      return monster.State() == State::ATTACKING;
    })) << "round "
        << round;
    EXPECT_GT(monster.Position().x, 3);
    // The second chase starts elsewhere, after a target that has not moved.
    monster.ServerSetStateIdle();
    monster.SetPosition({0, 0});
  }
}

TEST_F(MonsterTest, WalksRoundAWallAfterATargetThatKeepsMoving) {
  BuildWall();
  auto& player = AddPlayer({4.5f, 0});
  // At 8 a step is four times as long as at 2, so both fine and coarse steps have to clear the
  // wall's corners.
  for (const char* speed : {R"("moveSpeed": 2)", R"("moveSpeed": 8)"}) {
    auto& monster = AddMonster({1, 0}, speed);
    Hit(monster, player, 10);
    EXPECT_TRUE(CatchesOnOpenGround(monster, player)) << speed;
  }
}

TEST_F(MonsterTest, AfterAKnockBackItPlansItsWayFromWhereItLands) {
  BuildWall();
  auto& player = AddPlayer({4.5f, 0});
  auto& monster = AddMonster({7, 3});
  Hit(monster, player, 10);
  Run(0.2);
  // The monster starts on the player's side of the wall and is thrown to the other side, so the
  // way it had planned from (7, 3) no longer leads to the player.
  monster.ForceMove({0.5f, 0}, 20, 0);
  ASSERT_TRUE(Becomes(monster, State::CHASE_TARGET));
  EXPECT_TRUE(CatchesOnOpenGround(monster, player));
}

TEST_F(MonsterTest, AWalledInTargetIsGivenUpAndTheNextChaseStartsAfresh) {
  // The block spans (3, -1) to (6, 2) and its one open cell has its centre at (4.5, 0.5), where
  // the player stands with no way in.
  world.LoadWalls({"###", "#.#", "###"}, 3, 2);
  auto& player = AddPlayer({4.5f, 0.5f});
  auto& monster = AddMonster({1, 0.5f});
  Hit(monster, player, 10);
  ASSERT_TRUE(Becomes(monster, State::IDLE, 1));

  player.SetPosition({7, 0.5f});
  Hit(monster, player, 10);
  EXPECT_TRUE(CatchesOnOpenGround(monster, player));
}

TEST_F(MonsterTest, StrollsAfterARestUnlessItBelongsToTheArena) {
  auto& stroller = AddMonster({0, 0});
  auto& arenaMonster = AddMonster({5, 0}, R"("isDevilArenaMonster": true)");
  AddPlayer({0, 10});
  // The rest lasts more than 10.5 seconds and ends within the next one. The player 10 units away
  // is there to observe, not to provoke.
  EXPECT_FALSE(Becomes(stroller, State::RANDOM_MOVING, 10.5));
  ASSERT_TRUE(Becomes(stroller, State::RANDOM_MOVING, 1));
  ASSERT_TRUE(Becomes(stroller, State::IDLE, 2));
  EXPECT_GT(Length(stroller.Position()), 0);
  EXPECT_EQ(arenaMonster.Position(), Vec2(5, 0));
}

TEST_F(MonsterTest, LuredTooFarItRunsHomeUnobservedAndUntouchable) {
  auto& monster = AddMonster({0, 0});
  auto& player = AddPlayer({4, 0});
  LureAway(monster, player);
  // A hit during the return changes nothing: health stays at 1000 - 10 = 990 and the credited
  // damage at 10.
  Hit(monster, player, 500);
  player.SetPosition({500, 0});

  ASSERT_TRUE(Becomes(monster, State::IDLE, 7.7)) << "30 units at twice its speed";
  EXPECT_LE(Length(monster.Position()), 0.1f);
  EXPECT_EQ(monster.Hp(), 990);
  EXPECT_EQ(monster.Damages.Of(player.GetNetId()), 10);
  EXPECT_TRUE(monster.Threats.empty());
}

TEST_F(MonsterTest, WalksHomeRoundAWall) {
  auto& monster = AddMonster({0, 0});
  LureAway(monster, AddPlayer({4, 0}));
  // It plans its way in the next frame.
  BuildWall();
  ASSERT_TRUE(RunUntil([&] {
    EXPECT_FALSE(world.GetPhysics().IsBlocked(monster.Position(), 0.001f));
    return monster.State() == State::IDLE;
  }));
  EXPECT_NEAR(Length(monster.Position()), 0, 0.1);
  EXPECT_NE(monster.Position(), Vec2(0, 0)) << "it walked rather than jumped";
}

TEST_F(MonsterTest, IsPutBackHomeWhenThereIsNoWayOrItIsStuck) {
  auto& monster = AddMonster({0, 0});
  auto& player = AddPlayer({4, 0});
  LureAway(monster, player);
  // IceArrow at 100 leaves the monster unable to walk, so it is put home after about 5 seconds.
  // The exact position tells the jump from a walk, which ends only near home.
  Debuff(monster, DebuffType::IceArrow, 100);
  EXPECT_FALSE(Becomes(monster, State::IDLE, 4.9));
  ASSERT_TRUE(Becomes(monster, State::IDLE, 0.3));
  EXPECT_EQ(monster.Position(), Vec2(0, 0));
  EXPECT_TRUE(monster.Debuffs().empty());

  player.SetPosition({4, 0});
  LureAway(monster, player);
  // The ring of walls encloses the home position, so no way back exists.
  world.LoadWalls({"#####", "#...#", "#...#", "#...#", "#####"}, -2, 2);
  ASSERT_TRUE(Becomes(monster, State::IDLE, 2));
  EXPECT_EQ(monster.Position(), Vec2(0, 0));
  EXPECT_TRUE(monster.IsSpawned());
}

TEST_F(MonsterTest, GivesUpATargetThatChangesRegion) {
  auto& monster = AddMonster({0, 0});
  auto& player = AddPlayer({7, 0});
  Hit(monster, player, 10);
  Run(0.5);
  TestState::MapRegion(player) = CharacterMapRegion::Jungle;
  EXPECT_TRUE(Becomes(monster, State::IDLE, 0.1));
}

TEST_F(MonsterTest, DebuffsChangeItsNumbersAndAStunHoldsIt) {
  auto& monster = AddMonster({0, 0}, R"("baseDefence": 5)");
  Debuff(monster, DebuffType::IceArrow, 50);
  Debuff(monster, DebuffType::ShatterDefence, 30);
  EXPECT_EQ(std::tuple(monster.GetMoveSpeed(), monster.GetAttackSpeed(), monster.Defense()), std::tuple(1, 1, 35));

  Debuff(monster, DebuffType::Stun, 0);
  Hit(monster, AddPlayer({5, 0}), 10);
  Run(1);
  EXPECT_EQ(monster.Position(), Vec2(0, 0));
}

TEST_F(MonsterTest, TurnsOnTheMostThreatInRangeAndTheEarlierOfEquals) {
  auto& monster = AddMonster({0, 0});
  // The third player stands about 8.03 units away, out of reach, so its 500 threat does not count.
  auto &first = AddPlayer({3, 0}), &second = AddPlayer({-3, 0}), &far = AddPlayer({8.01f, -0.56f});
  Hit(monster, far, 500);
  EXPECT_EQ(monster.State(), State::IDLE);
  Hit(monster, first, 50);
  Hit(monster, second, 50);
  EXPECT_EQ(monster.ServerTarget(), &first);
  Hit(monster, second, 1);
  EXPECT_EQ(monster.ServerTarget(), &second);
}

TEST_F(MonsterTest, ATauntOutbidsEveryRivalAndNeverOverflows) {
  auto& monster = AddMonster({0, 0});
  auto &tank = AddPlayer({1, 0}, 30), &mage = AddPlayer({-1, 0});
  monster.Taunt(tank.GetNetId());
  // A taunt takes effect between 0.4 and 0.6 seconds after the call, hence the two waits.
  Run(0.4);
  EXPECT_TRUE(monster.Threats.empty());
  Run(0.2);
  EXPECT_EQ(monster.Threats.Of(tank.GetNetId()), 6000);

  monster.Threats.Clear();
  Hit(monster, mage, 500);
  Hit(monster, tank, 100);
  monster.Taunt(tank.GetNetId());
  Run(0.6);
  EXPECT_EQ(monster.Threats.Of(tank.GetNetId()), 900);
  EXPECT_EQ(monster.ServerTarget(), &tank);

  // The two players outbid each other in turn, so the threat grows with the taunts until it stops
  // at INT32_MAX instead of wrapping round to a negative value.
  for (int taunt = 0; taunt < 40; ++taunt) monster.Taunt(players[taunt % 2]->GetNetId());
  Run(0.6);
  EXPECT_EQ(monster.Threats.Of(tank.GetNetId()), INT32_MAX);
}

TEST_F(MonsterTest, AHitDoesNotInterruptAForcedMove) {
  auto& monster = AddMonster({0, 0});
  auto& player = AddPlayer({-1, 0});
  monster.ForceMove({5, 0}, 10, 0);
  Run(0.1);
  Hit(monster, player, 10);
  EXPECT_EQ(monster.State(), State::ForceMove);
  ASSERT_TRUE(Becomes(monster, State::CHASE_TARGET, 0.5));
  EXPECT_GT(monster.Position().x, 4.4);
  EXPECT_TRUE(RunUntil([&] { return DamageTaken(player) > 0; }));
}

TEST_F(MonsterTest, OnlyItsRespawnEndsItsDeath) {
  auto& monster = AddMonster({0, 0});
  auto& player = AddPlayer({1, 0});
  int creditedAtDeath = 0;
  // Read inside the death event because the respawn empties the list. The 1500 blow is credited
  // only with the 1000 health there was.
  monster.OnDeathAction.Connect([&] { creditedAtDeath = *monster.Damages.Of(player.GetNetId()); });
  monster.Taunt(player.GetNetId());
  // The taunt and this move are both still pending when the blow kills, and neither may bring the
  // monster out of DEAD.
  monster.ForceMove({5, 0}, 10, 0.3f);
  Hit(monster, player, 1500);
  EXPECT_EQ(creditedAtDeath, 1000);
  EXPECT_EQ(monster.Tag(), "DeadEnemyNpc");

  EXPECT_FALSE(RunUntil([&] { return monster.State() != State::DEAD; }, 19.9));
  EXPECT_FALSE(FindSpawned<Monster>(client, monster.GetNetId()));
  ASSERT_TRUE(Becomes(monster, State::IDLE, 0.2));
  EXPECT_EQ(std::tuple(monster.Hp(), monster.Tag(), monster.CanInteract()), std::tuple(1000, "EnemyNpc", false));
  EXPECT_TRUE(monster.Damages.empty() && monster.Threats.empty());
  Run(2.1);
  EXPECT_TRUE(monster.CanInteract());
  EXPECT_TRUE(FindSpawned<Monster>(client, monster.GetNetId()));
}

TEST_F(MonsterTest, KilledByItsOwnReflectedBlowItStillRespawns) {
  auto& monster = AddMonster({0, 0});
  auto& player = AddPlayer({2, 0}, 30);
  auto ring = GameItemMapper::MapByName("Ring");
  ring.SetOptions(std::vector{EquipmentOptionType::ReflectDamageOption});
  player.ServerWear(CharacterEquipmentType::Ids::LeftRing, ring);
  // One point of health is left, so the first reflected damage kills the monster during its own
  // attack.
  Hit(monster, player, 999);
  ASSERT_TRUE(Becomes(monster, State::DEAD, 2));
  EXPECT_TRUE(RunUntil([&] { return monster.Hp() == 1000; }));
}

TEST_F(MonsterTest, ADummyNeitherMovesNorFightsNorDies) {
  auto& dummy = AddMonster({0, 0}, R"("isDummy": true, "aggroRange": 4)");
  auto& player = AddPlayer({1, 0});
  Hit(dummy, player, 5000);
  dummy.ForceMove({5, 0}, 10, 0);
  Run(15);
  EXPECT_EQ(std::tuple(dummy.Hp(), dummy.Position().x, DamageTaken(player)), std::tuple(1000, 0, 0));
}

TEST_F(MonsterTest, TakesNoStepsWhileNobodyObservesIt) {
  auto& player = AddPlayer({100, 0});
  Run(0.1);
  const auto steps = [&] { return world.SteppingCount(Phase::Frame) + world.SteppingCount(Phase::Fixed); };
  const size_t without = steps();
  AddMonster({0, 0}, R"("aggroRange": 4)");
  Run(1);
  EXPECT_EQ(steps(), without);
  player.SetPosition({10, 0});
  Run(1);
  EXPECT_EQ(steps(), without + 2);
  player.SetPosition({100, 0});
  Run(1);
  EXPECT_EQ(steps(), without);
}

TEST_F(MonsterTest, AppearsOnlyWhereItHasRoomAndCanSeeItsPost) {
  BuildWall();
  auto& monster = AddMonster({0, 0});
  // Lets the draws vary again; with one fixed draw the 300 lives could not show 10 different
  // columns.
  random.Fix(std::nullopt);
  std::set<float> columns;
  for (int life = 0; life < 300; ++life) {
    monster.ServerReSpawn();
    const Vec2 place = monster.Position();
    columns.insert(place.x);
    EXPECT_TRUE(monster.IsLineClear({0, 0}) && !world.GetPhysics().IsBlocked(place, 0.44f))
        << place.x << ' ' << place.y;
  }
  EXPECT_EQ(*columns.begin(), -3);
  EXPECT_GE(columns.size(), 10u);
}

}  // namespace
}  // namespace morvane
