/*
 * Tests combat between players and monsters: timing and reach of attacks, who may attack whom, the
 * blame for killing, and what a death costs. Commands go through the client, while the server's
 * player and monsters supply the results. Damage is read as missing health on training dummies
 * whose blows have known sizes, so a total also tells how many blows landed. Tests that depend on
 * chance script the random numbers before the death that uses them.
 */
#include "platform/physics/collider.h"
#include "server/loot/game_drop_manager.h"
#include "shared/entities/loot.h"
#include "shared/monsters/monster.h"
#include "shared/skills/skills_data.h"
#include "support/player_test.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Skills = CharacterSkillType::Ids;

class Fighting : public PlayerTest {
 protected:
  // The dummy has to be spawned by hand after it is created, and then settled so that the client
  // can name it in a command.
  Monster& AddDummy(Vec2 position) {
    auto& dummy = server.GetWorld().Instantiate<Monster>("TrainingDummy", position);
    dummy.Spawn();
    server.Settle();
    return dummy;
  }

  static int Taken(const GameEntity& entity) { return entity.MaxHealthPoints() - entity.Hp(); }
};

TEST_F(Fighting, AttacksKeepTheirIntervalHoweverOftenTheyAreAskedFor) {
  Join();
  Monster& dummy = AddDummy({1.4f, 0});
  // Six requests fall within one interval and yield a single blow of 15. The short run afterwards
  // carries the clock past 1.24 seconds, and the next request lands the second.
  for (int i = 0; i < 6; ++i) Send(&Player::CmdAttackEntity, dummy.GetNetId());
  EXPECT_EQ(Taken(dummy), 15) << "the interval is 1.24 seconds";
  server.Run(0.1);
  Send(&Player::CmdAttackEntity, dummy.GetNetId());
  EXPECT_EQ(Taken(dummy), 30);
}

TEST_F(Fighting, AnArrowLandsAfterItsFlightAndBringsItsPassives) {
  Player& player = Join({.weapon = WeaponType::Bow});
  TestState::PassivesInForce(player).Set(Skills::EnchantedAttack, 100);
  Monster& dummy = AddDummy({6, 0});
  Send(&Player::CmdAttackEntity, dummy.GetNetId());
  // The damage belongs to the arrival, not the shot: nothing after 0.2 seconds, 14 after 0.4. The
  // passive then adds 2, and the total staying at 16 shows that its hit does not trigger it again.
  server.Run(0.2);
  EXPECT_EQ(Taken(dummy), 0);
  server.Run(0.2);
  EXPECT_EQ(Taken(dummy), 14);
  server.Run(1);
  EXPECT_EQ(Taken(dummy), 14 + 2) << "one enchanted hit, which sets off no other";
}

TEST_F(Fighting, AChaseEndsInOneBlowUnlessTheTargetIsTooFarOrWalledOff) {
  Player& player = Join();
  Monster& near = AddDummy({5, 0});
  Monster& far = AddDummy({0, 8.5f});
  Monster& walled = AddDummy({-4, 0});
  Attach<Collider>(server.GetWorld().Create<SceneObject>(), Layer::MoveBlock, Shape::Box({1, 1}, {-2, 0}));
  // Too far, behind a wall, oneself and an id that belongs to nobody: each must leave the player
  // idle, unhurt and in place.
  for (const NetId id : {far.GetNetId(), walled.GetNetId(), player.GetNetId(), NetId{9999}}) {
    Send(&Player::CmdAttackEntity, id);
    Send(&Player::CmdChaseTarget, id);
    EXPECT_EQ(std::tuple(player.Position(), player.Status(), Taken(player)), std::tuple(Vec2(0, 0), Status::IDLE, 0));
  }

  Send(&Player::CmdChaseTarget, near.GetNetId());
  server.Run(4);
  // The chase stops 1.4 short of the dummy at 5, which is the reach of the weapon. One blow falls,
  // and no more follow during the run.
  EXPECT_NEAR(player.Position().x, 3.6, 0.1);
  EXPECT_EQ(std::tuple(Taken(near), Taken(far), Taken(walled)), std::tuple(15, 0, 0));
}

TEST_F(Fighting, ASkillChaseStopsAtTheSkillsRangeAndNeedsTheSkill) {
  Player& player = Join();
  Monster& dummy = AddDummy({6, 0});
  // Without the skill the command must not even start the player moving.
  Send(&Player::CmdChaseTargetWithSkill, dummy.GetNetId(), Skills::Slash);
  EXPECT_EQ(std::pair(player.Position(), player.Status()), std::pair(Vec2(0, 0), Status::IDLE));

  TestState::Skills(player).Set(Skills::Slash, {.level = 1, .characterSkillType = Skills::Slash});
  Send(&Player::CmdChaseTargetWithSkill, dummy.GetNetId(), Skills::Slash);
  server.Run(3);
  // The distance kept is compared with the skill's own range at level 1, so a change in the
  // skill's data needs no change here.
  EXPECT_NEAR(6 - player.Position().x, SkillsData::Instance().Find(Skills::Slash)->GetRange(1), 0.1);
  EXPECT_GT(Taken(dummy), 0);
}

TEST_F(Fighting, AutoAttackKeepsATargetThatStepsOutOfReach) {
  Join();
  Monster& dummy = AddDummy({3, 0});
  Send(&Player::CmdAutoAttack);
  Send(&Player::CmdAttackEntity, dummy.GetNetId());
  // The attack was asked for at a distance of 3, out of reach. Auto attack keeps the target, so
  // moving it in is enough: blows at about 0, 1.24 and 2.48 seconds make 45 within the 3.
  dummy.SetPosition({1, 0});
  server.Run(3);
  EXPECT_EQ(Taken(dummy), 45);
  Send(&Player::CmdAutoAttack);
  server.Run(3);
  EXPECT_EQ(Taken(dummy), 45);
}

TEST_F(Fighting, APlayerMayBeAttackedOnlyWithCauseAndOutsideEveryShelter) {
  Player& player = Join();
  Player& bob = server.Join({.name = "Bob", .position = {1, 0}}).OnServer();
  // The border lies between these two values: at 21600 points Bob is still protected, one more
  // makes him fair game without the will to fight.
  bob.SetOutlawPoints(21600);
  EXPECT_FALSE(player.CanAttackTarget(&bob));
  bob.SetOutlawPoints(21601);
  EXPECT_TRUE(player.CanAttackTarget(&bob));
  bob.SetOutlawPoints(0);
  Send(&Player::CmdSetPvp);

  const std::function<void()> shelters[] = {
      [&] {
        // Moves the target, while the next entry moves the attacker: the place of either one is
        // enough to forbid the attack.
        bob.SetPosition({52, -79});
      },
      [&] {
        player.SetPosition({103.9f, -51.1f});
      },
      [&] { TestState::MapRegion(player) = CharacterMapRegion::DevilArena; },
      [&] { TestState::MapRegion(player) = CharacterMapRegion::ChaosCastle; },
      [&] { TestState::Party(player) = Party(1, "Ann", "Bob"); },
      [&] { TestState::Guild(player) = GameGuild("", "Oak", "", "Bob", 1); },
  };
  for (const auto& shelter : shelters) {
    // Back to open ground and an attack that is allowed, so that the shelter applied next is the
    // one cause of the refusal. The guild is not reset here, which is why its entry has to stay
    // last.
    for (Player* each : {&player, &bob}) each->SetPosition({104, -60});
    TestState::MapRegion(player) = CharacterMapRegion::Jungle;
    TestState::Party(player) = Party::Empty;
    EXPECT_TRUE(player.CanAttackTarget(&bob));
    shelter();
    EXPECT_FALSE(player.CanAttackTarget(&bob)) << &shelter - shelters;
  }
  TestState::Guild(player) = GameGuild::Empty;
  EXPECT_FALSE(player.CanAttackTarget(&player)) << "nor oneself, even with the will to fight on";
}

TEST_F(Fighting, WhoeverStrikesFirstMayBeKilledWithoutBlameForTwoMinutes) {
  Player& player = Join();
  Player& bob = server.Join({.name = "Bob", .position = {1, 0}}).OnServer();
  Send(&Player::CmdSetPvp);
  Send(&Player::CmdAttackEntity, bob.GetNetId());
  // Bob has not turned on his own will to fight; Ann's attack alone gives him the right to strike
  // back.
  EXPECT_TRUE(bob.CanAttackTarget(&player));
  player.DealDamage(1, DamageType::Normal, &bob, 0, 0, HitKind::Blow);
  Kill(player, &bob);
  EXPECT_TRUE(player.Outlaws().empty());
  EXPECT_EQ(bob.OutlawLevel(), 0);

  // Bob's mark on Ann is still there after 118 seconds and gone after 122, on either side of the
  // two minutes.
  server.Skip(118);
  EXPECT_FALSE(bob.Outlaws().empty());
  server.Skip(4);
  EXPECT_TRUE(bob.Outlaws().empty());
}

TEST_F(Fighting, ReflectingAnArrowIsNoAttackEvenWhenItKills) {
  Player& player = Join({.weapon = WeaponType::Bow});
  const GameItem ring = RingWith({EquipmentOptionType::ReflectDamageOption});
  Player& bob =
      server.Join({.name = "Bob", .level = 50, .position = {6, 0}, .equipment = {{Slots::LeftRing, ring}}}).OnServer();
  TestState::Attribute(player, Stat::Agility) = 400;
  Send(&Player::CmdSetPvp);
  Send(&Player::CmdAttackEntity, bob.GetNetId());
  // The reflected damage reaches Ann as she shoots, before the arrow lands, and does not put Bob
  // on her list. After the flight it is Ann who is on his.
  ASSERT_GT(Taken(player), 0);
  EXPECT_TRUE(player.Outlaws().empty());
  server.Run(2);
  EXPECT_TRUE(bob.Outlaws().Contains(player.GetNetId()));

  // Were Ann still on Bob's list, her death would be free of blame anyway. Clearing it shows that
  // the reflection itself carries none.
  TestState::Outlaws(bob).Clear();
  TestState::Hp(bob) = bob.MaxHp();
  TestState::Hp(player) = 1;
  Send(&Player::CmdChaseTarget, bob.GetNetId());
  EXPECT_EQ(player.Status(), Status::DEAD);
  EXPECT_EQ(bob.OutlawLevel(), 0);
}

TEST_F(Fighting, MurdersRaiseTheOutlawLevelWhileTimeAndMonstersLowerIt) {
  Player& player =
      Join({.level = 50, .equipment = {{Slots::LeftRing, RingWith({EquipmentOptionType::LifeAfterKillOption})}}});
  Player& bob = server.Join({.name = "Bob"}).OnServer();
  Monster& dummy = AddDummy({1, 0});
  TestState::Hp(player) = 1;
  std::vector<int> levels;
  for (int murder = 0; murder < 5; ++murder) {
    Kill(bob, &player);
    // Bob has to be alive again for the next murder to count.
    bob.ServerRevive(1, 0);
    levels.push_back(player.OutlawLevel());
  }
  // Five murders come to 90000 points, 18000 apiece: 36000 and 54000 are both level 2, 72000 and
  // 90000 both level 3.
  EXPECT_THAT(levels, testing::ElementsAre(1, 2, 2, 3, 3));
  EXPECT_EQ(player.Hp(), 1 + 5 * 26) << "an eighth of 208 for each kill";
  Kill(dummy, &player);
  EXPECT_EQ(player.OutlawPoints(), 90000 - 5);
  server.Run(10.1);
  // Time takes about two points a second, so some 20 go in ten seconds, on top of the 5 for the
  // monster.
  EXPECT_NEAR(player.OutlawPoints(), 90000 - 5 - 20, 2);
}

TEST_F(Fighting, DeathCostsAShareButNeverALevelAndOnlyTheDeadRespawn) {
  Player& player = Join({.level = 10, .coins = 100'000});
  TestState::Experience(player) = 14'900;
  TestState::Skills(player).Set(Skills::Slash, {.level = 1, .characterSkillType = Skills::Slash, .nextUse = 999});
  player.DealDamage(50, DamageType::Normal, nullptr, 0, 0, HitKind::Blow);
  // Refused to the living: the position and the 50 missing points stay as they were.
  Send(&Player::CmdRespawn);
  EXPECT_EQ(std::pair(player.Position(), Taken(player)), std::pair(Vec2(0, 0), 50));

  Kill(player);
  server.Settle();
  // The first death costs 221 experience and a twentieth of the coins, and clears the skill's
  // waiting time.
  EXPECT_EQ(std::tuple(Local().Status(), Local().Experience(), Local().Coins()),
            std::tuple(Status::DEAD, 14'679, 95'000u));
  EXPECT_EQ(Local().Skills().At(Skills::Slash).nextUse, 0);
  TestState::MapRegion(player) = CharacterMapRegion::CaveOne;
  Send(&Player::CmdRespawn);
  EXPECT_EQ(std::pair(Local().Position(), Taken(Local())), std::pair(player.SpawnPosition(), 0));
  EXPECT_EQ(player.MapRegion(), CharacterMapRegion::ValleyOfZaver);
  Kill(player);
  // Another 221 would leave 14458, but the loss stops at 14580 so that the level is kept.
  EXPECT_EQ(player.Experience(), 14'580);
}

TEST_F(Fighting, ADeathDropsNoQuestItemAndACrashDoesNotBringBackWhatItDropped) {
  Player& player = Join({.inventory = {TestItem("Orb of Divine (Quest item)"), TestItem("Bow")}});
  // The second number picks the inventory entry: 0 is the quest item, which stays, and 1 below is
  // the Bow. That the Bow's bag has id 1 shows that the first death left none.
  random.Script({0, 0});
  Kill(player);
  Send(&Player::CmdRespawn);
  random.Script({0, 1});
  Kill(player);
  // The bag lies there once the character without it is stored.
  EXPECT_FALSE(GameDropManager::Singleton()->Find(1));
  server.Settle();
  ASSERT_TRUE(GameDropManager::Singleton()->Find(1));
  EXPECT_EQ(GameDropManager::Singleton()->Find(1)->drop[0].gameItem, TestItem("Bow"));

  // The crash saves nothing more, so the character returns as last stored, without the Bow that
  // now lies in the bag.
  server.Crash();
  EXPECT_EQ(server.Rejoin("Ann").Local().Inventory().Items(), std::vector{TestItem("Orb of Divine (Quest item)")});
}

TEST_F(Fighting, AnOutlawDropsGoodsForAnybodyAndLosesWhatTheyGave) {
  Player& player = Join({.coins = 1000, .inventory = {TestItem("Potion", 3), TestItem("Ether", 2)}});
  TestState::Skills(player).Set(Skills::DualWieldPower, {.level = 1, .characterSkillType = Skills::DualWieldPower});
  player.ServerUpdatePassiveSkills();
  // Makes sure the sword's passive is active beforehand; it has to vanish with the sword below.
  ASSERT_FALSE(player.ActivePassiveSkills().empty());
  player.SetOutlawPoints(70'000);
  random.Script({44, 1, 8, 0});
  Kill(player);
  server.Settle();

  ASSERT_TRUE(GameDropManager::Singleton()->Find(1));
  const Loot& chest = *GameDropManager::Singleton()->Find(1);
  EXPECT_EQ(chest.drop[0].gameItem, TestItem("Ether", 2));
  EXPECT_EQ(chest.drop[1].gameItem.Name(), "Short Sword");
  // A chest without owners is open to anybody.
  EXPECT_TRUE(chest.lootOwners.empty() && player.Weapon().IsEmpty() && player.ActivePassiveSkills().empty());
  // The outlaw loses a fifth of the coins, 200 of 1000, where the death of an ordinary player
  // above took a twentieth. The Potions are what is left in the bag.
  EXPECT_EQ(std::pair(player.Inventory().Count(), player.Coins()), std::pair(1, uint64_t{800}));
}

}  // namespace
}  // namespace morvane
