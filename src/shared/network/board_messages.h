// The requests and answers of the town's two boards.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/text.h"
#include "platform/net/wire.h"

namespace morvane {

// A row is known by the monster's name alone, and one left at its defaults reads as not alive.
struct HuntingBoardModel {
  std::string monsterName;
  bool isAlive = false;
  MORVANE_FIELDS(monsterName, isAlive)

  bool operator==(const HuntingBoardModel&) const = default;
};

struct HuntingBoardRequestMessage {
  Text mapName;
  MORVANE_MESSAGE(HuntingBoardRequestMessage, mapName)
};

// Doesn't repeat the map's name, so a client that asks about two maps has to match the answers to
// its requests itself.
struct HuntingBoardResponseMessage {
  Array<HuntingBoardModel> huntingBoardModels;
  MORVANE_MESSAGE(HuntingBoardResponseMessage, huntingBoardModels)
};

// A shorter row than the administrator's: it gives neither map nor position.
struct OnlinePlayerBoardEntity {
  std::string nickName;
  int32_t level = 0;
  MORVANE_FIELDS(nickName, level)

  bool operator==(const OnlinePlayerBoardEntity&) const = default;
};

struct OnlinePlayersBoardRequestMessage {
  MORVANE_MESSAGE(OnlinePlayersBoardRequestMessage)
};

struct OnlinePlayersBoardResponseMessage {
  Array<OnlinePlayerBoardEntity> onlinePlayerBoardEntities;
  MORVANE_MESSAGE(OnlinePlayersBoardResponseMessage, onlinePlayerBoardEntities)
};

}  // namespace morvane
