/*
 * Two tests of monsters on a running server: one looks over the whole shipped world for a moment,
 * the other follows a wolf from its first attack through death and loot to its return.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "shared/entities/loot.h"
#include "shared/monsters/monster.h"
#include "support/test_server.h"

namespace morvane {
namespace {

TEST(ShippedWorld, ItsMonstersStandOnOpenGroundAndSleepWhileNobodyIsThere) {
  TestServer server({.shippedWorld = true});
  server.Run(1);
  World& world = server.GetWorld();
  const auto monsters = world.FindAll<Monster>();
  ASSERT_GT(monsters.size(), 1000u);
  for (const Monster* monster : monsters) {
    EXPECT_FALSE(world.GetPhysics().IsBlocked(monster->Position(), monster->BodyRadius())) << monster->Name();
    EXPECT_EQ(monster->IsSpawned(), !monster->IsEventMonster()) << monster->Name();
  }
  // More than a thousand monsters exist, yet under 20 objects may step over all three phases, so a
  // monster with nobody near must not be stepping.
  EXPECT_LT(world.SteppingCount(Phase::Frame) + world.SteppingCount(Phase::Fixed) + world.SteppingCount(Phase::Late),
            20u);
}

TEST(Hunt, AWolfAttacksDiesPaysAndLeavesItsKillersLoot) {
  TestServer server({.objects = {R"({"base": "GreyWolf", "position": [0, 0], "aggroRange": 7})"}});
  TestClient& ann = server.Join({.name = "Ann", .level = 30});
  Monster& wolf = *server.GetWorld().Find<Monster>();
  int64_t experience = 0;
  ann.OnServer().ExperienceAwarded.Connect(ann.OnServer(), [&](int64_t value) { experience += value; });
  ASSERT_TRUE(server.RunUntil([&] { return wolf.State() == State::ATTACKING; }));

  // Fixed before the killing blow, because the five drop entries expected below depend on the
  // rolls.
  server.GetWorld().GetRandom().Fix(0);
  wolf.DealDamage(wolf.Hp(), DamageType::Normal, &ann.OnServer(), 0, 0, HitKind::Blow);
  server.Settle();
  EXPECT_GT(experience, 0);
  EXPECT_FALSE(ann.GetWorld().Find<Monster>());
  const Loot* loot = ann.GetWorld().Find<Loot>();
  ASSERT_TRUE(loot);
  EXPECT_EQ(loot->lootOwners.Items(), std::vector<std::string>{"Ann"});
  EXPECT_EQ(loot->drop.size(), 5u);

  // The client's copy vanished above, so finding a monster again means that one has respawned.
  EXPECT_TRUE(server.RunUntil([&] { return ann.GetWorld().Find<Monster>() != nullptr; }, 21));
}

}  // namespace
}  // namespace morvane
