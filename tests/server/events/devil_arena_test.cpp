/*
 * Plays the Devil Arena from the guardian to the payment at its end: who is let in, how many fit,
 * how a slain monster returns stronger and who is paid for the kills. A test opens the entry at an
 * even hour, enters its players and only then waits for the start, which closes the entry. The
 * long waits skip through the 900 seconds of play, with the players moved out of the monsters'
 * sight.
 */
#include "events_test.h"
#include "platform/physics/physics.h"
#include "server/player/player_travel.h"
#include "shared/model/collections.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DevilArena : public EventsTest {
 protected:
  // Callers have to be beside the guardian already, where Join leaves them; nobody is teleported
  // here.
  bool Enter(Goer& goer, int number = 1) {
    goer.Local().CmdEnterArena(number);
    server.Settle();
    return goer.player.MapRegion() == CharacterMapRegion::DevilArena;
  }

  // Monsters that nobody sees sleep, which makes a long wait quick.
  static void StandAside(Goer& goer) { goer.player.Teleport({0, -1000}); }
};

TEST_F(DevilArena, AdmitsOnlyTheInvitedOfItsLevelsAtTheGuardianWhileItIsOpen) {
  Goer &ann = Join("Ann", 26), &low = Join("Low", 25), &high = Join("High", 51), &far = Join("Far");
  far.player.Teleport({80, -63});
  EXPECT_FALSE(Enter(ann)) << "closed";
  OpenEntry(1);
  EXPECT_FALSE(Enter(ann)) << "the castle's hour";
  AwaitStart();

  OpenEntry(2);
  for (Goer* refused : {&low, &high, &far}) EXPECT_FALSE(Enter(*refused)) << refused->player.Nickname();
  EXPECT_FALSE(Enter(low, 0)) << "another arena's invitation";
  EXPECT_FALSE(Enter(ann, -1) || Enter(ann, 4));
  ann.player.ServerSetStatus(Status::TRADING);
  EXPECT_FALSE(Enter(ann)) << "the invitation may be on offer";
  ann.player.ServerSetStatus(Status::IDLE);
  // Four items each are still there, so no refusal has cost an invitation. The entry below takes
  // one.
  EXPECT_EQ(ann.player.Inventory().Count() + low.player.Inventory().Count(), 8);

  EXPECT_TRUE(Enter(ann));
  EXPECT_EQ(ann.player.Inventory().Count(), 3);
}

TEST_F(DevilArena, HoldsSixteenAndFreesThePlaceOfOneWhoLogsOut) {
  OpenEntry(2);
  Goer& first = Join("First", 50);
  ASSERT_TRUE(Enter(first));
  for (int i = 0; i < 15; ++i) ASSERT_TRUE(Enter(Join("Guest" + std::to_string(i))));
  Goer& last = Join("Last");
  EXPECT_FALSE(Enter(last));
  first.client.Logout();
  EXPECT_TRUE(Enter(last));
}

TEST_F(DevilArena, IsPlayedFromTheGuardianToTheRewardTwiceRunning) {
  Goer& ann = Join("Ann");
  // She ends each run at home, so the second one needs this place to enter from.
  const Vec2 atGuardian = ann.player.Position();
  for (const int hour : {2, 4}) {
    ann.player.Teleport(atGuardian);
    OpenEntry(hour);
    ASSERT_TRUE(Enter(ann));
    AwaitStart();
    const std::vector<Monster*> monsters = Monsters();
    ASSERT_EQ(monsters.size(), 124u);
    EXPECT_EQ(Count(monsters, [](Monster* monster) { return monster->IsBoss(); }), 4);
    for (const Monster* monster : monsters) {
      EXPECT_EQ(monster->Level(), 26);
      EXPECT_TRUE(world.GetPhysics().IsLineClear(ann.player.Position(), monster->StartingPosition()));
    }

    // It comes back at the check 200 seconds in, 0.75 levels stronger for every 30 of them.
    Monster& prey = *monsters.back();
    StandAside(ann);
    server.Skip(190);
    prey.ServerSetStateIdle();
    Slay(prey, ann.player);
    // The clock goes from about 193 to 203 seconds, past the check at 200. There 200 / 30 * 0.75 =
    // 5 levels are added to the 26.
    server.Skip(10);
    EXPECT_EQ(prey.Level(), 31);
    Slay(prey, ann.player);

    ann.heard.clear();
    const int64_t experience = ann.player.Experience();
    // About 893 seconds in she is still inside; 15 more pass the end at 900.
    server.Skip(690);
    EXPECT_FALSE(ann.IsHome());
    server.Skip(15);
    EXPECT_THAT(ann.heard, ElementsAre("Devil Arena ends in 5 minutes.", "Devil Arena ends in 4 minutes.",
                                       "Devil Arena ends in 3 minutes.", "Devil Arena ends in 2 minutes.",
                                       "Devil Arena ends in 1 minute."));
    EXPECT_TRUE(ann.IsHome());
    // Ten points a level for the two kills: 10 * (26 + 31).
    EXPECT_THAT(std::exchange(ann.endPanels, {}), ElementsAre(570));
    EXPECT_EQ(ann.player.Experience(), experience + 570);
    EXPECT_THAT(Monsters(), IsEmpty());
  }
}

TEST_F(DevilArena, PaysTheMainDamageDealerAndTheirPartyButNobodyWhoLeft) {
  Goer &ann = Join("Ann"), &bob = Join("Bob"), &cid = Join("Cid"), &dee = Join("Dee");
  OpenEntry(2);
  for (Goer* goer : {&ann, &bob, &cid, &dee}) ASSERT_TRUE(Enter(*goer));
  AwaitStart();
  TestState::Party(ann.player) = Party(1, "Ann", "Bob");
  Monster& prey = *Monsters()[0];
  // Leaves one hit point, so that Cid strikes the last blow while Ann has done nearly all the
  // damage. The level 26 monster is worth 260: Ann gets twice that, Bob gets it once for being in
  // her party, and Cid gets nothing.
  prey.DealDamage(prey.Hp() - 1, DamageType::Normal, &ann.player, 0, 0, HitKind::Blow);
  Slay(prey, cid.player);
  TestState::Party(ann.player) = Party::Empty;
  Slay(*Monsters()[1], dee.player);
  // Dee has a kill to her name, but leaving before the end costs her the panel and the pay.
  dee.player.Get<PlayerTravel>().ServerWarp(dee.player.SpawnPosition(), CharacterMapRegion::ValleyOfZaver);

  for (Goer* goer : {&ann, &bob, &cid}) StandAside(*goer);
  server.Skip(905);
  EXPECT_THAT(ann.endPanels, ElementsAre(520));
  EXPECT_THAT(bob.endPanels, ElementsAre(260));
  EXPECT_THAT(cid.endPanels, ElementsAre(0));
  EXPECT_THAT(dee.endPanels, IsEmpty());
}

TEST_F(DevilArena, EmptiesWhenItsLastPlayerHasFallen) {
  Goer& ann = Join("Ann");
  OpenEntry(2);
  ASSERT_TRUE(Enter(ann));
  AwaitStart();
  Slay(ann.player, ann.player);
  ann.Local().CmdRespawn();
  // Ten seconds are enough because the arena closes with its last player and does not wait for the
  // end.
  server.Skip(10);
  EXPECT_THAT(Monsters(), IsEmpty());
}

}  // namespace
}  // namespace morvane
