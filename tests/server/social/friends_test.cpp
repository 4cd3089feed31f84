/*
 * Plays friend requests, answers and deletions through client commands, then compares the lists
 * the clients see with the characters in the store. Commands take effect once the server has run,
 * so a check follows Settle, Run or a helper. The later tests make the store fail or hold its
 * answers, to show that a friendship ends on both sides or on neither, and that the world does not
 * wait for the database.
 */
#include <gtest/gtest.h>

#include "database/repositories.h"
#include "support/company.h"
#include "support/log_capture.h"

namespace morvane {
namespace {

class FriendsTest : public testing::Test {
 protected:
  TestClient& JoinWithFriends(const std::string& name, int count) {
    return server.Join({.name = name, .edit = [count](Character& character) {
                          // Friends is an optional value and has to exist before entries can be
                          // added.
                          character.Friends.emplace();
                          for (int n = 0; n < count; ++n) character.Friends->push_back({std::to_string(n)});
                        }});
  }

  TestServer server;
  TestClient& ann = server.Join({.name = "Ann", .level = 7});
  TestClient& bob = server.Join({.name = "Bob", .level = 9});
  const uint8_t valley = CharacterMapRegion::ValleyOfZaver.Id;
};

// Begins with what must have no effect: accepting without a request, asking oneself and asking an
// id that belongs to nobody. Of ten equal requests three are kept.
TEST_F(FriendsTest, OnlyARequestThatWasMadeCanBeAccepted) {
  const NetId annId = ann.Local().GetNetId(), bobId = bob.Local().GetNetId();
  ann.Local().CmdFriendRequestAccepted(bobId);
  for (const NetId asked : {annId, NetId{9999}}) ann.Local().CmdSendFriendRequest(asked);
  for (int repeat = 0; repeat < 10; ++repeat) ann.Local().CmdSendFriendRequest(bobId);
  server.Settle();
  EXPECT_TRUE(ann.Local().FriendRequests().empty());
  EXPECT_TRUE(ann.Local().FriendsList().empty());
  EXPECT_EQ(bob.Local().FriendRequests().Count(), 3);

  bob.Local().CmdFriendRequestReject(annId);
  bob.Local().CmdFriendRequestAccepted(annId);
  server.Settle();
  ann.Local().CmdSendFriendRequest(bobId);
  server.Settle();
  // Of the three requests the rejection uses up one and the acceptance another, which leaves 1.
  // The request sent since then adds none, as the two are friends by now.
  EXPECT_EQ(bob.Local().FriendRequests().Count(), 1);
  EXPECT_EQ(ann.Local().FriendsList().At("Bob"), (GameFriend{"Bob", 9, valley, true}));
  EXPECT_EQ(bob.Local().FriendsList().At("Ann"), (GameFriend{"Ann", 7, valley, true}));

  // One side deletes, and both lists lose their entry.
  bob.Local().CmdDeleteFriend("Ann");
  server.Settle();
  EXPECT_TRUE(ann.Local().FriendsList().empty());
  EXPECT_TRUE(bob.Local().FriendsList().empty());
}

// Cid starts with 24 friends and Ann becomes the 25th. Bob's request was made while there was
// room, but accepting it now fails; it is the one still counted below.
TEST_F(FriendsTest, AListEndsAtTwentyFive) {
  TestClient& cid = JoinWithFriends("Cid", 24);
  bob.Local().CmdSendFriendRequest(cid.Local().GetNetId());
  Befriend(server, ann.Local(), cid.Local());
  cid.Local().CmdFriendRequestAccepted(bob.Local().GetNetId());
  cid.Local().CmdSendFriendRequest(bob.Local().GetNetId());
  server.Join({.name = "Dot"}).Local().CmdSendFriendRequest(cid.Local().GetNetId());
  server.Settle();
  EXPECT_EQ(cid.Local().FriendsList().Count(), 25);
  EXPECT_EQ(cid.Local().FriendRequests().Count(), 1) << "a full list is sent no more requests";
  EXPECT_TRUE(bob.Local().FriendRequests().empty());
  EXPECT_TRUE(bob.Local().FriendsList().empty());
}

TEST_F(FriendsTest, AFriendshipSurvivesARestartAndFollowsWhoIsOnline) {
  Befriend(server, ann.Local(), bob.Local());
  server.Restart();
  Player& annAgain = server.Rejoin("Ann").Local();
  // After the restart just the name is known. Level and region are filled in when Bob enters, and
  // they stay as last seen when he leaves.
  EXPECT_EQ(annAgain.FriendsList().At("Bob"), GameFriend{"Bob"});
  TestClient& bobAgain = server.Rejoin("Bob");
  EXPECT_EQ(annAgain.FriendsList().At("Bob"), (GameFriend{"Bob", 9, valley, true}));
  bobAgain.Logout();
  server.Settle();
  EXPECT_EQ(annAgain.FriendsList().At("Bob"), (GameFriend{"Bob", 9, valley, false}));
}

TEST_F(FriendsTest, DeletingAnOfflineFriendTouchesOnlyTheEntryAndBothSidesOrNeither) {
  Befriend(server, ann.Local(), bob.Local());
  bob.Logout();
  const int32_t version = server.Stored("Bob").Version;
  {
    const LogCapture log;
    // The first deletion fails in the store, so Ann must keep her entry; the second try then
    // removes both sides.
    server.store->FailNextWrites(1);
    ann.Local().CmdDeleteFriend("Bob");
    server.Settle();
  }
  EXPECT_TRUE(ann.Local().FriendsList().Contains("Bob"));

  ann.Local().CmdDeleteFriend("Bob");
  server.Settle();
  EXPECT_TRUE(ann.Local().FriendsList().empty());
  EXPECT_TRUE(server.Stored("Bob").Friends->empty());
  // Bob's version was read before the deletion and has to be the same after it: taking a friend
  // out of his stored list does not count as a new version of his character.
  EXPECT_EQ(server.Stored("Bob").Version, version);
}

// The first removal hangs inside the store while the world goes on; the second waits behind it, as this player's
// removals are answered in order, and is refused as busy once the deadline passes.
TEST_F(FriendsTest, TheWorldStepsWhileAnOfflineFriendIsRemovedAndALateRemovalIsRefused) {
  TestClient& cid = server.Join({.name = "Cid"});
  Befriend(server, ann.Local(), bob.Local());
  Befriend(server, ann.Local(), cid.Local());
  bob.Logout();
  cid.Logout();
  server.Settle();
  std::vector<std::string> refusals;
  ann.Local().TargetRpcShowErrorMessage.Serve(ann.Owner(), [&](const std::string& text) { refusals.push_back(text); });

  const LogCapture log;
  server.store->Hold();
  ann.Local().CmdDeleteFriend("Bob");
  ann.Local().CmdDeleteFriend("Cid");
  const uint64_t before = server.GetWorld().FrameCount();
  server.Run(2);
  // Two seconds are 100 steps, the normal pace, although a removal is stuck in the store all the
  // while.
  EXPECT_EQ(server.GetWorld().FrameCount(), before + 100);
  EXPECT_TRUE(ann.Local().FriendsList().Contains("Bob"));
  EXPECT_TRUE(refusals.empty());
  // No refusal after two seconds and one after four: the deadline lies in between.
  server.Run(2);
  EXPECT_EQ(refusals, std::vector<std::string>{"Server is busy, try again"});

  server.store->Release();
  server.Settle();
  // Bob's removal had already reached the store, so it is completed late. Cid's was refused, so
  // both sides of that friendship must still stand.
  EXPECT_FALSE(ann.Local().FriendsList().Contains("Bob"));
  EXPECT_TRUE(ann.Local().FriendsList().Contains("Cid"));
  EXPECT_TRUE(server.Stored("Bob").Friends->empty());
  EXPECT_EQ(server.Stored("Cid").Friends->size(), 1u);
}

// The player leaves while the removal is in flight: its final save, made before the answer, must not keep the friend.
TEST_F(FriendsTest, ARemovalInFlightWhenThePlayerLeavesEndsTheFriendshipOnBothSides) {
  Befriend(server, ann.Local(), bob.Local());
  bob.Logout();
  server.Settle();
  server.store->Hold();
  ann.Local().CmdDeleteFriend("Bob");
  // Gives the command time to reach the server before Ann leaves; otherwise no removal would be in
  // flight.
  server.Run(0.1);
  ann.Logout();
  server.store->Release();
  server.Settle();
  EXPECT_TRUE(server.Stored("Bob").Friends->empty());
  EXPECT_TRUE(server.Stored("Ann").Friends->empty());
  // The removal finishes after her logout and must not bring her back as online.
  EXPECT_FALSE(server.Stored("Ann").Online);
  EXPECT_TRUE(server.Rejoin("Ann").Local().FriendsList().empty());
}

// Ann stays online throughout, so her list has to change without a new login.
TEST_F(FriendsTest, ADeletedCharacterLeavesItsFriendsLists) {
  Befriend(server, ann.Local(), bob.Local());
  bob.Logout();
  DeleteCharacter(server, "Bob");
  EXPECT_TRUE(ann.Local().FriendsList().empty());
}

}  // namespace
}  // namespace morvane
