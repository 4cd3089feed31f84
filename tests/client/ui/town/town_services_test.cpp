/*
 * Tries out the services of the town's figures: the hunting and players' boards, the waystone, the
 * reset manager and the stylist. The player talks to a figure, clicks in its window, and the
 * result is read from the screen, the client's copy of the player or the server. Several tests
 * close a window and open it again, because it must start afresh instead of keeping what the last
 * visit left behind. Others change the server's state or send a message while a window is open, to
 * see how it copes.
 */
#include <gmock/gmock.h>

#include "platform/net/network_server.h"
#include "shared/network/board_messages.h"
#include "support/gui/town_game.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using testing::ElementsAre;

TEST(TownFigureTest, AnswersOnlyAPlayerWhoIsNearFreeAndStaying) {
  TownGame game;
  // The reach ends just below 3: at exactly 3 the waystone stays silent, and at 2.99 it answers.
  game.TalkTo("Waystone", 3);
  EXPECT_FALSE(game.screen.IsShown("waypoint"));
  game.TalkTo("Waystone", 2.99f);
  EXPECT_TRUE(game.screen.IsShown("waypoint"));
  game.Click("waypoint/close");

  // The lock is taken and given back under the same source, so the next case is not refused
  // because of it.
  game.Own().BlockInteractions(BlockSource::ChatInput, true);
  game.TalkTo("Waystone");
  EXPECT_FALSE(game.screen.IsShown("waypoint"));
  game.Own().BlockInteractions(BlockSource::ChatInput, false);

  // The logout comes last since it is not taken back, and a player who is leaving gets no answer.
  game.Own().ClientLogout();
  game.TalkTo("Waystone");
  EXPECT_FALSE(game.screen.IsShown("waypoint"));
}

TEST(BoardsTest, TheHuntingBoardTellsWhichBossesLive) {
  TownGame game;
  game.TalkTo("HuntingBoard");
  EXPECT_EQ(game.Own().Interactions().BlockSource, BlockSource::Board);
  for (const std::string boss : {"Beholder", "Phoenix", "Wurgoth", "Ifrit"}) {
    EXPECT_EQ(game.screen.Text(boss + "/state"), "alive");
  }
  for (const std::string beast : {"Eikthyrnir", "Cerber", "Odin", "Baba Yaga", "Lich"}) {
    EXPECT_EQ(game.screen.Text(beast + "/state"), "dead");
  }
  game.Look("town_hunting_board");

  // The answer is made up by hand and changes a board that is already open. Its first entry
  // carries the name of the board's own close button, which must still work afterwards. Odin turns
  // blue for alive, while Lich, who is not mentioned, stays red.
  game.server.GetWorld().Server().SendToReady(
      HuntingBoardResponseMessage{std::vector<HuntingBoardModel>{{"close", true}, {"Odin", true}}});
  game.server.Settle();
  EXPECT_EQ(game.screen.Find("Odin/state").GetColor(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(game.screen.Find("Lich/state").GetColor(), (Color{1, 0, 0, 1}));
  game.Click("huntingBoard/close");
  EXPECT_FALSE(game.Own().IsBlocked());
}

TEST(BoardsTest, ThePlayersBoardRanksByLevelAfreshEachTime) {
  TownGame game({.name = "Ann", .level = 30});
  game.server.Join({.name = "Bob", .level = 30});
  game.server.Join({.name = "Cleo", .level = 50});
  // The second visit expects the same three lines, so the list has to be replaced and not added
  // to. Cleo leads by level; Ann and Bob are level with each other, and Ann is expected first.
  for (int visit = 0; visit < 2; ++visit) {
    game.TalkTo("OnlinePlayersBoard");
    EXPECT_THAT(game.screen.Texts("onlinePlayersBoard/players"), ElementsAre("Cleo Lv.50", "Ann Lv.30", "Bob Lv.30"));
    game.Look("town_players_board");
    game.Click("onlinePlayersBoard/close");
  }
}

TEST(BoardsTest, AnAnswerThatOutlivesItsBoardIsIgnored) {
  TownGame game;
  game.TalkTo("HuntingBoard");
  // The window is destroyed before the answer arrives, so the handler has nothing left to write
  // to. The client must drop the message and stay connected.
  game.screen.Find("huntingBoard").Destroy();
  game.server.Settle();
  game.server.GetWorld().Server().SendToReady(HuntingBoardResponseMessage{});
  game.server.Settle();
  EXPECT_FALSE(game.screen.IsShown("huntingBoard"));
  EXPECT_TRUE(game.client.IsConnected());
}

TEST(WaystoneTest, SaysWhyNotForThreeSecondsAndOtherwiseWarps) {
  TownGame game({.level = 20, .coins = 3200});
  game.TalkTo("Waystone");
  game.Click("CaveOne");
  // The first click follows the opening at once and is ignored. Half a second later clicks count.
  EXPECT_EQ(game.Local().Coins(), 3200) << "too soon after the opening";

  game.server.Run(0.5);
  game.Click("Jungle2");
  EXPECT_EQ(game.screen.Text("waypoint/message"), "You need 40 level to warp to this area");
  game.Look("town_waystone");
  // The three seconds run from the first refusal: it comes at 0, the second one replaces the text
  // at 2, and at 3 the message is gone. The second refusal does not start the time anew.
  game.server.Run(2);
  game.Click("CaveTwo");
  EXPECT_EQ(game.screen.Text("waypoint/message"), "You don't have enough coins!");
  EXPECT_TRUE(game.screen.IsShown("waypoint/message"));
  game.server.Run(1);
  EXPECT_FALSE(game.screen.IsShown("waypoint/message"));

  game.Click("CaveOne");
  game.server.Run(1);
  // The warp to CaveOne costs 3000, so 3200 coins leave 200.
  EXPECT_EQ(game.Local().Coins(), 200);
  EXPECT_EQ(game.OnServer().MapRegion(), CharacterMapRegion::CaveOne);
  EXPECT_FALSE(game.screen.IsShown("waypoint") || game.Own().IsBlocked());
}

TEST(ResetManagerTest, TakesAttributePointsBackFreeUpToLevelFifty) {
  // The character's Mind is what the window calls Wisdom. It starts at 40, far enough above the
  // floor for every button to have an effect.
  TownGame game({.level = 50, .coins = 600, .edit = [](Character& character) {
                   character.Mind = 40;
                   character.Strength = BaseConstants::BaseStat;
                 }});
  game.TalkTo("ResetManager");
  game.Look("town_reset");
  game.Click("resetManager/stats");
  EXPECT_EQ(game.screen.Text("statsPage/price"), "FREE");
  // A statistic at its floor has nothing to give back.
  EXPECT_FALSE(game.screen.Find("Strength/One").IsEnabled());
  EXPECT_TRUE(game.screen.Find("Wisdom/One").IsEnabled());
  // The steps add up: 40 less 10 is 30, less 5 is 25, less 1 is 24. At level 50 they are free.
  for (const auto& [amount, left] : {std::pair("Ten", "30"), std::pair("Five", "25"), std::pair("One", "24")}) {
    game.Click(std::string("Wisdom/") + amount);
    EXPECT_EQ(game.screen.Text("Wisdom/value"), std::string("Wisdom: ") + left);
  }

  // The level rises while the page is open, and the price must follow without a new visit.
  TestState::Level(game.OnServer()) = 51;
  game.server.Settle();
  EXPECT_EQ(game.screen.Text("statsPage/price"), "510");
  // Taking all points back costs more than Ann has, so this click changes nothing and the value
  // stays 24. The single point costs 510 of the 600 coins, giving 23 and leaving 90. That is too
  // little for another, so the button goes dead.
  game.Click("Wisdom/All");
  game.Click("Wisdom/One");
  EXPECT_EQ(game.screen.Text("Wisdom/value"), "Wisdom: 23");
  EXPECT_EQ(game.screen.Text("statsPage/coins"), "Your coins: 90");
  EXPECT_FALSE(game.screen.Find("Wisdom/One").IsEnabled());
  game.Look("town_reset_stats");

  game.Click("resetManager/close");
  game.TalkTo("ResetManager");
  // The window was closed on the statistics page but opens on the main page, where there is
  // nothing to go back to.
  EXPECT_TRUE(game.screen.IsShown("resetManager/mainPage"));
  EXPECT_FALSE(game.screen.IsShown("resetManager/back"));
}

TEST(ResetManagerTest, PricesAndResetsEachProfession) {
  TownGame game({.level = 10, .coins = 600});
  // Axe and bow lie on either side of the limit up to which a reset is free. The staff is left
  // untouched to show the case with nothing to reset.
  TestState::Professions(game.OnServer()).Set(WeaponType::Axe.Id, {WeaponType::Axe.Id, 24, 0, 3});
  TestState::Professions(game.OnServer()).Set(WeaponType::Bow.Id, {WeaponType::Bow.Id, 25, 0, 24});
  game.TalkTo("ResetManager");
  game.Click("resetManager/professions");
  EXPECT_EQ(game.screen.Text("professionPage/Axe/price"), "Free");
  EXPECT_EQ(game.screen.Text("professionPage/Bow/price"), "600 coins");
  EXPECT_EQ(game.screen.Text("professionPage/Staff/price"), "Nothing to reset");
  EXPECT_FALSE(game.screen.Find("professionPage/Staff/reset").IsEnabled());
  EXPECT_TRUE(game.screen.Find("professionPage/Axe/reset").IsEnabled());
  game.Look("town_reset_professions");

  // The player owns exactly the 600 coins asked, so the reset goes through and leaves none.
  game.Click("professionPage/Bow/reset");
  EXPECT_EQ(game.screen.Text("professionPage/Bow/price"), "Nothing to reset");
  EXPECT_EQ(game.Local().Coins(), 0);
  EXPECT_FALSE(game.screen.Find("professionPage/Bow/reset").IsEnabled());
  game.Click("resetManager/back");
  EXPECT_FALSE(game.screen.IsShown("professionPage"));
}

TEST(StylistTest, OpensOnThePlayersLookAndChangesItOnlyOnConfirm) {
  TownGame game({.edit = [](Character& character) { character.Sprite = "female_3"; }});
  // The path is read again at each call, so the preview can be compared before and after a click.
  const auto preview = [&game] { return Image(game.screen.Find("appearance/preview")).SpritePath(); };
  game.TalkTo("AppearanceChanger");
  EXPECT_EQ(preview(), "Sprites/Player/female_3");
  // Unlike the boards, the stylist's window takes no interaction lock.
  EXPECT_FALSE(game.Own().IsBlocked());
  game.Look("town_appearance");
  // This choice is dropped by closing without confirming, so the next visit has to start from
  // female_3 again.
  game.Click("appearance/male");
  game.Click("appearance/close");

  game.TalkTo("AppearanceChanger");
  EXPECT_EQ(preview(), "Sprites/Player/female_3");
  game.Click("appearance/previous");
  game.Click("appearance/confirm");
  EXPECT_EQ(game.Local().PlayerSpriteName(), "female_2");
  EXPECT_FALSE(game.screen.IsShown("appearance"));

  // This look is not among those the stylist can preview, so the picture starts empty. Going on
  // from there must land on the first male look instead of failing.
  TestState::PlayerSpriteName(game.OnServer()) = "male_30";
  game.TalkTo("AppearanceChanger");
  EXPECT_EQ(preview(), "");
  game.Click("appearance/next");
  EXPECT_EQ(preview(), "Sprites/Player/male_1");
}

}  // namespace
}  // namespace morvane
