/*
 * Runs the special kinds of monster on a battlefield with a server world and a client that mirrors
 * it. A test creates its object, provokes it with Hit or calls its spawn method, lets simulated
 * time pass with Run or RunUntil, and then reads the server's object and, in several tests, the
 * client's copy. Simulated time does not pass between those calls, so a check made straight after
 * a Hit sees only its immediate effects.
 */
#include "platform/physics/physics.h"
#include "shared/monsters/chaos_dungeon_monster.h"
#include "shared/monsters/event_objects.h"
#include "shared/monsters/mystic_beast.h"
#include "support/battlefield.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using MonsterKindsTest = Battlefield;

TEST_F(MonsterKindsTest, EveryShippedMonsterLoadsOnBothSidesAndCanFight) {
  auto& player = AddPlayer({0, 0});
  int loaded = 0;
  for (const std::string& name : world.content->ReadJson("templates/monsters.json").Keys()) {
    const Properties& values = world.content->Template(name);
    if (!values.Has("npcName") || !values.Has("baseHp")) continue;
    SCOPED_TRACE(name);
    auto& monster = world.Instantiate<Monster>(name);
    monster.DevilArenaReSpawn(values.Get<int>("maxLevel"), {1, 0});
    // The same player meets each monster in turn, so its health is refilled; otherwise the damage
    // of an earlier one would satisfy the check below at once.
    TestState::Hp(player) = kPlayerHp;
    Hit(monster, player, 1);
    // A dummy must let the full 3 seconds pass without harm; anything else has to strike within
    // them.
    EXPECT_EQ(RunUntil([&] { return DamageTaken(player) > 0; }, 3), !values.Get<bool>("isDummy"));
    EXPECT_TRUE(FindSpawned<Monster>(client, monster.GetNetId()));
    monster.Destroy();
    Run(1);
    ++loaded;
  }
  // Without this floor, a content file whose entries were all skipped would pass.
  EXPECT_GT(loaded, 60);
}

TEST_F(MonsterKindsTest, ABeastWaitsUnseenForItsEventAndAppearsNearAStartingPosition) {
  AddPlayer({50, 0});
  auto& beast = AddMonster({0, 0}, R"("isEventMonster": true, "startingPositions": [[50, 0]])", "Odin");
  Run(30);
  EXPECT_EQ(std::tuple(beast.State(), beast.IsSpawned()), std::tuple(State::DEAD, false));

  beast.ServerReSpawn();
  Run(1);
  EXPECT_NEAR(beast.Position().x, 50, 6);
  EXPECT_TRUE(FindSpawned<Odin>(client, beast.GetNetId()));
  EXPECT_EQ(std::tuple(beast.GetBaseXP(), beast.GetDropSystem()), std::tuple(200, DropSystemKind::Odin));
}

TEST_F(MonsterKindsTest, SummonersRefillTheirMinionsOnceFewAreLeft) {
  auto& player = AddPlayer({3, 0});
  const struct {
    // A reference to the world's own list, so its size follows each summoning and kill.
    std::string type;
    Minion::List& minions;
    size_t refillsAt, full;
  } cases[] = {{"BabaYaga", BabaYagaMinion::Minions(world), 2, 5}, {"Lich", LichMinion::Minions(world), 1, 4}};

  for (const auto& [type, minions, refillsAt, full] : cases) {
    auto& beast = AddMonster({0, 0}, R"("minionPrefab": ")" + type + R"(Minion")", type);
    const auto hitWithDraw = [&](int draw, int damage = 1) {
      random.Fix(draw);
      Hit(beast, player, damage);
    };
    hitWithDraw(10);
    EXPECT_EQ(minions.size(), 0u);
    // A draw of 9 summons where 10 did not. BabaYaga then has 5 minions; with 3 left a draw of 0
    // brings none, with 2 left it fills them up to 5 again.
    hitWithDraw(9);
    ASSERT_EQ(minions.size(), full);

    while (minions.size() > refillsAt + 1) Hit(*minions.front(), player, 99999);
    hitWithDraw(0);
    EXPECT_EQ(minions.size(), refillsAt + 1);
    Hit(*minions.front(), player, 99999);
    hitWithDraw(0);
    EXPECT_EQ(minions.size(), full);

    while (!minions.empty()) Hit(*minions.front(), player, 99999);
    hitWithDraw(0, 99999);
    EXPECT_TRUE(minions.empty()) << "a killing hit calls nobody";
  }
  Run(0.1);
  EXPECT_TRUE(world.FindAll<Minion>().empty());
}

TEST_F(MonsterKindsTest, TheDungeonSetsItsMonstersStrengthAndPlace) {
  auto& player = AddPlayer({0, 0});
  auto& monster = world.Instantiate<ChaosDungeonMonster>("Reaper");
  monster.SetStatsPerLevel({.hp = 2.5f, .minAttack = 1.9f}, 3, 7);
  monster.Spawn();
  // Level 7 times 2.5 hp is 17.5, rounded to 18; 7 times 1.9 attack is 13.3, rounded to 13.
  EXPECT_EQ(std::tuple(monster.MonsterType(), monster.Level(), monster.Hp(), monster.NormalDamageMinimum()),
            std::tuple(MonsterType::Reaper, 7, 18, 13));

  Hit(monster, player, 18);
  Run(60);
  EXPECT_EQ(monster.State(), State::DEAD);
  monster.Spawn({10, 20});
  EXPECT_EQ(std::tuple(monster.State(), monster.Hp(), monster.IsSpawned()), std::tuple(State::IDLE, 18, true));
  EXPECT_EQ(monster.StartingPosition(), Vec2(10, 20));
}

TEST_F(MonsterKindsTest, DoorsBarTheWayUntilTheirTurnComesAndTheyAreBroken) {
  auto& player = AddPlayer({0, -1});
  auto& doors = world.Instantiate<EventObjectEntity>("CastleDoors");
  int deaths = 0;
  doors.OnDeathEvent.Connect([&] { ++deaths; });
  doors.SetMaxHp(10, 80, false);
  doors.Spawn();
  Hit(doors, player, 15);
  Run(0.5);
  EXPECT_EQ(doors.Hp(), 10);
  EXPECT_FALSE(player.IsLineClear({0, 3}));
  EXPECT_EQ(client.Find<EventObjectEntity>()->MaxHp(), 10);

  doors.SetAttackable();
  Hit(doors, player, 15);
  // This blow falls on doors already broken by 15 against 10 hp, and must not raise the death
  // event again.
  Hit(doors, player, 15);
  Run(0.5);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(player.IsLineClear({0, 3}));
  EXPECT_FALSE(client.Find<EventObjectEntity>());
}

}  // namespace
}  // namespace morvane
