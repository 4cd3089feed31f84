/*
 * Exercises guilds from the client command down to the stored rows: founding, ranks, invitations,
 * kicks, restarts and deleted characters. A guild exists twice, as the copy the clients see and as
 * guild and member documents in the database, and many tests change one behind the other's back to
 * show that the stored one decides. Others make the store fail, hang or receive a competing write
 * in the middle of a change. Commands are queued, so results are read after the server has
 * settled.
 */
#include <gtest/gtest.h>

#include "database/repositories.h"
#include "server/social/guild_system.h"
#include "support/company.h"
#include "support/log_capture.h"

namespace morvane {
namespace {

using enum GameGuildRank;

// Ann is the master of the Owls and Bob a member; Cid has no guild.
class GuildTest : public testing::Test {
 protected:
  GuildTest() {
    FoundGuild(server, ann.Local(), "Owls");
    JoinGuild(server, ann.Local(), bob.Local());
  }

  // Settles first, so reading the guild also carries out the commands sent before it. The result
  // is a reference to what Ann's client holds now; a test that wants to compare with an earlier
  // state has to copy it.
  const GameGuild& Owls() {
    server.Settle();
    return ann.Local().Guild();
  }

  void Appoint(const std::string& name, GameGuildRank rank) {
    ann.Local().CmdChangePosition(name, rank);
    server.Settle();
  }

  // The id of the stored membership, with which tests change that row without the server's
  // knowledge.
  static ObjectId MembershipOf(const std::string& name) { return GuildMemberRepository::GetByName(name).value().Id; }

  TestServer server;
  const Vec2 hall = server.PositionOf(NpcType::GuildMaster);
  TestClient& ann = server.Join({.name = "Ann", .level = 30, .position = hall});
  TestClient& bob = server.Join({.name = "Bob", .level = 5, .position = hall});
  TestClient& cid = server.Join({.name = "Cid", .position = hall});
};

TEST_F(GuildTest, FoundingNeedsAFreeValidNameTheGuildMasterAndNoGuild) {
  // In turn: empty, taken, with a space, with a hyphen, 17 characters long, with a line break, and
  // with a letter outside ASCII. Bob then fails because he has a guild, and Far because he stands
  // 4.1 from the guild master.
  for (const char* name : {"", "Owls", "Two words", "a-b", "Seventeen_letters", "Eulen\n", "Möwe"})
    cid.Local().CmdCreateGuild(name);
  bob.Local().CmdCreateGuild("Larks");
  FoundGuild(server, server.Join({.name = "Far", .position = hall + Vec2(4.1f, 0)}).Local(), "Larks");
  EXPECT_EQ(GuildRepository::GetAll().size(), 1u);

  // Differs from "Owls" by case alone and is accepted, so names are compared exactly.
  FoundGuild(server, cid.Local(), "owls");
  EXPECT_EQ(cid.Local().Guild().master(), "Cid");
  EXPECT_EQ(cid.Local().Guild().notice, "");
}

// What the server must allow a member of this rank; a false entry is tested just as a true one is,
// by trying the command.
struct Rights {
  GameGuildRank rank;
  bool invites, kicks, appoints, writesNotice, disbands;
};

class GuildRightsTest : public GuildTest, public testing::WithParamInterface<Rights> {};

TEST_P(GuildRightsTest, HoldOnTheServer) {
  const Rights rights = GetParam();
  JoinGuild(server, ann.Local(), cid.Local());
  TestClient& dot = server.Join({.name = "Dot"});
  Appoint("Bob", rights.rank);
  // Mastership cannot be handed over by an appointment, so Ann herself acts in the Master row and
  // Bob in the others.
  Player& actor = rights.rank == Master ? ann.Local() : bob.Local();

  actor.CmdGuildInvite("Dot");
  server.Settle();
  // Comparing the outcome with the expected right lets one line cover both the permitted and the
  // refused case.
  EXPECT_EQ(dot.Local().GuildInvitationFrom() == actor.Nickname(), rights.invites);
  dot.Local().CmdGuildAccept();
  EXPECT_EQ(Owls().Contains("Dot"), rights.invites);
  actor.CmdChangePosition("Cid", WarMaster);
  EXPECT_EQ(Owls().warMaster() == "Cid", rights.appoints);
  actor.CmdSaveGuildNotice("Hoot");
  EXPECT_EQ(Owls().notice == "Hoot", rights.writesNotice);
  // No rank may remove the master, not even the master herself; the check for Ann below holds in
  // every row.
  actor.CmdKickFromGuild("Ann");
  actor.CmdKickFromGuild("Cid");
  EXPECT_EQ(!Owls().Contains("Cid"), rights.kicks);
  EXPECT_EQ(!cid.Local().InGuild(), rights.kicks);
  EXPECT_EQ(Owls().master(), "Ann");
  // Disbanding does nothing for the lower ranks, whose actor then leaves. For the master it ends
  // the guild, and nothing remains to leave. Either way the actor ends up without a guild or a
  // stored membership.
  actor.CmdDisbandGuild();
  actor.CmdLeaveGuild();
  EXPECT_EQ(Owls().IsEmpty(), rights.disbands);
  EXPECT_EQ(GuildMemberRepository::GetAll().empty(), rights.disbands);
  EXPECT_FALSE(actor.InGuild());
  EXPECT_FALSE(GuildMemberRepository::GetByName(actor.Nickname()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ranks, GuildRightsTest, testing::Values(
    Rights{Member,    false, false, false, false, false},
    Rights{WarMaster, false, false, false, false, false},
    Rights{Recruit,   true,  true,  false, false, false},
    Rights{Vice,      true,  true,  true,  true,  false},
    Rights{Master,    true,  true,  true,  true,  true}),
    [](const auto& row) { return std::string(NameOf(row.param.rank)); });
// clang-format on

TEST_F(GuildTest, APositionPassesOnAndNobodyRisesToTheGiversRank) {
  JoinGuild(server, ann.Local(), cid.Local());
  // Of these four appointments the first holds. The others name someone who is no member, a rank
  // that cannot be given, and a value that is no rank.
  Appoint("Bob", Vice);
  Appoint("Nobody", Vice);
  Appoint("Cid", Master);
  Appoint("Cid", GameGuildRank{9});
  // The master cannot walk out of her guild, and Bob as Vice can neither raise Cid to his own rank
  // nor touch Ann's.
  ann.Local().CmdLeaveGuild();
  bob.Local().CmdChangePosition("Cid", Vice);
  bob.Local().CmdChangePosition("Ann", Member);
  EXPECT_EQ(Owls().master(), "Ann");
  EXPECT_EQ(Owls().GetRank("Bob"), Vice);
  EXPECT_EQ(Owls().GetRank("Cid"), Member);

  // The rank of Vice has one holder: giving it to Cid turns Bob back into a Member.
  Appoint("Cid", Vice);
  EXPECT_EQ(Owls().GetRank("Bob"), Member);
  EXPECT_EQ(GuildMemberRepository::GetByName("Cid")->Rank, Vice);
}

TEST_F(GuildTest, APendingInvitationStandsAndNeedsItsInviterStillEntitled) {
  Appoint("Bob", Recruit);
  bob.Local().CmdGuildInvite("Cid");
  // The two invitations come from different clients, so the server has to handle Bob's before
  // Ann's is sent.
  server.Settle();
  ann.Local().CmdGuildInvite("Cid");
  ann.Local().CmdGuildInvite("Bob");
  // Bob loses the right to invite while his invitation is open. Accepting it then fails and also
  // uses it up.
  Appoint("Bob", Member);
  EXPECT_EQ(cid.Local().GuildInvitationFrom(), "Bob");
  EXPECT_EQ(bob.Local().GuildInvitationFrom(), "");
  cid.Local().CmdGuildAccept();
  EXPECT_FALSE(Owls().Contains("Cid"));
  EXPECT_EQ(cid.Local().GuildInvitationFrom(), "");
}

// Asked at once, all pass the cached guild of two; the stored members decide.
TEST_F(GuildTest, TheFiftyFirstIsRefused) {
  // Ann and Bob are two; the numbers 3 to 51 are 49 more, which would make 51. The last one is
  // turned away and 50 remain.
  for (int n = 3; n <= 51; ++n) GuildSystem::AddToGuild("Owls", "Ann", std::to_string(n), 1);
  EXPECT_EQ(Owls().members->size(), 50u);
  EXPECT_EQ(GuildMemberRepository::GetAll().size(), 50u);
  EXPECT_FALSE(GuildMemberRepository::GetByName("51"));
  ann.Local().CmdGuildInvite("Cid");
  server.Settle();
  EXPECT_EQ(cid.Local().GuildInvitationFrom(), "") << "a full guild invites nobody";
}

TEST_F(GuildTest, SurvivesARestartAndFollowsLevelsAndPresence) {
  const std::string notice(255, 'n');
  ann.Local().CmdSaveGuildNotice(notice);
  // 256 characters are one too many, so the notice of 255 saved just before has to stay.
  ann.Local().CmdSaveGuildNotice(notice + "n");
  Appoint("Bob", Recruit);
  // Exactly the experience that is missing, which lifts Bob from level 5 to 6.
  bob.OnServer().ServerAddExperience(bob.OnServer().ExperienceToLevel() - bob.OnServer().Experience());
  EXPECT_EQ(Owls().members->at(1).level, 6);

  server.Restart();
  const GameGuild& guild = server.Rejoin("Ann").Local().Guild();
  EXPECT_EQ(guild.notice, notice);
  // Bob has not entered since the restart, so his level and rank here come from the store, and he
  // is shown as offline.
  EXPECT_EQ(guild.members->at(1), GameGuildMember(MembershipOf("Bob").ToString(), "Bob", 6, false, Recruit));
  const uint32_t version = guild.version;
  TestClient& bobAgain = server.Rejoin("Bob");
  EXPECT_TRUE(guild.members->at(1).online);
  bobAgain.Logout();
  server.Settle();
  EXPECT_FALSE(guild.members->at(1).online);
  // Bob's coming and going each raise the version by one.
  EXPECT_EQ(guild.version, version + 2);
}

TEST_F(GuildTest, AMemberKickedWhileAwayComesBackFree) {
  bob.Logout();
  ann.Local().CmdKickFromGuild("Bob");
  server.Settle();
  // His stored character still names the guild he was removed from, which is what makes the next
  // line worth testing: at entry the membership counts, not that name.
  ASSERT_EQ(server.Stored("Bob").Guild, "Owls");
  EXPECT_FALSE(server.Rejoin("Bob").Local().InGuild());
}

TEST_F(GuildTest, AtEntryTheStoredMembershipCorrectsTheCache) {
  bob.Logout();
  cid.Logout();
  // Hands Bob's stored membership to Cid while both are away. The cached guild still lists Bob
  // until the two enter again.
  GuildMemberRepository::UpdateOne(MembershipOf("Bob"), &GuildMember::CharacterName, "Cid");
  EXPECT_FALSE(server.Rejoin("Bob").Local().InGuild());
  EXPECT_EQ(server.Rejoin("Cid").Local().Guild().name, "Owls");
  EXPECT_FALSE(Owls().Contains("Bob"));
  EXPECT_TRUE(Owls().Contains("Cid"));
}

TEST_F(GuildTest, ACharacterIsNeverStoredInTwoGuilds) {
  FoundGuild(server, cid.Local(), "Larks");
  // Called directly, without the checks a command would pass through. Bob's stored membership in
  // the Owls must stop both calls, and the Wrens must not be left behind as a guild without a
  // founder.
  GuildSystem::AddToGuild("Larks", "Cid", "Bob", 5);
  GuildSystem::CreateGuild("Bob", 5, "Wrens");
  server.Settle();
  EXPECT_FALSE(GuildRepository::GuildExists("Wrens"));
  EXPECT_EQ(GuildMemberRepository::GetByName("Bob")->GuildId, GuildRepository::GetByName("Owls")->Id);

  // The guild disappears from the store alone. The next change, here a notice, finds it missing,
  // and the clients then see an empty guild, which leaves Bob free to join the Larks.
  GuildRepository::Delete(*GuildRepository::GetByName("Owls"));
  ann.Local().CmdSaveGuildNotice("Anyone?");
  EXPECT_TRUE(Owls().IsEmpty());
  JoinGuild(server, cid.Local(), bob.Local());
  EXPECT_EQ(GuildMemberRepository::GetByName("Bob")->GuildId, GuildRepository::GetByName("Larks")->Id);
}

TEST_F(GuildTest, ARightNeedsTheStoredRankInThisGuildAndASaveKeepsThatRank) {
  Appoint("Bob", Vice);
  // The cache still has Bob as Vice and Ann as master, while the store has him as Member and her
  // in some other guild. All three commands below are refused on the strength of the store.
  GuildMemberRepository::UpdateOne(MembershipOf("Bob"), &GuildMember::Rank, Member);
  GuildMemberRepository::UpdateOne(MembershipOf("Ann"), &GuildMember::GuildId, ObjectId::Generate());
  bob.Local().CmdSaveGuildNotice("Mine");
  ann.Local().CmdKickFromGuild("Bob");
  ann.Local().CmdDisbandGuild();
  EXPECT_TRUE(Owls().Contains("Bob"));
  EXPECT_EQ(Owls().notice, "");

  server.Restart();
  // If a save wrote the cached rank, Bob would be Vice again after the restart.
  EXPECT_EQ(GuildMemberRepository::GetByName("Bob")->Rank, Member);
}

TEST_F(GuildTest, AChangeThatCannotBeStoredIsNotShown) {
  // A copy, since the reference would change along with the guild and the comparison below could
  // not fail.
  const GameGuild before = Owls();
  const LogCapture log;
  server.store->FailWrites();
  ann.Local().CmdSaveGuildNotice("Lost");
  ann.Local().CmdChangePosition("Bob", Vice);
  ann.Local().CmdDisbandGuild();
  bob.Local().CmdLeaveGuild();
  JoinGuild(server, ann.Local(), cid.Local());
  EXPECT_EQ(Owls(), before);
  // Bob tried to leave, so his own view is compared as well.
  EXPECT_EQ(bob.Local().Guild(), before);
  server.store->Recover();
}

// The world goes on while the database holds a foundation and a change, and each shows once it is stored.
TEST_F(GuildTest, TheWorldStepsWhileAGuildChangeWaitsAndShowsItOnceStored) {
  server.store->Hold();
  cid.Local().CmdCreateGuild("Larks");
  ann.Local().CmdSaveGuildNotice("Hoot");
  ann.Local().CmdKickFromGuild("Bob");
  const uint64_t before = server.GetWorld().FrameCount();
  server.Run(1);
  // One second is 50 steps, the same pace as with a store that answers.
  EXPECT_EQ(server.GetWorld().FrameCount(), before + 50);
  EXPECT_FALSE(cid.Local().InGuild());
  // Owls settles the server, which comes to an end even while the store is held; the notice is
  // still missing since it has not been stored.
  EXPECT_EQ(Owls().notice, "");
  EXPECT_TRUE(bob.Local().InGuild());

  server.store->Release();
  server.Settle();
  EXPECT_EQ(cid.Local().Guild().master(), "Cid");
  EXPECT_EQ(Owls().notice, "Hoot");
  EXPECT_FALSE(Owls().Contains("Bob"));
  EXPECT_FALSE(bob.Local().InGuild());
}

// Four foundations hang inside the store and hold every database thread. The one that waits behind them is refused
// as busy once the deadline passes, and is never carried out; once the store answers, the name can be taken.
TEST_F(GuildTest, ARequestLatePastTheDeadlineIsAnsweredBusyAndNeverCarriedOut) {
  const LogCapture log;
  std::vector<std::string> refusals;
  cid.Local().TargetRpcShowErrorMessage.Serve(cid.Owner(), [&](const std::string& text) { refusals.push_back(text); });
  server.store->Hold();
  for (const char* name : {"A", "B", "C", "D"}) GuildSystem::CreateGuild(name, 1, name);
  cid.Local().CmdCreateGuild("Larks");
  server.Run(2);
  EXPECT_TRUE(refusals.empty());
  // Together with the check above this puts the deadline between two and four seconds.
  server.Run(2);
  EXPECT_EQ(refusals, std::vector<std::string>{"Server is busy, try again"});

  server.store->Release();
  server.Settle();
  // The Owls and the four that were stuck inside the store. The Larks were refused and must not
  // turn up late, or the founding below would find its name taken.
  EXPECT_EQ(GuildRepository::GetAll().size(), 5u);
  EXPECT_FALSE(GuildRepository::GuildExists("Larks"));
  EXPECT_FALSE(cid.Local().InGuild());
  FoundGuild(server, cid.Local(), "Larks");
  EXPECT_EQ(cid.Local().Guild().master(), "Cid");
}

// Another server that shares the database writes `elsewhere` just before this one's first write to the collection,
// after this one has looked: a second guild of one name, or the member that fills a guild.
class GuildRaceTest : public GuildTest {
 protected:
  template <class Document>
  void Race(Document elsewhere) {
    // Uses the hook for choosing failing writes as a way to act just before a write. It returns
    // false on both paths, so it makes no write fail.
    server.store->FailWritesWhen([this, elsewhere](const StoreWrite& write) mutable {
      // The flag is set before the commit below, because that commit is itself a write to the same
      // collection and could otherwise set off the next one without end. Writes to other
      // collections are passed over first and leave the flag alone.
      if (write.collection != Document::kCollectionName || std::exchange(_raced, true)) return false;
      WriteBatch().Create(elsewhere).Commit();
      return false;
    });
  }

  // Also tells a test that the competing write took place, without which its result would prove
  // nothing.
  bool _raced = false;
};

// The name was free when the server looked, but another guild of that name was stored before its
// own. It withdraws its own, founder's membership included, and the other guild keeps its id.
TEST_F(GuildRaceTest, OfTwoGuildsFoundedUnderOneNameNeitherIsKeptHere) {
  Guild larks;
  larks.Id = ObjectId::Generate();
  larks.Name = "Larks";
  Race(larks);
  FoundGuild(server, cid.Local(), "Larks");
  EXPECT_TRUE(_raced);
  EXPECT_FALSE(cid.Local().InGuild());
  EXPECT_FALSE(GuildMemberRepository::GetByName("Cid"));
  EXPECT_EQ(GuildRepository::GetByName("Larks")->Id, larks.Id);
}

TEST_F(GuildRaceTest, AJoinThatFindsTheGuildFilledMeanwhileIsUndone) {
  const ObjectId owls = GuildRepository::GetByName("Owls")->Id;
  // Ann, Bob and the numbers from 3 up to one below the capacity leave a single free place: with
  // 50 places that is 2 + 47 = 49. Last takes it in the middle of Cid's join.
  for (int n = 3; n < GameGuild::Capacity; ++n) {
    GuildMember member;
    member.GuildId = owls;
    member.CharacterName = std::to_string(n);
    // Stored without telling the server, whose cached guild still counts two, so the first look
    // lets Cid through.
    GuildMemberRepository::Create(member);
  }
  GuildMember last;
  last.GuildId = owls;
  last.CharacterName = "Last";
  Race(last);
  JoinGuild(server, ann.Local(), cid.Local());
  EXPECT_TRUE(_raced);
  EXPECT_FALSE(cid.Local().InGuild());
  EXPECT_FALSE(Owls().Contains("Cid"));
  EXPECT_FALSE(GuildMemberRepository::GetByName("Cid"));
  EXPECT_EQ(GuildMemberRepository::GetByGuild(owls).size(), size_t{GameGuild::Capacity});
}

TEST_F(GuildTest, ADeletedCharacterLeavesAndADeletedMasterDisbands) {
  JoinGuild(server, ann.Local(), cid.Local());
  bob.Logout();
  DeleteCharacter(server, "Bob");
  EXPECT_FALSE(Owls().Contains("Bob"));
  EXPECT_FALSE(GuildMemberRepository::GetByName("Bob"));

  // With the master's character gone the guild ends for everyone: Cid is online and loses it at
  // once, no membership stays stored, and the name is free again.
  ann.Logout();
  DeleteCharacter(server, "Ann");
  EXPECT_FALSE(cid.Local().InGuild());
  EXPECT_TRUE(GuildMemberRepository::GetAll().empty());
  FoundGuild(server, cid.Local(), "Owls");
  EXPECT_EQ(cid.Local().Guild().master(), "Cid");
}

TEST_F(GuildTest, AMemberWithoutACharacterIsNotLoaded) {
  server.Restart();
  // Removed straight from its repository, so Bob's membership row stays behind; the guild must
  // then load with Ann alone.
  CharacterRepository::Delete(server.Stored("Bob"));
  EXPECT_EQ(server.Rejoin("Ann").Local().Guild().members->size(), 1u);
}

}  // namespace
}  // namespace morvane
