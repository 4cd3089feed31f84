// The short ways into and out of a party, a guild or a friendship, each by the players' own commands.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "shared/network/character_messages.h"
#include "support/test_server.h"

namespace morvane {

inline void JoinParty(TestServer& server, Player& inviter, Player& guest) {
  inviter.CmdPartyInvite(guest.Nickname());
  server.Settle();
  guest.CmdPartyAccept();
  server.Settle();
}

inline void JoinGuild(TestServer& server, Player& inviter, Player& guest) {
  inviter.CmdGuildInvite(guest.Nickname());
  server.Settle();
  guest.CmdGuildAccept();
  server.Settle();
}

inline void Befriend(TestServer& server, Player& asking, Player& asked) {
  asking.CmdSendFriendRequest(asked.GetNetId());
  server.Settle();
  asked.CmdFriendRequestAccepted(asking.GetNetId());
  server.Settle();
}

// Logs the character's account in on a new connection, so the character must have left the world.
inline void DeleteCharacter(TestServer& server, const std::string& name) {
  TestClient& lobby = server.Connect();
  ASSERT_EQ(lobby.Login(name), "");
  ASSERT_TRUE(lobby.Ask<DeleteCharacteResponseMessage>(DeleteCharacteMessage{name}));
}

// The founder has to stand by the guild master.
inline void FoundGuild(TestServer& server, Player& founder, const std::string& name) {
  founder.CmdCreateGuild(name);
  server.Settle();
}

}  // namespace morvane
