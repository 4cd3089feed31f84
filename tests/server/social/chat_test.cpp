/*
 * Sends chat lines through the client commands and checks which of four clients receive them, on
 * which channel and with what text. The fixture first builds the guild and the party, then hooks a
 * recorder into the chat calls of every client. Heard lets the server finish, then hands over the
 * recorded lines and empties the record, so a check sees just what came since the one before.
 */
#include <gtest/gtest.h>

#include "support/company.h"

namespace morvane {
namespace {

using Lines = std::vector<std::string>;

// Ann speaks. Bob, in her party, stands beside her; Cid, in her guild, and the stranger Dot are out of sight.
class ChatTest : public testing::Test {
 protected:
  ChatTest() {
    FoundGuild(server, ann.Local(), "Owls");
    JoinParty(server, ann.Local(), bob.Local());
    JoinGuild(server, ann.Local(), cid.Local());
    for (TestClient* client : {&ann, &bob, &cid, &dot}) Listen(*client);
  }

  void Listen(TestClient& client) {
    const auto note = [&](auto& call, const char* channel) {
      call.Serve(client.Owner(), [this, &client, channel](const std::string& sender, const std::string& text) {
        _heard.push_back(fmt::format("{} {} {}:{}", client.Local().Nickname(), channel, sender, text));
      });
    };
    // A local line arrives on the speaker's own player object, so a client has to listen on every
    // player in its world. The other channels arrive on the listener's player.
    for (Player* speaker : Player::OnlinePlayers(client.GetWorld()).All())
      note(speaker->RpcShowLocalChatMessage, "local");
    note(client.Local().TargetRpcSendPartyChatMessage, "party");
    note(client.Local().RpcTargetSendGuildChatMessage, "guild");
    note(client.Local().RpcTargetSendPrivateChatMessage, "private");
    note(client.Local().TargetRpcGlobalMessage, "global");
  }

  Lines Heard() {
    server.Settle();
    // Sorting frees the tests from the order in which clients are served; the expected lists are
    // therefore written in sorted order.
    std::ranges::sort(_heard);
    return std::exchange(_heard, {});
  }

  TestServer server;
  // Declared between the server and the clients because members are built in that order: it needs
  // the server, and the clients need it.
  const Vec2 here = server.PositionOf(NpcType::GuildMaster), away = here + Vec2(200, 0);
  TestClient& ann = server.Join({.name = "Ann", .position = here, .coins = 2999});
  TestClient& bob = server.Join({.name = "Bob", .position = here});
  TestClient& cid = server.Join({.name = "Cid", .position = away});
  TestClient& dot = server.Join({.name = "Dot", .position = away});

 private:
  Lines _heard;
};

TEST_F(ChatTest, APrefixSendsALineToExactlyItsListeners) {
  // 70 letters pass. 69 letters and one emoji are also 70 code points but are refused, so the
  // limit counts smaller units than code points.
  const std::string longest(70, 'a');
  // The letter of a prefix may be upper or lower case, one space after it is removed, and an
  // unknown prefix is ordinary text. A private line needs the exact name, so "dot" finds nobody.
  const std::pair<std::string, Lines> cases[] = {
      {"hi", {"Ann local Ann:hi", "Bob local Ann:hi"}},
      {"/x hi", {"Ann local Ann:/x hi", "Bob local Ann:/x hi"}},
      {"/P hi", {"Ann party Ann:hi", "Bob party Ann:hi"}},
      {"/g  hi", {"Ann guild Ann: hi", "Cid guild Ann: hi"}},
      {"/W Dot hi there", {"Ann private Ann:hi there", "Dot private Ann:hi there"}},
      {longest, {"Ann local Ann:" + longest, "Bob local Ann:" + longest}},
      {longest.substr(1) + "\U0001F600", {}},
      {" \t", {}},
      {"/p  ", {}},
      {"/w ", {}},
      {"/w Dot", {}},
      {"/w Dot ", {}},
      {"/w dot hi", {}},
      {"@", {}},
  };
  for (const auto& [line, listeners] : cases) {
    ann.Local().CmdSendChatMessage(line);
    EXPECT_EQ(Heard(), listeners) << line;
  }
  EXPECT_EQ(ann.Local().Coins(), 2999u);
}

TEST_F(ChatTest, AChosenChannelTakesTheLineAsItIs) {
  // A prefix is plain text here, but a private line still begins with its receiver's name.
  // Channels outside the known ones deliver nothing.
  const std::tuple<ChatMessageType, std::string, Lines> cases[] = {
      {ChatMessageType::Party, "/g hi", {"Ann party Ann:/g hi", "Bob party Ann:/g hi"}},
      {ChatMessageType::Private, "Cid hi", {"Ann private Ann:hi", "Cid private Ann:hi"}},
      {ChatMessageType::Private, "Cid", {}},
      {ChatMessageType::Guild, std::string(71, 'a'), {}},
      {ChatMessageType::None, "hi", {}},
      {ChatMessageType{77}, "hi", {}},
  };
  for (const auto& [channel, line, listeners] : cases) {
    ann.Local().CmdSendChatMessageWithType(line, channel);
    EXPECT_EQ(Heard(), listeners) << line;
  }
  // Dot has neither party nor guild; her lines must vanish and not fall back to the local channel.
  dot.Local().CmdSendChatMessage("/p anyone?");
  dot.Local().CmdSendChatMessage("/g anyone?");
  EXPECT_EQ(Heard(), Lines{});
}

// A global line costs 1000: 2999 pays for two, and the 999 left are too few for the third, which
// is neither sent nor charged.
TEST_F(ChatTest, AGlobalLineReachesEveryoneWhileTheCoinsLast) {
  const Lines everyone{"Ann global Ann:hi", "Bob global Ann:hi", "Cid global Ann:hi", "Dot global Ann:hi"};
  ann.Local().CmdSendChatMessage("@hi");
  EXPECT_EQ(Heard(), everyone);
  ann.Local().CmdSendChatMessageWithType("hi", ChatMessageType::Global);
  EXPECT_EQ(Heard(), everyone);
  ann.Local().CmdSendChatMessage("@hi");
  EXPECT_EQ(Heard(), Lines{});
  EXPECT_EQ(ann.Local().Coins(), 999u);
}

}  // namespace
}  // namespace morvane
