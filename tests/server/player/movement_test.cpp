/*
 * Joins a player to a test server, sends commands as its client would, lets the server's time run
 * and compares position, status, region and coins with what the rules of movement allow. Commands
 * go out through Send or through Local(), the client's copy of the player, while statuses, forced
 * moves and warps are set directly on the server's Player that Join returns. A walk is judged
 * after Run, RunUntil or MeasureSpeed has let time pass. Position and status carry over from one
 * step of a test to the next, so the steps within a test depend on their order.
 */
#include "platform/physics/collider.h"
#include "server/player/player_movement.h"
#include "server/player/player_travel.h"
#include "shared/model/zone_provider.h"
#include "support/player_test.h"
#include "support/test_state.h"

namespace morvane {
namespace {

class Movement : public PlayerTest {
 protected:
  // Runs the server for one second, so the distance covered is the speed in units per second. The
  // player really moves meanwhile, and a path that bends would measure too slow because only its
  // two ends are compared.
  float MeasureSpeed(const Player& player) {
    const Vec2 from = player.Position();
    server.Run(1);
    return Distance(from, player.Position());
  }
};

TEST_F(Movement, SpeedFollowsBootsWingsHitsAndSlowDownButNotTheLengthOfTheInput) {
  Player& player = Join({.equipment = {{Slots::Boots, TestItem("Leather Boots", 1, 4)}}});
  // The input is 500 long, yet the speed stays 3.9: only its direction counts.
  Send(&Player::CmdHandleInput, {500, 0});
  EXPECT_NEAR(MeasureSpeed(player), 3.9, 0.01);
  // Boots at 4 gave 3.9, the same as no boots at all in the next test; at 5 they add 0.5, and the
  // wings below add another 0.5.
  player.ServerWear(Slots::Ids::Boots, TestItem("Leather Boots", 1, 5));
  EXPECT_NEAR(MeasureSpeed(player), 4.4, 0.01);
  player.ServerWear(Slots::Ids::Wings, TestItem("Angel Wings"));
  EXPECT_NEAR(MeasureSpeed(player), 4.9, 0.01);
  // Even a miss for 0 damage counts as a hit here. The speed drops from 4.9 to 3.9, which is as
  // much as the boots and the wings had added together.
  player.DealDamage(0, DamageType::Miss, nullptr, 0, 0, HitKind::Blow);
  EXPECT_NEAR(MeasureSpeed(player), 3.9, 0.01);
  // The slow-down leaves a third: 3.9 / 3 = 1.3.
  TestState::MovementSlowedDown(player) = true;
  EXPECT_NEAR(MeasureSpeed(player), 1.3, 0.01);

  Send(&Player::CmdHandleInput, {0, 0});
  EXPECT_EQ(MeasureSpeed(player), 0);
  // The client's copy has to end up where the server's player stopped, and a zero input must not
  // turn it away from where it last looked.
  EXPECT_NEAR(Local().Position().x, player.Position().x, 0.05);
  EXPECT_EQ(Local().LookDirection(), Vec2(1, 0));
}

TEST_F(Movement, TheLastInputHoldsUntilTheNextAndWalksOnWheneverThePlayerMay) {
  Player& player = Join();
  Send(&Player::CmdHandleInput, {1, 0});
  // The wait takes up the first measured second, and the walk then resumes in the second one
  // without another command.
  player.SetSkillAnimationWaitingTo(1);
  EXPECT_LT(MeasureSpeed(player), 0.1);
  EXPECT_NEAR(MeasureSpeed(player), 3.9, 0.01);
  player.ServerSetStatus(Status::TRADING);
  EXPECT_EQ(MeasureSpeed(player), 0);
  player.ServerSetStatus(Status::IDLE);
  EXPECT_NEAR(MeasureSpeed(player), 3.9, 0.01);

  // A release stops a walk by keys, but not one to a clicked point, which no key began.
  Send(&Player::CmdHandleInput, {0, 0});
  // The direction is checked besides the status, because one left behind would start the walk
  // again as soon as the player is free to move.
  EXPECT_EQ(std::pair(player.Status(), player.Get<PlayerMovement>().Direction()), std::pair(Status::IDLE, Vec2(0, 0)));
  const Vec2 point = player.Position() + Vec2(-3, 0);
  Send(&Player::CmdMouseMove, point);
  Send(&Player::CmdHandleInput, {0, 0});
  EXPECT_EQ(player.Status(), Status::Mouse_Moving);
  // Three units at 3.9 a second take about 0.8 seconds, so a limit of 2 leaves room.
  ASSERT_TRUE(server.RunUntil([&] { return player.Status() == Status::IDLE; }, 2));
  EXPECT_LT(Distance(player.Position(), point), 0.1);
}

TEST_F(Movement, AGroundClickEndsAtItsPointOrWhereAWallStopsItGettingCloser) {
  Player& player = Join();
  Send(&Player::CmdMouseMove, {-2, 1});
  ASSERT_TRUE(server.RunUntil([&] { return player.Status() == Status::IDLE; }, 2));
  EXPECT_LT(Distance(player.Position(), {-2, 1}), 0.1);

  auto& wall = server.GetWorld().Create<SceneObject>();
  // The box is 1 wide around x 0, so its left face is at -0.5, and it is too long to walk round.
  // From (-2, 1) the player slides along it up to y 4 and stops at x -0.8, the closest it can get
  // to (3, 4).
  Attach<Collider>(wall, Layer::MoveBlock, Shape::Box({1, 60}));
  Send(&Player::CmdMouseMove, {3, 4});
  ASSERT_TRUE(server.RunUntil([&] { return player.Status() == Status::IDLE; }, 5));
  EXPECT_LT(Distance(player.Position(), {-0.8f, 4}), 0.1);
}

TEST_F(Movement, KeysAndAGroundClickGoRoundAPostOnTheWay) {
  Player& player = Join();
  auto& post = server.GetWorld().Create<SceneObject>();
  // The post stands exactly on the straight line from (0, 0) to (5, 0), so a walk that did not
  // turn aside would stick at it.
  post.SetPosition({2, 0});
  Attach<Collider>(post, Layer::MoveBlock, Shape::Box({0.6f, 0.6f}));
  Send(&Player::CmdMouseMove, {5, 0});
  ASSERT_TRUE(server.RunUntil([&] { return player.Status() == Status::IDLE; }, 5));
  EXPECT_GT(player.Position().x, 4.5f);

  Send(&Player::CmdHandleInput, {-1, 0});
  // Two seconds at 3.9 cover 7.8 units, enough to get from x 5 past 0 even with the way round the
  // post.
  server.Run(2);
  EXPECT_LT(player.Position().x, 0);
}

TEST_F(Movement, NonsenseMovesNobody) {
  Player& player = Join();
  // The last vector is finite, but squaring 3e38 overflows a float, so its length comes out
  // infinite.
  for (const Vec2& vector : {Vec2(kNotANumber, 1), Vec2(0, INFINITY), Vec2(3e38f, 3e38f)}) {
    Send(&Player::CmdHandleInput, vector);
    Send(&Player::CmdMouseMove, vector);
    EXPECT_EQ(player.Position(), Vec2(0, 0));
    EXPECT_EQ(player.Status(), Status::IDLE);
  }
}

TEST_F(Movement, NoCommandReplacesDeathATradeOrAForcedMove) {
  Player& player = Join();
  // Lets a second pass, then tries the commands that could start or end a move, and returns the
  // status that is left.
  const auto pester = [&] {
    server.Run(1);
    Local().CmdHandleInput({0, 1});
    Local().CmdHandleInput({0, 0});
    Local().CmdMouseMove({0, 5});
    Local().CmdChaseTarget(player.GetNetId());
    Local().CmdSwitchSet();
    Send(&Player::CmdStopMoving);
    return player.Status();
  };
  player.ServerSetStatus(Status::TRADING);
  EXPECT_EQ(pester(), Status::TRADING);
  player.ForceMove({50, 0}, 10, 0);
  EXPECT_EQ(pester(), Status::ForceMove);
  Kill(player);
  const Vec2 grave = player.Position();
  EXPECT_EQ(pester(), Status::DEAD);
  EXPECT_EQ(player.Position(), grave);
  // The forced move runs along x while the input and the click pull along y, so a y of 0 shows
  // that none of them had moved the player before it died.
  EXPECT_EQ(grave.y, 0);

  // After a respawn the same kind of input works again, so it was death that held the player.
  Send(&Player::CmdRespawn);
  Send(&Player::CmdHandleInput, {0, 1});
  EXPECT_EQ(player.Status(), Status::MOVING);
}

TEST_F(Movement, AWarpEndsForcedMovesAndLeavesAnEventForTheValley) {
  Player& player = Join();
  std::vector<CharacterMapRegion> left;
  player.LeftEventRegion.Connect(player, [&](CharacterMapRegion region) { left.push_back(region); });
  player.ForceMove({-30, 0}, 5, 1);
  player.ForceMove({30, 0}, 5, 0);
  player.Get<PlayerTravel>().ServerWarp({10, 10}, CharacterMapRegion::ChaosCastle);
  // Time has to pass here: a forced move that outlived the warp would pull the player away from
  // (10, 10).
  server.Run(2);
  EXPECT_EQ(Local().Position(), Vec2(10, 10));
  EXPECT_TRUE(player.CanInteract());

  // The warp asks for the Jungle, but out of an event it ends in the valley. The event region is
  // reported as left once, and entering it from the valley reported nothing.
  player.Get<PlayerTravel>().ServerWarp({0, 0}, CharacterMapRegion::Jungle);
  EXPECT_EQ(player.MapRegion(), CharacterMapRegion::ValleyOfZaver);
  EXPECT_EQ(left, std::vector{CharacterMapRegion::ChaosCastle});
}

TEST_F(Movement, AWarpEndsTheWalkToAClickedPoint) {
  Player& player = Join();
  // Fifty units would take about 13 seconds, so a click that survived the warp would still show in
  // the measured second.
  Send(&Player::CmdMouseMove, {50, 0});
  player.Get<PlayerTravel>().ServerWarp({10, 10}, CharacterMapRegion::ValleyOfZaver);
  EXPECT_EQ(MeasureSpeed(player), 0);
}

TEST_F(Movement, NeitherAForcedMoveNorABlinkLeavesThePlayerInAWall) {
  Player& player = Join();
  // The box is 4 wide around x 5 and so covers 3 to 7. Both targets lie inside it, and the player
  // ends up a body radius outside the nearer face: 4 gives the left one, 6.8 the right one.
  Attach<Collider>(server.GetWorld().Create<SceneObject>(), Layer::MoveBlock, Shape::Box({4, 10}, {5, 0}));
  player.ForceMove({4, 0}, 10, 0);
  server.Run(1);
  EXPECT_NEAR(player.Position().x, 3 - player.BodyRadius(), 0.05);
  player.ServerBlink({6.8f, 0});
  EXPECT_NEAR(player.Position().x, 7 + player.BodyRadius(), 0.05);
}

TEST_F(Movement, APortalAsksForItsLevel) {
  Player& player = Join({.level = 9, .position = {286.5f, 57}});
  Send(&Player::CmdChangeLocation);
  EXPECT_EQ(player.MapRegion(), CharacterMapRegion::ValleyOfZaver);

  std::optional<std::pair<Vec2, uint8_t>> arrival;
  std::string mapName;
  // Both handlers must be in place before the second request, since the calls to the client come
  // as answers to the commands below.
  Local().TargetRpcSpawned.Serve(ann->Owner(), [&](Vec2 at, uint8_t region) { arrival.emplace(at, region); });
  Local().TargetRpcShowMapName.Serve(ann->Owner(), [&](const std::string& name) { mapName = name; });
  TestState::Level(player) = 10;
  Send(&Player::CmdChangeLocation);
  Send(&Player::CmdGetRegionName);
  EXPECT_EQ(arrival, std::pair(Vec2(286.5f, 81.5f), CharacterMapRegion::Ids::CaveOne));
  EXPECT_EQ(mapName, CharacterMapRegion::CaveOne.GetRegionFullName());
}

TEST_F(Movement, WaystonesTakeCoinsAndScrollsTakeAScrollOnlyWhenTheyWork) {
  const Vec2 waystone = ZoneProvider::GetWarpPosition(WarpPoint::Zaver)->Position;
  // Two scrolls make a wrongly used one visible: the refused portal must take none and the one
  // that works takes one, which leaves the single scroll checked at the end.
  Player& player = Join({.level = 40, .coins = 9000, .inventory = {TestItem("Town Portal Scroll", 2)}});
  // Sent away from the waystone, so it must do nothing. The refusals up to the trade are checked
  // together by the unchanged place and coins.
  Send(&Player::CmdWaystoneWarp, WarpPoint::Jungle2);
  player.Teleport(waystone);
  Send(&Player::CmdWaystoneWarp, WarpPoint::LostCastle);
  Send(&Player::CmdWaystoneWarp, static_cast<WarpPoint>(8));
  player.ServerSetStatus(Status::TRADING);
  Send(&Player::CmdWaystoneWarp, WarpPoint::Jungle2);
  Send(&Player::CmdTownPortal);
  EXPECT_EQ(std::pair(player.Position(), player.Coins()), std::pair(waystone, uint64_t{9000}));

  player.ServerSetStatus(Status::IDLE);
  Send(&Player::CmdWaystoneWarp, WarpPoint::Jungle2);
  // The trip to Jungle2 costs 4500 of the 9000 coins. This second request must change neither the
  // place nor the coins that are left.
  Send(&Player::CmdWaystoneWarp, WarpPoint::Jungle3);
  EXPECT_EQ(player.Position(), ZoneProvider::GetWarpPosition(WarpPoint::Jungle2)->Position + Vec2(0, -2.5f));
  EXPECT_EQ(std::pair(player.MapRegion(), player.Coins()), std::pair(CharacterMapRegion::Jungle, uint64_t{4500}));

  Send(&Player::CmdTownPortal);
  EXPECT_EQ(player.Position(), player.SpawnPosition());
  EXPECT_EQ(player.Inventory()[0].amount, 1);
}

TEST_F(Movement, TheDeadGoNowhere) {
  const Vec2 waystone = ZoneProvider::GetWarpPosition(WarpPoint::Zaver)->Position;
  const Vec2 portal{286.5f, 57};
  // Level, coins and scrolls match the test above, where the warp and the portal scroll work, so
  // death is what stops them here.
  Player& player = Join({.level = 40, .coins = 9000, .inventory = {TestItem("Town Portal Scroll", 2)}});
  Kill(player);
  for (const Vec2& place : {waystone, portal}) {
    player.Teleport(place);
    // Taken after the teleport, so that a difference can come only from the commands that follow.
    const Bytes before = StateOf(player);
    Send(&Player::CmdWaystoneWarp, WarpPoint::Jungle2);
    Send(&Player::CmdChangeLocation);
    Send(&Player::CmdTownPortal);
    EXPECT_EQ(std::pair(player.Position(), player.MapRegion()), std::pair(place, CharacterMapRegion::ValleyOfZaver));
    EXPECT_EQ(StateOf(player), before);
  }
}

}  // namespace
}  // namespace morvane
