/*
 * Exercises damage, buffs, debuffs, forced moves and ticks of entities in a simulated world whose
 * clock moves only when a test calls Run or Step. Effects are set up on the server's entities, the
 * clock is advanced past or just short of a deadline, and health, position or status is compared.
 * Ann at the origin is the usual subject. Tests about what a client sees or may do work on the
 * client's own copy of the player.
 */
#include <numeric>
#include <ranges>

#include <gmock/gmock.h>

#include "shared/entities/geometry.h"
#include "support/battlefield.h"
#include "support/log_capture.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Entities : public Battlefield {
 protected:
  // The start is the present network time, so duration and delay count from the call. A debuff
  // built before a Run would have used up part of both.
  DebuffModel Debuff(DebuffType type, float duration, uint16_t value = 0, float delay = 0) {
    return {type, static_cast<float>(world.NetworkTime()), duration, value, 0, delay};
  }

  Player& ann = AddPlayer({0, 0});
};

TEST_F(Entities, ManaShieldPaysTwoManaAPointAndNeverHeals) {
  // At 50 percent a hit of 100 sends 50 points to mana at two each, leaving 200 of 300. With only
  // 60 mana the 100 needed is not there, so all 60 goes and takes 60 off the hit. A hit of 1
  // halves to zero whole points and costs nothing. In the last row 9 points need 18 mana and 17 is
  // there; 10 less 17 must end at 0, not as a gain in health.
  const struct {
    int percent, mana, hit, taken, manaLeft;
  } cases[] = {
      {50, 300, 100, 50, 200}, {50, 60, 100, 40, 0}, {50, 300, 1, 1, 300}, {50, 0, 100, 100, 0}, {90, 17, 10, 0, 0}};
  for (const auto& row : cases) {
    // The rows share Ann, so health and mana are set afresh for each.
    TestState::Hp(ann) = kPlayerHp;
    TestState::Mana(ann) = row.mana;
    ann.AddBuff({.buffType = BuffType::ManaShield, .duration = 60, .value = row.percent});
    Hit(ann, ann, row.hit);
    EXPECT_EQ(std::pair(DamageTaken(ann), ann.Mana()), std::pair(row.taken, row.manaLeft))
        << row.hit << " " << row.mana;
  }
}

TEST_F(Entities, ObserversSeeEachHitAndHealInItsOwnLook) {
  Monster& monster = AddMonster({15, 0});
  // The client needs time to receive its copy of the player before that can be looked up.
  Run(0.2);
  std::vector<std::pair<std::string, FloatingValueType>> texts;
  Player& seen = *Player::LocalPlayer(client);
  seen.RpcShowPopupMessage.Serve(seen, [&](const std::string& text, auto look) { texts.emplace_back(text, look); });

  TestState::Hp(ann) = ann.MaxHp();
  ann.DealDamage(2, DamageType::Crit, &monster, 0, 0, HitKind::Blow);
  // No entity was created with this id. The hit still counts, but it is shown as an ordinary
  // critical and not as an enemy's.
  ann.DealDamage(3, DamageType::Crit, NetId{999}, 0, 0, HitKind::Blow);
  ann.ServerHeal(12.7f, 0);
  ann.AddBuff({.buffType = BuffType::HallowedGround, .duration = 60});
  ann.DealDamage(50, DamageType::Normal, &monster, 0, 0, HitKind::Blow);
  Run(0.2);
  // Five points were lost and twelve offered, so healing stops at the maximum, while the text
  // still shows the amount offered, cut to a whole number. The hit of 50 on hallowed ground shows
  // as 0 and takes nothing.
  EXPECT_EQ(seen.Hp(), ann.MaxHp());
  EXPECT_THAT(texts, ElementsAre(Pair("2", FloatingValueType::EnemyCritical), Pair("3", FloatingValueType::Critical),
                                 Pair("+12 Hp", FloatingValueType::Heal), Pair("0", FloatingValueType::Monster)));
}

TEST_F(Entities, AHitFromSomebodyWhoLeftStillLands) {
  Player& bob = AddPlayer({1, 0});
  // The hit is due in half a second and its attacker is destroyed at once, so landing must not
  // depend on the attacker still existing. The two runs check either side of the deadline, at 0.4
  // and 0.6 seconds.
  ann.DealDamage(7, DamageType::Normal, &bob, 0, 0.5f, HitKind::Blow);
  bob.Destroy();
  Run(0.4);
  EXPECT_EQ(DamageTaken(ann), 0);
  Run(0.2);
  EXPECT_EQ(DamageTaken(ann), 7);
}

TEST_F(Entities, PoisonWaitsForItsDelayHurtsEachSecondAndExpires) {
  ann.AddDebuff(Debuff(DebuffType::Poison, 5.5f, 10, 1.5f), 0);
  ann.AddBuff({.buffType = BuffType::Protect, .start = world.NetworkTime(), .duration = 3});
  Run(1.5);
  EXPECT_EQ(DamageTaken(ann), 0);
  EXPECT_EQ(ann.Buffs().size(), 1u);
  Run(6);
  // Four ticks of 10 fit the 4 seconds between the delay of 1.5 and the end at 5.5, so the delay
  // is part of the duration.
  EXPECT_EQ(DamageTaken(ann), 40);
  EXPECT_TRUE(ann.Debuffs().empty() && ann.Buffs().empty());
}

TEST_F(Entities, OnlyAGuardedBuffResistsAWeakerOne) {
  ann.AddBuff({.buffType = BuffType::Protect, .value = 20, .onlyOverriddenByHigherValue = true});
  ann.AddBuff({.buffType = BuffType::Protect, .value = 19});
  EXPECT_EQ(ann.BuffValue(BuffType::Protect), 20);
  // An equal value gets past the guard. The buff that replaces it carries no guard of its own,
  // which is why the 5 can then take its place.
  ann.AddBuff({.buffType = BuffType::Protect, .value = 20});
  ann.AddBuff({.buffType = BuffType::Protect, .value = 5});
  EXPECT_EQ(ann.BuffValue(BuffType::Protect), 5);

  Monster& boss = AddMonster({5, 0}, R"("isBoss": true)");
  boss.AddDebuff(Debuff(DebuffType::Stun, 10), 0);
  // A boss keeps a stun for half its time.
  EXPECT_EQ(boss.Debuffs().At(DebuffType::Stun).duration, 5);
}

TEST_F(Entities, NothingStillOnItsWayReachesTheDead) {
  // One tick of each of the first two debuffs takes 120,000, more than a single 16-bit value can
  // hold. From then on Ann is dead: a further tick would show in her health, and so would the heal
  // that is due after 2 seconds, as the move would in her position.
  ann.AddDebuff(Debuff(DebuffType::Poison, 60, 60'000), 0);
  ann.AddDebuff(Debuff(DebuffType::CuttingSlash, 60, 60'000), 0);
  ann.AddDebuff(Debuff(DebuffType::IceArrow, 60), 0);
  ann.AddDebuff(Debuff(DebuffType::Stun, 60), 2);
  ann.ForceMove({5, 0}, 10, 2);
  ann.ServerHeal(1e6f, 2);
  Run(3);
  EXPECT_EQ(ann.Hp(), kPlayerHp - 120'000);
  EXPECT_TRUE(ann.Debuffs().empty());
  EXPECT_EQ(ann.Position(), Vec2(0, 0));
}

TEST_F(Entities, AForcedMoveIsNotReplacedAndNeverOvershoots) {
  EXPECT_TRUE(ann.CanInteract()) << "in the clock's first seconds";
  ann.ForceMove({4, 0}, 150, 0);
  // The first move is still under way, so this one is dropped.
  ann.ForceMove({-9, 0}, 150, 0);
  EXPECT_FALSE(ann.CanInteract());
  Run(0.1);
  // At 150 a second the move could cover 15 units in this time, so it has to be cut off exactly at
  // its target.
  EXPECT_EQ(ann.Position(), Vec2(4, 0));
  EXPECT_EQ(ann.Status(), Status::IDLE);
  EXPECT_TRUE(ann.CanInteract());
}

TEST_F(Entities, ARepeatedActionRunsAtOnceAndNotAtItsEnd) {
  int runs = 0;
  // A duration of zero gives no run at all. Counting it in hundreds keeps it apart from the second
  // action, which runs at 0, 1 and 2 seconds and not again at 2.99.
  ann.RepetableAction([&] { runs += 100; }, 0, 1);
  ann.RepetableAction([&] { ++runs; }, 2.99f, 1);
  EXPECT_EQ(runs, 1);
  Run(5);
  EXPECT_EQ(runs, 3);
}

TEST_F(Entities, TheBodyNeedsMoreRoomThanItsCentreLine) {
  world.LoadWalls({"#"}, 2, 1);
  // At y = -0.1 the centre line slips past the wall while the body still touches it. Heading down
  // to y = -1 gives the body room.
  ann.SetPosition({0, -0.1f});
  EXPECT_TRUE(ann.IsLineClear({5, -0.1f}));
  EXPECT_FALSE(ann.IsPathClear({5, -0.1f}));
  EXPECT_TRUE(ann.IsPathClear({5, -1}));
}

TEST_F(Entities, AClientCannotHurtItsOwnCopy) {
  Run(0.2);
  const LogCapture log;
  Player& seen = *Player::LocalPlayer(client);
  Hit(seen, seen, 5);
  EXPECT_EQ(seen.Hp(), kPlayerHp);
  EXPECT_TRUE(log.Has("called when server was not active"));
}

TEST(Geometry, AnglesRunFromMinusToPlusHalfATurn) {
  // Straight left is 180 and not -180, and no offset at all gives 0. The offsets are applied to a
  // point away from the origin, so using a position in place of a difference would show.
  const std::pair<Vec2, float> cases[] = {{{0, -1}, -90}, {{-1, 0}, 180}, {{1, 1}, 45}, {{0, 0}, 0}};
  for (const auto& [offset, degrees] : cases) EXPECT_NEAR(AngleTo({3, 3}, Vec2(3, 3) + offset), degrees, 1e-3);
}

// The players all arrive in one step and then wait out a long frame, yet their ticks stay spread over the steps.
TEST_F(Entities, TicksOfEntitiesThatArriveTogetherFallInStepsOfTheirOwn) {
  for (int i = 0; i < 60; ++i) AddPlayer({static_cast<float>(i % 8), static_cast<float>(i / 8)});
  std::map<uint64_t, int> secondTicks, regenTicks;
  std::vector<Subscription> counting;
  for (Player* player : players) {
    // Counting by frame number groups the ticks by step, so each value tells how many entities
    // ticked in the same one.
    counting.push_back(player->ServerTicked.Connect([&] { ++secondTicks[world.FrameCount()]; }));
    counting.push_back(player->ServerRegenTicked.Connect([&] { ++regenTicks[world.FrameCount()]; }));
  }
  Run(3);
  world.Step(0.5);
  // Ticks that fell due during the long frame are worked off here, before the counts are cleared.
  Run(0.1);
  secondTicks.clear();
  regenTicks.clear();
  Run(3);

  const auto busiest = [](const std::map<uint64_t, int>& ticks) {
    return std::ranges::max(ticks | std::views::values);
  };
  const auto total = [](const std::map<uint64_t, int>& ticks) {
    return std::accumulate(ticks.begin(), ticks.end(), 0, [](int sum, const auto& step) { return sum + step.second; });
  };
  // Each of the 61 ticked about once a second and once in the three; 61 in 50 or 150 steps leave two to a step.
  EXPECT_NEAR(total(secondTicks), 3 * 61, 3);
  EXPECT_NEAR(total(regenTicks), 61, 3);
  EXPECT_LE(busiest(secondTicks), 2);
  EXPECT_LE(busiest(regenTicks), 2);
}

}  // namespace
}  // namespace morvane
