/*
 * Plays guild life through the client's windows against a test server: founding, joining, posting
 * a notice, appointing, kicking, leaving and disbanding. Ann acts mainly by clicks on her screen,
 * while Bob, Cid and Dot act through commands and support helpers. What they do reaches her
 * windows by way of the server, so a test lets the server settle after a raw command before it
 * looks. The tests share one fixture and run for both parameter values, so the same widget paths
 * have to exist in the desktop and the touch layout.
 */
#include <gmock/gmock.h>

#include "support/company.h"
#include "support/gui/test_game.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

// Runs once on a desktop and once on a small phone. Ann has the screen; everybody stands by the guild master.
class GuildWindows : public testing::TestWithParam<bool> {
 protected:
  // The body runs after the members below are built, so all three players have joined before the
  // time is skipped.
  GuildWindows() { server.Skip(5); }

  void Look(const std::string& name) { ann.Look((GetParam() ? "social_touch_" : "social_") + name); }

  void OpenGuild() {
    ann.Click("openCommands");
    ann.Click("openGuild");
  }

  // The buttons of all three pages.
  Texts Offered() {
    Texts offered;
    OpenGuild();
    // The result is ordered by page first and by button name second, and a button shown on two
    // pages would be listed twice. A vice master gets leave from the info page, editNotice from
    // the notice page, then position and kick from the members page, and the expected lists must
    // keep that order.
    for (const std::string page : {"info", "notice", "members"}) {
      screen.Click("guild/" + page + "Tab");
      for (const std::string button : {"disband", "leave", "editNotice", "position", "kick"}) {
        if (screen.IsShown("guild/" + button)) offered.push_back(button);
      }
    }
    screen.Click("guild/done");
    return offered;
  }

  void ClickGuildMaster() { screen.ClickWorld(hall + Vec2(0, 0.6f)); }

  // Members are built in the order of declaration: the hall is looked up on the server, and the
  // players are placed around the hall. Moving the server further down would leave the others
  // reading an object that does not exist yet.
  TestServer server{{.shippedWorld = true}};
  const Vec2 hall = server.PositionOf(NpcType::GuildMaster);
  GameClient ann{server,
                 {.name = "Ann", .level = 42, .position = hall + Vec2(0, -2)},
                 GetParam() ? TouchDisplay() : DisplayOptions{}};
  Screen& screen = ann.screen;
  TestClient& bob = server.Join({.name = "Bob", .level = 18, .position = hall + Vec2(2, -2)});
  TestClient& cid = server.Join({.name = "Cid", .level = 31, .position = hall + Vec2(-2, -2)});
};

TEST_P(GuildWindows, TheGuildMasterFoundsAGuildOfAValidName) {
  ClickGuildMaster();
  // The dialog holds the player's interaction lock under its own source. The lock has to be gone
  // once the guild window that replaces the dialog is closed.
  EXPECT_EQ(ann.Own().Interactions().BlockSource, BlockSource::GuildCreate);
  Look("guild_master");
  screen.Click("guildMaster/create");
  // Until a name is typed, there is nothing to go on with.
  EXPECT_FALSE(screen.Find("guildMaster/next").IsEnabled());
  // The space makes this name invalid, and the underscore in the second attempt is accepted. The
  // refusal leaves the dialog open, so the name can be filled in again without a new visit.
  screen.Fill("guildMaster/guildName", "Night Owls");
  ann.Click("guildMaster/next");
  EXPECT_EQ(screen.Text("guildMaster/error"), "Invalid guild name");
  Look("guild_name");
  screen.Fill("guildMaster/guildName", "Night_Owls");
  ann.Click("guildMaster/next");
  EXPECT_EQ(ann.Local().Guild().name, "Night_Owls");
  // The new guild's window opens in the dialog's place.
  EXPECT_FALSE(screen.IsShown("guildMaster"));
  EXPECT_TRUE(screen.IsShown("guild/infoPage"));
  EXPECT_TRUE(screen.Shows("Night_Owls"));
  screen.Click("guild/close");
  EXPECT_FALSE(ann.Own().IsBlocked());

  // Ann now has a guild, so the same click leads to the member page instead of the offer to create
  // one.
  ClickGuildMaster();
  EXPECT_TRUE(screen.IsShown("guildMaster/memberPage"));
  Look("guild_member");
}

TEST_P(GuildWindows, EachRankIsOfferedItsOwnButtonsAndAMemberCanLeave) {
  EXPECT_EQ(Offered(), Texts{});
  OpenGuild();
  Look("guild_none");
  screen.Click("guild/close");
  FoundGuild(server, bob.Local(), "Owls");
  JoinGuild(server, bob.Local(), ann.Local());
  // Each list is written in the order in which Offered collects it. Only the rank changes between
  // the cases, so a difference in the buttons comes from the rank alone.
  const std::pair<GameGuildRank, Texts> cases[] = {
      {GameGuildRank::WarMaster, {"leave"}},
      {GameGuildRank::Recruit, {"leave", "kick"}},
      {GameGuildRank::Vice, {"leave", "editNotice", "position", "kick"}},
  };
  for (const auto& [rank, buttons] : cases) {
    // Bob founded the guild and so may set ranks. The command goes through the server, and without
    // settling Ann's window could still show the buttons of her former rank.
    bob.Local().CmdChangePosition("Ann", rank);
    server.Settle();
    EXPECT_EQ(Offered(), buttons);
  }
  // This depends on Vice being the last case above: a vice master can give the three lower ranks
  // but not her own. The master's list in the next test does contain Vice Master.
  EXPECT_THAT(Dropdown(screen.Find("positions")).Options(), ElementsAre("Member", "Recruiter", "War Master"));

  OpenGuild();
  screen.Click("guild/membersTab");
  // Row 0 is Bob, the master, and row 1 is Ann herself. The kick button is there for her rank, yet
  // for these two rows it must not even ask the question.
  for (const char* masterOrSelf : {"members/0", "members/1"}) {
    screen.Click(masterOrSelf);
    screen.Click("guild/kick");
    EXPECT_FALSE(screen.IsShown("kickQuestion"));
  }
  screen.Click("guild/infoTab");
  screen.Click("guild/leave");
  ann.Click("leaveQuestion/confirm");
  EXPECT_FALSE(ann.Local().InGuild());
  EXPECT_FALSE(ann.Own().IsBlocked());
}

TEST_P(GuildWindows, TheMasterPostsAppointsKicksAndDisbands) {
  FoundGuild(server, ann.Local(), "Night_Owls");
  TestClient& dot = server.Join({.name = "Dot", .level = 7});
  // Guests join one after another, which gives the rows Ann 0, Bob 1, Cid 2 and Dot 3. Dot then
  // logs out, so the list has an offline member to show.
  for (TestClient* guest : {&bob, &cid, &dot}) JoinGuild(server, ann.Local(), guest->Local());
  dot.Logout();
  // The master may disband but is not offered to leave. The extra parentheses are needed because
  // the preprocessor would otherwise split the macro's argument at the commas inside the braces.
  EXPECT_EQ(Offered(), (Texts{"disband", "editNotice", "position", "kick"}));

  const std::string notice = "We meet at the waystone at dusk. Bring potions, and leave the crabs to the newcomers.";
  OpenGuild();
  screen.Click("guild/noticeTab");
  screen.Click("guild/editNotice");
  screen.Fill("noticeInput", notice);
  Look("guild_edit");
  ann.Click("noticePanel/confirm");
  // The notice is read from Bob's client, which proves that it went through the server and not
  // just into Ann's own window.
  EXPECT_EQ(bob.Local().Guild().notice, notice);
  Look("guild_notice");

  // The selection stays with Cid when the rows move up.
  screen.Click("guild/membersTab");
  // Cid is in row 2 until Bob leaves and then in row 1. The position button is clicked without a
  // new selection, so a selection tied to the row number would appoint Dot instead.
  screen.Click("members/2");
  bob.Local().CmdLeaveGuild();
  server.Settle();
  EXPECT_TRUE(Button(screen.Find("members/1")).IsSelected());
  screen.Click("guild/position");
  screen.Choose("positions", "Vice Master");
  Look("guild_position");
  ann.Click("positionPanel/confirm");
  EXPECT_THAT(screen.Rows("members"),
              ElementsAre(ElementsAre("Ann", "42", "Guild Master"), ElementsAre("Cid", "31", "Guild Vice Master"),
                          ElementsAre("Dot", "7", "Member")));
  // Dot logged out earlier, and red marks the offline member.
  EXPECT_EQ(screen.Find("members/2/online").GetColor(), (Color{1, 0, 0}));
  Look("guild_members");

  screen.Click("members/2");
  screen.Click("guild/kick");
  ann.Click("kickQuestion/confirm");
  screen.Click("guild/infoTab");
  // Of the four members Bob has left and Dot has been kicked, which leaves Ann and Cid: 2 of 50.
  EXPECT_THAT(screen.Texts("infoPage"),
              ElementsAre("Night_Owls", "Guild master: Ann", "Guild vice master: Cid", "Guild members: 2/50"));
  Look("guild_info");

  screen.Click("guild/disband");
  // Cancelling comes first, while there is still a guild to keep. Both outcomes are checked on
  // Cid's client, since a disbanding has to reach the other members too.
  ann.Click("disbandQuestion/cancel");
  EXPECT_TRUE(cid.Local().InGuild());
  screen.Click("guild/disband");
  ann.Click("disbandQuestion/confirm");
  EXPECT_FALSE(cid.Local().InGuild());
  EXPECT_FALSE(screen.IsShown("guild"));
}

INSTANTIATE_TEST_SUITE_P(Screens, GuildWindows, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace morvane
