/*
 * Checks how keys, clicks and joysticks on a client turn into movement, targets, logouts and warps
 * on the server. Input goes in through Ann's screen, the server runs for a while, and the result
 * is read from the server's player or from what a client displays. A second watcher joins where it
 * matters what others see or whom an event concerns. The interaction lock and a pending logout
 * recur because both change what input may do.
 */
#include <gmock/gmock.h>

#include "client/world/town_figure.h"
#include "shared/model/zone_provider.h"
#include "shared/monsters/monster.h"
#include "support/gui/watcher.h"

namespace morvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct Controls : testing::Test {
  // The number follows the order of the objects below: crab 0 stands at (5, 0) and crab 1 at (-7,
  // 0), so crab 0 is the nearer one for Ann at the origin.
  Monster& Crab(size_t number) { return *server.GetWorld().FindAll<Monster>().at(number); }
  // The server's entity is first translated into Ann's copy of it, since a click lands in the
  // world that her client draws.
  void ClickOn(const GameEntity& entity) { ann.screen.ClickWorld(ann.CopyOf(entity).TargetPoint()); }
  // Positions are read on the server, so a movement counts only if it was really sent.
  Vec2 Position() { return ann.client.OnServer().Position(); }

  TestServer server{
      {.objects = {R"({"base": "Crab", "position": [5, 0], "isDummy": true})",
                   R"({"base": "Crab", "position": [-7, 0], "isDummy": true})",
                   R"({"base": "Tutor", "position": [0, 2.5]})", R"({"base": "Governor", "position": [3, 2.5]})"}}};
  Watcher ann{server, {.name = "Ann", .level = 20}};
};

TEST_F(Controls, KeysAndGroundClicksMoveTheCharacterAndTheCameraFollows) {
  // A letter and an arrow are held together to show that both kinds of key combine. After one
  // second the distance equals the plain speed, so walking diagonally is no faster than walking
  // straight.
  ann.screen.Hold(Key{'S'});
  ann.screen.Hold(Key::Left);
  server.Run(1);
  ann.screen.Release(Key{'S'});
  ann.screen.Release(Key::Left);
  server.Run(0.5);
  EXPECT_NEAR(Length(Position()), BaseConstants::PlayerMoveSpeed, 0.2);
  EXPECT_NEAR(Position().x, Position().y, 0.01);
  EXPECT_EQ(ann.client.OnServer().Status(), Status::IDLE);

  ann.screen.ClickWorld({1, -5});
  // The mark is there as soon as the ground is clicked and has to vanish once the character
  // arrives.
  EXPECT_THAT(ann.screen.WorldSprites(), Contains("Images/MoveMark"));
  server.Run(2);
  EXPECT_LT(Distance(Display::Of(ann.GetWorld()).GetCanvas().camera, {1, -5}), 0.15f);
  EXPECT_THAT(ann.screen.WorldSprites(), Not(Contains("Images/MoveMark")));
}

TEST_F(Controls, TheFirstClickSelectsAndTheSecondChasesAndStrikesWhileAnotherClientWatches) {
  Watcher bob(server, {.name = "Bob", .position = {0, -3}});
  // Clicking one crab and then the other only moves the selection. Nobody walks, because a chase
  // takes a second click on the monster already selected.
  ClickOn(Crab(1));
  ClickOn(Crab(0));
  server.Settle();
  EXPECT_EQ(ann.Selected(), &ann.CopyOf(Crab(0)));
  EXPECT_EQ(Position(), (Vec2{0, 0}));

  ClickOn(Crab(0));
  // Bob's screen is watched for up to 3 seconds until the slash appears. By then he must also see
  // Ann beyond x = 3, on her way from 0 to the crab at 5.
  EXPECT_TRUE(server.RunUntil(
      [&] { return std::ranges::count(bob.screen.WorldSprites(), "Sprites/Effects/SwordSlash") > 0; }, 3));
  EXPECT_GT(bob.CopyOf(ann.client.OnServer()).Position().x, 3);

  ann.screen.ClickWorld({0, -5});
  EXPECT_EQ(ann.Selected(), nullptr);
}

TEST_F(Controls, AChaseBegunOnTheWayToAClickedPointIsNotCalledOff) {
  // The walk is still under way when the crab is clicked twice. Ending the walk must not end the
  // chase that took its place, so Ann has to be beside the crab after two seconds.
  ann.screen.ClickWorld({0, -6});
  server.Settle();
  ClickOn(Crab(0));
  ClickOn(Crab(0));
  server.Run(2);
  EXPECT_LT(Distance(Position(), Crab(0).Position()), 1.5f);
}

TEST_F(Controls, TheAttackKeyFirstSelectsTheNearestMonsterAndAVanishedOneIsDropped) {
  // With nothing selected, the key picks the nearest target and does not attack yet, so Ann stays
  // where she is.
  ann.screen.Press('F');
  server.Settle();
  EXPECT_EQ(ann.Selected(), &ann.CopyOf(Crab(0)));
  EXPECT_EQ(Position(), (Vec2{0, 0}));
  // The selected monster disappears on the server, and the client must let go of it instead of
  // pointing at something that is gone.
  Crab(0).Unspawn();
  server.Settle();
  EXPECT_EQ(ann.Selected(), nullptr);
}

TEST_F(Controls, OnlyItsHolderReleasesTheLockAndMeanwhileInputIsIgnored) {
  ann.screen.ClickWorld({0, -6});
  ann.Own().BlockInteractions(BlockSource::Trade, true);
  // The chat does not hold the lock, so its release changes nothing. The lock taken for the trade
  // stops the walk already begun and ignores both keys.
  ann.Own().BlockInteractions(BlockSource::ChatInput, false);
  ann.screen.Hold(Key{'D'});
  ann.screen.Press('F');
  server.Run(1);
  EXPECT_LT(Length(Position()), 0.3f);
  EXPECT_EQ(ann.Selected(), nullptr);

  // D has been held all along, so the character sets off as soon as the lock is released, without
  // a new key press.
  ann.Own().BlockInteractions(BlockSource::Trade, false);
  server.Run(0.5);
  EXPECT_GT(Position().x, 1);
}

TEST_F(Controls, AFigureAnswersOnlyNearbyAndToAFreePlayer) {
  std::vector<std::string> answered;
  for (const char* role : {"Tutor", "Governor"}) {
    TownFigure::Clicked(ann.GetWorld(), role).Connect([&](TownFigure& figure) { answered.push_back(figure.Role()); });
  }
  // Four clicks give one answer. The governor at (3, 2.5) is about 3.9 away and too far, while the
  // tutor is 2.5 away and answers. The third click meets the lock and the fourth a pending logout.
  // None of them makes Ann walk.
  ann.screen.ClickWorld({3, 3});
  ann.screen.ClickWorld({0, 3});
  ann.Own().BlockInteractions(BlockSource::Menu, true);
  ann.screen.ClickWorld({0, 3});
  ann.Own().BlockInteractions(BlockSource::Menu, false);
  ann.Own().ClientLogout();
  ann.screen.ClickWorld({0, 3});
  server.Settle();
  EXPECT_THAT(answered, ElementsAre("Tutor"));
  EXPECT_EQ(Position(), (Vec2{0, 0}));
}

TEST_F(Controls, TheLogoutCountsDownUntilThePlayerMoves) {
  ann.Own().ClientLogout();
  EXPECT_THAT(ann.screen.WorldTexts(), Contains("Disconnecting in 15"));
  // Two whole seconds have passed, and 15 - 2 is 13. The extra 0.1 keeps the check clear of the
  // moment at which the number changes.
  server.Run(2.1);
  EXPECT_THAT(ann.screen.WorldTexts(), Contains("Disconnecting in 13"));
  ann.screen.Press('W');
  EXPECT_FALSE(ann.Own().IsLogoutCouting());

  // A click cancels only the server's wait, so the countdown runs out with the player still there.
  server.Settle();
  ann.Own().ClientLogout();
  server.Settle();
  ann.screen.ClickWorld({0, -2});
  // Sixteen seconds outlast the countdown of fifteen.
  server.Run(16);
  ASSERT_TRUE(ann.client.IsInWorld());
  EXPECT_FALSE(ann.Own().IsLogoutCouting());
}

TEST_F(Controls, AKeyIsSentWhenItChangesAndADeadPlayersLogoutStillCountsDown) {
  // Directions are collected as they reach the server. Keys held for a whole second add just one
  // entry: right, diagonally, and right again when W is released. The last entry is zero and comes
  // with the death, although D is still down.
  std::vector<Vec2> sent;
  Player& onServer = ann.client.OnServer();
  onServer.CmdHandleInput.Serve(onServer, [&](Vec2 direction) { sent.push_back(direction); });
  ann.screen.Hold(Key{'D'});
  server.Run(1);
  ann.screen.Hold(Key{'W'});
  server.Run(1);
  ann.screen.Release(Key{'W'});
  server.Run(0.5);
  // Damage equal to the remaining health kills the player, who must still be able to log out.
  onServer.DealDamage(onServer.Hp(), DamageType::Normal, nullptr, 0, 0, HitKind::Blow);
  server.Settle();
  ann.Own().ClientLogout();
  server.Run(2.1);
  EXPECT_THAT(sent, ElementsAre(Vec2(1, 0), Normalized({1, 1}), Vec2(1, 0), Vec2(0, 0)));
  EXPECT_THAT(ann.screen.WorldTexts(), Contains("Disconnecting in 13"));
}

TEST_F(Controls, ARefusedWarpGivesThePlayerBackAfterAWhile) {
  std::vector<bool> loading;
  ann.Own().LoadingPanelWanted.Connect([&](bool on) { loading.push_back(on); });
  EXPECT_EQ(ann.Own().ClientWarp(WarpPoint::Jungle1).second, "You need 40 level to warp to this area");
  EXPECT_EQ(ann.Own().ClientWarp(WarpPoint::CaveOne).second, "You don't have enough coins!");
  ann.client.OnServer().ServerAddCoins(3000);
  server.Settle();

  // No waystone is near.
  EXPECT_TRUE(ann.Own().ClientWarp(WarpPoint::CaveOne).first);
  server.Run(1);
  EXPECT_TRUE(ann.Own().IsBlocked());
  server.Run(4);
  EXPECT_FALSE(ann.Own().IsBlocked());
  EXPECT_THAT(loading, ElementsAre(true, false));
}

TEST(Portals, TakeOnlyTheLocalPlayerAndOnlyOfTheRightLevel) {
  // The list is kept in a variable because the portal below is a reference into it.
  const auto portals = ZoneProvider::Portals();
  const ZonePortal& portal = *std::ranges::find(portals, CharacterMapRegion::CaveOne,
                                                [](const ZonePortal& each) { return each.destination.Region; });
  TestServer server({.shippedWorld = true});
  Watcher low(server, {.name = "Low", .level = 9, .position = portal.position - Vec2{0, 4}});
  Watcher high(server, {.name = "High", .level = 10, .position = portal.position - Vec2{0, 4}});
  std::vector<std::string> told;
  // Low goes first and is finished before High moves. Both clients write into one list, so exactly
  // two entries mean that Low got only the refusal and High only the name of the map. High's
  // client also sees Low step into the portal and must not react to it.
  for (Watcher* each : {&low, &high}) {
    each->Own().GameMessageShown.Connect([&](const std::string& text) { told.push_back(text); });
    each->Own().MapNameShown.Connect([&](const std::string& text) { told.push_back(text); });
    each->client.OnServer().Teleport(portal.position);
    server.Run(1);
  }
  EXPECT_THAT(told,
              ElementsAre("You need 10 level to enter this area", CharacterMapRegion::CaveOne.GetRegionFullName()));
  EXPECT_LT(Distance(high.client.Local().Position(), portal.destination.Position), 1);
  EXPECT_FALSE(high.Own().IsBlocked());
}

TEST(TouchControls, AJoystickOrPointingMovesTheCharacterButNeverBoth) {
  TestServer server;
  Watcher ann(server, {}, {.touch = true, .width = 960, .height = 540});
  Robot& finger = ann.screen.GetRobot();
  // Presses the joystick, pulls it for half a second and lets go, then waits as long again so that
  // the character stands still when its position is read.
  const auto drag = [&](const char* joystick, Vec2 way) {
    const Vec2 start = finger.Reach(ann.screen.Find(joystick));
    finger.PressPointer(start);
    finger.MovePointer(start + way);
    server.Run(0.5);
    ann.screen.Screenshot(joystick);
    finger.ReleasePointer(start + way);
    server.Run(0.5);
    return ann.client.OnServer().Position();
  };
  // A joystick is active, so this click must not move anyone. Had it counted, the drag to the
  // right would not end near (2, 0).
  ann.screen.ClickWorld({3, 3});
  EXPECT_LT(Distance(drag("fixedJoystick", {40, 0}), {2, 0}), 0.2f);
  ann.Own().SetActiveJoystick(JoystickType::Floating);
  // Dragging by -40 goes up on the screen, where y grows downwards, but raises y in the world:
  // from (2, 0) to about (2, 2).
  EXPECT_LT(Distance(drag("floatingJoystick", {0, -40}), {2, 2}), 0.3f);

  // Without a joystick both are hidden, and pointing at the ground takes over.
  ann.Own().SetActiveJoystick(JoystickType::None);
  EXPECT_FALSE(ann.screen.IsShown("fixedJoystick") || ann.screen.IsShown("floatingJoystick"));
  ann.screen.ClickWorld({-3, 0});
  server.Run(2);
  EXPECT_LT(Distance(ann.client.OnServer().Position(), {-3, 0}), 0.15f);
}

}  // namespace
}  // namespace morvane
