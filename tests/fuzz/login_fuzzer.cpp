// Bytes from a connection that has not logged in, to a server with one account and an administrator.
#include "database/repositories.h"
#include "fuzz/fuzz_target.h"
#include "platform/core/version.h"
#include "platform/net/channel.h"
#include "shared/network/account_messages.h"
#include "shared/network/admin_messages.h"
#include "shared/network/board_messages.h"
#include "shared/network/character_messages.h"
#include "support/admin_server.h"
#include "support/test_database.h"

namespace morvane::Fuzz {
namespace {

// Small enough to cut most frames in two, and to let an answer come between two requests.
constexpr size_t kBytesPerStep = 24;
// Time given to the server after each piece of input, and once more after the link is closed.
constexpr double kTimeToAnswer = 2 * World::kFixedStep;

// Puts a ping first and then one frame for each message, in the order given. Needs at least one
// message.
template <class... Message>
Bytes Stream(const Message&... messages) {
  Bytes stream = Frame::Of(FrameKind::Ping, 0.0).Data();
  for (const Frame& frame : {Frame(FrameKind::Message, EncodeMessage(messages))...}) {
    stream.insert(stream.end(), frame.Data().begin(), frame.Data().end());
  }
  return stream;
}

// Compares with the state right after setup: one account, one character and nobody online. Rows
// are counted, their contents are not compared.
bool HasChanged() {
  return AccountRepository::Query().Count() != 1 || CharacterRepository::Query().Count() != 1 ||
         !Player::OnlinePlayers().All().empty();
}

}  // namespace

std::vector<Bytes> Seeds() {
  // Taken from the program, so that the login seeds keep matching when its version changes.
  const std::string version(ProgramVersion());
  const LoginMessage login{"Ann", kTestPassword, version};
  return {
      Stream(LoginMessage{"Ann", "a wrong guess", version}, LoadCharactersMessage{}, LoginMessage{"Ann", "", "0.1"}),
      Stream(AccountCreateMessage{"newcomer", "secret", "secret", "new@example.org"},
             LoginMessage{"newcomer", "secret", version}, CharacterCreateMessage{"Newt", 1, "male_1"},
             CharacterSelectMessage{"Newt"}, ClientSceneLoadedMessage{"Newt"}),
      Stream(login, LoadCharactersMessage{}, ClientSceneLoadedMessage{"Ann"}, HuntingBoardRequestMessage{"Jungle"},
             OnlinePlayersBoardRequestMessage{}, LogoutMessage{}),
      Stream(login, DeleteCharacteMessage{"Ann"}, LogoutMessage{}),
      Stream(OnlinePlayersRequestMessage{"key"}, KickRequestMessage{"key", "Ann"}, BanRequestMessage{"key", "Ann"},
             TurnOffServerRequestMessage{"key"}, SpawnArenaTestMonstersMessage{}, ClearArenaTestMonstersMessage{}),
      Stream(LoginAdminRequestMessage{kAdminLogin, kAdminPassword}, OnlinePlayersRequestMessage{"key"}),
      Frame::Of(FrameKind::Command, NetId{1}, WireId("CmdRespawn")).Data(),
  };
}

Bytes Mutate(Bytes input, Random& random) { return MutateFrames(std::move(input), random); }

// Each input gets a connection of its own, while the server is kept from call to call until an
// input changes it.
void Consume(Input input) {
  // Listens until the function returns, so an exception logged during the last Run below also
  // counts as a finding.
  const Log::Listener strict(FailOnException);
  // Most inputs leave no trace in a server, which then serves the next one too.
  static TestServer* server = nullptr;
  // Null on the first call, and again after a call that left a change behind.
  if (!server) {
    server = new TestServer(WithAdmin());
    server->Store({.name = "Ann"});
  }

  auto link = server->transport->Connect("localhost", TestServer::kPort);
  // Sends 60 bytes as 24, 24 and 12. It stops early once the link is no longer open; an empty
  // input merely connects and leaves.
  for (size_t sent = 0; sent < input.size() && link->State() == LinkState::Open; sent += kBytesPerStep) {
    link->Send(input.subspan(sent, std::min(kBytesPerStep, input.size() - sent)));
    server->Run(kTimeToAnswer);
  }
  // The link must be closed and the server run once more before HasChanged looks, or a player who
  // is only about to leave would count as a change.
  link.reset();
  server->Run(kTimeToAnswer);

  // The pointer is cleared as the server is deleted, which makes the next call build a new one.
  if (HasChanged()) delete std::exchange(server, nullptr);
}

}  // namespace morvane::Fuzz
