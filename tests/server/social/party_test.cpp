/*
 * Plays the party rules through a test server and three connected clients of level 10. Each test
 * issues commands from a client's own player, calls Settle so that the server and the clients
 * catch up, and then reads the result from what the clients were told. Expecting a result without
 * that step would compare stale state. Where the clients' view is not enough, the server's copy of
 * a player or the PartyService singleton is used directly.
 */
#include <gtest/gtest.h>

#include "server/social/party_service.h"
#include "shared/monsters/monster.h"
#include "support/company.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using Names = std::vector<std::string>;

class PartyTest : public testing::Test {
 protected:
  // A client outside a party has no member list. Reading that as an empty list makes a failed
  // expectation print a difference in names.
  static Names MembersOf(TestClient& client) { return client.Local().Party().members.value_or(Names{}); }

  // Bob, an ordinary member, sends the second invitation, so this also relies on invitations not
  // being reserved to the leader. The result is Ann, Bob, Cid in that order, with Ann leading.
  void Gather() {
    JoinParty(server, ann.Local(), bob.Local());
    JoinParty(server, bob.Local(), cid.Local());
  }

  // The server is declared before the clients because members are initialised in order and each
  // reference comes from Join on it.
  TestServer server{{.objects = {R"({"base": "Boar", "position": [8, 0]})"}}};
  TestClient& ann = server.Join({.name = "Ann", .level = 10});
  TestClient& bob = server.Join({.name = "Bob", .level = 10});
  TestClient& cid = server.Join({.name = "Cid", .level = 10});
};

TEST_F(PartyTest, FormsSharesAKillAndDissolves) {
  JoinParty(server, ann.Local(), bob.Local());
  EXPECT_EQ(bob.Local().Party(), Party(1, "Ann", "Bob"));

  const int64_t before = bob.Local().Experience();
  Monster& boar = *server.GetWorld().Find<Monster>();
  // With one point of health left, the first hit that does any damage kills.
  TestState::Hp(boar) = 1;
  ann.OnServer().SetPosition(boar.Position() - Vec2(0.5f, 0));
  // The attack is sent again at each check, so the test does not hang on the first one landing.
  ASSERT_TRUE(server.RunUntil([&] {
    ann.Local().CmdAttackEntity(boar.GetNetId());
    return boar.IsDead();
  }));
  server.Settle();
  // Bob did not attack, so a gain can only come from sharing. Cid can be held against Bob's
  // earlier figure because both joined at the same level and have earned nothing else.
  EXPECT_GT(bob.Local().Experience(), before);
  EXPECT_EQ(cid.Local().Experience(), before);

  bob.Local().CmdLeaveParty();
  server.Settle();
  EXPECT_FALSE(ann.Local().IsInParty());
  EXPECT_FALSE(bob.Local().IsInParty());
  EXPECT_TRUE(PartyService::Singleton()->parties().empty());
  JoinParty(server, cid.Local(), ann.Local());
  // The number is 2 although the first party is gone: numbers are not reused. The one who invited
  // comes first.
  EXPECT_EQ(ann.Local().Party(), Party(2, "Cid", "Ann"));
}

TEST_F(PartyTest, OnlyTheLeaderKicksOrDismissesUntilTwoAreLeft) {
  Gather();
  // None of these five may have an effect: Bob is not the leader, and Ann can neither kick
  // herself, kick an unknown name nor simply leave. One check after them covers them all, since
  // any success would alter the list.
  bob.Local().CmdKickFromparty("Cid");
  bob.Local().CmdDismissParty();
  ann.Local().CmdKickFromparty("Ann");
  ann.Local().CmdKickFromparty("Nobody");
  ann.Local().CmdLeaveParty();
  server.Settle();
  EXPECT_EQ(MembersOf(cid), (Names{"Ann", "Bob", "Cid"}));

  ann.Local().CmdKickFromparty("Bob");
  server.Settle();
  EXPECT_EQ(MembersOf(cid), (Names{"Ann", "Cid"}));
  EXPECT_FALSE(bob.Local().IsInParty());
  // With two members left Cid may dismiss the party, which Bob could not do while there were
  // three.
  cid.Local().CmdDismissParty();
  server.Settle();
  EXPECT_FALSE(ann.Local().IsInParty());
}

TEST_F(PartyTest, AKickAimedOutsideTheLeadersPartyTouchesNobody) {
  Gather();
  TestClient& dot = server.Join({.name = "Dot", .level = 10});
  TestClient& eve = server.Join({.name = "Eve", .level = 10});
  JoinParty(server, dot.Local(), eve.Local());
  // Each leader names a member of the other party, so both lists have to be checked: a kick that
  // looked names up among all players would shorten one of them.
  ann.Local().CmdKickFromparty("Eve");
  dot.Local().CmdKickFromparty("Cid");
  server.Settle();
  EXPECT_EQ(MembersOf(cid), (Names{"Ann", "Bob", "Cid"}));
  EXPECT_EQ(MembersOf(eve), (Names{"Dot", "Eve"}));
  EXPECT_EQ(PartyService::Singleton()->parties().size(), 2u);
}

TEST_F(PartyTest, OutlivesAMemberWhoLogsOutButNotItsLeader) {
  Gather();
  TestClient& dot = server.Join({.name = "Dot"});
  JoinParty(server, ann.Local(), dot.Local());
  bob.Logout();
  server.Settle();
  EXPECT_EQ(MembersOf(dot), (Names{"Ann", "Cid", "Dot"}));
  // Cid and Dot would still make a party of two, so it is the loss of the leader that ends it, not
  // its size.
  ann.Logout();
  server.Settle();
  EXPECT_FALSE(cid.Local().IsInParty());
  EXPECT_FALSE(dot.Local().IsInParty());
}

TEST_F(PartyTest, TheNewestInvitationCountsAndOneToOneselfDoesNot) {
  ann.Local().CmdPartyInvite("Ann");
  server.Settle();
  EXPECT_EQ(ann.Local().PartyInvitationFrom(), "");
  JoinParty(server, ann.Local(), ann.Local());
  EXPECT_FALSE(ann.Local().IsInParty());

  // Cid holds Ann's invitation when Bob's arrives, and accepting follows the later one.
  ann.Local().CmdPartyInvite("Cid");
  server.Settle();
  JoinParty(server, bob.Local(), cid.Local());
  EXPECT_EQ(MembersOf(cid), (Names{"Bob", "Cid"}));
  // Cid is in a party by now, so this invitation is not kept. Bob's to Ann is, and serves the case
  // below.
  ann.Local().CmdPartyInvite("Cid");
  bob.Local().CmdPartyInvite("Ann");
  server.Settle();
  EXPECT_EQ(cid.Local().PartyInvitationFrom(), "");

  // The inviter is gone when Ann accepts. Her invitation must still be cleared, and no party may
  // form.
  bob.Logout();
  ann.Local().CmdPartyAccept();
  server.Settle();
  EXPECT_EQ(ann.Local().PartyInvitationFrom(), "");
  EXPECT_FALSE(ann.Local().IsInParty());
}

TEST_F(PartyTest, ASixthIsLeftOutEvenWhenInvitedInTime) {
  Gather();
  TestClient& late = server.Join({.name = "Late"});
  // The party has three members here, so the invitation is valid when sent. Dot and Eve then bring
  // it to five, which means that the limit has to be checked again on accepting.
  ann.Local().CmdPartyInvite("Late");
  for (const char* name : {"Dot", "Eve"}) JoinParty(server, ann.Local(), server.Join({.name = name}).Local());
  late.Local().CmdPartyAccept();
  server.Settle();
  ann.Local().CmdPartyInvite("Late");
  server.Settle();
  EXPECT_EQ(MembersOf(ann).size(), 5u);
  EXPECT_FALSE(late.Local().IsInParty());
  EXPECT_EQ(late.Local().PartyInvitationFrom(), "");
}

TEST_F(PartyTest, EveryMemberMustBeWithinAHundredLevelsOfTheNewcomer) {
  TestClient& near = server.Join({.name = "Near", .level = 110});
  TestClient& far = server.Join({.name = "Far", .level = 111});
  Names told;
  for (TestClient* client : {&near, &far}) {
    client->Local().TargetRpcShowErrorMessage.Serve(client->Owner(), [&told, client](const std::string& text) {
      EXPECT_EQ(text, "Level difference cannot be more like 100 levels");
      told.push_back(client->Local().Nickname());
    });
  }
  // Near at 110 and Far at 111 are one level apart, so the invitation goes out. Then Ann at 10
  // joins: she is 100 below Near, which is allowed, but 101 below Far, whose acceptance is refused
  // with a message to both sides.
  near.Local().CmdPartyInvite("Far");
  JoinParty(server, near.Local(), ann.Local());
  far.Local().CmdPartyAccept();
  server.Settle();
  EXPECT_EQ(std::exchange(told, {}), (Names{"Near", "Far"}));

  // Ann is already a member this time, so the refusal comes at the invitation and only Near hears
  // of it.
  JoinParty(server, near.Local(), far.Local());
  EXPECT_EQ(told, Names{"Near"});
  EXPECT_EQ(MembersOf(near), (Names{"Near", "Ann"}));
}

// The gap counts both ways: a newcomer above or below the inviter or another member.
TEST_F(PartyTest, TheLevelGapHoldsAboveAndBelowTheInviterAndEachMember) {
  constexpr int kNewcomersLevel = 150;
  int newcomers = 0;
  for (TestClient* measured : {&ann, &bob}) {
    for (const int direction : {1, -1}) {
      for (const int gap : {100, 101}) {
        const int level = kNewcomersLevel + direction * gap;
        SCOPED_TRACE(fmt::format("{} at level {}", measured->Local().Nickname(), level));
        // The previous round left one of the two up to 101 levels away, which would keep the pair
        // from forming.
        for (TestClient* member : {&ann, &bob}) TestState::Level(member->OnServer()) = kNewcomersLevel;
        JoinParty(server, ann.Local(), bob.Local());
        // The level changes only after the pair has formed, so that the gap tested is the
        // newcomer's. At 150, the newcomer faces 250 or 251 above and 50 or 49 below.
        TestState::Level(measured->OnServer()) = level;
        TestClient& newcomer = server.Join({.name = fmt::format("New{}", ++newcomers), .level = kNewcomersLevel});
        JoinParty(server, ann.Local(), newcomer.Local());
        EXPECT_EQ(newcomer.Local().IsInParty(), gap <= BaseConstants::PartyLevelGap);
        // Without this the next round would start with Ann and Bob still in a party.
        ann.Local().CmdDismissParty();
        server.Settle();
      }
    }
  }
}

TEST_F(PartyTest, AnInvitationLeftWaitingIsVoidOnceTheInvitedIsInAParty) {
  ann.Local().CmdPartyInvite("Cid");
  server.Settle();
  // Cid joins Bob while Ann's invitation still waits. Accepting it afterwards must neither move
  // Cid nor open a second party for Ann.
  JoinParty(server, cid.Local(), bob.Local());
  cid.Local().CmdPartyAccept();
  server.Settle();
  EXPECT_EQ(MembersOf(cid), (Names{"Cid", "Bob"}));
  EXPECT_FALSE(ann.Local().IsInParty());
  EXPECT_EQ(PartyService::Singleton()->parties().size(), 1u);
}

}  // namespace
}  // namespace morvane
