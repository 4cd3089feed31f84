// Answers the town's two boards: which event bosses are alive, and who is online. Each connection asks at the rate of
// the boards; beyond it, the player is told so once, until a request goes through again.
#pragma once

#include <unordered_set>

#include "platform/net/ids.h"
#include "server/host/server_manager.h"
#include "shared/network/board_messages.h"

namespace morvane {

class RequestRates;

class TownBoards : public Component {
 public:
  explicit TownBoards(ServerManager& manager);

 private:
  void RegisterHandlers();
  bool Admits(ConnectionId connection);
  void HuntingBoardRequestMessageHandler(ConnectionId connection, const HuntingBoardRequestMessage& message);
  void OnlinePlayersBoardRequestMessageHandler(ConnectionId connection, const OnlinePlayersBoardRequestMessage&);

  RequestRates& _rates;
  // Those told that they ask too often, until they are answered again.
  std::unordered_set<ConnectionId> _told;
  // Who was online when last asked: a crowd that asks in one moment is answered with one list.
  OnlinePlayersBoardResponseMessage _online;
  double _onlineUntil = -1;
};

}  // namespace morvane
