// The exchange between the administrator's panel and the server; `key` is the one given at login.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/text.h"
#include "platform/net/wire.h"

namespace morvane {

struct LoginAdminRequestMessage {
  Text login;
  Text password;
  MORVANE_MESSAGE(LoginAdminRequestMessage, login, password)
};

// Has no success flag, so a refusal can show only in the key itself or in the lack of an answer.
struct LoginAdminResponseMessage {
  Text key;
  MORVANE_MESSAGE(LoginAdminResponseMessage, key)
};

struct OnlinePlayersResponsePlayer {
  std::string nickName;
  int32_t level = 0;
  std::string mape;
  float x = 0;
  float y = 0;
  // The macro sees just the names listed here, so a new field must be added by hand, while the
  // defaulted comparison below picks it up by itself.
  MORVANE_FIELDS(nickName, level, mape, x, y)

  bool operator==(const OnlinePlayersResponsePlayer&) const = default;
};

struct OnlinePlayersRequestMessage {
  Text key;
  MORVANE_MESSAGE(OnlinePlayersRequestMessage, key)
};

struct OnlinePlayersResponseMessage {
  // An Array can hold no value at all, which is not the same as an empty list.
  Array<OnlinePlayersResponsePlayer> onlinePlayersResponsePlayers;
  MORVANE_MESSAGE(OnlinePlayersResponseMessage, onlinePlayersResponsePlayers)
};

struct TurnOffServerRequestMessage {
  Text key;
  MORVANE_MESSAGE(TurnOffServerRequestMessage, key)
};

// Names the player by nickname, not by a network id.
struct KickRequestMessage {
  Text key;
  Text nick;
  MORVANE_MESSAGE(KickRequestMessage, key, nick)
};

// Has the same fields as the kick request; the message type alone tells them apart.
struct BanRequestMessage {
  Text key;
  Text nick;
  MORVANE_MESSAGE(BanRequestMessage, key, nick)
};

struct SpawnArenaTestMonstersMessage {
  MORVANE_MESSAGE(SpawnArenaTestMonstersMessage)
};

struct ClearArenaTestMonstersMessage {
  MORVANE_MESSAGE(ClearArenaTestMonstersMessage)
};

}  // namespace morvane
