/*
 * Checks how invitation popups, party slots and the friend list on Ann's screen follow what
 * happens to the other players. Bob and Cid act through commands or are changed directly on the
 * server, and Ann answers by clicks. A change made on the server shows on her screen only after
 * the server has settled or run. Party slots are filled in the order of joining and close up when
 * somebody goes, so a slot number stands for different players at different moments.
 */
#include <gmock/gmock.h>

#include "client/ui/social/chat_history.h"
#include "client/world/player_targeting.h"
#include "support/company.h"
#include "support/gui/test_game.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using testing::ElementsAre;

// Runs once on a desktop and once on a small phone. Ann has the screen.
class Companions : public testing::TestWithParam<bool> {
 protected:
  Companions() { server.Skip(5); }

  void Look(const std::string& name) { game.Look((GetParam() ? "social_touch_" : "social_") + name); }

  // The value is narrowed to float so that it can be compared exactly with literals such as 0.4f.
  // As a double, 0.4 would not equal 0.4f.
  float Opacity(std::string_view path) { return static_cast<float>(screen.Find(path).Get<double>("opacity")); }

  TestGame game{{.name = "Ann", .level = 20}, {}, GetParam() ? TouchDisplay() : DisplayOptions{}};
  // Server and screen are references into the game, which therefore has to be declared before
  // them.
  TestServer& server = game.server;
  Screen& screen = game.screen;
  TestClient& bob = server.Join({.name = "Bob", .level = 18, .position = {2, -1}});
  TestClient& cid = server.Join({.name = "Cid", .level = 31, .position = {-2, -1}});
};

TEST_P(Companions, InvitationsStackWaitForATradeToEndAndAreAnswered) {
  bob.OnServer().SetPosition(server.PositionOf(NpcType::GuildMaster));
  FoundGuild(server, bob.Local(), "Owls");
  // While Ann trades, invitations are held back but not lost: the popups appear once her status is
  // idle again, without being sent a second time.
  game.OnServer().ServerSetStatus(Status::TRADING);
  bob.Local().CmdGuildInvite("Ann");
  cid.Local().CmdPartyInvite("Ann");
  cid.Local().CmdSendFriendRequest(game.Local().GetNetId());
  server.Settle();
  EXPECT_FALSE(screen.IsShown("partyRequest/panel"));
  EXPECT_FALSE(screen.IsShown("guildRequest/panel"));
  game.OnServer().ServerSetStatus(Status::IDLE);
  server.Settle();
  Look("invitations");
  EXPECT_EQ(screen.Text("guildRequest/inviter"), "Bob");

  for (const std::string popup : {"friendRequest", "partyRequest", "guildRequest"}) {
    game.Click(popup + "/reject");
    EXPECT_FALSE(screen.IsShown(popup + "/panel"));
  }
  // One check covers all three refusals: it fails if Ann has a guild, a party or any friend.
  EXPECT_FALSE(game.Local().InGuild() || game.Local().IsInParty() || !game.Local().FriendsList().empty());

  // The same three invitations are sent again, which shows that a rejection does not bar a later
  // invitation.
  bob.Local().CmdGuildInvite("Ann");
  cid.Local().CmdPartyInvite("Ann");
  cid.Local().CmdSendFriendRequest(game.Local().GetNetId());
  server.Settle();
  for (const std::string popup : {"friendRequest", "partyRequest", "guildRequest"}) game.Click(popup + "/accept");
  EXPECT_TRUE(game.Local().InGuild() && game.Local().IsInParty() && game.Local().FriendsList().Contains("Cid"));

  // Ann joined Cid's party here, so slot 0 gives her no action. The action in slot 1 takes the
  // party panel off her screen.
  EXPECT_FALSE(screen.IsShown("member0/action"));
  game.Click("member1/action");
  EXPECT_FALSE(screen.IsShown("partyPanel"));
}

TEST_P(Companions, ThePartyShowsWhoIsNearAndUndimsAMemberWhoComesIntoSight) {
  // Cid is sent 200 away before joining, so the slot has to start out as far away rather than turn
  // into it later.
  cid.OnServer().SetPosition({200, 0});
  server.Skip(2);
  JoinParty(server, game.Local(), bob.Local());
  JoinParty(server, game.Local(), cid.Local());
  TestState::Hp(bob.OnServer()) = bob.OnServer().MaxHp() / 2;
  // The buffs last 2 seconds from the present network time. The run of 4 seconds further down
  // outlasts them, which is why the buff row is expected to be gone by then.
  for (const BuffType buff : {BuffType::Wrath, BuffType::Protect})
    bob.OnServer().AddBuff({.buffType = buff, .start = server.GetWorld().NetworkTime(), .duration = 2});
  server.Settle();
  Look("party");
  // Three members fill slots 0 to 2, so slot 3 is the first one that must stay hidden.
  EXPECT_FALSE(screen.IsShown("member3"));
  EXPECT_NEAR(Bar(screen.Find("member1/hpBar")).Fill(), 0.5f, 0.1f);
  EXPECT_TRUE(screen.IsShown("member1/Wrath"));
  EXPECT_FALSE(screen.IsShown("member1/PowerUp"));
  EXPECT_TRUE(screen.IsShown("member2/farAway"));
  EXPECT_EQ(Opacity("member2/nickName"), 0.4f);

  cid.OnServer().SetPosition({3, 0});
  // One run serves two checks: Cid comes into sight and is no longer dimmed, and Bob's buffs run
  // out.
  server.Run(4);
  EXPECT_EQ(Opacity("member2/nickName"), 1);
  EXPECT_TRUE(screen.IsShown("member2/hpBar"));
  EXPECT_FALSE(screen.IsShown("member1/memberBuffs"));
}

TEST_P(Companions, TheLeaderSelectsKicksAndDismissesFromTheSlots) {
  JoinParty(server, game.Local(), bob.Local());
  JoinParty(server, game.Local(), cid.Local());
  game.Click("member2");
  EXPECT_EQ(game.Own().Targeting().ClientSelectedTarget()->Nickname(), "Cid");
  // Kicking Bob from slot 1 moves Cid up from slot 2. The highlight of 0.8 must move along,
  // because the selection belongs to the player and not to the slot.
  game.Click("member1/action");
  EXPECT_FALSE(bob.Local().IsInParty());
  EXPECT_EQ(screen.Text("member1/nickName"), "Cid");
  EXPECT_EQ(Opacity("member1/highlight"), 0.8f);
  game.Own().Targeting().RemoveSelectedTarget();
  EXPECT_EQ(Opacity("member1/highlight"), 0.1f);
  // The target is set without a click on the slot this time, and the slot has to light up all the
  // same.
  game.Own().Targeting().SetTarget(*Player::OnlinePlayers(game.GetWorld()).Find("Cid"));
  EXPECT_EQ(Opacity("member1/highlight"), 0.8f);

  // In the leader's own slot the action dismisses the whole party, so Cid is out of it as well.
  game.Click("member0/action");
  EXPECT_FALSE(cid.Local().IsInParty());
  EXPECT_FALSE(screen.IsShown("partyPanel"));
}

TEST_P(Companions, TheFriendListFollowsWhoIsOnlineAndAnnouncesOnlyArrivals) {
  Befriend(server, game.Local(), bob.Local());
  Befriend(server, game.Local(), cid.Local());
  // The history is held by reference, so later messages show up in it. The count is taken after
  // both friendships are made, so that lines from making them do not matter.
  const auto& history = game.Local().Get<ChatHistory>().ChatMessages;
  const size_t lines = history.size();
  game.Click("openCommands");
  game.Click("openFriends");
  EXPECT_EQ(game.Own().Interactions().BlockSource, BlockSource::FriendsPanel);
  cid.Logout();
  server.Settle();
  // Cid is expected on top although Bob was befriended first, and a friend who is offline is
  // listed without a level. Bob is therefore row 1 when he is deleted below.
  EXPECT_THAT(screen.Rows("friends"), ElementsAre(ElementsAre("Cid"), ElementsAre("Bob lv.18")));
  Look("friends");

  game.Click("friends/1");
  EXPECT_EQ(screen.Text("deleteQuestion/question"), "Are you sure you want to delete Bob from friend list?");
  Look("friends_delete");
  game.Click("deleteQuestion/confirm");
  server.Rejoin("Cid");
  EXPECT_THAT(screen.Rows("friends"), ElementsAre(ElementsAre("Cid lv.31")));
  // Exactly one line has been added since the count, so neither Cid's logout nor the deletion of
  // Bob was announced in the chat.
  EXPECT_EQ(history.size(), lines + 1);
  EXPECT_EQ(history.back().message, "Cid is online now!");
  game.Click("friendList/close");
  EXPECT_FALSE(game.Own().IsBlocked());
}

INSTANTIATE_TEST_SUITE_P(Screens, Companions, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Desktop"; });

}  // namespace
}  // namespace morvane
