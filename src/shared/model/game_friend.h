// One entry of a player's friend list.
#pragma once

#include <cstdint>
#include <string>

#include "platform/net/wire.h"

namespace morvane {

struct GameFriend {
  std::string name;
  int32_t level = 0;
  uint8_t regionId = 0;
  bool isOnline = false;
  MORVANE_FIELDS(name, level, regionId, isOnline)

  bool operator==(const GameFriend&) const = default;
};

}  // namespace morvane
